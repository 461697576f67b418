#pragma once

#include "win_app.h"

// The application: sets the C locale from the user's settings, then runs the
// main window once.
class CGearCalcApp : public CWinApp {
public:
    CGearCalcApp();
    // Runs the main window modally; returns FALSE, so the application ends with it.
    BOOL InitInstance() override;
    // The help page and the message of a failed F1 follow the interface language.
    std::wstring HelpPageName() const override;
    std::string HelpFailedText() const override;
};
