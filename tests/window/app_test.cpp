/*
 * Tests the application-wide pieces: module name and help folder taken from a path, help anchors
 * and file URLs, opening help through Wine's browser, message-box style and caption, F1 in each
 * window and language, and InitInstance. RecordHelp is installed with app.SetHelpViewer and
 * captures help requests in g_helpCalls. g_helpSucceeds decides what it reports, so the failure
 * messages can be tested. Window tests run through MainWindowTest::Run and drive modal windows
 * with WhenModalOpens callbacks. Each callback ends its window, so the call that opened it
 * returns.
 */
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "about_dialog.h"
#include "help_topic.h"
#include "interface_texts.h"
#include "main_window.h"
#include "module_names.h"
#include "win_app.h"
#include "resource.h"
#include "temp_folder.h"
#include "user_actions.h"
#include "utf16.h"

namespace {

// The test program's own name stands where Zembix.exe's would.
constexpr const wchar_t* kAppName = L"zembix_window_tests";

// One request to the help viewer: the window that asked, and the page and anchor asked for.
struct HelpCall {
    HWND owner;
    HelpTopic topic;
};
std::vector<HelpCall> g_helpCalls;
// The value RecordHelp returns. The failure test sets it to false, and the globals outlive a test,
// so the F1 test sets it to true again and clears g_helpCalls.
bool g_helpSucceeds = true;

bool RecordHelp(HWND owner, const HelpTopic& topic)
{
    g_helpCalls.push_back({owner, topic});
    return g_helpSucceeds;
}

void PressF1()
{
    // Two inputs for F1: a key-down, then a key-up (the second gets KEYEVENTF_KEYUP). SendInput
    // queues them as typed keys, so F1 reaches whichever window has the focus.
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_F1;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
}

// F1 in the main window, then in the About box opened from the system menu; then
// next, in the main window again. Each step runs once the one before it has been handled.
void PressF1InEachWindow(HWND window, std::function<void()> next)
{
    PressF1();
    WhenModalOpens([window, next](HWND) {
        WhenModalOpens([](HWND about) {
            PressF1();
            // Ends the About box once its own F1 has been handled.
            WhenModalOpens([about](HWND) { ::EndDialog(about, IDOK); });
        });
        ::SendMessageW(window, WM_SYSCOMMAND, ID_SYSMENU_ABOUT, 0);
        // SendMessageW for the About command returns only after the box has ended, so next runs
        // with the main window active again.
        next();
    });
}

std::string FileText(const std::wstring& path)
{
    // Reads the file in binary, so its bytes come back unchanged. A file that cannot be opened
    // gives an empty string.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ModuleNames, NameAndHelpFolderComeFromTheModulePath)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* helpFolder;
    };
    // The cases cover an extension dropped whatever its case, or absent; a dot in a folder name
    // left alone; and "help\" appended even after forward slashes.
    const Case cases[] = {
        {L"C:\\Program Files\\Zembix\\Zembix.exe", L"Zembix", L"C:\\Program Files\\Zembix\\help\\"},
        {L"C:\\tools.v2\\Gears.EXE", L"Gears", L"C:\\tools.v2\\help\\"},
        {L"C:\\tools.v2\\Gears", L"Gears", L"C:\\tools.v2\\help\\"},
        {L"Z:/home/user/zembix.exe", L"zembix", L"Z:/home/user/help\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleBaseName(c.path), c.name);
        EXPECT_EQ(HelpFolderPath(c.path), c.helpFolder);
    }
}

TEST(HelpTopic, AnchorsAndAddressesOfHelpPages)
{
    EXPECT_EQ(HelpAnchor(0x20066), L"context-0x20066");
    EXPECT_EQ(HelpAnchor(0x20064), L"context-0x20064");
    struct Case {
        const wchar_t* path;
        const wchar_t* url;
    };
    // FileUrl turns backslashes into slashes. It percent-encodes spaces, #, % and &, and each
    // UTF-8 byte of a non-ASCII letter (ż becomes %C5%BC). A UNC path's server becomes the URL's
    // host, after two slashes rather than three.
    const Case cases[] = {
        {L"C:\\Program Files\\Zembix\\help\\zembix-pl.html",
         L"file:///C:/Program%20Files/Zembix/help/zembix-pl.html"},
        {L"D:\\Użytkownicy\\Łukasz\\help\\zembix-en.html",
         L"file:///D:/U%C5%BCytkownicy/%C5%81ukasz/help/zembix-en.html"},
        {L"C:\\a#b%c&d\\x.html", L"file:///C:/a%23b%25c%26d/x.html"},
        {L"\\\\server\\share\\Zembix\\help\\zembix-pl.html", L"file://server/share/Zembix/help/zembix-pl.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUrl(c.path), c.url) << Utf16ToUtf8(c.path);
}

TEST(HelpTopic, WinesBrowserIsHandedAPageItCanOpenThatLeadsToTheSection)
{
    // Runs only where ntdll exports wine_get_version.
    if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr)
        GTEST_SKIP() << "Wine's own browser, which only Wine has";
    TempFolder folder;
    const std::string page = folder / "zembix-pl.html";
    WriteFileBytes(page, "<h2 id=\"context-0x20067\">Tabela</h2>\n");
    // Removes the old log, so any text read later comes from this run.
    const std::string log = ZEMBIX_STAND_IN_BROWSER_LOG;
    std::filesystem::remove(PathFromUtf8(log));
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    // The registry size counts bytes and includes the terminating null.
    const std::wstring browser = Utf8ToUtf16(ZEMBIX_STAND_IN_BROWSER);
    ::RegSetValueExW(key, L"Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(browser.c_str()),
                     static_cast<DWORD>((browser.size() + 1) * sizeof(wchar_t)));

    const std::wstring wide = Utf8ToUtf16(page);
    EXPECT_TRUE(OpenHelpInBrowser(nullptr, {wide, L"context-0x20067"}));
    // The browser starts on its own.
    std::string given;
    // Polls up to 200 times, 50 ms apart (about ten seconds), until the log has text.
    for (int wait = 0; wait < 200 && given.empty(); ++wait) {
        ::Sleep(50);
        given = FileText(Utf8ToUtf16(log));
    }
    ::RegDeleteValueW(key, L"Browsers");
    ::RegCloseKey(key);

    // A local file's address: the page that leads to the section.
    ASSERT_EQ(given.rfind("file:///", 0), 0u) << given;
    std::string unixPath;
    for (std::size_t at = 7; at < given.size() && given[at] != '\n'; ++at) {
        if (given[at] == '%' && at + 2 < given.size()) {
            unixPath += static_cast<char>(std::stoi(given.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            unixPath += given[at];
        }
    }
    // The browser was given a separate page, read back here through drive Z:. That page must hold
    // a url= pointing at the help page's FileUrl with the section anchor appended.
    EXPECT_NE(FileText(Utf8ToUtf16("Z:" + unixPath)).find("url=" + Utf16ToUtf8(FileUrl(wide)) + "#context-0x20067\""),
              std::string::npos)
        << unixPath;
}

TEST(HelpTopic, AMissingPageIsNotOpened)
{
    // A page that does not exist makes OpenHelpInBrowser return false.
    EXPECT_FALSE(OpenHelpInBrowser(nullptr, {L"C:\\no such folder\\zembix-pl.html", L"context-0x20066"}));
}

TEST(ApplicationMessageBox, BoxesWithButtonsButNoIconGetTheExclamationIcon)
{
    struct Case {
        unsigned given, shown;
    };
    // MB_OK, MB_OKCANCEL, MB_YESNO and MB_YESNOCANCEL gain MB_ICONEXCLAMATION. The retry and abort
    // boxes, and any style that already names an icon, are shown as given.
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
        // The button pressed, IDOK, is what AfxMessageBox returns.
        EXPECT_EQ(AfxMessageBox(Text(TextId::DenominatorRejected, Language::Polish), MB_OK), IDOK);
    });
}

TEST_F(MainWindowTest, F1OpensThePageOfTheLanguageShownAtTheSectionOfTheActiveWindow)
{
    g_helpCalls.clear();
    g_helpSucceeds = true;
    // RecordHelp stands in for the browser, so each F1 is recorded without opening a page.
    app.SetHelpViewer(&RecordHelp);
    Run(
        [&](HWND window) {
            // The second round runs only after the first has been handled. Clicking IDC_LANG_TEXT
            // switches the language, and the second round ends the main window when it finishes.
            PressF1InEachWindow(window, [&, window] {
                ClickStatic(window, IDC_LANG_TEXT);
                PressF1InEachWindow(window, [&, window] { ::EndDialog(window, IDOK); });
            });
        },
        false);

    struct Expected {
        const wchar_t* page;
        const wchar_t* anchor;
    };
    // Main window, then About box, first in Polish and then in English. The page follows the
    // language shown and the anchor follows the active window.
    const Expected expected[] = {
        {L"zembix-pl.html", L"context-0x20066"},
        {L"zembix-pl.html", L"context-0x20064"},
        {L"zembix-en.html", L"context-0x20066"},
        {L"zembix-en.html", L"context-0x20064"},
    };
    ASSERT_EQ(g_helpCalls.size(), std::size(expected));
    for (size_t i = 0; i < g_helpCalls.size(); ++i) {
        const HelpTopic& topic = g_helpCalls[i].topic;
        SCOPED_TRACE(Utf16ToUtf8(topic.page) + "#" + Utf16ToUtf8(topic.anchor));
        EXPECT_NE(g_helpCalls[i].owner, nullptr);
        EXPECT_EQ(topic.page, app.HelpFolder() + expected[i].page);
        EXPECT_EQ(topic.anchor, expected[i].anchor);
        // The build puts the pages beside the program, each with every window's section.
        EXPECT_NE(FileText(topic.page).find("id=\"" + Utf16ToUtf8(topic.anchor) + "\""), std::string::npos);
    }
    // In one language, the two requests have the same owner.
    EXPECT_EQ(g_helpCalls[0].owner, g_helpCalls[1].owner);
}

TEST_F(MainWindowTest, HelpThatCannotBeOpenedIsReportedInTheLanguageShown)
{
    // The viewer reports failure, so each WM_HELP must show a message box in the language then
    // shown.
    g_helpSucceeds = false;
    app.SetHelpViewer(&RecordHelp);
    struct Case {
        bool english;
        const wchar_t* message;
    };
    const Case cases[] = {{false, L"Nie można uruchomić pomocy."}, {true, L"Failed to launch help."}};
    Run([&](HWND window) {
        for (const Case& c : cases) {
            // Only the English case clicks the language text; the first case runs in the language
            // the window starts in.
            if (c.english) ClickStatic(window, IDC_LANG_TEXT);
            bool shown = false;
            WhenModalOpens([&](HWND box) {
                shown = true;
                EXPECT_EQ(WindowText(box), kAppName);
                EXPECT_EQ(::GetWindow(box, GW_OWNER), window);
                EXPECT_EQ(MessageBoxText(box), c.message);
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
            ::SendMessageW(window, WM_HELP, 0, 0);
            EXPECT_TRUE(shown) << c.english;
        }
    });
}

TEST(GearCalcApp, RunsTheMainWindowInPolishAsItsMainWindowAndReturnsFalse)
{
    CGearCalcApp app;
    // English is set first, so the check inside proves that InitInstance switched to Polish.
    g_english = 1;
    bool checked = false;
    WhenModalOpens([&](HWND window) {
        checked = true;
        EXPECT_EQ(g_english, 0);
        ASSERT_NE(app.m_pMainWnd, nullptr);
        EXPECT_EQ(app.m_pMainWnd->m_hWnd, window);
        ::EndDialog(window, IDOK);
    });
    // InitInstance returns false once the main window has ended, and m_pMainWnd is null again by
    // then.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(checked);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}
