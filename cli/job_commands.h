#pragma once

#include <string_view>
#include <vector>

#include "command_line.h"
#include "command_streams.h"

// zembix-cli thread, helix, advise and machines: options reads the arguments
// after the command word. Bad usage exits 2 with one line; an interrupt stops
// a job (what was done is written) with 130.
int RunJobCommand(Command command, const std::vector<std::string_view>& options, const CommandStreams& streams);
