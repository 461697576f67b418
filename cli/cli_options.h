#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "chart_input_reader.h"
#include "command_line.h"
#include "exact_ratio.h"
#include "gear_chart.h"
#include "gear_inventory.h"
#include "gear_train.h"
#include "output_format.h"
#include "report.h"
#include "search_params.h"

// A search (no command word), "check" of one set, "table" for a change-gear chart.
enum class CliAction { Search, Check, Chart, Help, Version };

// The order of a search's sets: the window's, or by deviation.
enum class SetOrder { Search, Deviation };

struct CliOptions {
    CliAction action = CliAction::Search;
    // L, M, --min, --max and --places; decimalPlaces as given, the search clamps it.
    SearchParams search;
    // L and M as typed, when they are finite decimals (an infinity or NaN is not).
    std::optional<ExactDecimal> exactL;
    std::optional<ExactDecimal> exactM;
    std::optional<ChartInputs> chart;       // table's inputs, read as the chart window reads its fields
    std::optional<GearInventory> gears;     // --gears, in place of --min and --max
    SetOrder order = SetOrder::Search;
    std::optional<std::int32_t> best;       // --best K: the first K in deviation order
    std::optional<std::int64_t> clearance;  // --clearance K, in teeth
    GearSet set;                            // check's --set of four counts, in the order given
    std::optional<GearTrain> train;         // check's --set of six counts, in the order given
    std::int32_t pairs = 2;                 // --pairs: two-pair sets or three-pair trains
    bool pairsGiven = false;                // --pairs was given (a search then says when no set comes near)
    std::optional<std::int32_t> closest;    // --closest K, in place of --places
    OutputFormat format = OutputFormat::Table;
    std::optional<std::string> reportPath;
    // Unset: chosen from the user's locale.
    std::optional<Language> language;

    // The tooth counts a search or chart may use: --gears, or --min to --max.
    GearInventory Inventory() const
    {
        return gears ? *gears : GearInventory::Range(search.minTeeth, search.maxTeeth);
    }
};

// Reads the arguments that follow the program name: an optional command word
// (check, table) first, then options, then what the machine chosen fills. Help
// or version ends the reading where it stands; otherwise every value the
// command needs must be present.
std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help.
const char* UsageText();
