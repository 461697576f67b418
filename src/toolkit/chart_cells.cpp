#include "chart_cells.h"

#include "gear_search.h"
#include "number_text.h"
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
    for (const double teeth : {set.a, set.b, set.c, set.d}) cells.push_back(std::to_string(static_cast<std::int32_t>(teeth)));
    cells.push_back(FixedNumber(values.ratio, 11, point));
    cells.push_back(FixedNumber(values.deviation, 8, point));
    cells.push_back(line.found->exact ? style.exact : style.inexact);
    if (withClearance) {
        const Mounting& way = *line.found->mount;
        if (style.mountInOneCell) {
            cells.push_back(std::to_string(way.x1) + ":" + std::to_string(way.y1) + ", " + std::to_string(way.x2) + ":" +
                            std::to_string(way.y2));
        } else {
            for (const std::int32_t teeth : {way.x1, way.y1, way.x2, way.y2}) cells.push_back(std::to_string(teeth));
        }
    }
    return cells;
}

std::string FillFormat(const char* format, const std::string& value)
{
    std::string text = format;
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

std::string ChartInputsLine(const ChartInputs& inputs, const ChartTexts& texts, char decimalPoint)
{
    const GearInventory& gears = inputs.inventory;
    return "L = " + ShortestNumber(inputs.numeratorL.value, decimalPoint) + "; " +
           FillFormat(texts.placesFormat, std::to_string(ClampDecimalPlaces(inputs.decimalPlaces))) + "; " +
           FillFormat(gears.IsRange() ? texts.rangeGearsFormat : texts.ownedGearsFormat, gears.Describe()) + "; " +
           (inputs.clearance ? FillFormat(texts.clearanceFormat, std::to_string(*inputs.clearance)) : texts.noClearance);
}
