/*
 * Builds the starting state of a search listing: the printer, the options' search inputs with the
 * places clamped and the target ratio computed, the gear inventory and, when both are given, the
 * exact L / M. The header is already written when it returns, so callers only add rows and the
 * end.
 */
#include "listing_start.h"

#include "report_language.h"

StartedListing StartListing(const CliOptions& options, std::ostream& out, ListingShape shape)
{
    const Language language = options.language.value_or(UserLanguage());
    StartedListing started{MakePrinter(options.format, out, language, shape), options.search, options.Inventory(),
                           std::nullopt};
    // Clamping and computing the ratio before Begin lets the header show the values the search
    // will actually use.
    started.run.decimalPlaces = ClampDecimalPlaces(started.run.decimalPlaces);
    started.run.targetRatio = TargetRatio(started.run.numeratorL, started.run.denominatorM);
    started.printer->Begin(started.run, started.gears);
    // The exact ratio is set only when both exact L and exact M are present; otherwise it stays
    // empty.
    if (options.exactL && options.exactM) started.exact = ExactRatio::Of(*options.exactL, *options.exactM);
    return started;
}
