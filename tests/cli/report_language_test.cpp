/*
 * Tests how the report language is chosen. LanguageForLocale maps a locale name to Polish or
 * English, and MessagesLocaleName picks the name from environment variables through a lookup
 * function. The tests pass a lambda over a map instead of the real environment, so no case changes
 * the process's environment. Together the tests fix the order LC_ALL, then LC_MESSAGES, then LANG.
 * An empty value counts as unset, LC_NUMERIC is ignored, and English is the fallback.
 */
#include "report_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(LanguageForLocale, PolishOnlyForPolishLocaleNames)
{
    // The Polish cases take POSIX names with or without region and encoding, as well as names of
    // the form Polish_Poland.<code page>. A null or empty name gives English.
    const std::pair<const char*, Language> cases[] = {
        {"pl_PL.UTF-8", Language::Polish},
        {"pl_PL.utf8", Language::Polish},
        {"pl_PL", Language::Polish},
        {"pl", Language::Polish},
        {"pl.UTF-8", Language::Polish},
        {"Polish_Poland.1250", Language::Polish},
        {"Polish_Poland.852", Language::Polish},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"en_US.UTF-8", Language::English},
        {"English_United States.1252", Language::English},
        {"plt_XX", Language::English},  // not Polish although it starts with "pl"
        {"", Language::English},
        {nullptr, Language::English},
    };
    for (const auto& [name, language] : cases)
        EXPECT_EQ(LanguageForLocale(name), language) << (name ? name : "(null)");
}

// The language of messages, not of numbers: LC_MESSAGES alone decides when
// LC_ALL is not set, and LC_NUMERIC has no say.
TEST(MessagesLocaleName, LcAllThenLcMessagesThenLang)
{
    struct Case {
        std::map<std::string, std::string> environment;
        Language language;
    };
    // The second case shows that a Polish LC_MESSAGES wins over both LC_NUMERIC and LANG. The
    // third and fourth show that a Polish LC_NUMERIC alone leaves English.
    const Case cases[] = {
        {{{"LC_MESSAGES", "pl_PL.UTF-8"}}, Language::Polish},
        {{{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "C"}}, Language::Polish},
        {{{"LC_NUMERIC", "pl_PL.UTF-8"}}, Language::English},
        {{{"LC_NUMERIC", "pl_PL.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, Language::English},
        {{{"LC_ALL", "pl_PL.UTF-8"}, {"LC_MESSAGES", "C"}}, Language::Polish},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, Language::Polish},  // empty counts as unset
        {{{"LC_MESSAGES", ""}, {"LANG", "pl_PL.UTF-8"}}, Language::Polish},
        {{{"LANG", "pl_PL.UTF-8"}}, Language::Polish},
        {{}, Language::English},
    };
    for (const Case& c : cases) {
        // A variable missing from the map comes back as nullptr, standing for an unset variable. A
        // present empty string stays distinct, so the empty-value cases test the function's own
        // handling.
        const auto variable = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        // Lists the case's variables in the failure message.
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(LanguageForLocale(MessagesLocaleName(variable)), c.language) << shown;
    }
}

}  // namespace
