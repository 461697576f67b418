#pragma once

#include <string>
#include <string_view>

// Text as Windows programs expect it in files and pipes: each LF preceded by CR.
std::string WithWindowsLineEnds(std::string_view text);
