#pragma once

#include <windows.h>

#include <string_view>

#include "wnd.h"

// A list of texts, one picked at a time, by index from 0; -1 is no pick.
class CListBox : public CWnd {
public:
    // Puts text at index (-1: at the end); returns the index it got, -1 on failure.
    int InsertString(int index, std::string_view text);
    void DeleteString(int index) { SendMessage(LB_DELETESTRING, static_cast<WPARAM>(index)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    void SetCurSel(int index) { SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index)); }
};
