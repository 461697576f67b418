/*
 * Moves window text between UTF-8 callers and the system's UTF-16 W functions.
 */
#include "wnd.h"

#include "utf16.h"

void CWnd::SetWindowText(std::string_view utf8)
{
    ::SetWindowTextW(m_hWnd, Utf8ToUtf16(utf8).c_str());
}

std::string CWnd::GetWindowText() const
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
    // The buffer has one slot more than the reported length for the terminator, and the resize
    // keeps only the characters actually copied.
    text.resize(static_cast<size_t>(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()))));
    return Utf16ToUtf8(text);
}
