#include "gear_calc_app.h"

#include <clocale>

#include "gear_calc_dialog.h"
#include "interface_texts.h"

CGearCalcApp::CGearCalcApp()
{
    // Numbers are read and printed with the user's decimal separator. The result
    // is ignored: a refused locale leaves "C", with a point.
    std::setlocale(LC_ALL, ".OCP");
}

BOOL CGearCalcApp::InitInstance()
{
    g_english = 0;
    CGearCalcDialog dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;  // already so when the window was created; not when it could not be
    return FALSE;
}

std::wstring CGearCalcApp::HelpPageName() const
{
    return g_english == 1 ? L"zembix-en.html" : L"zembix-pl.html";
}

std::string CGearCalcApp::HelpFailedText() const
{
    return Text(TextId::HelpFailed);
}
