#include "report_language.h"

#include <gtest/gtest.h>

#include "locale_guard.h"

namespace {

TEST(LanguageForLocale, PolishOnlyForPolishLocaleNames)
{
    const std::pair<const char*, ReportLanguage> cases[] = {
        {"pl_PL.UTF-8", ReportLanguage::Polish},
        {"pl_PL.utf8", ReportLanguage::Polish},
        {"pl_PL", ReportLanguage::Polish},
        {"pl", ReportLanguage::Polish},
        {"pl.UTF-8", ReportLanguage::Polish},
        {"Polish_Poland.1250", ReportLanguage::Polish},
        {"Polish_Poland.852", ReportLanguage::Polish},
        {"C", ReportLanguage::English},
        {"C.UTF-8", ReportLanguage::English},
        {"POSIX", ReportLanguage::English},
        {"en_US.UTF-8", ReportLanguage::English},
        {"English_United States.1252", ReportLanguage::English},
        {"plt_XX", ReportLanguage::English},  // not Polish although it starts with "pl"
        {"", ReportLanguage::English},
        {nullptr, ReportLanguage::English},
    };
    for (const auto& [name, language] : cases)
        EXPECT_EQ(LanguageForLocale(name), language) << (name ? name : "(null)");
}

TEST(LanguageOfCurrentLocale, FollowsTheNumericLocaleInForce)
{
    {
        LocaleGuard polish(LocaleGuard::Kind::Polish);
        ASSERT_TRUE(polish.Active());
        EXPECT_EQ(LanguageOfCurrentLocale(), ReportLanguage::Polish);
    }
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    EXPECT_EQ(LanguageOfCurrentLocale(), ReportLanguage::English);
}

}  // namespace
