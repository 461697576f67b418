#pragma once

#include <cstdarg>
#include <string>

// printf into a string of the length the text needs, under the current C locale
// (its decimal separator). The one place the program formats printf-style.
std::string StringPrintf(const char* format, ...);
std::string StringVPrintf(const char* format, std::va_list arguments);
