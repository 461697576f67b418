#pragma once

#include <windows.h>

// The width in pixels of a control's text, on one line, in the control's font.
int TextWidth(HWND control);
