#pragma once

#include <windows.h>

#include <string>
#include <string_view>

class CWnd;

// The application: its name, its main window, its message box and its help route.
// One object per process; it registers itself while it lives.
class CWinApp {
public:
    // Shows the help file's topic context; false when the viewer failed.
    using HelpViewer = bool (*)(HWND owner, const std::wstring& helpFile, DWORD context);

    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The start-up routine; FALSE ends the application when it returns.
    virtual BOOL InitInstance();

    // The module's file name without directory and extension.
    const std::string& AppName() const { return m_appName; }
    // The module's full path with the extension ".HLP".
    const std::wstring& HelpFile() const { return m_helpFile; }

    // The application message box: captioned with the application's name, owned by
    // the main window (or the popup it has open); a box with buttons but without an
    // icon gets the exclamation icon. Returns the button pressed.
    int DoMessageBox(std::string_view text, UINT type);
    // F1 in a dialog: the help viewer on the help file with context; on failure,
    // a message box.
    void WinHelp(DWORD context);
    void SetHelpViewer(HelpViewer viewer) { m_helpViewer = viewer; }

    // The window that owns the application's boxes and dialogs; cleared when its
    // window is destroyed.
    CWnd* m_pMainWnd = nullptr;

private:
    std::string m_appName;
    std::wstring m_helpFile;
    HelpViewer m_helpViewer;
};

// The style of the application's message box: MB_OK, MB_OKCANCEL, MB_YESNO and
// MB_YESNOCANCEL without an icon get the exclamation icon.
UINT ApplicationMessageBoxStyle(UINT type);

CWinApp* AfxGetApp();
int AfxMessageBox(std::string_view text, UINT type = MB_OK);

// The main window's handle as the owner of dialog, none for the main window itself.
HWND AfxGetMainWindowFor(const CWnd* dialog);
// Clears the main window when window is it.
void AfxForgetMainWindow(const CWnd* window);
