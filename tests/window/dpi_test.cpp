// The windows at the screen's DPI (each test prefix has its own) and after a
// move to a screen of another DPI.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config_folder.h"
#include "controls.h"
#include "dialog_controls.h"
#include "dialog_scaling.h"
#include "dialog_template.h"
#include "dpi.h"
#include "list_view_table.h"
#include "locale_guard.h"
#include "main_window.h"
#include "resource.h"
#include "result_slot.h"
#include "table_rows.h"
#include "temp_folder.h"
#include "user_actions.h"

namespace {

UINT ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    ::GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

SIZE IconSize(HICON icon)
{
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return {};
    const SIZE mask = BitmapSize(info.hbmMask);
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
    // Without a colour bitmap the mask holds the AND and XOR halves.
    return {mask.cx, info.hbmColor != nullptr ? mask.cy : mask.cy / 2};
}

SIZE Scaled(SIZE at96, UINT dpi)
{
    return {ScaleForDpi(at96.cx, dpi), ScaleForDpi(at96.cy, dpi)};
}

void ExpectSize(SIZE got, SIZE want, const char* what)
{
    EXPECT_EQ(got.cx, want.cx) << what;
    EXPECT_EQ(got.cy, want.cy) << what;
}

// A picture as large as the DPI asks, or where its room in the template is
// smaller, as large as the room holds in its proportions.
void ExpectPictureSize(SIZE got, SIZE at96, UINT dpi, SIZE room, const char* what)
{
    const SIZE want = Scaled(at96, dpi);
    if (want.cx <= room.cx && want.cy <= room.cy) return ExpectSize(got, want, what);
    EXPECT_TRUE(got.cx == room.cx || got.cy == room.cy) << what;
    EXPECT_LE(got.cx, room.cx) << what;
    EXPECT_LE(got.cy, room.cy) << what;
    EXPECT_NEAR(static_cast<double>(got.cx) / got.cy, static_cast<double>(at96.cx) / at96.cy, 0.05) << what;
}

bool IsPicture(HWND control)
{
    const auto type = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE)) & SS_TYPEMASK;
    return _wcsicmp(ClassName(control).c_str(), L"Static") == 0 && (type == SS_BITMAP || type == SS_ICON);
}

