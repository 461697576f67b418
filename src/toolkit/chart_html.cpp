#include "chart_cells.h"
#include "chart_writers.h"

namespace {

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += character; break;
        }
    }
    return escaped;
}

// Sized for the width of A4 in portrait, with a header repeated on every page.
// Numbers never break; headings and the mounting may, so that counts of ten
// digits still leave room for every column.
constexpr const char* kStyle =
    "@page { size: A4 portrait; margin: 12mm; }\n"
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; background: #fff; margin: 0; }\n"
    "h1 { font-size: 14pt; margin: 0 0 2mm 0; }\n"
    "p { margin: 0 0 4mm 0; }\n"
    "p.cancelled { font-weight: bold; }\n"
    "table { border-collapse: collapse; width: 100%; font-size: 8pt; }\n"
    "thead { display: table-header-group; }\n"
    "tr { page-break-inside: avoid; }\n"
    "th, td { border: 0.2mm solid #777; padding: 0.5mm 1mm; text-align: right; white-space: nowrap; }\n"
    "th { background: #e8e8e8; white-space: normal; }\n"
    "td.m { font-weight: bold; }\n"
    "td.word { text-align: left; white-space: normal; }\n";


}  // namespace

std::string ChartHtml(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts)
{
    const bool withClearance = inputs.clearance.has_value();
    std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") + texts.htmlLanguage +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(texts.title) + "</title>\n<style>\n" +
                       kStyle + "</style>\n</head>\n<body>\n<h1>" + Escaped(texts.title) + "</h1>\n<p>" +
                       Escaped(ChartInputsLine(inputs, texts, texts.decimalPoint)) + "</p>\n";
    if (!chart.complete) html += std::string("<p class=\"cancelled\">") + Escaped(texts.cancelled) + "</p>\n";
    html += "<table>\n<thead><tr>";
    std::vector<std::string> headings{"M", texts.setsHeading, texts.exactHeading, "a", "b", "c", "d", "i", "r",
                                      texts.exactSetHeading};
    if (withClearance) headings.push_back(texts.mountHeading);
    for (const std::string& heading : headings) html += "<th>" + Escaped(heading) + "</th>";
    html += "</tr></thead>\n<tbody>\n";

    const ChartCellStyle style{texts.decimalPoint, texts.yes, "", "\u2013", true};
    for (const ChartLine& line : ChartLines(chart)) {
        const std::vector<std::string> cells = ChartLineCells(line, style, withClearance);
        const std::size_t lines = std::max<std::size_t>(line.row->best.size(), 1);
        const std::string span = lines > 1 ? " rowspan=\"" + std::to_string(lines) + "\"" : "";
        html += "<tr>";
        for (std::size_t column = line.firstOfRow ? 0 : kChartRowCells; column < cells.size(); ++column) {
            const char* kind = column == 0 ? " class=\"m\"" : column >= kChartFirstWordCell ? " class=\"word\"" : "";
            html += std::string("<td") + kind + (column < kChartRowCells ? span : "") + ">" + Escaped(cells[column]) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</body>\n</html>\n";
}
