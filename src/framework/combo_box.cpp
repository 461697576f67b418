/*
 * Combo box calls that take and give UTF-8, converted to and from the UTF-16 the control keeps.
 */
#include "combo_box.h"

#include "utf16.h"

int CComboBox::AddString(std::string_view text)
{
    const std::wstring wide = Utf8ToUtf16(text);
    return static_cast<int>(::SendMessageW(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

std::string CComboBox::GetItemText(int index) const
{
    const auto length = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length == CB_ERR) return {};
    // One more unit for the null the control writes after the text; the length the copy returns
    // then trims it off.
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = ::SendMessageW(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return Utf16ToUtf8(wide);
}
