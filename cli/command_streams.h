#pragma once

#include <ostream>

// Exit statuses of zembix-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitReportFailed = 1;
inline constexpr int kExitWriteError = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutOfMemory = 1;
inline constexpr int kExitCancelled = 130;  // as a shell reports a process ended by Ctrl+C

// An interrupt that stopped a command before it ran: said, with the status.
inline int ReportInterrupted(std::ostream& err)
{
    err << "zembix-cli: cancelled\n";
    return kExitCancelled;
}

// Where a command writes.
struct CommandStreams {
    std::ostream& out;      // the sets, in the chosen format
    std::ostream& err;      // messages and the progress line
    bool showProgress;      // err is a terminal
};
