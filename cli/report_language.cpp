#include "report_language.h"

#include <clocale>
#include <string_view>

ReportLanguage LanguageForLocale(const char* localeName)
{
    const std::string_view name = localeName != nullptr ? localeName : "";
    const bool polish = name == "pl" || name.substr(0, 3) == "pl_" || name.substr(0, 3) == "pl." ||
                        name.substr(0, 3) == "pl@" || name.substr(0, 6) == "Polish";
    return polish ? ReportLanguage::Polish : ReportLanguage::English;
}

ReportLanguage LanguageOfCurrentLocale()
{
    return LanguageForLocale(std::setlocale(LC_NUMERIC, nullptr));
}
