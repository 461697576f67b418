#pragma once

#include <windows.h>

#include <functional>

// Opens a window over the main window by each way a person has: its item in
// the system menu (command), in Polish, and in the results table's context
// menu (by its access key), in English. shown runs in the window opened, which
// it closes; each route is traced, and the main window is checked to be active
// again afterwards.
void OpenByEachMenu(HWND window, UINT command, wchar_t contextMenuKey,
                    const std::function<void(HWND opened, bool english)>& shown);
