#pragma once

#include "command_streams.h"
#include "job_format.h"
#include "job_work.h"
#include "language.h"

// Flushes what was written; the status of a command done, or stopped by an
// interrupt after what it says in cancelled.
int FinishOutput(const CommandStreams& streams, bool complete, const char* cancelled);

// Runs the work and writes its result in format, numbers for people in the
// user's locale, as the windows do. An interrupt stops it: what was done is
// written, then cancelled on standard error, and the status is 130.
int RunWorkCommand(JobWork work, OutputFormat format, Language language, const char* cancelled,
                   const CommandStreams& streams);
