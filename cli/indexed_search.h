#pragma once

#include "cli_options.h"
#include "search_command.h"

// A search of three-pair trains, or of the closest sets (two pairs or three),
// found from the sorted products of the gears rather than by the window's
// engine. Its sets stream out as search_command's do (in the search's order, as
// they are confirmed), with the same filters, orders and exit statuses; a Ctrl+C
// or an output that fails stops it.
int RunIndexedSearchCommand(const CliOptions& options, const CommandStreams& streams);

// With --pairs or --closest, when no set was found because no set of that size
// can come near the target at all, gives printer the ratios the gears make.
void TellIfOutOfReach(ResultPrinter& printer, const CliOptions& options, const SearchParams& run,
                      const GearInventory& gears, std::int64_t found);
