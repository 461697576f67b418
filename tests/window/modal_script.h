#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Runs action once on this thread as soon as the modal loop about to start (a
// dialog or a message box) is idle, with the window then active. When the
// action fails fatally and leaves that window open, the window is cancelled, so
// that a failed test ends instead of waiting for a person.
void WhenModalOpens(std::function<void(HWND active)> action);

// Sends window the command that opens a modal dialog over it, runs whileOpen
// in the dialog and then cancels it; false when no dialog opened.
bool WithModal(HWND window, UINT command, const std::function<void(HWND dialog)>& whileOpen);

// What a person sees of a window.
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
// The children in Z order, which is the template order.
std::vector<HWND> Children(HWND parent);
// The style bits a control's look and keyboard behaviour depend on; WS_BORDER
// stands for any thin border, which the system may draw as a client edge.
DWORD ControlStyle(HWND control);
// A child's rectangle in its parent's client area, in pixels.
RECT ChildRect(HWND child);
// A rectangle given in dialog units as x, y, width, height, in pixels.
RECT DialogUnitsToPixels(HWND dialog, int x, int y, int width, int height);
// The dialog of the modal loop now active on this thread.
HWND ActiveWindow();
