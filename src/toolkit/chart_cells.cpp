#include "chart_cells.h"

#include <algorithm>

#include "fixed_decimal.h"
#include "gear_search.h"
#include "number_text.h"
#include "string_printf.h"
#include "table_rows.h"

std::vector<ChartLine> ChartLines(const Chart& chart)
{
    std::vector<ChartLine> lines;
    for (const ChartRow& row : chart.rows) {
        if (row.best.empty()) lines.push_back(ChartLine{&row, nullptr, true});
        for (const FoundSet& found : row.best) lines.push_back(ChartLine{&row, &found, &found == &row.best.front()});
    }
    return lines;
}

std::vector<std::string> ChartLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance)
{
    const char point = style.decimalPoint;
    std::vector<std::string> cells{ShortestNumber(line.row->denominatorM, point), std::to_string(line.row->foundCount),
                                   std::to_string(line.row->exactCount)};
    const std::size_t mountCells = withClearance ? (style.mountInOneCell ? 1 : 4) : 0;
    if (line.found == nullptr) {
        cells.resize(cells.size() + 7 + mountCells, style.noSet);
        return cells;
    }
    const GearSet& set = line.found->set;
    const RowValues values = ComputeRowValues(set);
    // With a clearance the set reads as it is mounted, so that no column shows
    // an order that does not fit.
    const auto tooth = [](double teeth) { return static_cast<std::int32_t>(teeth); };
    const Mounting asFound{tooth(set.a), tooth(set.b), tooth(set.c), tooth(set.d)};
    const Mounting& shown = withClearance ? *line.found->mount : asFound;
    for (const std::int32_t teeth : {shown.x1, shown.y1, shown.x2, shown.y2}) cells.push_back(std::to_string(teeth));
    const std::string separator(1, point);
    cells.push_back(FormatFixed(values.ratio, 11, separator));
    cells.push_back(FormatFixed(values.deviation, 8, separator));
    cells.push_back(line.found->exact ? style.exact : style.inexact);
    if (withClearance) {
        const Mounting& way = *line.found->mount;
        if (style.mountInOneCell) {
            cells.push_back(DescribeMounting(way));
        } else {
            for (const std::int32_t teeth : {way.x1, way.y1, way.x2, way.y2}) cells.push_back(std::to_string(teeth));
        }
    }
    return cells;
}

GroupedTable ChartGroupedTable(const Chart& chart, const ChartCellStyle& style, bool withClearance)
{
    GroupedTable table;
    table.groupCells = kChartRowCells;
    table.firstWordColumn = kChartFirstWordCell;
    for (const ChartLine& line : ChartLines(chart))
        table.lines.push_back(GroupedTable::Line{ChartLineCells(line, style, withClearance), line.firstOfRow,
                                                 std::max<std::size_t>(line.row->best.size(), 1)});
    return table;
}

std::vector<std::string> ChartHeadings(const ChartTexts& texts, bool withClearance)
{
    std::vector<std::string> headings{"M", texts.setsHeading, texts.exactHeading, "a", "b", "c", "d", "i", "r",
                                      texts.exactSetHeading};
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
    return StringPrintf(texts.placesFormat, places.c_str()) + "; " +
           StringPrintf(gears.IsRange() ? texts.rangeGearsFormat : texts.ownedGearsFormat, gears.Describe().c_str()) +
           "; " + clearance;
}
