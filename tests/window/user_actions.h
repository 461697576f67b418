#pragma once

#include <windows.h>

#include <functional>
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
// A search runs while the inputs are disabled.
bool Searching(HWND window);
bool AwaitSearchEnd(HWND window);

std::wstring ControlText(HWND window, int id);
int RowCount(HWND window);
// Every cell of the results table, row by row.
std::vector<std::vector<std::wstring>> TableCells(HWND window);
// A bitmap's pixels, to compare pictures.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap);
// The text and the icon of a message box.
std::wstring MessageBoxText(HWND box);
HICON MessageBoxIcon(HWND box);
