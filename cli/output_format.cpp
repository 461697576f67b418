/*
 * Chooses the result printer for an output format, and accumulates a table layout's row count and
 * its greatest ratio and deviation set by set.
 */
#include "output_format.h"

#include <clocale>

std::unique_ptr<ResultPrinter> MakePrinter(OutputFormat format, std::ostream& out, Language language)
{
    switch (format) {
    case OutputFormat::Tsv:
        // The delimited printers get the locale's decimal point so that they can turn cells
        // written with it back to '.'.
        return MakeDelimitedPrinter(out, '\t', std::localeconv()->decimal_point);
    case OutputFormat::Csv:
        return MakeDelimitedPrinter(out, ',', std::localeconv()->decimal_point);
    case OutputFormat::Json:
        return MakeJsonPrinter(out);
    case OutputFormat::Table:
    case OutputFormat::Html:  // the parser allows it for charts only
        break;
    }
    // Table, and any format not returned above, gets the table printer.
    return MakeTablePrinter(out, language);
}

void TableLayout::Add(const GearSet& set)
{
    const RowValues values = ComputeRowValues(set);
    ++rows;
    // Strict comparison keeps the earlier maximum; the fields' starting values decide what the
    // first set must exceed.
    if (values.ratio > greatestRatio) greatestRatio = values.ratio;
    if (values.deviation > greatestDeviation) greatestDeviation = values.deviation;
}
