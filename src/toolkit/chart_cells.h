#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart_writers.h"
#include "grouped_table.h"

// The texts of a chart's lines, shared by its writers.

// How the cells of one writer look.
struct ChartCellStyle {
    char decimalPoint;
    std::string exact;     // the exact-set cell of an exact set
    std::string inexact;   // and of any other
    std::string noSet;     // each set cell of an M without a set
    bool mountInOneCell;   // "x1:y1, x2:y2", or four cells (six for three pairs)
};

// The cells of a line: M and the row's two counts come first (shown on the
// row's first line only), the exact-set cell and the mounting, words, come last.
inline constexpr std::size_t kChartRowCells = 3;
inline constexpr std::size_t kChartFirstWordCell = 9;  // of two pairs
// Three pairs have two more counts, e and f.
constexpr std::size_t ChartFirstWordCell(std::int32_t pairs)
{
    return pairs == 3 ? kChartFirstWordCell + 2 : kChartFirstWordCell;
}

// One line of a chart: a best set (or train) of a row, or the row alone when it
// has none.
struct ChartLine {
    const ChartRow* row;
    const FoundSet* found;  // nullptr: the row has no set (or holds trains)
    bool firstOfRow;
    const FoundTrain* train = nullptr;  // a chart of three pairs: its train, if any
    std::int32_t pairs = 2;

    bool HasSet() const { return found != nullptr || train != nullptr; }
};

std::vector<ChartLine> ChartLines(const Chart& chart);

// M, the row's two counts, a, b, c, d (e, f), i, r, exact, and with a clearance
// the mounting.
std::vector<std::string> ChartLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance);

// The chart's lines as a grouped table (M and the row's counts once per M), its
// headings left to the writer.
GroupedTable ChartGroupedTable(const Chart& chart, const ChartCellStyle& style, bool withClearance);

// The headings for people: M, the counts, the set, and the words of texts.
std::vector<std::string> ChartHeadings(const ChartTexts& texts, bool withClearance, std::int32_t pairs);

// The table with the headings for people.
inline GroupedTable Headed(GroupedTable table, const ChartTexts& texts, bool withClearance, std::int32_t pairs)
{
    table.headings = ChartHeadings(texts, withClearance, pairs);
    return table;
}

// The heading line of the inputs: L, places, gears and clearance, joined by "; ".
std::string ChartInputsLine(const ChartInputs& inputs, const ChartTexts& texts, char decimalPoint);

// Its part that every search shares: places, gears and clearance.
std::string ChartSettingsLine(const ChartInputs& inputs, const ChartTexts& texts);