bool IsGroupBox(HWND control)
{
    return _wcsicmp(ClassName(control).c_str(), L"Button") == 0 &&
           (::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The room a control's text takes in its font: one line, or lines broken to
// the control's width for a static that wraps. A line's ink leaves out the
// blank space the font puts before its first letter and after its last: a box
// a pixel short of the advance cuts no ink there.
SIZE TextExtent(HWND control, int width)
{
    const std::wstring text = WindowText(control);
    const auto style = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE));
    const bool wraps = _wcsicmp(ClassName(control).c_str(), L"Static") == 0 && (style & SS_CENTERIMAGE) == 0;
    HDC dc = ::GetDC(control);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT room{0, 0, width, 0};
    ::DrawTextW(dc, text.c_str(), -1, &room, DT_CALCRECT | DT_NOPREFIX | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    ABC first{}, last{};
    if (!wraps && !text.empty()) {
        ::GetCharABCWidthsW(dc, text.front(), text.front(), &first);
        ::GetCharABCWidthsW(dc, text.back(), text.back(), &last);
    }
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    const int blank = std::max(0, first.abcA) + std::max(0, last.abcC);
    return {room.right - room.left - blank, room.bottom - room.top};
}

// Every control inside the client area, none over another (a group box holds
// its controls), and every text whole.
void ExpectShownWhole(HWND dialog)
{
    RECT client{};
    ::GetClientRect(dialog, &client);
    const std::vector<HWND> children = Children(dialog);
    for (size_t i = 0; i < children.size(); ++i) {
        const HWND control = children[i];
        SCOPED_TRACE("control " + std::to_string(i + 1) + " " + std::to_string(::GetDlgCtrlID(control)));
        const RECT place = ChildRect(control);
        RECT inside{};
        ::IntersectRect(&inside, &place, &client);
        EXPECT_TRUE(::EqualRect(&inside, &place)) << place.right << "," << place.bottom << " in " << client.right << ","
                                                   << client.bottom;
        for (size_t j = i + 1; j < children.size(); ++j) {
            const RECT other = ChildRect(children[j]);
            RECT common{};
            if (!::IntersectRect(&common, &place, &other)) continue;
            const bool held = (IsGroupBox(control) && ::EqualRect(&common, &other)) ||
                              (IsGroupBox(children[j]) && ::EqualRect(&common, &place));
            EXPECT_TRUE(held) << "overlaps control " << j + 1;
        }
        if (IsPicture(control) || _wcsicmp(ClassName(control).c_str(), L"Edit") == 0 || WindowText(control).empty())
            continue;
        if (_wcsicmp(ClassName(control).c_str(), L"Static") != 0 && !IsGroupBox(control) &&
            _wcsicmp(ClassName(control).c_str(), L"Button") != 0)
            continue;  // the list view and the progress bar show no text of their own
        RECT room{};
        ::GetClientRect(control, &room);
        // A button draws its text inside its edge, a group box after a margin.
        const int margin = IsGroupBox(control) || _wcsicmp(ClassName(control).c_str(), L"Button") == 0
                               ? 2 * SystemMetricForDpi(SM_CXEDGE, WindowDpi(dialog))
                               : 0;
        const SIZE text = TextExtent(control, room.right - margin);
        EXPECT_LE(text.cx, room.right - margin) << "too wide";
        if (!IsGroupBox(control)) {
            EXPECT_LE(text.cy, room.bottom) << "too tall";
        }
    }
}

// Every cell and heading of the table in full: the list view leaves a margin
// on either side of a cell's text.
void ExpectCellsWhole(HWND list, UINT dpi)
{
    const int margins = 2 * ScaleForDpi(6, dpi);
    const HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const int rows = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column) {
        const int width = static_cast<int>(::SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
        for (int row = 0; row < rows; ++row) {
            wchar_t text[64] = {};
            LVITEMW item{};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = 64;
            ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            const auto textWidth = ::SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text));
            EXPECT_LE(textWidth + margins, width) << "row " << row << " column " << column;
        }
    }
}

// The widest cells a search can write: four-digit tooth counts, 11 places.
void WriteWidestRow(HWND window)
{
    CListCtrl list;
    list.m_hWnd = ::GetDlgItem(window, IDC_LIST_RESULTS);
    ListViewTable table(list);
    TableRowWriter rows(table);
    g_resultSlot.Put(9999, 8888, 1000, 1999, 0.42260061919195);
    g_resultSlot.TakeIntoRow(rows, 0);
    list.m_hWnd = nullptr;
}

// The base units of the font the controls with text show (a picture has none).
SIZE ControlsBaseUnits(HWND dialog)
{
    HFONT font = nullptr;
    for (HWND child : Children(dialog))
        if (font == nullptr) font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
    return DialogBaseUnits(font);
}

// The room the template gives its control number index, in pixels.
SIZE TemplateRoom(HWND dialog, UINT templateId, size_t index)
{
    const RECT room = DialogUnitsToPixels(LoadDialogTemplate(templateId)->items.at(index).rect, ControlsBaseUnits(dialog));
    return {room.right - room.left, room.bottom - room.top};
}

