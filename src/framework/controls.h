#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "wnd.h"

// Wrappers of the controls the dialogs address: the few operations they use.

class CEdit : public CWnd {};

class CButton : public CWnd {
public:
    // Check boxes and radio buttons.
    bool IsChecked() const { return SendMessage(BM_GETCHECK) == BST_CHECKED; }
    void SetCheck(bool checked) { SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

class CStatic : public CWnd {
public:
    // Shows bitmap; returns the picture shown before, which the caller still owns.
    HBITMAP SetBitmap(HBITMAP bitmap)
    {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
};

class CProgressCtrl : public CWnd {
public:
    // The bar takes 16-bit bounds.
    void SetRange(short lower, short upper)
    {
        SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
    }
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void SetPos(int position) { SendMessage(PBM_SETPOS, static_cast<WPARAM>(position)); }
};

// A list view in report view.
class CListCtrl : public CWnd {
public:
    int InsertColumn(int column, std::string_view heading, int format, int width);
    void SetColumnWidth(int column, int width) { SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)); }
    int GetColumnCount() const;
    std::string GetColumnHeading(int column) const;
    // Shows the sort arrow, up when ascending, on column's heading and on no
    // other; a column of -1 shows none.
    void SetSortArrow(int column, bool ascending);
    // Returns the index the new item got, -1 on failure. The item keeps data
    // wherever it moves.
    int InsertItem(int item, std::string_view text, LPARAM data = 0);
    LPARAM GetItemData(int item) const;
    bool SetItemText(int item, int subItem, std::string_view text);
    std::string GetItemText(int item, int subItem) const;
    bool DeleteAllItems() { return SendMessage(LVM_DELETEALLITEMS) != 0; }
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    // Puts the items in the order compare gives: it gets two items' data and context.
    bool SortItems(PFNLVCOMPARE compare, LPARAM context)
    {
        return SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(context), reinterpret_cast<LPARAM>(compare)) != 0;
    }
    // The selected items' indices, from the top.
    std::vector<int> GetSelectedItems() const;
    void SelectAll();

private:
    HWND Header() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
};
