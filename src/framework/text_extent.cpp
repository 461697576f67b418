/*
 * Measures a control's text without drawing it: reads the text, selects the control's font into
 * the control's DC and asks GDI for the extent.
 */
#include "text_extent.h"

#include <string>

int TextWidth(HWND control)
{
    const int length = ::GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(control, text.data(), length + 1);
    HDC dc = ::GetDC(control);
    if (dc == nullptr) return 0;
    // The previous object is selected back before ReleaseDC, so the DC is returned as it was got.
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), copied, &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return size.cx;
}
