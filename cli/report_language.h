#pragma once

#include "report.h"

// The report's language when none is asked for: Polish under a Polish locale
// ("pl_PL.UTF-8" on Linux, "Polish_Poland.1250" on Windows), English otherwise.
ReportLanguage LanguageForLocale(const char* localeName);

// The same for the numeric locale in force, which also gives the report its
// decimal separator.
ReportLanguage LanguageOfCurrentLocale();
