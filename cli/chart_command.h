#pragma once

#include "cli_options.h"
#include "command_streams.h"

// zembix-cli table: the change-gear chart over every M of options, in the chosen
// format, written as the window saves it. An interrupt stops it: the rows done
// are written, and the status is 130.
int RunChartCommand(const CliOptions& options, const CommandStreams& streams);
