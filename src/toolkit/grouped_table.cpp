/*
 * Renders a GroupedTable three ways: as aligned plain text, as separated text, or as an HTML
 * table. The page helpers wrap the HTML in a printable A4 document. PrintablePageStart opens the
 * body and PrintablePageEnd closes it. Each group's leading cells show only on its first line:
 * blanked in text, spanned by rowspan in HTML. The separated form repeats them on every line.
 */
#include "grouped_table.h"

#include <algorithm>

namespace {

// What a terminal shows: one column per UTF-8 character.
std::size_t DisplayWidth(const std::string& text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ü", two bytes,
    // counts as one column.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// Sized for the width of A4 in portrait, with a header repeated on every page.
// Numbers never break; headings and words may, so that counts of ten digits
// still leave room for every column.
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

std::string GroupedTableText(const GroupedTable& table)
{
    // The headings go in as the first row, so the column widths cover them too.
    std::vector<std::vector<std::string>> rows{table.headings};
    for (const GroupedTable::Line& line : table.lines) {
        rows.push_back(line.cells);
        // Later lines of a group blank the group cells, so each group value prints once.
        if (!line.firstOfGroup) std::fill_n(rows.back().begin(), table.groupCells, std::string());
    }
    std::vector<std::size_t> widths(table.headings.size(), 0);
    for (const auto& cells : rows)
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(cells[column]));
    std::string text;
    for (const auto& cells : rows) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Each width is a column maximum, so the padding is never negative.
            const std::string padding(widths[column] - DisplayWidth(cells[column]), ' ');
            if (column > 0) line += "  ";
            // Word columns, at the start or from firstWordColumn on, are left-aligned; numbers are
            // right-aligned.
            const bool word = column < table.leadingWordColumns || column >= table.firstWordColumn;
            line += word ? cells[column] + padding : padding + cells[column];
        }
        // Drops the padding a left-aligned last column leaves; for a line of spaces only, npos + 1
        // is 0 and the line empties.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::string GroupedTableDelimited(const GroupedTable& table, char separator)
{
    std::string text;
    // Lines are written in full, group cells included, so each stands alone.
    auto writeLine = [&](const std::vector<std::string>& cells) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) text += separator;
            text += cells[column];
        }
        text += '\n';
    };
    writeLine(table.headings);
    for (const GroupedTable::Line& line : table.lines) writeLine(line.cells);
    return text;
}

std::string GroupedTableHtml(const GroupedTable& table)
{
    std::string html = "<table>\n<thead><tr>";
    for (const std::string& heading : table.headings) html += "<th>" + HtmlEscaped(heading) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const GroupedTable::Line& line : table.lines) {
        // The rowspan is added only when a group has more than one line.
        const std::string span = line.groupLines > 1 ? " rowspan=\"" + std::to_string(line.groupLines) + "\"" : "";
        html += "<tr>";
        // Later lines of a group skip the group cells, which the first line's rowspan covers.
        for (std::size_t column = line.firstOfGroup ? 0 : table.groupCells; column < line.cells.size(); ++column) {
            // These classes match kStyle: "m" bolds the first column, and "word" left-aligns and
            // wraps.
            const char* kind = column == 0 ? " class=\"m\"" : column >= table.firstWordColumn ? " class=\"word\"" : "";
            html += std::string("<td") + kind + (column < table.groupCells ? span : "") + ">" +
                    HtmlEscaped(line.cells[column]) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

// Escapes only these four characters, and is used for element text and the page title.
std::string HtmlEscaped(const std::string& text)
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

// The title is escaped once for the title element and once for the heading.
std::string PrintablePageStart(const char* language, const std::string& title, const std::string& inputsLine)
{
    return std::string("<!DOCTYPE html>\n<html lang=\"") + language + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           HtmlEscaped(title) + "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n<h1>" + HtmlEscaped(title) +
           "</h1>\n<p>" + HtmlEscaped(inputsLine) + "</p>\n";
}

// Styled bold through p.cancelled in kStyle.
std::string CancelledParagraph(const std::string& text)
{
    return "<p class=\"cancelled\">" + HtmlEscaped(text) + "</p>\n";
}

// Closes the body and html elements that PrintablePageStart opened.
std::string PrintablePageEnd()
{
    return "</body>\n</html>\n";
}
