/*
 * Wraps list view messages in calls that take and give UTF-8 texts and item indices. Each text is
 * converted to UTF-16 in a local buffer that lives until SendMessage returns. Column counts and
 * sort arrows go through the header control the list view reports. Every read asks the control
 * again, so nothing is cached between calls.
 */
#include "controls.h"

#include <iterator>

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

int CListCtrl::GetColumnCount() const
{
    return static_cast<int>(::SendMessageW(Header(), HDM_GETITEMCOUNT, 0, 0));
}

std::string CListCtrl::GetColumnHeading(int column) const
{
    // Headings longer than 255 characters come back cut at the buffer's end.
    wchar_t text[256] = {};
    LVCOLUMNW lvc{};
    lvc.mask = LVCF_TEXT;
    lvc.pszText = text;
    lvc.cchTextMax = static_cast<int>(std::size(text));
    if (SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc)) == 0) return {};
    return Utf16ToUtf8(lvc.pszText);
}

void CListCtrl::SetSortArrow(int column, bool ascending)
{
    const HWND header = Header();
    // Every column is rewritten, so an arrow left on a former sort column is cleared; a column of
    // -1 matches none.
    for (int index = 0; index < GetColumnCount(); ++index) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (index == column) item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
        ::SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
}

int CListCtrl::InsertItem(int item, std::string_view text, LPARAM data)
{
    std::wstring wide = Utf8ToUtf16(text);
    LVITEMW lvi{};
    lvi.mask = LVIF_TEXT | LVIF_PARAM;
    lvi.iItem = item;
    lvi.pszText = wide.data();
    lvi.lParam = data;
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&lvi)));
}

LPARAM CListCtrl::GetItemData(int item) const
{
    LVITEMW lvi{};
    lvi.mask = LVIF_PARAM;
    lvi.iItem = item;
    SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&lvi));
    return lvi.lParam;
}

std::vector<int> CListCtrl::GetSelectedItems() const
{
    std::vector<int> selected;
    int item = -1;
    // Each search starts after the item found last. -1 starts from the top, and the control
    // returns -1 when no more are selected.
    while ((item = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(item), LVNI_SELECTED))) >= 0)
        selected.push_back(item);
    return selected;
}

void CListCtrl::SelectAll()
{
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    // Item -1 stands for every item.
    SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
}

bool CListCtrl::SetItemText(int item, int subItem, std::string_view text)
{
    std::wstring wide = Utf8ToUtf16(text);
    LVITEMW lvi{};
    // LVM_SETITEMTEXT reads only iSubItem and pszText, so no mask is needed.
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
        // A length one short of the buffer may mean the text was cut. With 64 units, a 62-unit
        // text is accepted. A 63-unit text fills the buffer, so the loop doubles it to 128 and
        // asks again.
        if (length + 1 < buffer.size()) return Utf16ToUtf8(std::wstring_view(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}