// The controls where the template puts them for the dialog's font.
void ExpectTemplateLayout(HWND dialog, UINT templateId)
{
    const std::optional<DialogTemplateLayout> layout = LoadDialogTemplate(templateId);
    ASSERT_TRUE(layout);
    const std::vector<HWND> children = Children(dialog);
    ASSERT_EQ(children.size(), layout->items.size());
    const SIZE base = ControlsBaseUnits(dialog);
    RECT client{};
    ::GetClientRect(dialog, &client);
    const RECT designed = DialogUnitsToPixels(DialogUnitRect{0, 0, layout->width, layout->height}, base);
    EXPECT_TRUE(::EqualRect(&client, &designed)) << client.right << "x" << client.bottom;
    for (size_t i = 0; i < children.size(); ++i) {
        const RECT want = DialogUnitsToPixels(layout->items[i].rect, base);
        const RECT got = ChildRect(children[i]);
        // A picture sizes itself to what it shows.
        if (IsPicture(children[i])) {
            EXPECT_TRUE(want.left == got.left && want.top == got.top) << "control " << i + 1;
        } else if (_wcsicmp(ClassName(children[i]).c_str(), L"ComboBox") == 0) {
            // A drop-down list's template height is that of its list; the box is one line high.
            EXPECT_TRUE(want.left == got.left && want.top == got.top && want.right == got.right) << "control " << i + 1;
        } else {
            EXPECT_TRUE(::EqualRect(&want, &got)) << "control " << i + 1;
        }
    }
}

SIZE ShownPicture(HWND control)
{
    const auto type = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE)) & SS_TYPEMASK;
    const LRESULT picture = ::SendMessageW(control, STM_GETIMAGE, type == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP, 0);
    return type == SS_ICON ? IconSize(reinterpret_cast<HICON>(picture)) : BitmapSize(reinterpret_cast<HBITMAP>(picture));
}

// The main window's pictures, icons and column widths at dpi.
void ExpectMainWindowDrawnFor(HWND window, UINT dpi)
{
    ExpectPictureSize(ShownPicture(Children(window).at(13)), {200, 170}, dpi, TemplateRoom(window, IDD_MAIN, 13),
                      "gear drawing");
    ExpectPictureSize(ShownPicture(::GetDlgItem(window, IDC_LANG_FLAG)), {38, 21}, dpi, TemplateRoom(window, IDD_MAIN, 20),
                      "flag");
    const auto icon = [window](WPARAM kind) { return reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, kind, 0)); };
    const int big = SystemMetricForDpi(SM_CXICON, dpi), small = SystemMetricForDpi(SM_CXSMICON, dpi);
    ExpectSize(IconSize(icon(ICON_BIG)), {big, big}, "icon");
    ExpectSize(IconSize(icon(ICON_SMALL)), {small, small}, "small icon");
    const HWND list = ::GetDlgItem(window, IDC_LIST_RESULTS);
    for (int column = 0; column < kResultColumnCount; ++column)
        EXPECT_EQ(::SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0),
                  ScaleForDpi(kResultColumns[static_cast<size_t>(column)].widthPixels, dpi));
}

// Moves window to a screen of dpi, as the system does; returns where it was
// asked to go.
RECT MoveToScreenOfDpi(HWND window, UINT dpi)
{
    RECT frame{};
    ::GetWindowRect(window, &frame);
    SIZE wanted{};
    // The system asks for the size first, then suggests a rectangle of it.
    ::SendMessageW(window, 0x02E4 /* WM_GETDPISCALEDSIZE */, dpi, reinterpret_cast<LPARAM>(&wanted));
    RECT suggested{frame.left + 10, frame.top + 20, frame.left + 10 + wanted.cx, frame.top + 20 + wanted.cy};
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    return suggested;
}

void ExpectFontFor(HWND control, UINT dpi)
{
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -::MulDiv(8, static_cast<int>(dpi), 72));
    EXPECT_STREQ(font.lfFaceName, L"Microsoft Sans Serif");
}

// Opens the dialog command opens over window in each language in turn and
// runs whileOpen in it.
void InEachLanguage(HWND window, UINT command, const std::function<void(HWND dialog)>& whileOpen)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        if (g_english != english) ClickStatic(window, IDC_LANG_TEXT);
        EXPECT_TRUE(WithModal(window, command, whileOpen));
    }
}

}  // namespace

