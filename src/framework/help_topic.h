#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// What F1 opens: a help page and the section about the window that asked.
struct HelpTopic {
    std::wstring page;    // the page's full path
    std::wstring anchor;  // the id of the section in the page
};

// The section named after a window's help context: 0x20066 gives "context-0x20066".
std::wstring HelpAnchor(DWORD context);

// A local file as a browser's address: "C:\\Program Files\\Zembix\\help\\zembix-pl.html"
// gives "file:///C:/Program%20Files/Zembix/help/zembix-pl.html". Letters beyond ASCII
// are written as their UTF-8 bytes.
std::wstring FileUrl(std::wstring_view path);

// Shows the topic in the user's web browser, through a page written to the
// temporary folder that leads to the section; false when the page is missing or
// nothing could show it.
bool OpenHelpInBrowser(HWND owner, const HelpTopic& topic);
