/*
 * Simulates a user working a Win32 dialog under test, and reads back what the dialog shows. The
 * input helpers send or post window messages straight to controls: text as WM_SETTEXT or
 * per-character WM_CHAR, clicks as WM_COMMAND or mouse messages, and keys to the focused window.
 * Modal boxes and menus run message loops of their own, so WhenTrue registers a thread timer whose
 * callback checks a condition from inside whatever loop is running and then runs an action once.
 * Meanwhile HandleMessagesUntil pumps the caller's queue for up to sixty seconds. The reader
 * functions pull text from controls, list view cells, header sort arrows, message boxes, menus,
 * bitmaps and the clipboard.
 */
#include "user_actions.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "resource.h"
#include "utf16.h"

namespace {

HWND Control(HWND window, int id)
{
    return ::GetDlgItem(window, id);
}

// Every message hits client point (2,2); presses and the double-click carry MK_LBUTTON as key
// state, while the release carries none, as a real release would.
void SendMouse(HWND control, UINT message)
{
    ::SendMessageW(control, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(2, 2));
}

std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    // Walks only direct children, in z-order from the top child.
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool IsStaticOfType(HWND control, DWORD type)
{
    wchar_t name[32] = {};
    ::GetClassNameW(control, name, 32);
    // SS_TYPEMASK isolates the static's kind from its other style bits, so SS_ICON is matched as a
    // whole value rather than as a bit.
    return _wcsicmp(name, L"Static") == 0 && (::GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == type;
}

}  // namespace

void TypeInto(HWND window, int editId, std::wstring_view text)
{
    const HWND edit = Control(window, editId);
    ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (wchar_t character : text) ::SendMessageW(edit, WM_CHAR, character, 1);
}

void PasteInto(HWND window, int editId, std::wstring_view text)
{
    // A wstring_view need not end in a null while WM_SETTEXT reads a null-terminated string, hence
    // the copy; the whole content is replaced in one step, as a paste would.
    const std::wstring copy(text);
    ::SendMessageW(Control(window, editId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

// Sends the notification a button sends its parent, so the dialog's command handler runs
// synchronously before Click returns.
void Click(HWND window, int buttonId)
{
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(Control(window, buttonId)));
}

void ClickStatic(HWND window, int staticId)
{
    const HWND control = Control(window, staticId);
    SendMouse(control, WM_LBUTTONDOWN);
    SendMouse(control, WM_LBUTTONUP);
}

void DoubleClickStatic(HWND window, int staticId)
{
    const HWND control = Control(window, staticId);
    // Down, up, double-click, up is the order Windows delivers for a double-click on a control
    // that accepts double-clicks.
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) SendMouse(control, message);
}

void PressKey(WPARAM virtualKey)
{
    // Keys are posted, not sent, so they take effect only when a message loop runs; with nothing
    // focused they go to the active window. The key-up lParam sets the previous-state and
    // transition bits with repeat count one.
    HWND target = ::GetFocus();
    if (target == nullptr) target = ::GetActiveWindow();
    ::PostMessageW(target, WM_KEYDOWN, virtualKey, 1);
    ::PostMessageW(target, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
}

void TypeSearch(HWND window, const SearchInput& input)
{
    // Each of the five search edits is cleared and typed into, in this order.
    TypeInto(window, IDC_EDIT_L, input.numerator);
    TypeInto(window, IDC_EDIT_M, input.denominator);
    TypeInto(window, IDC_EDIT_MIN, input.lowest);
    TypeInto(window, IDC_EDIT_MAX, input.highest);
    TypeInto(window, IDC_EDIT_DECIMALS, input.places);
}

bool HandleMessagesUntil(const std::function<bool()>& done)
{
    const ULONGLONG limit = ::GetTickCount64() + 60000;
    // done is checked before any wait, so a condition already true returns true at once; after
    // sixty seconds the result is false.
    while (!done()) {
        if (::GetTickCount64() > limit) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            const HWND active = ::GetActiveWindow();
            // Messages for the active dialog go through IsDialogMessageW so Tab, Enter and Escape
            // act as they would in its modal loop.
            if (active != nullptr && ::IsDialogMessageW(active, &message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return true;
}

namespace {

struct Condition {
    std::function<bool()> done;
    std::function<void()> action;
    ULONGLONG limit;
};

std::map<UINT_PTR, Condition>& Conditions()
{
    // Keyed by the id SetTimer returns and shared by WhenTrue and CheckCondition; thread timers
    // fire only on the thread that set them.
    static std::map<UINT_PTR, Condition> conditions;
    return conditions;
}

void CALLBACK CheckCondition(HWND, UINT, UINT_PTR timer, DWORD)
{
    auto found = Conditions().find(timer);
    if (found == Conditions().end()) return;
    // The action runs once done holds or once the deadline passes, so it must cope with state that
    // never became ready.
    if (!found->second.done() && ::GetTickCount64() < found->second.limit) return;
    ::KillTimer(nullptr, timer);
    // The timer is killed and the entry erased before the action runs, so the action may call
    // WhenTrue or pump messages without this entry firing again; moving the action out keeps it
    // alive past the erase.
    const std::function<void()> action = std::move(found->second.action);
    Conditions().erase(found);
    action();
}

}  // namespace

void WhenTrue(std::function<bool()> done, std::function<void()> action)
{
    // With no window, SetTimer returns a fresh id and any message loop on this thread, modal ones
    // included, runs the check every 10 ms.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, &CheckCondition);
    Conditions()[timer] = Condition{std::move(done), std::move(action), ::GetTickCount64() + 60000};
}

void WhenShownOver(HWND window, std::function<void(HWND opened)> action)
{
    WhenTrue(
        [window] {
            const HWND active = ::GetActiveWindow();
            // True once a visible window other than window is active, such as a box it opened; the
            // action gets that window, or whatever is active at timeout.
            return active != nullptr && active != window && ::IsWindowVisible(active);
        },
        [action] { action(::GetActiveWindow()); });
}

bool Searching(HWND window)
{
    // A disabled numerator edit marks a search in progress.
    return !::IsWindowEnabled(Control(window, IDC_EDIT_L));
}

bool AwaitSearchEnd(HWND window)
{
    return HandleMessagesUntil([window] { return !Searching(window); });
}

std::wstring ControlText(HWND window, int id)
{
    const HWND control = Control(window, id);
    // One extra character leaves room for the null; the resize trims to the count actually copied.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

int RowCount(HWND window)
{
    return static_cast<int>(::SendMessageW(Control(window, IDC_LIST_RESULTS), LVM_GETITEMCOUNT, 0, 0));
}

std::vector<std::vector<std::wstring>> TableCells(HWND window)
{
    return ListCells(window, IDC_LIST_RESULTS);
}

std::vector<std::vector<std::wstring>> ListCells(HWND window, int listId)
{
    const HWND list = Control(window, listId);
    const HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    // The column count comes from the header control.
    const auto columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::vector<std::wstring>> rows;
    for (int row = 0; row < static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
        std::vector<std::wstring>& cells = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // Cell text past 255 characters is cut off.
            wchar_t text[256] = {};
            LVITEMW item{};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = 256;
            ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            cells.emplace_back(text);
        }
    }
    return rows;
}

std::vector<COLORREF> BitmapPixels(HBITMAP bitmap)
{
    BITMAP info{};
    ::GetObjectW(bitmap, sizeof info, &info);
    BITMAPINFO format{};
    // The negative height asks for top-down rows, so pixel (x, y) sits at y * width + x; 32 bits
    // with BI_RGB gives one DWORD per pixel.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<COLORREF> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

std::wstring MessageBoxText(HWND box)
{
    for (HWND child : ChildrenOf(box)) {
        wchar_t name[32] = {};
        ::GetClassNameW(child, name, 32);
        // Skips non-static children and icon statics; the first static with text is taken as the
        // message.
        if (_wcsicmp(name, L"Static") != 0 || IsStaticOfType(child, SS_ICON)) continue;
        wchar_t text[1024] = {};
        ::GetWindowTextW(child, text, 1024);
        if (text[0] != L'\0') return text;
    }
    return {};
}

HICON MessageBoxIcon(HWND box)
{
    for (HWND child : ChildrenOf(box))
        if (IsStaticOfType(child, SS_ICON)) return reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
    return nullptr;
}

HeldKeys::HeldKeys(std::initializer_list<BYTE> keys)
{
    ::GetKeyboardState(m_before);
    // Starting from the current state changes only the listed keys; 0x80 marks a key as down, and
    // the destructor restores the snapshot.
    BYTE held[256];
    std::copy(std::begin(m_before), std::end(m_before), std::begin(held));
    for (BYTE key : keys) held[key] = 0x80;
    ::SetKeyboardState(held);
}

HeldKeys::~HeldKeys()
{
    ::SetKeyboardState(m_before);
}

void PressSystemKey(WPARAM virtualKey)
{
    HWND target = ::GetFocus();
    if (target == nullptr) target = ::GetActiveWindow();
    ::PostMessageW(target, WM_SYSKEYDOWN, virtualKey, 1);
    ::PostMessageW(target, WM_SYSKEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
}

void ClickAt(HWND control, POINT point, bool right)
{
    // Posted, as the mouse delivers them: a control may wait in a loop of its
    // own for the release after the press.
    const LPARAM at = MAKELPARAM(point.x, point.y);
    ::PostMessageW(control, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, at);
    ::PostMessageW(control, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
}

void ClickHeading(HWND window, int listId, int column)
{
    const HWND header = reinterpret_cast<HWND>(::SendMessageW(Control(window, listId), LVM_GETHEADER, 0, 0));
    RECT heading{};
    ::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading));
    // Clicks the centre of the heading, in header client coordinates.
    ClickAt(header, {(heading.left + heading.right) / 2, (heading.top + heading.bottom) / 2});
    // Pumps until no posted messages remain, so the click and whatever it triggers are handled
    // before returning.
    HandleMessagesUntil([] { return HIWORD(::GetQueueStatus(QS_POSTMESSAGE)) == 0; });
}

std::vector<MenuItemLook> ShownMenu(const std::function<void()>& open, wchar_t accessKey)
{
    const auto menuWindow = [] {
        // "#32768" is the system class of popup menu windows.
        const HWND popup = ::FindWindowW(L"#32768", nullptr);
        return popup != nullptr && ::IsWindowVisible(popup) ? popup : nullptr;
    };
    std::vector<MenuItemLook> items;
    bool closed = false;
    // Read from within the menu's own loop.
    WhenTrue([&] { return menuWindow() != nullptr; },
             [&] {
                 const HWND shown = menuWindow();
                 // Set even when the menu never appeared, so the outer wait can end.
                 closed = true;
                 if (shown == nullptr) return;
                 const auto menu = reinterpret_cast<HMENU>(::SendMessageW(shown, MN_GETHMENU, 0, 0));
                 for (int index = 0; index < ::GetMenuItemCount(menu); ++index) {
                     wchar_t text[128] = {};
                     ::GetMenuStringW(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
                     const UINT state = ::GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION);
                     items.push_back({::GetMenuItemID(menu, index), text, (state & (MF_GRAYED | MF_DISABLED)) == 0});
                 }
                 // An access key picks its item; otherwise EndMenu dismisses the menu without a
                 // choice.
                 if (accessKey != 0)
                     ::PostMessageW(shown, WM_CHAR, accessKey, 1);
                 else
                     ::EndMenu();
             });
    open();
    HandleMessagesUntil([&] { return closed && menuWindow() == nullptr; });
    return items;
}

// Follows the googletest PrintTo convention so items read well in assertion messages.
void PrintTo(const MenuItemLook& item, std::ostream* out)
{
    *out << "{" << item.id << ", \"" << Utf16ToUtf8(item.text) << "\", " << (item.enabled ? "enabled" : "grey") << "}";
}

std::wstring ClipboardText()
{
    // Empty when the clipboard cannot be opened or holds no Unicode text.
    if (!::OpenClipboard(nullptr)) return {};
    std::wstring text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(::GlobalLock(data))) {
            text = characters;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

std::vector<std::wstring> RowNumbers(HWND window)
{
    std::vector<std::wstring> numbers;
    // Takes the first column of each row.
    for (const auto& row : TableCells(window)) numbers.push_back(row.front());
    return numbers;
}

std::vector<int> SortArrows(HWND window, int listId)
{
    const HWND header = reinterpret_cast<HWND>(::SendMessageW(Control(window, listId), LVM_GETHEADER, 0, 0));
    std::vector<int> arrows;
    for (int column = 0; column < static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); ++column) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        // One entry per column: 1 for ascending, -1 for descending, 0 for no arrow.
        arrows.push_back((item.fmt & HDF_SORTUP) != 0 ? 1 : (item.fmt & HDF_SORTDOWN) != 0 ? -1 : 0);
    }
    return arrows;
}
