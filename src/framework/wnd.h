#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A window reached through its handle. It owns nothing: the dialog that binds it
// to a control also clears it when the control's window is gone. Texts are UTF-8
// here and UTF-16 at the system's W functions, so Polish letters survive under
// any code page.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    void SetWindowText(std::string_view utf8);
    std::string GetWindowText() const;
    void EnableWindow(bool enable) { ::EnableWindow(m_hWnd, enable ? TRUE : FALSE); }
    void ShowWindow(int command) { ::ShowWindow(m_hWnd, command); }

    HWND m_hWnd = nullptr;
};
