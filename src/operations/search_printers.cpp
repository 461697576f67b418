/*
 * Picks the printer that writes a search's results in the chosen format, and accumulates the
 * counts and extremes that size the table's columns. TableLayout::Add keeps only the row count and
 * the greatest ratio and deviation, since no narrower value can widen a cell.
 */
#include "search_printers.h"

#include <clocale>
#include <cmath>

std::unique_ptr<ResultPrinter> MakePrinter(OutputFormat format, std::ostream& out, Language language,
                                           ListingShape shape)
{
    switch (format) {
    case OutputFormat::Tsv:
        // The decimal point is read from the C locale at creation, so a locale changed later does
        // not alter what the delimited printer swaps for '.'.
        return MakeDelimitedPrinter(out, '\t', std::localeconv()->decimal_point, shape);
    case OutputFormat::Csv:
        return MakeDelimitedPrinter(out, ',', std::localeconv()->decimal_point, shape);
    case OutputFormat::Json:
        return MakeJsonPrinter(out, shape);
    case OutputFormat::Table:
    case OutputFormat::Html:  // the parser allows it for charts only
        break;
    }
    // Table, and Html (allowed only for charts), reach the table printer.
    return MakeTablePrinter(out, language, shape);
}

void TableLayout::Add(const GearSet& set)
{
    const RowValues values = ComputeRowValues(set);
    ++rows;
    if (values.ratio > greatestRatio) greatestRatio = values.ratio;
    if (values.deviation > greatestDeviation) greatestDeviation = values.deviation;
}

void TableLayout::Add(const ThreePairTrain& train)
{
    const double ratio = TrainRatio(train);
    // A train's deviation is its distance from its own target, either side: ratio 2.5 against
    // target 2.4 gives 0.1.
    const double deviation = std::fabs(ratio - train.targetRatio);
    ++rows;
    if (ratio > greatestRatio) greatestRatio = ratio;
    if (deviation > greatestDeviation) greatestDeviation = deviation;
}
