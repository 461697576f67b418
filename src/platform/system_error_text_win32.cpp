/*
 * Asks FormatMessageW for the system's text of a Win32 error code and trims it to one line.
 */
#include "system_error_text.h"

#include <windows.h>

#include "utf16.h"

std::string SystemErrorText(int code)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // With no system text, the result is "error " and the code.
    if (length == 0) return "error " + std::to_string(static_cast<unsigned long>(code));
    std::wstring words(text, length);
    LocalFree(text);
    // The system's texts end with a full stop and a line end.
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ' || words.back() == L'.'))
        words.pop_back();
    for (wchar_t& character : words)
        if (character == L'\r' || character == L'\n') character = L' ';
    return Utf16ToUtf8(words);
}
