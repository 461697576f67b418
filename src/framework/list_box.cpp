/*
 * Inserts UTF-8 text by converting it to UTF-16 for LB_INSERTSTRING; negative replies (LB_ERR,
 * LB_ERRSPACE) become -1.
 */
#include "list_box.h"

#include <string>

#include "utf16.h"

int CListBox::InsertString(int index, std::string_view text)
{
    const std::wstring wide = Utf8ToUtf16(text);
    const auto at = ::SendMessageW(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str()));
    return at < 0 ? -1 : static_cast<int>(at);
}
