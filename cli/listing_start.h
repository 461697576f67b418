#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "cli_options.h"
#include "exact_ratio.h"
#include "output_format.h"

// What every search listing starts with, its header already written: the
// printer, the inputs with the places as the search clamps them and the target
// ratio it will use (so that the header shows them before the first set), the
// counts it may use and L / M held exactly.
struct StartedListing {
    std::unique_ptr<ResultPrinter> printer;
    SearchParams run;
    GearInventory gears;
    std::optional<ExactRatio> exact;
};

StartedListing StartListing(const CliOptions& options, std::ostream& out, ListingShape shape);
