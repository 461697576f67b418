#include "environment.h"

#include <windows.h>

#include <vector>

#include "utf16.h"

std::optional<std::string> EnvironmentVariable(const char* name)
{
    // The wide form: a user's folder may have letters beyond the ANSI code page.
    const std::wstring wideName = Utf8ToUtf16(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::vector<wchar_t> value(size);
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    return Utf16ToUtf8(std::wstring_view(value.data(), length));
}
