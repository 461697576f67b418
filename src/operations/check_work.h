#pragma once

#include <string>

#include "job_format.h"
#include "language.h"
#include "set_check.h"

// The check of one set (or three-pair train) for L / M, zembix-cli check:
// its request and its result.
struct CheckWork {
    CheckInputs inputs;
    SetCheck check;
};

void RunCheck(CheckWork& work);

// The check in format: JSON for programs, else lines for people in language,
// the numbers in the C locale of the moment as the window shows them.
std::string WriteCheck(const CheckWork& work, OutputFormat format, Language language);
