#pragma once

#include <windows.h>

// Screens of any DPI: 96 is 100 %. The functions of newer Windows versions are
// looked up at run time, so that the program still starts on Windows 7.

inline constexpr UINT kDefaultDpi = 96;

// The DPI of the screen the window is on (the system's where Windows cannot
// tell one screen from another).
UINT WindowDpi(HWND window);
// A length in pixels at 96 DPI, at dpi.
int ScaleForDpi(int pixelsAt96, UINT dpi);
// A system metric such as SM_CXICON at dpi.
int SystemMetricForDpi(int index, UINT dpi);
// The size of window's frame around a client area of the given size, at dpi.
SIZE WindowSizeForClient(HWND window, SIZE client, UINT dpi);
// Stops the system from rescaling dialog itself when its DPI changes (Windows
// 10 1703 on): the dialog layer does it, the same way on every version.
void KeepDialogDpiScalingToOurselves(HWND dialog);
