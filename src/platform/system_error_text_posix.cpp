/*
 * Reads code as an errno value through std::generic_category.
 */
#include "system_error_text.h"

#include <system_error>

std::string SystemErrorText(int code)
{
    return std::generic_category().message(code);
}
