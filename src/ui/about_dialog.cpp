#include "about_dialog.h"

#include <shellapi.h>

#include "publisher.h"
#include "resource.h"
#include "utf16.h"

namespace {

void ShellOpen(HWND owner, const char* address)
{
    ::ShellExecuteW(owner, L"open", Utf8ToUtf16(address).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

CAboutDialog::WebPageOpener g_openWebPage = &ShellOpen;

}  // namespace

CAboutDialog::CAboutDialog(CWnd* parent) : CDialog(IDD_ABOUT, parent) {}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::SetWebPageOpener(WebPageOpener opener)
{
    g_openWebPage = opener != nullptr ? opener : &ShellOpen;
}

std::span<const MessageMapEntry> CAboutDialog::GetMessageMap() const
{
    static constexpr MessageMapEntry kMap[] = {
        OnCommand<&CAboutDialog::OpenWebPage>(IDC_WEB_LINK, BN_CLICKED),
    };
    return kMap;
}

void CAboutDialog::OpenWebPage()
{
    // What the shell does with the address, and whether it succeeds, is its own
    // business: the box stays open either way.
    g_openWebPage(m_hWnd, kPublisherWebAddress);
}
