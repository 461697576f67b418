#pragma once

#include "cli_options.h"
#include "command_streams.h"

// zembix-cli check: what the set of options does for L / M, as a table in the
// chosen language or as one JSON object; returns the exit status.
int RunCheckCommand(const CliOptions& options, const CommandStreams& streams);
