#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "output_format.h"
#include "report.h"
#include "search_params.h"

enum class CliAction { Search, Help, Version };

struct CliOptions {
    CliAction action = CliAction::Search;
    // The five inputs; decimalPlaces as given, the search clamps it.
    SearchParams search;
    OutputFormat format = OutputFormat::Table;
    std::optional<std::string> reportPath;
    // Unset: chosen from the user's locale.
    std::optional<ReportLanguage> language;
};

// What is wrong with a command line, in one line that names the option.
struct UsageError {
    std::string message;
};

// Reads the arguments that follow the program name. Help or version ends the
// reading where it stands; otherwise all five search values must be present.
std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help.
const char* UsageText();
