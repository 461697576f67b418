#pragma once

#include <string>
#include <string_view>

// "C:\\dir\\Zembix.exe" gives "Zembix".
std::wstring ModuleBaseName(std::wstring_view modulePath);
// "C:\\dir\\Zembix.exe" gives "C:\\dir\\Zembix.HLP".
std::wstring HelpFilePath(std::wstring_view modulePath);
