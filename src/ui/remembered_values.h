#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// The values a window remembers for the user, read back by key: what is
// missing, unreadable or out of its bounds reads as nullopt, and the window
// keeps its default. They are written with WriteUserText and WriteUserNumber.

// A text as typed; one far longer than anything typed by hand is no text.
std::optional<std::string> RememberedText(std::string_view key);
// A count, a choice's entry or a switch (0 or 1), lowest..highest.
std::optional<DWORD> RememberedNumber(std::string_view key, DWORD lowest, DWORD highest);
