#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A table whose lines come in groups, one group per chart row or job: the first
// groupCells cells of a line belong to its group and are shown once for it.
// The chart's writers and the jobs' share its forms.
struct GroupedTable {
    struct Line {
        std::vector<std::string> cells;
        bool firstOfGroup;
        std::size_t groupLines;  // lines of the group (at least 1)
    };
    std::vector<std::string> headings;
    std::vector<Line> lines;
    std::size_t groupCells = 0;
    std::size_t firstWordColumn = 0;  // numbers before it, words from it on
    std::size_t leadingWordColumns = 0;  // words before the numbers too
};

// For a terminal: aligned columns, numbers to the right and words to the left,
// two blanks apart, the group's cells blank on its later lines, no trailing blanks.
std::string GroupedTableText(const GroupedTable& table);

// For programs: the headings, then every line whole, fields split by separator.
std::string GroupedTableDelimited(const GroupedTable& table, char separator);

// For the printable page: a <table> whose group cells span their group's lines.
std::string GroupedTableHtml(const GroupedTable& table);

// text with &, <, > and " written as HTML entities.
std::string HtmlEscaped(const std::string& text);

// A self-contained page to print on A4 in portrait (styles inside, no varying
// text): its start up to the heading and the line of inputs, and its end.
std::string PrintablePageStart(const char* language, const std::string& title, const std::string& inputsLine);
std::string PrintablePageEnd();

// The page's word that it was stopped before its end, in bold under the inputs.
std::string CancelledParagraph(const std::string& text);
