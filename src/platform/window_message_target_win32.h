#pragma once

#include <windows.h>

#include "message_target.h"

// The worker's messages go to a window by SendMessageW: the worker waits until
// the window's thread has handled each one.
class WindowMessageTarget final : public MessageTarget {
public:
    explicit WindowMessageTarget(HWND window = nullptr) noexcept : m_window(window) {}
    void SetWindow(HWND window) noexcept { m_window = window; }
    std::intptr_t Send(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override
    {
        return SendMessageW(m_window, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
    }

private:
    HWND m_window;
};
