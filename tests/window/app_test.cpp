#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "about_dialog.h"
#include "interface_texts.h"
#include "main_window.h"
#include "module_names.h"
#include "win_app.h"
#include "resource.h"
#include "user_actions.h"
#include "utf16.h"

namespace {

// The test program's own name stands where Zembix.exe's would.
constexpr const wchar_t* kAppName = L"zembix_window_tests";

struct HelpCall {
    HWND owner;
    std::wstring file;
    DWORD context;
};
std::vector<HelpCall> g_helpCalls;
bool g_helpSucceeds = true;

bool RecordHelp(HWND owner, const std::wstring& file, DWORD context)
{
    g_helpCalls.push_back({owner, file, context});
    return g_helpSucceeds;
}

}  // namespace

TEST(ModuleNames, NameAndHelpFileComeFromTheModulePath)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* helpFile;
    };
    const Case cases[] = {
        {L"C:\\Program Files\\Zembix\\Zembix.exe", L"Zembix", L"C:\\Program Files\\Zembix\\Zembix.HLP"},
        {L"C:\\tools.v2\\Gears.EXE", L"Gears", L"C:\\tools.v2\\Gears.HLP"},
        {L"C:\\tools.v2\\Gears", L"Gears", L"C:\\tools.v2\\Gears.HLP"},
        {L"Z:/home/user/zembix.exe", L"zembix", L"Z:/home/user/zembix.HLP"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleBaseName(c.path), c.name);
        EXPECT_EQ(HelpFilePath(c.path), c.helpFile);
    }
}

TEST(ApplicationMessageBox, BoxesWithButtonsButNoIconGetTheExclamationIcon)
{
    struct Case {
        unsigned given, shown;
    };
    const Case cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONEXCLAMATION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONEXCLAMATION},
        {MB_RETRYCANCEL, MB_RETRYCANCEL},
        {MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE},
        {MB_OK | MB_ICONERROR, MB_OK | MB_ICONERROR},
        {MB_YESNO | MB_ICONQUESTION, MB_YESNO | MB_ICONQUESTION},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplicationMessageBoxStyle(c.given), c.shown) << c.given;
}

TEST_F(MainWindowTest, TheApplicationMessageBoxIsCaptionedWithTheModuleNameAndOwnedByTheMainWindow)
{
    Run([](HWND window) {
        WhenModalOpens([window](HWND box) {
            EXPECT_EQ(WindowText(box), kAppName);
            EXPECT_EQ(::GetWindow(box, GW_OWNER), window);
            EXPECT_FALSE(::IsWindowEnabled(window));
            EXPECT_EQ(MessageBoxText(box), L"Wprowadź wartość większą od 0,0 w pole 'Mianownik M'");
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(AfxMessageBox(Text(TextId::DenominatorRejected, 0), MB_OK), IDOK);
    });
}

TEST_F(MainWindowTest, F1AsksTheHelpViewerForTheActiveDialogsTopic)
{
    g_helpCalls.clear();
    g_helpSucceeds = true;
    app.SetHelpViewer(&RecordHelp);
    const auto pressF1 = [] {
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = VK_F1;
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof(INPUT));
    };
    Run(
        [&](HWND window) {
            pressF1();
            // Each step runs once the keystroke before it has been handled.
            WhenModalOpens([&, window](HWND) {
                WhenModalOpens([&](HWND about) {
                    pressF1();
                    WhenModalOpens([about](HWND) { ::EndDialog(about, IDOK); });
                });
                ::SendMessageW(window, WM_SYSCOMMAND, ID_SYSMENU_ABOUT, 0);

                ASSERT_EQ(g_helpCalls.size(), 2u);
                EXPECT_EQ(g_helpCalls[0].context, 0x20066u);
                EXPECT_EQ(g_helpCalls[1].context, 0x20064u);
                for (const HelpCall& call : g_helpCalls) {
                    EXPECT_EQ(call.owner, window);
                    EXPECT_TRUE(call.file.ends_with(std::wstring(L"\\") + kAppName + L".HLP")) << Utf16ToUtf8(call.file);
                }
                ::EndDialog(window, IDOK);
            });
        },
        false);
}

TEST_F(MainWindowTest, AFailedHelpViewerIsReportedInAMessageBox)
{
    g_helpSucceeds = false;
    app.SetHelpViewer(&RecordHelp);
    Run([](HWND window) {
        bool shown = false;
        WhenModalOpens([&](HWND box) {
            shown = true;
            EXPECT_EQ(WindowText(box), kAppName);
            EXPECT_EQ(MessageBoxText(box), L"Failed to launch help.");
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        ::SendMessageW(window, WM_HELP, 0, 0);
        EXPECT_TRUE(shown);
    });
}

TEST(GearCalcApp, RunsTheMainWindowInPolishAsItsMainWindowAndReturnsFalse)
{
    CGearCalcApp app;
    g_english = 1;
    bool checked = false;
    WhenModalOpens([&](HWND window) {
        checked = true;
        EXPECT_EQ(g_english, 0);
        ASSERT_NE(app.m_pMainWnd, nullptr);
        EXPECT_EQ(app.m_pMainWnd->m_hWnd, window);
        ::EndDialog(window, IDOK);
    });
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(checked);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}
