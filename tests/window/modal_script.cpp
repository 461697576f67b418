/*
 * Scripts modal windows from inside their own loops. Each pending action waits under a thread
 * timer id, and the timer callback runs it once the active window is visible; WithModal builds on
 * this. The other helpers read a window's text, class, children, style and placement.
 * WhenModalOpens must be called before the modal loop starts.
 */
#include "modal_script.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

std::map<UINT_PTR, std::function<void(HWND)>>& PendingActions()
{
    static std::map<UINT_PTR, std::function<void(HWND)>> actions;
    return actions;
}

void CALLBACK RunPendingAction(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Until a visible window is active, the callback returns with the timer still set, so it
    // retries every 10 ms. Once one is active, the timer is killed first so that it fires only
    // once.
    const HWND active = ActiveWindow();
    // A dialog without WS_VISIBLE is shown by its loop once it is first idle.
    if (active == nullptr || !::IsWindowVisible(active)) return;
    ::KillTimer(nullptr, timer);
    auto found = PendingActions().find(timer);
    if (found == PendingActions().end()) return;
    // The action is moved out and erased before it runs, so an action that calls WhenModalOpens
    // itself adds a new entry without touching the one being run.
    const std::function<void(HWND)> action = std::move(found->second);
    PendingActions().erase(found);
    action(active);
    if (testing::Test::HasFatalFailure() && ::IsWindow(active))
        ::PostMessageW(active, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

}  // namespace

void WhenModalOpens(std::function<void(HWND active)> action)
{
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, &RunPendingAction);
    ASSERT_NE(timer, 0u);
    PendingActions()[timer] = std::move(action);
}

bool WithModal(HWND window, UINT command, const std::function<void(HWND dialog)>& whileOpen)
{
    bool opened = false;
    WhenModalOpens([&](HWND dialog) {
        opened = true;
        whileOpen(dialog);
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return opened;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    // GetWindowTextW returns the count copied without the terminator, so resizing drops the spare
    // null; a count of 0 leaves an empty string.
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, 256);
    return name;
}

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

DWORD ControlStyle(HWND control)
{
    constexpr DWORD kBits = WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER | WS_GROUP | WS_TABSTOP | 0xFFFF;
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE));
    const bool clientEdge = (::GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    // The low 16 bits keep each control class's own styles; the other bits of the style long are
    // dropped except the listed ones.
    return (style & kBits) | (clientEdge ? WS_BORDER : 0);
}

RECT ChildRect(HWND child)
{
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT DialogUnitsToPixels(HWND dialog, int x, int y, int width, int height)
{
    // The dialog manager converts the position and the size, each on its own.
    RECT units{x, y, width, height};
    ::MapDialogRect(dialog, &units);
    // MapDialogRect returns the converted width and height in right and bottom, so they are added
    // to the origin: x 10 and width 20 becoming 15 and 30 pixels gives left 15, right 45.
    return {units.left, units.top, units.left + units.right, units.top + units.bottom};
}

HWND ActiveWindow()
{
    return ::GetActiveWindow();
}
