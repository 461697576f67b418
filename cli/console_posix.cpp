#include "console.h"

#include <unistd.h>

bool StderrIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

// Terminals here take UTF-8 as it is.
Utf8ConsoleOutput::Utf8ConsoleOutput() = default;
Utf8ConsoleOutput::~Utf8ConsoleOutput() = default;
