#pragma once

#include <functional>

#include "language.h"

// The language of a locale's name: Polish for a Polish locale ("pl_PL.UTF-8" on
// Linux, "Polish_Poland.1250" on Windows), English otherwise.
Language LanguageForLocale(const char* localeName);

// The locale that names the language of messages on POSIX systems: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, read through variable
// (getenv); nullptr when none is.
const char* MessagesLocaleName(const std::function<const char*(const char*)>& variable);

// The language of the report and messages when none is asked for: on POSIX the
// messages' locale of the environment (whether or not the system has it
// installed), on Windows the user's interface language.
Language UserLanguage();
