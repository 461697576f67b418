#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "wnd.h"

// A drop-down list of texts, picked by index from 0; -1 is no pick.
class CComboBox : public CWnd {
public:
    // Appends text; returns its index, -1 on failure.
    int AddString(std::string_view text);
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    void SetCurSel(int index) { SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)); }
    std::string GetItemText(int index) const;
};
