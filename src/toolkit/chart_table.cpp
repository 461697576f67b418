#include <algorithm>

#include "chart_cells.h"
#include "chart_writers.h"

namespace {

// What a terminal shows: one column per UTF-8 character.
std::size_t DisplayWidth(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}


}  // namespace

std::string ChartTable(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts, char decimalPoint)
{
    const bool withClearance = inputs.clearance.has_value();
    std::vector<std::vector<std::string>> table{
        {"M", texts.setsHeading, texts.exactHeading, "a", "b", "c", "d", "i", "r", texts.exactSetHeading}};
    if (withClearance) table.front().push_back(texts.mountHeading);
    const ChartCellStyle style{decimalPoint, texts.yes, "", "-", true};
    for (const ChartLine& line : ChartLines(chart)) {
        table.push_back(ChartLineCells(line, style, withClearance));
        if (!line.firstOfRow) std::fill_n(table.back().begin(), kChartRowCells, std::string());
    }
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const auto& cells : table)
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(cells[column]));

    std::string text = std::string(texts.title) + "\n" + ChartInputsLine(inputs, texts, decimalPoint) + "\n";
    if (!chart.complete) text += std::string(texts.cancelled) + "\n";
    text += "\n";
    for (const auto& cells : table) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const std::string padding(widths[column] - DisplayWidth(cells[column]), ' ');
            if (column > 0) line += "  ";
            line += column < kChartFirstWordCell ? padding + cells[column] : cells[column] + padding;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}
