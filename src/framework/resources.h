#pragma once

#include <windows.h>

#include <string>

// The module that holds the program's resources: the .exe itself (it is linked
// statically, so no DLL holds any).
HINSTANCE AfxGetInstanceHandle();

// A string of the string table, UTF-8; empty when it is missing.
std::string LoadResourceString(UINT id);
