#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "gear_search.h"
#include "report.h"
#include "search_params.h"
#include "table_rows.h"

enum class OutputFormat { Table, Tsv, Csv, Json };

// Writes the sets of one search to standard output: Begin before the search
// starts, Row for each set in the order found, End once it has ended.
class ResultPrinter {
public:
    virtual ~ResultPrinter() = default;
    // run holds the five inputs, the decimal places as the search clamps them and
    // the target ratio it will use.
    virtual void Begin(const SearchParams& run) = 0;
    // cells are the set's table row as the window shows it, under the C locale
    // of the moment.
    virtual void Row(const RowCells& cells, const GearSet& set) = 0;
    virtual void End(SearchOutcome outcome, int foundCount) = 0;
};

// For people: the window's headings and cell texts in columns right-aligned to
// their widest cell, then the window's count line in the given language. The rows
// go out at the end, with the count line; the other formats stream them.
std::unique_ptr<ResultPrinter> MakeTablePrinter(std::ostream& out, ReportLanguage language);

// A heading line and one line per set, fields split by separator. The cells come
// with the locale's decimal separator (localeDecimalPoint) and leave with '.'.
std::unique_ptr<ResultPrinter> MakeDelimitedPrinter(std::ostream& out, char separator,
                                                    std::string localeDecimalPoint);

// One JSON object; its numbers in the shortest form that reads back exactly.
std::unique_ptr<ResultPrinter> MakeJsonPrinter(std::ostream& out);

// The printer for a format, for the C locale of the moment.
std::unique_ptr<ResultPrinter> MakePrinter(OutputFormat format, std::ostream& out, ReportLanguage language);
