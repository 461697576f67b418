#pragma once

#include <memory>
#include <ostream>
#include <cstdint>
#include <string>
#include <vector>

#include "found_set.h"
#include "gear_inventory.h"
#include "ratio_span.h"
#include "gear_search.h"
#include "job_format.h"
#include "report.h"
#include "search_params.h"
#include "table_rows.h"
#include "train_rows.h"


// What a search ends with, beside its outcome.
struct SearchSummary {
    std::int64_t foundCount = 0;  // the sets that passed every filter, before --best cut the list
    std::int64_t exactCount = 0;  // of which realise L / M exactly
    std::vector<std::uint64_t> exactBlockedBy;  // the primes that keep any set from being exact
    // Factors too large to factor that keep any set from being exact, in decimal.
    std::vector<std::string> exactBlockedByUnfactored{};
};

// What sizes the table's columns: how many rows, and the greatest ratio and
// deviation among them (the width of a cell never falls as its value grows).
struct TableLayout {
    std::int64_t rows = 0;
    double greatestRatio = 0.0;
    double greatestDeviation = 0.0;
    void Add(const GearSet& set);
    void Add(const ThreePairTrain& train);
};

// What a listing holds: sets of two pairs or trains of three, and with --closest
// the closest K instead of those within a tolerance.
struct ListingShape {
    std::int32_t pairs = 2;
    std::optional<std::int32_t> closest;
};

// Writes the sets of one search to standard output: Begin before the search
// starts, SetLayout (when it needs one) before the first row, Row for each set as
// printed, End once it has ended.
class ResultPrinter {
public:
    virtual ~ResultPrinter() = default;
    // run holds the five inputs, the decimal places as the search clamps them and
    // the target ratio it will use; gears the counts it may use (--min to --max,
    // or the gears owned).
    virtual void Begin(const SearchParams& run, const GearInventory& gears) = 0;
    // cells are the set's table row as the window shows it, under the C locale
    // of the moment, numbered as printed (empty for a printer that says it
    // needs none: formatting them costs more than the rest of a row).
    virtual void Row(const RowCells& cells, const FoundSet& found) = 0;
    // A three-pair train's row, likewise (only with ListingShape::pairs 3).
    virtual void Row(const TrainCells& cells, const FoundTrain& found) = 0;
    virtual bool NeedsCells() const { return true; }
    virtual bool NeedsLayout() const { return false; }
    virtual void SetLayout(const TableLayout&) {}
    virtual void End(SearchOutcome outcome, const SearchSummary& summary) = 0;
    // Before End, when no set of the listing's size can come near the target at
    // all: the smallest and largest ratios the gears make, for End to tell.
    void TellOutOfReach(const RatioSpan& span) { m_outOfReach = span; }

protected:
    std::optional<RatioSpan> m_outOfReach;
};

// For people: the window's headings and cell texts in columns right-aligned to
// their widest cell, then the window's count line and a line on the exact sets
// in the given language. The rows go out at the end, with the count line; the
// other formats stream them.
std::unique_ptr<ResultPrinter> MakeTablePrinter(std::ostream& out, Language language, ListingShape shape = {});

// A heading line and one line per set, fields split by separator. The cells come
// with the locale's decimal separator (localeDecimalPoint) and leave with '.'.
std::unique_ptr<ResultPrinter> MakeDelimitedPrinter(std::ostream& out, char separator,
                                                    std::string localeDecimalPoint, ListingShape shape = {});

// One JSON object; its numbers in the shortest form that reads back exactly. Each
// set tells whether it is exact, and with a clearance how it mounts.
// With three pairs it says "pairs":3, with --closest "closest":K in place of the
// decimal places.
std::unique_ptr<ResultPrinter> MakeJsonPrinter(std::ostream& out, ListingShape shape = {});

// The printer for a format, for the C locale of the moment.
std::unique_ptr<ResultPrinter> MakePrinter(OutputFormat format, std::ostream& out, Language language,
                                           ListingShape shape = {});
