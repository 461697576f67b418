/*
 * Polish when the user's UI language is Polish, otherwise English.
 */
#include <windows.h>

#include "report_language.h"

Language UserLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_POLISH ? Language::Polish : Language::English;
}
