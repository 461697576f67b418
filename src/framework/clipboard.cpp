/*
 * Converts UTF-8 text to UTF-16 in a movable global block and gives it to the clipboard. The block
 * is freed here on each failure and left to the clipboard only once the clipboard takes it.
 */
#include "clipboard.h"

#include <cstring>
#include <string>

#include "utf16.h"

bool CopyTextToClipboard(HWND owner, std::string_view utf8)
{
    const std::wstring text = Utf8ToUtf16(utf8);
    // One more unit for the terminating null that c_str supplies: "ab" takes 3 wide characters, 6
    // bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* target = ::GlobalLock(memory);
    if (target == nullptr) {
        ::GlobalFree(memory);
        return false;
    }
    std::memcpy(target, text.c_str(), bytes);
    ::GlobalUnlock(memory);
    if (!::OpenClipboard(owner)) {
        ::GlobalFree(memory);
        return false;
    }
    ::EmptyClipboard();
    // Once set, the memory is the clipboard's.
    const bool placed = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    ::CloseClipboard();
    if (!placed) ::GlobalFree(memory);
    return placed;
}
