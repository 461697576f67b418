#pragma once

#include <functional>
#include <ostream>

#include "cancel_signal.h"
#include "cli_options.h"

// Exit statuses of zembix-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitReportFailed = 1;
inline constexpr int kExitWriteError = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutOfMemory = 1;
inline constexpr int kExitCancelled = 130;  // as a shell reports a process ended by Ctrl+C

struct CommandStreams {
    std::ostream& out;      // the sets, in the chosen format
    std::ostream& err;      // messages and the progress line
    bool showProgress;      // err is a terminal
};

// Runs the search of options (over --min to --max, or over the gears owned) as
// a search run of its own, which an interrupt cancels, streams its sets to out as
// the toolkit's options filter and order them, writes the report if one was asked
// for and returns the exit status. Once out fails (its badbit), the search is
// cancelled and neither the report nor a message is written. afterEachSet, if
// given, runs after each set the search has found, with the run's cancel signal
// (tests cancel through it).
int RunSearchCommand(const CliOptions& options, const CommandStreams& streams,
                     const std::function<void(CancelSignal& run)>& afterEachSet = {});
