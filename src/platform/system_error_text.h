#pragma once

#include <string>

// The system's own words for an error code (errno on POSIX systems, GetLastError
// on Windows), on one line and without a final full stop, as messages quote them.
std::string SystemErrorText(int code);
