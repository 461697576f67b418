/*
 * Checks the About box that the main window opens: its caption, owner, modality, focus, size,
 * centring, and each child control's id, class, style, text and place against a table in dialog
 * units. CheckAboutBox runs inside a WhenModalOpens callback while the box is modal. Each test
 * closes the box from there, so the SendMessageW that opened it can return. The web-link test
 * installs a recording opener through CAboutDialog::SetWebPageOpener, which collects its calls in
 * g_openedPages.
 */
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "about_dialog.h"
#include "main_window.h"
#include "publisher.h"
#include "resource.h"
#include "utf16.h"

namespace {

// One expected child of the About box. The table is matched by position, so its order must be the
// order in which Children returns the box's children.
struct AboutControl {
    // Compared only in its low 16 bits, so -1 stands for the statics' id.
    int id;
    const wchar_t* className;
    std::wstring text;  // empty: the icon
    // These are in dialog units of the box under test; DialogUnitsToPixels turns them into the
    // pixels the child must occupy.
    int x, y, width, height;
    DWORD style;
};

const std::vector<AboutControl>& AboutControls()
{
    // Built once, on the first call. Utf8ToUtf16 turns the publisher strings into the wide text
    // that the static and the link button show.
    static const std::vector<AboutControl> controls = {
        {-1, L"Static", L"", 7, 26, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
        {-1, L"Static", L"Zembix v1.0", 46, 13, 119, 13,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX},
        {-1, L"Static", Utf8ToUtf16(kPublisherNotice), 46, 28, 119, 17, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX | SS_SUNKEN},
        {IDOK, L"Button", L"OK", 189, 27, 20, 20, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDC_WEB_LINK, L"Button", Utf8ToUtf16(kPublisherHostName), 65, 47, 78, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    };
    return controls;
}

void CheckAboutBox(HWND about, HWND mainWindow)
{
    EXPECT_EQ(WindowText(about), L"Info");
    EXPECT_EQ(::GetWindow(about, GW_OWNER), mainWindow);
    EXPECT_FALSE(::IsWindowEnabled(mainWindow));
    // OK must hold the focus when the box opens, which is why the Enter posted to the focused
    // control below closes the box.
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDOK);

    RECT client{};
    ::GetClientRect(about, &client);
    // The client area must be exactly 216 by 74 dialog units.
    const RECT designed = DialogUnitsToPixels(about, 0, 0, 216, 74);
    EXPECT_TRUE(::EqualRect(&client, &designed));
    RECT box{}, owner{};
    ::GetWindowRect(about, &box);
    ::GetWindowRect(mainWindow, &owner);
    // Comparing the sums of left and right edges avoids halving. A difference of 1 allows the
    // half-pixel offset left when the two widths differ by an odd number of pixels.
    EXPECT_NEAR(box.left + box.right, owner.left + owner.right, 1);
    EXPECT_NEAR(box.top + box.bottom, owner.top + owner.bottom, 1);

    const std::vector<HWND> children = Children(about);
    // This is an ASSERT, so a missing or extra control stops the test before the loop indexes past
    // either vector.
    ASSERT_EQ(children.size(), AboutControls().size());
    for (size_t i = 0; i < children.size(); ++i) {
        const AboutControl& expected = AboutControls()[i];
        SCOPED_TRACE("control " + std::to_string(i + 1));
        // Both sides are cut to WORD, so an expected -1 and a reported 0xFFFF compare equal.
        EXPECT_EQ(static_cast<WORD>(::GetDlgCtrlID(children[i])), static_cast<WORD>(expected.id));
        // The class name is compared without regard to case.
        EXPECT_EQ(_wcsicmp(ClassName(children[i]).c_str(), expected.className), 0);
        EXPECT_EQ(ControlStyle(children[i]), expected.style);
        if (expected.text.empty()) continue;  // the icon sizes itself
        EXPECT_EQ(WindowText(children[i]), expected.text);
        const RECT want = DialogUnitsToPixels(about, expected.x, expected.y, expected.width, expected.height);
        const RECT got = ChildRect(children[i]);
        EXPECT_TRUE(::EqualRect(&want, &got));
    }
}

std::vector<std::pair<HWND, std::string>> g_openedPages;

}  // namespace

TEST_F(MainWindowTest, OpensTheAboutBoxFromTheSystemMenuAndTheAboutText)
{
    struct Opening {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    // The second case sets low bits in wParam. WM_SYSCOMMAND keeps its four low bits for the
    // system's own use, so the handler must still match the About item with them set.
    const Opening openings[] = {
        {"system menu item", WM_SYSCOMMAND, ID_SYSMENU_ABOUT},
        {"system command with the system's low bits", WM_SYSCOMMAND, ID_SYSMENU_ABOUT | 0x3},
        {"About text", WM_COMMAND, MAKEWPARAM(IDC_ABOUT_TEXT, STN_CLICKED)},
    };
    Run([&](HWND window) {
        for (const Opening& opening : openings) {
            SCOPED_TRACE(opening.name);
            bool checked = false;
            WhenModalOpens([&](HWND about) {
                checked = true;
                CheckAboutBox(about, window);
                // Enter presses OK, the default button.
                ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
            });
            ::SendMessageW(window, opening.message, opening.wParam, 0);
            // checked proves the box opened. SendMessageW returns only after the box has ended, so
            // the main window must be enabled again by then.
            EXPECT_TRUE(checked);
            EXPECT_TRUE(::IsWindowEnabled(window));
        }
    });
}

TEST_F(MainWindowTest, TheWebLinkAsksTheShellForThePublishersPageAndKeepsTheBoxOpen)
{
    g_openedPages.clear();
    CAboutDialog::SetWebPageOpener([](HWND owner, const char* address) { g_openedPages.emplace_back(owner, address); });
    Run([](HWND window) {
        WhenModalOpens([](HWND about) {
            const HWND link = ::GetDlgItem(about, IDC_WEB_LINK);
            // The link is clicked twice. The box must stay visible and hand each click to the
            // opener.
            for (int press = 0; press < 2; ++press)
                ::SendMessageW(about, WM_COMMAND, MAKEWPARAM(IDC_WEB_LINK, BN_CLICKED), reinterpret_cast<LPARAM>(link));
            EXPECT_TRUE(::IsWindowVisible(about));
            ASSERT_EQ(g_openedPages.size(), 2u);
            for (const auto& [owner, address] : g_openedPages) {
                EXPECT_EQ(owner, about);
                EXPECT_EQ(address, kPublisherWebAddress);
            }
            // The button names the page's host.
            EXPECT_NE(std::string(kPublisherWebAddress).find(std::string("//") + kPublisherHostName + "/"), std::string::npos);
            ::EndDialog(about, IDOK);
        });
        ::SendMessageW(window, WM_SYSCOMMAND, ID_SYSMENU_ABOUT, 0);
    });
    // Clears the recording opener that this test set at its start.
    CAboutDialog::SetWebPageOpener(nullptr);
}
