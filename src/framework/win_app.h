#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "help_topic.h"

class CWnd;

// The application: its name, its main window, its message box and its help route.
// One object per process; it registers itself while it lives.
class CWinApp {
public:
    // Shows a help topic; false when it could not be shown.
    using HelpViewer = bool (*)(HWND owner, const HelpTopic& topic);

    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The start-up routine; FALSE ends the application when it returns.
    virtual BOOL InitInstance();

    // The module's file name without directory and extension.
    const std::string& AppName() const { return m_appName; }
    // The folder "help" beside the module, with a trailing backslash.
    const std::wstring& HelpFolder() const { return m_helpFolder; }
    // The help page of the interface language shown, a file in HelpFolder().
    virtual std::wstring HelpPageName() const = 0;
    // The message shown when F1 could not open the help, in the language shown.
    virtual std::string HelpFailedText() const = 0;

    // The application message box: captioned with the application's name, owned by
    // the main window (or the popup it has open); a box with buttons but without an
    // icon gets the exclamation icon. Returns the button pressed.
    int DoMessageBox(std::string_view text, UINT type);
    // F1 in a dialog: the help viewer on the help page, at the section named
    // after context; on failure, a message box.
    void WinHelp(DWORD context);
    void SetHelpViewer(HelpViewer viewer) { m_helpViewer = viewer; }

    // The window that owns the application's boxes and dialogs; cleared when its
    // window is destroyed.
    CWnd* m_pMainWnd = nullptr;

private:
    std::string m_appName;
    std::wstring m_helpFolder;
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
