#include <windows.h>

#include "gear_calc_app.h"

// The application object sets the locale in its constructor. Its order against
// the other static objects (g_resultSlot) is left to the linker, portably: none of
// them reads or prints a number and neither uses the other, and every number is
// read or printed after WinMain has started. The slot outlives every worker,
// because the main window cancels and awaits a running one before it is gone.
CGearCalcApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    try {
        theApp.InitInstance();
    } catch (...) {
        return 1;
    }
    return 0;
}
