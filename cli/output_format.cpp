#include "output_format.h"

#include <clocale>

std::unique_ptr<ResultPrinter> MakePrinter(OutputFormat format, std::ostream& out, Language language,
                                           ListingShape shape)
{
    switch (format) {
    case OutputFormat::Tsv:
        return MakeDelimitedPrinter(out, '\t', std::localeconv()->decimal_point, shape);
    case OutputFormat::Csv:
        return MakeDelimitedPrinter(out, ',', std::localeconv()->decimal_point, shape);
    case OutputFormat::Json:
        return MakeJsonPrinter(out, shape);
    case OutputFormat::Table:
    case OutputFormat::Html:  // the parser allows it for charts only
        break;
    }
    return MakeTablePrinter(out, language, shape);
}
