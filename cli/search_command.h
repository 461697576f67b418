#pragma once

#include <functional>

#include "cli_options.h"
#include "command_streams.h"

// Runs the search of options (over --min to --max through the window's worker, or
// over the gears owned), streams its sets to out as the toolkit's options filter
// and order them, writes the report if one was asked for and returns the exit
// status. Once out fails (its badbit), the
// search is cancelled and neither the report nor a message is written. afterEachSet, if given, runs on the
// worker's thread after each set has been printed (tests cancel through it).
int RunSearchCommand(const CliOptions& options, const CommandStreams& streams,
                     const std::function<void()>& afterEachSet = {});
