#pragma once

#include <string>
#include <string_view>

// "C:\\dir\\Zembix.exe" gives "Zembix".
std::wstring ModuleBaseName(std::wstring_view modulePath);
// "C:\\dir\\Zembix.exe" gives "C:\\dir\\help\\", the folder of the help pages.
std::wstring HelpFolderPath(std::wstring_view modulePath);
