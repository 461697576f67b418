#include "help_topic.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <cwchar>

#include "utf16.h"

namespace {

bool Unreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// The program that opens web addresses for this user: the browser, unlike the
// program that opens .html files, which may be an editor.
std::wstring BrowserProgram()
{
    wchar_t program[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const HRESULT found =
        ::AssocQueryStringW(ASSOCF_IS_PROTOCOL, ASSOCSTR_EXECUTABLE, L"http", L"open", program, &length);
    return SUCCEEDED(found) ? std::wstring(program) : std::wstring();
}

bool Launched(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

std::wstring HelpAnchor(DWORD context)
{
    wchar_t anchor[32] = {};
    std::swprintf(anchor, 32, L"context-0x%lx", static_cast<unsigned long>(context));
    return anchor;
}

std::wstring FileUrl(std::wstring_view path)
{
    // A share's path (\\server\share\...) keeps its host; a drive's path has none.
    const bool share = path.starts_with(L"\\\\");
    std::string url = share ? "file:" : "file:///";
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char character : Utf16ToUtf8(path)) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\\' || byte == '/') {
            url += '/';
        } else if (Unreserved(byte) || byte == ':') {
            url += character;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0xF];
        }
    }
    return Utf8ToUtf16(url);
}

bool OpenHelpInBrowser(HWND owner, const HelpTopic& topic)
{
    if (::GetFileAttributesW(topic.page.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    // Opening the page's path cannot carry the section, so the browser is given the
    // page's address; without a browser the page opens at its top.
    const std::wstring browser = BrowserProgram();
    if (!browser.empty()) {
        const std::wstring address = L"\"" + FileUrl(topic.page) + L"#" + topic.anchor + L"\"";
        if (Launched(::ShellExecuteW(owner, L"open", browser.c_str(), address.c_str(), nullptr, SW_SHOWNORMAL)))
            return true;
    }
    return Launched(::ShellExecuteW(owner, L"open", topic.page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}
