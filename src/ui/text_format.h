#pragma once

#include <string>

// A printf-style text of the interface filled with its one value, under the
// current C locale.
std::string FormatText(const char* format, int value);
std::string FormatText(const char* format, const std::string& value);
