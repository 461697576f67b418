/*
 * Maps locale names to the report language, and finds the POSIX messages locale from environment
 * variables.
 */
#include "report_language.h"

#include <string_view>

Language LanguageForLocale(const char* localeName)
{
    const std::string_view name = localeName != nullptr ? localeName : "";
    // For example, "pl_PL.UTF-8" matches by its "pl_" prefix and "Polish_Poland.1250" by "Polish",
    // while "plx" matches nothing.
    const bool polish = name == "pl" || name.substr(0, 3) == "pl_" || name.substr(0, 3) == "pl." ||
                        name.substr(0, 3) == "pl@" || name.substr(0, 6) == "Polish";
    return polish ? Language::Polish : Language::English;
}

const char* MessagesLocaleName(const std::function<const char*(const char*)>& variable)
{
    // LC_ALL is read before LC_MESSAGES, and LC_MESSAGES before LANG. An empty value counts as
    // unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return nullptr;
}
