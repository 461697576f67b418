/*
 * Turns a Chart into the cells, headings and heading lines that its text, HTML and delimited
 * writers share. ChartLines flattens each row into lines that point into the chart: a bare line
 * when the row lists nothing, then one per best set and one per best train. ChartLineCells reads a
 * line through ShownOf, which gathers the teeth, ratio, deviation and mounting of a set or train.
 * ChartGroupedTable gathers the cells of every line into a GroupedTable whose first three cells
 * belong to the row.
 */
#include "chart_cells.h"

#include <algorithm>
#include <cmath>

#include "fixed_decimal.h"
#include "gear_search.h"
#include "number_text.h"
#include "string_printf.h"
#include "table_rows.h"

std::vector<ChartLine> ChartLines(const Chart& chart)
{
    std::vector<ChartLine> lines;
    for (const ChartRow& row : chart.rows) {
        // A row that lists nothing still gets one line, so its M and counts appear.
        if (row.ListedCount() == 0) lines.push_back(ChartLine{&row, nullptr, true, nullptr, chart.pairs});
        for (const FoundSet& found : row.best)
            lines.push_back(ChartLine{&row, &found, &found == &row.best.front(), nullptr, chart.pairs});
        for (const FoundTrain& found : row.bestTrains)
            lines.push_back(ChartLine{&row, nullptr, &found == &row.bestTrains.front(), &found, chart.pairs});
    }
    return lines;
}

namespace {

// What a line shows of its set or train: the counts (as mounted, with a
// clearance), i, r, whether it is exact and how it mounts.
struct ShownSet {
    std::vector<std::int32_t> teeth;
    double ratio;
    double deviation;
    bool exact;
    std::vector<std::int32_t> mountTeeth;  // empty without a clearance
    std::string mountText;
};

// Truncates toward zero.
std::int32_t Tooth(double teeth)
{
    return static_cast<std::int32_t>(teeth);
}

ShownSet ShownOf(const FoundSet& found)
{
    const GearSet& set = found.set;
    const RowValues values = ComputeRowValues(set);
    // Here the deviation comes from ComputeRowValues; for trains it is taken as |ratio -
    // targetRatio|.
    ShownSet shown{{Tooth(set.a), Tooth(set.b), Tooth(set.c), Tooth(set.d)}, values.ratio, values.deviation, found.exact, {}, {}};
    // Without a mounting, mountTeeth and mountText stay empty.
    if (found.mount) {
        const Mounting& way = *found.mount;
        shown.mountTeeth = {way.x1, way.y1, way.x2, way.y2};
        shown.mountText = DescribeMounting(way);
    }
    return shown;
}

ShownSet ShownOf(const FoundTrain& found)
{
    const ThreePairTrain& train = found.set;
    const double ratio = TrainRatio(train);
    ShownSet shown{{Tooth(train.a), Tooth(train.b), Tooth(train.c), Tooth(train.d), Tooth(train.e), Tooth(train.f)},
                   ratio, std::fabs(ratio - train.targetRatio), found.exact, {}, {}};
    if (found.mount) {
        const TrainMounting& way = *found.mount;
        shown.mountTeeth = {way.x1, way.y1, way.x2, way.y2, way.x3, way.y3};
        shown.mountText = DescribeTrainMounting(way);
    }
    return shown;
}

}  // namespace

std::vector<std::string> ChartLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance)
{
    const char point = style.decimalPoint;
    // Every line carries these three; the table shows them once per row.
    std::vector<std::string> cells{ShortestNumber(line.row->denominatorM, point), std::to_string(line.row->foundCount),
                                   std::to_string(line.row->exactCount)};
    const std::size_t counts = line.pairs == 3 ? 6 : 4;
    // Example: two pairs with a clearance give 4 mount cells, or 1 when the mounting goes in one
    // cell; without a clearance, none.
    const std::size_t mountCells = withClearance ? (style.mountInOneCell ? 1 : counts) : 0;
    if (!line.HasSet()) {
        // Example: two pairs, clearance, mounting in one cell: 3 + 4 + 3 + 1 = 11 cells, noSet
        // after the first three, as wide as a line with a set.
        cells.resize(cells.size() + counts + 3 + mountCells, style.noSet);
        return cells;
    }
    // A train comes first; otherwise HasSet ensures found is set.
    const ShownSet shown = line.train != nullptr ? ShownOf(*line.train) : ShownOf(*line.found);
    // With a clearance the set reads as it is mounted, so that no column shows
    // an order that does not fit.
    for (const std::int32_t teeth : withClearance ? shown.mountTeeth : shown.teeth) cells.push_back(std::to_string(teeth));
    const std::string separator(1, point);
    // i has 11 decimals and r 8, both with the style's decimal point.
    cells.push_back(FormatFixed(shown.ratio, 11, separator));
    cells.push_back(FormatFixed(shown.deviation, 8, separator));
    cells.push_back(shown.exact ? style.exact : style.inexact);
    if (withClearance) {
        if (style.mountInOneCell) {
            cells.push_back(shown.mountText);
        } else {
            for (const std::int32_t teeth : shown.mountTeeth) cells.push_back(std::to_string(teeth));
        }
    }
    return cells;
}

GroupedTable ChartGroupedTable(const Chart& chart, const ChartCellStyle& style, bool withClearance)
{
    GroupedTable table;
    // M and the row's two counts make up the group cells.
    table.groupCells = kChartRowCells;
    table.firstWordColumn = ChartFirstWordCell(chart.pairs);
    for (const ChartLine& line : ChartLines(chart))
        table.lines.push_back(GroupedTable::Line{ChartLineCells(line, style, withClearance), line.firstOfRow,
                                                 std::max<std::size_t>(line.row->ListedCount(), 1)});
    return table;
}

std::vector<std::string> ChartHeadings(const ChartTexts& texts, bool withClearance, std::int32_t pairs)
{
    // The order follows ChartLineCells, with a single mount heading, as for styles that keep the
    // mounting in one cell.
    std::vector<std::string> headings{"M", texts.setsHeading, texts.exactHeading, "a", "b", "c", "d"};
    if (pairs == 3) headings.insert(headings.end(), {"e", "f"});
    headings.insert(headings.end(), {"i", "r", texts.exactSetHeading});
    if (withClearance) headings.push_back(texts.mountHeading);
    return headings;
}

std::string ChartInputsLine(const ChartInputs& inputs, const ChartTexts& texts, char decimalPoint)
{
    return "L = " + ShortestNumber(inputs.numeratorL.value, decimalPoint) + "; " + ChartSettingsLine(inputs, texts);
}

std::string ChartSettingsLine(const ChartInputs& inputs, const ChartTexts& texts)
{
    const GearInventory& gears = inputs.inventory;
    // With the closest sets, texts.placesFormat tells how many of them each M has.
    const std::string places = std::to_string(inputs.closest ? *inputs.closest : ClampDecimalPlaces(inputs.decimalPlaces));
    const std::string clearance =
        inputs.clearance ? StringPrintf(texts.clearanceFormat, std::to_string(*inputs.clearance).c_str()) : texts.noClearance;
    // Each format takes one %s; the gears format is chosen by whether the inventory is a range.
    return StringPrintf(texts.placesFormat, places.c_str()) + "; " +
           StringPrintf(gears.IsRange() ? texts.rangeGearsFormat : texts.ownedGearsFormat, gears.Describe().c_str()) +
           "; " + clearance;
}
