#pragma once

#include <windows.h>

#include "controls.h"
#include "list_view_sort.h"

// What the main window's table and the chart window's list do alike: sort by a
// clicked heading once every row is there, copy the rows, select them all, and
// answer Ctrl+C and Ctrl+A.
class ListViewTools {
public:
    // What a copy of a list without rows puts on the clipboard.
    enum class EmptyCopy { Headings, Nothing };
    ListViewTools(CListCtrl& list, EmptyCopy emptyCopy) : m_list(list), m_emptyCopy(emptyCopy) {}

    // A click on a heading (LVN_COLUMNCLICK) or a chosen order; while rows are
    // still arriving, the order waits for Sort at their end.
    void ClickHeading(LPARAM columnClickNotice, bool rowsArriving);
    void SortBy(int column, bool ascending, bool rowsArriving);
    void Sort(bool rowsArriving);
    // The rows as ListViewRowsText gives them, onto the clipboard.
    void Copy(HWND owner) const;
    void SelectAll() { m_list.SelectAll(); }
    // Ctrl+C or Ctrl+A in the list (LVN_KEYDOWN): done, and true; any other key
    // is the caller's.
    bool HandleKey(LPARAM keyDownNotice, HWND owner);

private:
    CListCtrl& m_list;
    EmptyCopy m_emptyCopy;
    ListViewSortOrder m_order;
};
