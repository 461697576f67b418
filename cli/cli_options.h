#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "command_line.h"
#include "exact_ratio.h"
#include "gear_chart.h"
#include "gear_inventory.h"
#include "three_pair_train.h"
#include "job_format.h"
#include "job_work.h"
#include "language.h"
#include "report.h"
#include "search_params.h"
#include "search_request.h"

// A search (no command word), "check" of one set, "table" for a change-gear chart.
enum class CliAction { Search, Check, Chart, Help, Version };

// What a command line asks: the search request its options fill, and what
// the command does with it.
struct CliOptions : SearchRequest {
    CliAction action = CliAction::Search;
    std::optional<IndexWork> chart;    // table's work, read as the chart window reads its fields
    GearSet set;                       // check's --set of four counts, in the order given
    std::optional<ThreePairTrain> train;    // check's --set of six counts, in the order given
    OutputFormat format = OutputFormat::Table;
    std::optional<std::string> reportPath;
    // Unset: chosen from the user's locale.
    std::optional<Language> language;
};

// Reads the arguments that follow the program name: an optional command word
// (check, table) first, then options, then what the machine chosen fills. Help
// or version ends the reading where it stands; otherwise every value the
// command needs must be present.
std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help.
const char* UsageText();
