#include "help_topic.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <cwchar>

#include "file_replace.h"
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

// A page in the temporary folder that sends the browser on to address, the
// page's section; empty when it cannot be written. Some browsers take a file's
// address only without a section: Wine's reads "page.html#section" as a file of
// that name, finds none and opens nothing.
std::wstring ForwardingPage(const HelpTopic& topic, const std::wstring& address)
{
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return {};
    const std::wstring_view page(topic.page);
    const std::wstring_view name = page.substr(page.find_last_of(L"\\/") + 1);
    const std::wstring path =
        std::wstring(folder) + std::wstring(name.substr(0, name.rfind(L'.'))) + L"-" + topic.anchor + L".html";
    // The address is all ASCII: FileUrl escapes everything else, quotes among it.
    const std::string target = Utf16ToUtf8(address);
    const std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                             "<meta http-equiv=\"refresh\" content=\"0; url=" + target + "\">\n</head>\n"
                             "<body>\n<p><a href=\"" + target + "\">" + target + "</a></p>\n</body>\n</html>\n";
    if (ReplaceFileContents(Utf16ToUtf8(path), html).result != FileReplaceResult::Written) return {};
    return path;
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
    // Opening the page's path cannot carry the section, so the browser is given
    // the address of a page that leads to the section (or, failing that, the
    // section's address); without a browser the page opens at its top.
    const std::wstring browser = BrowserProgram();
    if (!browser.empty()) {
        const std::wstring section = FileUrl(topic.page) + L"#" + topic.anchor;
        const std::wstring forwarding = ForwardingPage(topic, section);
        const std::wstring address = L"\"" + (forwarding.empty() ? section : FileUrl(forwarding)) + L"\"";
        if (Launched(::ShellExecuteW(owner, L"open", browser.c_str(), address.c_str(), nullptr, SW_SHOWNORMAL)))
            return true;
    }
    return Launched(::ShellExecuteW(owner, L"open", topic.page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}
