/*
 * Picks the interface language from the messages locale in the environment.
 */
#include <cstdlib>

#include "report_language.h"

Language UserLanguage()
{
    return LanguageForLocale(MessagesLocaleName([](const char* name) { return std::getenv(name); }));
}
