/*
 * Puts CR before each LF; an LF already after a CR gets another.
 */
#include "line_ends.h"

std::string WithWindowsLineEnds(std::string_view text)
{
    std::string windows;
    windows.reserve(text.size() + text.size() / 16);
    for (const char byte : text) {
        if (byte == '\n') windows += '\r';
        windows += byte;
    }
    return windows;
}
