#pragma once

#include <functional>

#include "cancel_signal.h"
#include "cli_options.h"
#include "command_streams.h"

// Runs the search of options (over --min to --max, or over the gears owned) as
// a search run of its own, which an interrupt cancels, streams its sets to out as
// the toolkit's options filter and order them, writes the report if one was asked
// for and returns the exit status. Once out fails (its badbit), the search is
// cancelled and neither the report nor a message is written. afterEachSet, if
// given, runs after each set the search has found, with the run's cancel signal
// (tests cancel through it).
int RunSearchCommand(const CliOptions& options, const CommandStreams& streams,
                     const std::function<void(CancelSignal& run)>& afterEachSet = {});
