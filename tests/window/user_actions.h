#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What a person does to the main window, delivered as the controls deliver it,
// and what the person then sees.

// Clears the edit and types text into it, character by character.
void TypeInto(HWND window, int editId, std::wstring_view text);
// Replaces the edit's text at once, as pasting does (a numbers-only edit takes
// any text this way).
void PasteInto(HWND window, int editId, std::wstring_view text);
// A click on a push button.
void Click(HWND window, int buttonId);
// A click, or a double click, of the mouse on a static control that notifies.
void ClickStatic(HWND window, int staticId);
void DoubleClickStatic(HWND window, int staticId);
// A key pressed in the control that has the focus, or in the active window when
// none has it; handled once messages are handled.
void PressKey(WPARAM virtualKey);

// Holds modifier keys (VK_CONTROL, VK_SHIFT) down for the keys pressed while
// it lives, as the thread's keyboard state tells them.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<BYTE> keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE m_before[256];
};
// A system key (F10) pressed in the control that has the focus.
void PressSystemKey(WPARAM virtualKey);
// A click of the mouse, left or right, in a control at a point of its client
// area; handled once messages are handled.
void ClickAt(HWND control, POINT point, bool right = false);
// A click on the heading of a list view's column, handled before this returns.
void ClickHeading(HWND window, int listId, int column);

// A popup menu's item as a person sees it; a separator has id 0, no text, and
// cannot be chosen.
struct MenuItemLook {
    UINT id;
    std::wstring text;
    bool enabled;
    bool operator==(const MenuItemLook&) const = default;
};
void PrintTo(const MenuItemLook& item, std::ostream* out);
// Runs open, then handles messages until a popup menu shows, reads its items
// and closes it with accessKey (typed as the item's underlined letter) or, when
// 0, with nothing chosen. Empty when no menu showed within a minute.
std::vector<MenuItemLook> ShownMenu(const std::function<void()>& open, wchar_t accessKey = 0);

// The clipboard's Unicode text; empty when it holds none.
std::wstring ClipboardText();
// The # cells of the results table, top to bottom.
std::vector<std::wstring> RowNumbers(HWND window);
// The sort arrows on a list view's headings: +1 up, -1 down, 0 none, per column.
std::vector<int> SortArrows(HWND window, int listId);

// The five inputs of a search, as typed.
struct SearchInput {
    const wchar_t* numerator;
    const wchar_t* denominator;
    const wchar_t* lowest;
    const wchar_t* highest;
    const wchar_t* places;
};
void TypeSearch(HWND window, const SearchInput& input);

// Handles this thread's messages, the worker's among them, until done() holds;
// false when it still does not after a minute (a hang, not a slow machine).
bool HandleMessagesUntil(const std::function<bool()>& done);
// Runs action once done() holds, checked by a timer of this thread: whatever
// modal loop runs meanwhile handles the messages. After a minute the action
// runs anyway, so that a failing test ends.
void WhenTrue(std::function<bool()> done, std::function<void()> action);
// Runs action in the window that opens over window once it shows: a dialog
// that takes longer to make than a timer's first tick, or a menu on the way,
// is not taken for it.
void WhenShownOver(HWND window, std::function<void(HWND opened)> action);
// A search runs while the inputs are disabled.
bool Searching(HWND window);
bool AwaitSearchEnd(HWND window);

std::wstring ControlText(HWND window, int id);
int RowCount(HWND window);
// Every cell of the results table, row by row.
std::vector<std::vector<std::wstring>> TableCells(HWND window);
// Every cell of any list view of window, row by row.
std::vector<std::vector<std::wstring>> ListCells(HWND window, int listId);
// A bitmap's pixels, to compare pictures.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap);
// The text and the icon of a message box.
std::wstring MessageBoxText(HWND box);
HICON MessageBoxIcon(HWND box);
