#pragma once

#include <windows.h>

// Centres a top-level window over its owner when the owner is shown, otherwise on
// the work area of its screen, and keeps it inside that work area. The system
// does not centre a dialog whose template lacks DS_CENTER.
void CentreWindow(HWND window);
