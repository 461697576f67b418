/*
 * Opens a window by both routes in turn, switching the shown language first when it differs. It
 * then pumps messages until the opened window has been handled and the main window is active
 * again.
 */
#include "menu_routes.h"

#include <gtest/gtest.h>

#include "interface_texts.h"
#include "resource.h"
#include "user_actions.h"

void OpenByEachMenu(HWND window, UINT command, wchar_t contextMenuKey,
                    const std::function<void(HWND opened, bool english)>& shown)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "the table's context menu" : "the system menu");
        // g_english equals 1 while English is shown, and clicking the label toggles it, so each
        // route needs at most one click.
        if ((g_english == 1) != english) ClickStatic(window, IDC_LANG_TEXT);
        bool opened = false;
        WhenShownOver(window, [&](HWND dialog) {
            opened = true;
            EXPECT_EQ(::GetWindow(dialog, GW_OWNER), window);
            shown(dialog, english);
        });
        if (english)
            ShownMenu([window] { ClickAt(::GetDlgItem(window, IDC_LIST_RESULTS), {30, 40}, true); }, contextMenuKey);
        else
            ::SendMessageW(window, WM_SYSCOMMAND, command, 0);
        EXPECT_TRUE(HandleMessagesUntil([&] { return opened && ::GetActiveWindow() == window; }));
    }
}
