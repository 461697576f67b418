#pragma once

#include <windows.h>

#include <string_view>

// Puts utf8 on the clipboard as Unicode text (CF_UNICODETEXT), owned by owner,
// in place of what it held. False when the clipboard could not be had.
bool CopyTextToClipboard(HWND owner, std::string_view utf8);
