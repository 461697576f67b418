/*
 * Passes heading clicks and chosen orders on to a ListViewSortOrder, and applies the order only
 * once rows have stopped arriving. It turns Ctrl+C and Ctrl+A notices into Copy and SelectAll.
 */
#include "list_view_tools.h"

#include "clipboard.h"
#include "list_view_copy.h"
#include "table_keys.h"

void ListViewTools::ClickHeading(LPARAM columnClickNotice, bool rowsArriving)
{
    m_order.ClickHeading(reinterpret_cast<const NMLISTVIEW*>(columnClickNotice)->iSubItem);
    Sort(rowsArriving);
}

void ListViewTools::SortBy(int column, bool ascending, bool rowsArriving)
{
    m_order.SortBy(column, ascending);
    Sort(rowsArriving);
}

void ListViewTools::Sort(bool rowsArriving)
{
    // While rows arrive, the chosen order is kept but not applied; a later Sort(false) applies it.
    if (!rowsArriving) m_order.Apply(m_list);
}

void ListViewTools::Copy(HWND owner) const
{
    if (m_emptyCopy == EmptyCopy::Nothing && m_list.GetItemCount() == 0) return;
    CopyTextToClipboard(owner, ListViewRowsText(m_list));
}

bool ListViewTools::HandleKey(LPARAM keyDownNotice, HWND owner)
{
    switch (TableKeyOf(keyDownNotice)) {
    case TableKey::Copy:
        Copy(owner);
        return true;
    case TableKey::SelectAll:
        SelectAll();
        return true;
    // The context-menu key returns false and is left to the caller.
    case TableKey::ContextMenu:
    case TableKey::None:
        break;
    }
    return false;
}
