#pragma once

#include <windows.h>

#include <span>

#include "dialog.h"

// The About box: icon, product line, publisher notice, and a button that opens
// the publisher's web page.
class CAboutDialog : public CDialog {
public:
    // Asks the system to show address, maximised, on behalf of owner.
    using WebPageOpener = void (*)(HWND owner, const char* address);

    explicit CAboutDialog(CWnd* parent = nullptr);
    ~CAboutDialog() override;

    // Null restores the shell's.
    static void SetWebPageOpener(WebPageOpener opener);

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override;

private:
    void OpenWebPage();
};
