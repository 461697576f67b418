/*
 * Keeps the one running application in a file-wide pointer that the constructor sets and the
 * destructor clears, so the free Afx functions reach its main window, name and message box. The
 * constructor derives the name and the help folder from the module's path. WinHelp builds a topic
 * from that folder, the derived class's page name and the context's anchor, and reports failure
 * through DoMessageBox.
 */
#include "win_app.h"

#include "module_names.h"
#include "utf16.h"
#include "wnd.h"

namespace {

CWinApp* g_currentApp = nullptr;

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the path was cut, so the buffer doubles: 260,
        // 520, 1040 until it fits.
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

HWND MainWindowHandle()
{
    return g_currentApp != nullptr && g_currentApp->m_pMainWnd != nullptr ? g_currentApp->m_pMainWnd->m_hWnd : nullptr;
}

}  // namespace

CWinApp::CWinApp() : m_helpViewer(&OpenHelpInBrowser)
{
    const std::wstring path = ModulePath();
    m_appName = Utf16ToUtf8(ModuleBaseName(path));
    m_helpFolder = HelpFolderPath(path);
    g_currentApp = this;
}

CWinApp::~CWinApp()
{
    if (g_currentApp == this) g_currentApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return FALSE;
}

int CWinApp::DoMessageBox(std::string_view text, UINT type)
{
    HWND owner = MainWindowHandle();
    // The box is owned by the main window's active popup, so it stays above an open dialog.
    if (owner != nullptr) owner = ::GetLastActivePopup(owner);
    return ::MessageBoxW(owner, Utf8ToUtf16(text).c_str(), Utf8ToUtf16(m_appName).c_str(),
                         ApplicationMessageBoxStyle(type));
}

void CWinApp::WinHelp(DWORD context)
{
    const HelpTopic topic{m_helpFolder + HelpPageName(), HelpAnchor(context)};
    if (!m_helpViewer(MainWindowHandle(), topic)) DoMessageBox(HelpFailedText(), MB_OK);
}

UINT ApplicationMessageBoxStyle(UINT type)
{
    const UINT buttons = type & MB_TYPEMASK;
    const bool gainsIcon = buttons == MB_OK || buttons == MB_OKCANCEL || buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
    // MB_YESNO alone gains MB_ICONEXCLAMATION; MB_RETRYCANCEL, or any type already carrying an
    // icon, stays as it is.
    return (type & MB_ICONMASK) == 0 && gainsIcon ? type | MB_ICONEXCLAMATION : type;
}

CWinApp* AfxGetApp()
{
    return g_currentApp;
}

int AfxMessageBox(std::string_view text, UINT type)
{
    return g_currentApp != nullptr ? g_currentApp->DoMessageBox(text, type) : 0;
}

HWND AfxGetMainWindowFor(const CWnd* dialog)
{
    const bool isMain = g_currentApp != nullptr && g_currentApp->m_pMainWnd == dialog;
    return isMain ? nullptr : MainWindowHandle();
}

void AfxForgetMainWindow(const CWnd* window)
{
    if (g_currentApp != nullptr && g_currentApp->m_pMainWnd == window) g_currentApp->m_pMainWnd = nullptr;
}