TEST_F(MainWindowTest, DpiShowsEverythingWholeAndSharpAtTheScreensDpi)
{
    const LocaleGuard decimalPoint(LocaleGuard::Kind::DecimalPoint);
    Run([](HWND window) {
        const UINT dpi = ScreenDpi();
        EXPECT_EQ(WindowDpi(window), dpi);
        ExpectTemplateLayout(window, IDD_MAIN);
        ExpectMainWindowDrawnFor(window, dpi);
        WriteWidestRow(window);
        ExpectCellsWhole(::GetDlgItem(window, IDC_LIST_RESULTS), dpi);
        for (int english : {0, 1}) {
            SCOPED_TRACE(english);
            if (g_english != english) ClickStatic(window, IDC_LANG_TEXT);
            ExpectShownWhole(window);
        }
    });
}

TEST_F(MainWindowTest, DpiTheAboutBoxShowsEverythingWholeAtTheScreensDpi)
{
    Run([](HWND window) {
        bool checked = false;
        WhenModalOpens([&](HWND about) {
            checked = true;
            ExpectTemplateLayout(about, IDD_ABOUT);
            ExpectShownWhole(about);
            const int icon = SystemMetricForDpi(SM_CXICON, ScreenDpi());
            ExpectSize(ShownPicture(Children(about).at(0)), {icon, icon}, "icon");
            ::EndDialog(about, IDOK);
        });
        ::SendMessageW(window, WM_SYSCOMMAND, ID_SYSMENU_ABOUT, 0);
        EXPECT_TRUE(checked);
    });
}

TEST_F(MainWindowTest, DpiFollowsTheWindowToScreensOfOtherDpisAndBack)
{
    const LocaleGuard decimalPoint(LocaleGuard::Kind::DecimalPoint);
    Run([](HWND window) {
        const UINT home = ScreenDpi();
        WriteWidestRow(window);
        std::vector<RECT> before;
        for (HWND control : Children(window)) before.push_back(ChildRect(control));
        RECT clientBefore{};
        ::GetClientRect(window, &clientBefore);

        for (UINT dpi : {96u, 120u, 144u, 192u, 240u}) {
            if (dpi == home) continue;
            SCOPED_TRACE("to " + std::to_string(dpi));
            const RECT suggested = MoveToScreenOfDpi(window, dpi);
            RECT frame{};
            ::GetWindowRect(window, &frame);
            EXPECT_EQ(frame.left, suggested.left);
            EXPECT_EQ(frame.top, suggested.top);
            for (HWND control : Children(window))
                if (!IsPicture(control)) ExpectFontFor(control, dpi);
            ExpectTemplateLayout(window, IDD_MAIN);
            ExpectMainWindowDrawnFor(window, dpi);
            ExpectCellsWhole(::GetDlgItem(window, IDC_LIST_RESULTS), dpi);
            ExpectShownWhole(window);
            // The other language's flag is drawn for the new DPI too.
            ClickStatic(window, IDC_LANG_TEXT);
            ExpectPictureSize(ShownPicture(::GetDlgItem(window, IDC_LANG_FLAG)), {38, 21}, dpi,
                              TemplateRoom(window, IDD_MAIN, 20), "Polish flag");
            ClickStatic(window, IDC_LANG_TEXT);
        }

        MoveToScreenOfDpi(window, home);
        const std::vector<HWND> children = Children(window);
        for (size_t i = 0; i < children.size(); ++i) {
            const RECT now = ChildRect(children[i]);
            EXPECT_TRUE(::EqualRect(&now, &before[i])) << "control " << i + 1;
        }
        RECT client{};
        ::GetClientRect(window, &client);
        EXPECT_TRUE(::EqualRect(&client, &clientBefore));
        ExpectMainWindowDrawnFor(window, home);
    });
}

