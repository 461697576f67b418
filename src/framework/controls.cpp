#include "controls.h"

#include "utf16.h"

int CListCtrl::InsertColumn(int column, std::string_view heading, int format, int width)
{
    std::wstring text = Utf8ToUtf16(heading);
    LVCOLUMNW lvc{};
    lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    lvc.fmt = format;
    lvc.cx = width;
    lvc.pszText = text.data();
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc)));
}

int CListCtrl::InsertItem(int item, std::string_view text)
{
    std::wstring wide = Utf8ToUtf16(text);
    LVITEMW lvi{};
    lvi.mask = LVIF_TEXT;
    lvi.iItem = item;
    lvi.pszText = wide.data();
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&lvi)));
}

bool CListCtrl::SetItemText(int item, int subItem, std::string_view text)
{
    std::wstring wide = Utf8ToUtf16(text);
    LVITEMW lvi{};
    lvi.iSubItem = subItem;
    lvi.pszText = wide.data();
    return SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)) != 0;
}

std::string CListCtrl::GetItemText(int item, int subItem) const
{
    // The list view copies at most the buffer's size and returns the length it
    // copied: grow the buffer until the text fits with room to spare.
    std::wstring buffer(64, L'\0');
    for (;;) {
        LVITEMW lvi{};
        lvi.iSubItem = subItem;
        lvi.pszText = buffer.data();
        lvi.cchTextMax = static_cast<int>(buffer.size());
        const auto length = static_cast<size_t>(
            SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)));
        if (length + 1 < buffer.size()) return Utf16ToUtf8(std::wstring_view(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}
