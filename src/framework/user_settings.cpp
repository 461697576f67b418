/*
 * Reads and writes per-user DWORD and string values under one HKCU key, converting names and texts
 * between UTF-8 and UTF-16. Reads go through RegGetValueW, which checks the value's type. Writes
 * create the key when needed, set one value and close the key again.
 */
#include "user_settings.h"

#include <vector>

#include "utf16.h"

std::optional<DWORD> ReadUserNumber(std::string_view name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, kUserSettingsKey, Utf8ToUtf16(name).c_str(),
                                          RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return value;
}

std::optional<std::string> ReadUserText(std::string_view name, size_t maxBytes)
{
    const std::wstring valueName = Utf8ToUtf16(name);
    // The first call asks only for the size in bytes, terminator included: with maxBytes 4, at
    // most 10 bytes pass.
    DWORD size = 0;
    // RegGetValueW terminates the text even when the stored one is not. Each
    // UTF-16 unit makes at least one byte of UTF-8.
    if (::RegGetValueW(HKEY_CURRENT_USER, kUserSettingsKey, valueName.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size > (maxBytes + 1) * sizeof(wchar_t))
        return std::nullopt;
    // Whole units plus one zeroed spare: 10 bytes give 6 units, passed on as 12 bytes.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (::RegGetValueW(HKEY_CURRENT_USER, kUserSettingsKey, valueName.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::string utf8 = Utf16ToUtf8(text.data());
    // The size check bounded UTF-16 units, and a character beyond ASCII can take more UTF-8 bytes:
    // "é" is one unit but two bytes.
    if (utf8.size() > maxBytes) return std::nullopt;
    return utf8;
}

namespace {

bool Write(std::string_view name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, kUserSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The key is closed whatever the result.
    const bool written = ::RegSetValueExW(key, Utf8ToUtf16(name).c_str(), 0, type, static_cast<const BYTE*>(data), size) ==
                         ERROR_SUCCESS;
    ::RegCloseKey(key);
    return written;
}

}  // namespace

bool WriteUserNumber(std::string_view name, DWORD value)
{
    return Write(name, REG_DWORD, &value, sizeof value);
}

bool WriteUserText(std::string_view name, std::string_view utf8)
{
    const std::wstring text = Utf8ToUtf16(utf8);
    // The REG_SZ size counts the terminating NUL: "ab" is 3 units, 6 bytes.
    return Write(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}