TEST_F(MainWindowTest, DpiTheAboutBoxFollowsWithoutCodeOfItsOwn)
{
    Run([](HWND window) {
        bool checked = false;
        WhenModalOpens([&](HWND about) {
            checked = true;
            const UINT dpi = ScreenDpi() == 192 ? 120 : 192;
            MoveToScreenOfDpi(about, dpi);
            for (HWND control : Children(about))
                if (!IsPicture(control)) ExpectFontFor(control, dpi);
            ExpectTemplateLayout(about, IDD_ABOUT);
            ExpectShownWhole(about);
            const int icon = SystemMetricForDpi(SM_CXICON, dpi);
            ExpectSize(ShownPicture(Children(about).at(0)), {icon, icon}, "icon");
            ::EndDialog(about, IDOK);
        });
        ::SendMessageW(window, WM_SYSCOMMAND, ID_SYSMENU_ABOUT, 0);
        EXPECT_TRUE(checked);
    });
}

TEST(DialogTemplate, RefusesATemplateCutShort)
{
    const HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_MAIN), RT_DIALOG);
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const std::byte*>(::LockResource(::LoadResource(nullptr, found)));
    const size_t size = ::SizeofResource(nullptr, found);
    ASSERT_TRUE(ReadDialogTemplate({bytes, size}));
    // The resource compiler may pad the end to a DWORD.
    for (size_t cut = 0; cut + 4 <= size; ++cut) EXPECT_FALSE(ReadDialogTemplate({bytes, cut})) << cut;
}

TEST_F(MainWindowTest, DpiTheChartAndMachinesWindowsShowEverythingWholeAtTheScreensDpi)
{
    const TempFolder folder;
    const ConfigFolder config(folder / "appdata");
    config.WriteMachines(R"({"machines":[{"name":"Hobber 1","indexConstant":24}]})");
    Run([](HWND window) {
        InEachLanguage(window, IDM_CHART, [](HWND chart) {
            ExpectTemplateLayout(chart, IDD_CHART);
            ExpectShownWhole(chart);
            EXPECT_TRUE(WithModal(chart, IDC_CHART_MACHINES, [](HWND machines) {
                ExpectTemplateLayout(machines, IDD_MACHINES);
                ExpectShownWhole(machines);
            }));
        });
    });
}

TEST_F(MainWindowTest, DpiTheGearTrainsWindowShowsEverythingWholeAndFitsASmallScreen)
{
    const TempFolder folder;
    const ConfigFolder config(folder / "appdata");
    Run([](HWND window) {
        InEachLanguage(window, IDM_TRAINS, [](HWND trains) {
            ExpectTemplateLayout(trains, IDD_TRAINS);
            ExpectShownWhole(trains);
            // The start button's other text, while a job runs.
            ::SendDlgItemMessageW(trains, IDC_TRAINS_START, WM_SETTEXT, 0,
                                  reinterpret_cast<LPARAM>(g_english == 1 ? L"Ca&ncel" : L"P&rzerwij"));
            ExpectShownWhole(trains);
            // At 100 % on a screen of 1024 x 768, above a taskbar of 40 pixels.
            RECT frame{};
            ::GetWindowRect(trains, &frame);
            const UINT dpi = ScreenDpi();
            EXPECT_LE(frame.right - frame.left, ScaleForDpi(1024, dpi));
            EXPECT_LE(frame.bottom - frame.top, ScaleForDpi(768 - 40, dpi));
            // What to buy is asked for an index job over the gears owned.
            for (const auto& [id, checked] : {std::pair{IDC_TRAINS_INDEX, true}, {IDC_TRAINS_THREAD, false},
                                              {IDC_TRAINS_HELIX, false}, {IDC_TRAINS_RANGE, false},
                                              {IDC_TRAINS_OWNED, true}, {IDC_TRAINS_USE_CLOSEST, false}})
                SetChecked(trains, id, checked);
            Click(trains, IDC_TRAINS_INDEX);
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"71"},
                                           {IDC_TRAINS_GEARS, L"20-60"}, {IDC_TRAINS_PLACES, L"4"}})
                PasteInto(trains, id, text);
            EXPECT_TRUE(WithModal(trains, IDC_TRAINS_ADVISE, [](HWND buying) {
                ExpectTemplateLayout(buying, IDD_ADVICE);
                ExpectShownWhole(buying);
            }));
        });
    });
}
