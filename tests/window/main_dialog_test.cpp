/*
 * Checks the main window as it looks at start and the ways it ends: each child's id, class, style,
 * text and place in dialog units, fonts that cover Polish letters, caption and frame, centring on
 * the work area, tab order, the gear picture and flag, icons, system menu items, result columns, a
 * result row written from the slot, and the four routes that close it. kMainControls lists the
 * children in Z order, matched index by index against Children(window). Every test but the last
 * runs in the window that MainWindowTest's Run starts; the last builds the dialog itself for each
 * route.
 */
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap.h"
#include "controls.h"
#include "list_view_table.h"
#include "locale_guard.h"
#include "main_window.h"
#include "resource.h"
#include "result_slot.h"
#include "user_actions.h"

namespace {

// A child as the template gives it: place and size in dialog units, and the exact style bits it
// must have.
struct ControlExpectation {
    int id;
    const wchar_t* className;
    const wchar_t* text;  // null: a picture
    int x, y, width, height;
    DWORD style;
};

// Right-aligned and vertically centred, so each label lines up against the edit box to its right.
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT | SS_CENTERIMAGE;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
// SS_NOTIFY makes these static texts send click notices to the window, which is what lets the
// About and language texts act on a click.
constexpr DWORD kClickableText = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | SS_SUNKEN;

// What the window shows at start, in template (Z and tab) order.
const ControlExpectation kMainControls[] = {
    {IDC_GRP_MAIN, L"Button", L"Obliczanie kół zmianowych przekładni o przełożeniu i  ", 7, 7, 458, 264,
     WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
    {IDC_GRP_INPUT, L"Button", L"Wprowadź dane", 15, 18, 443, 84, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
    {IDC_LBL_L, L"Static", L"Licznik L (stała maszyny):", 17, 28, 153, 14, kLabel},
    {IDC_EDIT_L, L"Edit", L"0,0", 174, 28, 40, 14, kEdit},
    {IDC_LBL_M, L"Static", L"Mianownik M (liczba zębów nacinanego koła):", 218, 28, 184, 14, kLabel},
    {IDC_EDIT_M, L"Edit", L"0,0", 409, 28, 40, 14, kEdit},
    {IDC_LBL_MIN, L"Static", L"min. liczba zębów koła zmianowego:", 17, 51, 153, 14, kLabel},
    {IDC_EDIT_MIN, L"Edit", L"0", 174, 51, 40, 14, kEdit | ES_NUMBER},
    {IDC_LBL_MAX, L"Static", L"max. liczba zębów koła zmianowego:", 218, 51, 184, 14, kLabel},
    {IDC_EDIT_MAX, L"Edit", L"0", 409, 51, 40, 14, kEdit | ES_NUMBER},
    {IDC_LBL_DECIMALS, L"Static", L"Liczba miejsc znaczących po przecinku (1-10):", 17, 74, 153, 14, kLabel},
    {IDC_EDIT_DECIMALS, L"Edit", L"0", 174, 74, 40, 14, kEdit | ES_NUMBER},
    {IDC_BTN_START, L"Button", L"Rozpocznij poszukiwanie zestawów", 265, 74, 160, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {-1, L"Static", nullptr, 15, 108, 133, 105, WS_CHILD | WS_VISIBLE | SS_BITMAP},
    {IDC_LIST_RESULTS, L"SysListView32", L"List2", 159, 108, 298, 155,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT},
    {IDC_STATUS, L"Static", L"Wprowadź dane", 15, 218, 133, 9, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER | SS_SUNKEN},
    // Hidden. The bar draws its thin border (WS_BORDER in the template) as a static edge.
    {IDC_PROGRESS, L"msctls_progress32", L"Progress1", 15, 233, 133, 9, WS_CHILD | PBS_SMOOTH},
    {IDC_BTN_SAVE, L"Button", L"Zapisz wyniki do pliku...", 36, 249, 95, 14,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON},
    {IDC_ABOUT_TEXT, L"Static", L"Informacje o programie", 7, 274, 86, 13, kClickableText},
    {IDC_LANG_TEXT, L"Static", L"Zmień język na angielski", 342, 274, 94, 13, kClickableText},
    {IDC_LANG_FLAG, L"Static", nullptr, 440, 274, 25, 13, WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY},
    {IDOK, L"Button", L"Koniec pracy", 175, 281, 121, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
};

// The outer size in pixels, read from the window rectangle; if the call fails the rectangle stays
// zero and the size is 0 by 0.
SIZE WindowSize(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

TEST_F(MainWindowTest, ShowsEveryControlAtItsPlaceWithItsTextAndStyle)
{
    Run([](HWND window) {
        const std::vector<HWND> children = Children(window);
        // The counts must agree before the loop indexes both arrays.
        ASSERT_EQ(children.size(), std::size(kMainControls));
        for (size_t i = 0; i < children.size(); ++i) {
            const ControlExpectation& expected = kMainControls[i];
            const HWND control = children[i];
            SCOPED_TRACE("control " + std::to_string(i + 1));
            // Compared as 16-bit values, because the picture's id of -1 can read back as 65535,
            // and both sides come to the same WORD.
            EXPECT_EQ(static_cast<WORD>(::GetDlgCtrlID(control)), static_cast<WORD>(expected.id));
            // Compared ignoring case, so Edit and EDIT count as the same class.
            EXPECT_EQ(_wcsicmp(ClassName(control).c_str(), expected.className), 0) << ClassName(control);
            EXPECT_EQ(ControlStyle(control), expected.style);
            if (expected.text == nullptr) continue;  // pictures size themselves to their bitmap
            EXPECT_EQ(WindowText(control), expected.text);
            // Converted with this window's dialog units, so the check holds at any font or DPI.
            const RECT want = DialogUnitsToPixels(window, expected.x, expected.y, expected.width, expected.height);
            const RECT got = ChildRect(control);
            EXPECT_TRUE(::EqualRect(&want, &got)) << got.left << "," << got.top << "," << got.right << "," << got.bottom;
        }
    });
}

TEST_F(MainWindowTest, ShowsEveryTextInAFontThatHasThePolishLetters)
{
    Run([](HWND window) {
        for (HWND control : Children(window)) {
            // Bitmaps show no text, so their font does not matter.
            if ((::GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) continue;  // pictures
            HDC dc = ::GetDC(control);
            // The control's own font is selected into the DC so the charset signature read is that
            // font's, and the old object is put back before release.
            const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
            FONTSIGNATURE signature{};
            ::GetTextCharsetInfo(dc, &signature, 0);
            ::SelectObject(dc, previous);
            ::ReleaseDC(control, dc);
            // FS_LATIN2 marks the Central European code page, which covers the Polish letters.
            EXPECT_TRUE(signature.fsCsb[0] & FS_LATIN2) << ::GetDlgCtrlID(control);
        }
    });
}

TEST_F(MainWindowTest, IsAFixedCaptionedWindowCentredOnTheWorkArea)
{
    Run([](HWND window) {
        EXPECT_EQ(WindowText(window), L"Zembix");
        const LONG style = ::GetWindowLongW(window, GWL_STYLE);
        // All four frame bits must be set, not just one of them.
        EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_POPUP | DS_MODALFRAME), WS_CAPTION | WS_SYSMENU | WS_POPUP | DS_MODALFRAME);
        // No resizing frame and no minimise or maximise box: the window has a fixed size.
        EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
        EXPECT_TRUE(::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);

        RECT client{};
        ::GetClientRect(window, &client);
        // A client area of 472 by 302 dialog units, converted to pixels for this window.
        const RECT designed = DialogUnitsToPixels(window, 0, 0, 472, 302);
        EXPECT_TRUE(::EqualRect(&client, &designed));

        RECT work{}, frame{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        ::GetWindowRect(window, &frame);
        // Centred when the sums of the two edges are equal. With a work area from 0 to 1920 and a
        // frame from 460 to 1460, both sums are 1920; the 1 pixel of tolerance allows for an odd
        // difference in widths.
        EXPECT_NEAR(frame.left + frame.right, work.left + work.right, 1);
        EXPECT_NEAR(frame.top + frame.bottom, work.top + work.bottom, 1);
    });
}

TEST_F(MainWindowTest, StartsInTheNumeratorAndTabsThroughTheTabStopsInOrder)
{
    Run([](HWND window) {
        // Ends with the numerator again, so tabbing from OK must wrap back to the first stop.
        const int order[] = {IDC_EDIT_L, IDC_EDIT_M, IDC_EDIT_MIN, IDC_EDIT_MAX, IDC_EDIT_DECIMALS, IDC_BTN_START,
                             IDC_LIST_RESULTS, IDOK, IDC_EDIT_L};
        HWND focus = ::GetFocus();
        // The numerator has the focus when the window opens.
        ASSERT_EQ(::GetDlgCtrlID(focus), IDC_EDIT_L);
        // The save button is disabled at start and skipped.
        for (size_t i = 1; i < std::size(order); ++i) {
            focus = ::GetNextDlgTabItem(window, focus, FALSE);
            EXPECT_EQ(::GetDlgCtrlID(focus), order[i]) << "tab stop " << i;
        }
    });
}

TEST_F(MainWindowTest, ShowsTheGearPictureAndTheFlagOfTheOtherLanguage)
{
    Run([](HWND window) {
        // Index 13 of kMainControls is the gear picture; its id of -1 means GetDlgItem cannot find
        // it, so it is reached by position.
        const HWND gearPicture = Children(window).at(13);
        const SIZE gearSize = WindowSize(gearPicture);
        // Pixel sizes: the picture sizes itself to its bitmap.
        EXPECT_EQ(gearSize.cx, 200);
        EXPECT_EQ(gearSize.cy, 170);

        const HWND flag = ::GetDlgItem(window, IDC_LANG_FLAG);
        const SIZE flagSize = WindowSize(flag);
        EXPECT_EQ(flagSize.cx, 38);
        EXPECT_EQ(flagSize.cy, 21);
        const auto shown = reinterpret_cast<HBITMAP>(::SendMessageW(flag, STM_GETIMAGE, IMAGE_BITMAP, 0));
        CBitmap uk, pl;
        ASSERT_TRUE(uk.LoadBitmap(IDB_FLAG_UK));
        ASSERT_TRUE(pl.LoadBitmap(IDB_FLAG_PL));
        // The window starts in Polish, so the flag offers English.
        EXPECT_EQ(BitmapPixels(shown), BitmapPixels(uk));
        EXPECT_NE(BitmapPixels(shown), BitmapPixels(pl));
    });
}

TEST_F(MainWindowTest, ShowsItsIconInTheCaptionTheTaskbarAndWhenDragged)
{
    Run([](HWND window) {
        // Drawn at each size the system asks for (the tests at each DPI check the sizes).
        const LRESULT big = ::SendMessageW(window, WM_GETICON, ICON_BIG, 0);
        const LRESULT small = ::SendMessageW(window, WM_GETICON, ICON_SMALL, 0);
        const auto pixels = [](LRESULT icon) {
            ICONINFO info{};
            EXPECT_TRUE(::GetIconInfo(reinterpret_cast<HICON>(icon), &info));
            std::vector<COLORREF> colours = BitmapPixels(info.hbmColor);
            ::DeleteObject(info.hbmColor);
            ::DeleteObject(info.hbmMask);
            return colours;
        };
        const HICON loaded = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAIN),
                                                             IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
        ASSERT_NE(loaded, nullptr);
        // The big icon must look like IDI_MAIN loaded at the default size, compared by the pixels
        // of its colour bitmap.
        EXPECT_EQ(pixels(big), pixels(reinterpret_cast<LRESULT>(loaded)));
        ::DestroyIcon(loaded);
        EXPECT_NE(small, 0);
        // A small icon is set, and it is a separate handle from the big one.
        EXPECT_NE(small, big);
        // Dragging the minimised window shows the big icon.
        EXPECT_EQ(::SendMessageW(window, WM_QUERYDRAGICON, 0, 0), big);
    });
}

TEST_F(MainWindowTest, AppendsTheAboutTheChartAndTheGearTrainsItemsAfterASeparatorToTheSystemMenu)
{
    Run([](HWND window) {
        HMENU menu = ::GetSystemMenu(window, FALSE);
        // count is the index of the last item; the three added items follow a separator at count -
        // 3.
        const int count = ::GetMenuItemCount(menu) - 1;  // the chart's item last but one
        // At least 3, so that count - 3 is a valid position for the separator.
        ASSERT_GE(count, 3);
        EXPECT_EQ(::GetMenuState(menu, static_cast<UINT>(count - 3), MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
        EXPECT_EQ(::GetMenuItemID(menu, count - 2), static_cast<UINT>(ID_SYSMENU_ABOUT));
        EXPECT_EQ(::GetMenuItemID(menu, count - 1), static_cast<UINT>(ID_SYSMENU_CHART));
        EXPECT_EQ(::GetMenuItemID(menu, count), static_cast<UINT>(IDM_TRAINS));
        const auto text = [menu](int position) {
            wchar_t text[64] = {};
            ::GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
            return std::wstring(text);
        };
        // The About item's text is the same in both languages, checked again after the switch.
        EXPECT_EQ(text(count - 2), L"&About Zembix...");
        // The chart item in the language shown.
        EXPECT_EQ(text(count - 1), L"&Tabela kół zmianowych...");
        EXPECT_EQ(text(count), L"Przekła&dnie...");
        ClickStatic(window, IDC_LANG_TEXT);
        EXPECT_EQ(text(count - 1), L"Change-gear c&hart...");
        EXPECT_EQ(text(count), L"&Gear trains...");
        EXPECT_EQ(text(count - 2), L"&About Zembix...");
        // Switching back must restore the Polish chart text as well.
        ClickStatic(window, IDC_LANG_TEXT);
        EXPECT_EQ(text(count - 1), L"&Tabela kół zmianowych...");
    });
}

TEST_F(MainWindowTest, HasTheSevenResultColumns)
{
    struct Column {
        const wchar_t* heading;
        int width;
    };
    // The row number, the four gears a to d, then i and r in wider columns.
    const Column expected[] = {{L"#", 40}, {L"a", 40}, {L"b", 40}, {L"c", 40}, {L"d", 40}, {L"i", 120}, {L"r", 120}};
    Run([&](HWND window) {
        const HWND list = ::GetDlgItem(window, IDC_LIST_RESULTS);
        const HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
        EXPECT_EQ(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(std::size(expected)));
        for (int column = 0; column < static_cast<int>(std::size(expected)); ++column) {
            wchar_t heading[16] = {};
            LVCOLUMNW info{};
            info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            info.pszText = heading;
            info.cchTextMax = 16;
            ASSERT_TRUE(::SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
            EXPECT_STREQ(heading, expected[column].heading);
            EXPECT_EQ(info.cx, expected[column].width);
            EXPECT_EQ(info.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
        }
        // The list starts empty.
        EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
    });
}

TEST_F(MainWindowTest, WritesASetFromTheSlotAsARowOfTheList)
{
    // Sets a decimal point, so the numbers below read with a point whatever the machine's regional
    // settings.
    const LocaleGuard decimalPoint(LocaleGuard::Kind::DecimalPoint);
    Run([](HWND window) {
        CListCtrl list;
        // The handle is attached directly, so the CListCtrl wraps the window's own list without
        // creating one.
        list.m_hWnd = ::GetDlgItem(window, IDC_LIST_RESULTS);
        ListViewTable table(list);
        TableRowWriter rows(table);
        // Both rows are put before their turn to be taken: the slot holds one set.
        g_resultSlot.Put(20, 30, 40, 50, 0.5);
        g_resultSlot.TakeIntoRow(rows, 0);
        g_resultSlot.Put(26, 40, 26, 40, 30.0 / 71.0);
        g_resultSlot.TakeIntoRow(rows, 1);

        // # is the row index plus 1. i is a·c/(b·d) with 11 decimals: 20·40/(30·50) =
        // 0.53333333333. r is the distance from the ratio put into the slot, with 8 decimals:
        // 0.53333333 − 0.5 = 0.03333333. In row 2, 26·26/(40·40) = 0.4225 and 30/71 ≈ 0.42253521,
        // so r = 0.00003521.
        const char* const expected[2][7] = {{"1", "20", "30", "40", "50", "0.53333333333", "0.03333333"},
                                            {"2", "26", "40", "26", "40", "0.42250000000", "0.00003521"}};
        ASSERT_EQ(list.GetItemCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 7; ++column)
                EXPECT_EQ(table.CellText(row, column), expected[row][column]) << row << "," << column;
    });
}

TEST_F(MainWindowTest, EndsByEachOfItsClosingRoutes)
{
    struct Route {
        const char* name;
        void (*close)(HWND window);
        INT_PTR result;
    };
    const Route routes[] = {
        {"quit button", [](HWND w) { ::SendMessageW(w, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(w, IDOK))); }, IDOK},
        {"Escape", [](HWND) { ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
        {"close box", [](HWND w) { ::SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        {"WM_CLOSE", [](HWND w) { ::SendMessageW(w, WM_CLOSE, 0, 0); }, IDCANCEL},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // A fresh dialog for each route, since each route ends the one before.
        CGearCalcDialog window;
        // Set so the test can check that ending the dialog clears it again.
        app.m_pMainWnd = &window;
        // The close runs once the dialog is up, inside DoModal's loop.
        WhenModalOpens(route.close);
        // Only the quit button ends with IDOK; Escape, the close box and WM_CLOSE all end with
        // IDCANCEL.
        EXPECT_EQ(window.DoModal(), route.result);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    }
}
