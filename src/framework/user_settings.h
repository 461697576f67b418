#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Values remembered for the user under HKCU\Software\Zembix. A value that is
// missing, of another type or cannot be read reads as nullopt; writing may fail
// (false) and loses nothing else.
inline constexpr const wchar_t* kUserSettingsKey = L"Software\\Zembix";

std::optional<DWORD> ReadUserNumber(std::string_view name);
// UTF-8; a text longer than maxBytes reads as nullopt.
std::optional<std::string> ReadUserText(std::string_view name, size_t maxBytes);
bool WriteUserNumber(std::string_view name, DWORD value);
bool WriteUserText(std::string_view name, std::string_view utf8);
