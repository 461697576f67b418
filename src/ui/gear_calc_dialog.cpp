/*
 * Builds the main window: binds its controls, fills in the start values and adds the About, chart
 * and gear-trains items to the system menu. It also keeps the icons, flag bitmaps, About text
 * width and table columns matched to the window's DPI. SetUiState sets the start button, status
 * line, progress bar, save button and input fields for the window's state; OnInitDialog ends by
 * calling it with the idle state. The chart and gear-trains windows open modally, each given the
 * current texts of the numerator, lowest, highest and decimals fields.
 */
#include "gear_calc_dialog.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "about_dialog.h"
#include "chart_dialog.h"
#include "trains_dialog.h"
#include "trains_window_texts.h"
#include "dpi.h"
#include "interface_texts.h"
#include "resource.h"
#include "resources.h"
#include "search_params.h"
#include "table_rows.h"
#include "string_printf.h"
#include "text_extent.h"
#include "utf16.h"

CGearCalcDialog::CGearCalcDialog(CWnd* parent) : CDialog(IDD_MAIN, parent)
{
    // The done status prints g_params.foundCount, so a new window starts it at zero.
    g_params.foundCount = 0;
}

// The flags and icons are deleted by their members.
CGearCalcDialog::~CGearCalcDialog() = default;

std::span<const MessageMapEntry> CGearCalcDialog::GetMessageMap() const
{
    // Static, so the span returned stays valid after the call. Menu commands are matched with
    // notification code 0, the code menus send.
    static constexpr MessageMapEntry kMap[] = {
        OnMessage<&CGearCalcDialog::OnSysCommand>(WM_SYSCOMMAND),
        OnMessage<&CGearCalcDialog::OnPaint>(WM_PAINT),
        OnMessage<&CGearCalcDialog::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnCommand<&CGearCalcDialog::StartOrCancel>(IDC_BTN_START, BN_CLICKED),
        // Only the click: a double click sends STN_CLICKED, then STN_DBLCLK.
        OnCommand<&CGearCalcDialog::SwitchLanguage>(IDC_LANG_FLAG, STN_CLICKED),
        OnCommand<&CGearCalcDialog::SwitchLanguage>(IDC_LANG_TEXT, STN_CLICKED),
        OnCommand<&CGearCalcDialog::ShowAboutBox>(IDC_ABOUT_TEXT, STN_CLICKED),
        OnCommand<&CGearCalcDialog::SaveReport>(IDC_BTN_SAVE, BN_CLICKED),
        OnMessage<&CGearCalcDialog::OnTimer>(WM_TIMER),
        OnMessage<&CGearCalcDialog::OnDestroy>(WM_DESTROY),
        OnNotify<&CGearCalcDialog::OnColumnClick>(IDC_LIST_RESULTS, LVN_COLUMNCLICK),
        OnNotify<&CGearCalcDialog::OnTableKey>(IDC_LIST_RESULTS, LVN_KEYDOWN),
        OnMessage<&CGearCalcDialog::OnContextMenu>(WM_CONTEXTMENU),
        OnCommand<&CGearCalcDialog::CopyRows>(IDM_COPY, 0),
        OnCommand<&CGearCalcDialog::SelectAllRows>(IDM_SELECT_ALL, 0),
        OnCommand<&CGearCalcDialog::SortByDeviation>(IDM_SORT_DEVIATION, 0),
        OnCommand<&CGearCalcDialog::ShowChartWindow>(IDM_CHART, 0),
        OnCommand<&CGearCalcDialog::ShowTrainsWindow>(IDM_TRAINS, 0),
    };
    return kMap;
}

void CGearCalcDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_TEXT, m_aboutText);
    DDX_Control(pDX, IDOK, m_quitButton);
    DDX_Control(pDX, IDC_BTN_SAVE, m_saveButton);
    DDX_Control(pDX, IDC_LBL_DECIMALS, m_decimalsLabel);
    DDX_Control(pDX, IDC_LANG_TEXT, m_languageText);
    DDX_Control(pDX, IDC_LBL_M, m_denominatorLabel);
    DDX_Control(pDX, IDC_GRP_INPUT, m_inputGroup);
    DDX_Control(pDX, IDC_LBL_L, m_numeratorLabel);
    DDX_Control(pDX, IDC_GRP_MAIN, m_mainGroup);
    DDX_Control(pDX, IDC_LBL_MIN, m_lowestLabel);
    DDX_Control(pDX, IDC_LBL_MAX, m_highestLabel);
    DDX_Control(pDX, IDC_LANG_FLAG, m_languageFlag);
    DDX_Control(pDX, IDC_BTN_START, m_startButton);
    DDX_Control(pDX, IDC_STATUS, m_status);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_LIST_RESULTS, m_results);
    DDX_Control(pDX, IDC_EDIT_DECIMALS, m_editDecimals);
    DDX_Control(pDX, IDC_EDIT_M, m_editDenominator);
    DDX_Control(pDX, IDC_EDIT_L, m_editNumerator);
    DDX_Control(pDX, IDC_EDIT_MIN, m_editLowest);
    DDX_Control(pDX, IDC_EDIT_MAX, m_editHighest);
}

BOOL CGearCalcDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    AppendToSystemMenu();
    // Cleared before any search can start, so the first search does not begin already cancelled.
    g_cancelEvent.Reset();
    // The worker's messages need the dialog's handle, which exists only once the window has been
    // created.
    m_workerWindow.SetWindow(m_hWnd);
    InitResultColumns();
    m_editNumerator.SetWindowText(kStartRatioText);
    m_editDenominator.SetWindowText(kStartRatioText);
    m_editLowest.SetWindowText(kStartCountText);
    m_editHighest.SetWindowText(kStartCountText);
    m_editDecimals.SetWindowText(kStartCountText);
    // Before SetUiState: this loads the flags and sizes the About text, and the idle state then
    // sets the button and status texts.
    DrawForDpi();
    SetUiState(UiState::STATE_IDLE);
    return TRUE;  // the focus goes to the first tab stop, IDC_EDIT_L
}

void CGearCalcDialog::AppendToSystemMenu()
{
    // FALSE gives the window's own copy of the menu, which can be changed; with no menu returned,
    // nothing is added.
    HMENU menu = ::GetSystemMenu(m_hWnd, FALSE);
    if (menu == nullptr) return;
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    const std::string about = LoadResourceString(IDS_ABOUT_MENU);
    // With an empty resource string no About item is added, though OnSysCommand still handles
    // ID_SYSMENU_ABOUT.
    if (!about.empty()) ::AppendMenuW(menu, MF_STRING, ID_SYSMENU_ABOUT, Utf8ToUtf16(about).c_str());
    ::AppendMenuW(menu, MF_STRING, ID_SYSMENU_CHART, Utf8ToUtf16(Text(TextId::ChartMenu)).c_str());
    ::AppendMenuW(menu, MF_STRING, IDM_TRAINS, Utf8ToUtf16(TrainsWindowText(TrainsText::Menu, WindowLanguage())).c_str());
}

void CGearCalcDialog::ShowChartWindow()
{
    // The chart window gets the field texts as they stand, checked or not; the denominator is not
    // among them. DoModal returns only when the chart window closes.
    CChartDialog chart(this, {m_editNumerator.GetWindowText(), m_editLowest.GetWindowText(),
                              m_editHighest.GetWindowText(), m_editDecimals.GetWindowText()});
    chart.DoModal();
}

void CGearCalcDialog::ShowTrainsWindow()
{
    CTrainsDialog trains(this, {m_editNumerator.GetWindowText(), m_editLowest.GetWindowText(),
                                m_editHighest.GetWindowText(), m_editDecimals.GetWindowText()});
    trains.DoModal();
}

void CGearCalcDialog::InitResultColumns()
{
    for (int column = 0; column < kResultColumnCount; ++column) {
        // Each width is scaled for the current DPI, the same way OnDpiChanged rescales it later.
        const ResultColumn& entry = kResultColumns[static_cast<size_t>(column)];
        m_results.InsertColumn(column, entry.heading, LVCFMT_LEFT, ScaleForDpi(entry.widthPixels, Dpi()));
    }
}

void CGearCalcDialog::OnDpiChanged()
{
    DrawForDpi();
    for (int column = 0; column < kResultColumnCount; ++column)
        m_results.SetColumnWidth(column, ScaleForDpi(kResultColumns[static_cast<size_t>(column)].widthPixels, Dpi()));
}

void CGearCalcDialog::DrawForDpi()
{
    // The new icons are shown before the old ones are destroyed.
    const HICON bigIcon = LoadIconForDpi(IDI_MAIN, SM_CXICON, Dpi());
    // Both sizes come from the same icon resource, each asked for at its own system metric for
    // this DPI.
    const HICON smallIcon = LoadIconForDpi(IDI_MAIN, SM_CXSMICON, Dpi());
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    m_bigIcon.Attach(bigIcon);
    m_smallIcon.Attach(smallIcon);
    // Each flag is loaded to fit the flag control's room at this DPI.
    m_bmpFlagPl.LoadBitmapForDpi(IDB_FLAG_PL, Dpi(), Room(m_languageFlag));
    m_bmpFlagUk.LoadBitmapForDpi(IDB_FLAG_UK, Dpi(), Room(m_languageFlag));
    ShowLanguageFlag();
    FitAboutText();
}

void CGearCalcDialog::FitAboutText()
{
    // The layout gives the About text the room of the Polish one. The English
    // one is wider: the control grows to its right, where nothing stands, so
    // that the text shows whole, and takes its own room again in Polish.
    const SIZE room = Room(m_aboutText);
    // With no width to measure against, the control is left as it is.
    if (room.cx == 0) return;
    RECT frame{};
    RECT client{};
    ::GetWindowRect(m_aboutText.m_hWnd, &frame);
    ::GetClientRect(m_aboutText.m_hWnd, &client);
    // The border: the window rectangle's width less the client width, whose left edge is 0.
    const int edges = (frame.right - frame.left) - client.right;
    // Example: with a room of 100 by 20, a text of 90 and edges of 4 need 94, so the width stays
    // 100. A text of 110 needs 114, so the width becomes 114 + 20 = 134, leaving 10 on each side.
    const int needed = TextWidth(m_aboutText.m_hWnd) + edges;
    // Grown, with a margin of half its height each side, as the sunken edge is
    // drawn inside it.
    const int width = needed <= room.cx ? room.cx : needed + room.cy;
    ::SetWindowPos(m_aboutText.m_hWnd, nullptr, 0, 0, width, room.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A static redraws only what a resize uncovers: the text moves with the centre.
    ::InvalidateRect(m_aboutText.m_hWnd, nullptr, TRUE);
}

void CGearCalcDialog::ShowLanguageFlag()
{
    // The flag shows the language a click switches to. The window keeps both
    // bitmaps; the picture replaced is the template's or one of them.
    m_languageFlag.SetBitmap(g_english == 1 ? m_bmpFlagPl : m_bmpFlagUk);
}

void CGearCalcDialog::ClearResultRows()
{
    m_results.DeleteAllItems();
    // The next row of a new search is written at index 0.
    m_rowCount = 0;
}

void CGearCalcDialog::SetUiState(UiState newState)
{
    const bool searching = newState == UiState::STATE_SEARCHING;
    if (newState == UiState::STATE_DONE) {
        m_startButton.SetWindowText(Text(TextId::StartButton));
        // Only the done state prints a number: the count of sets the last search found.
        m_status.SetWindowText(StringPrintf(Text(TextId::StatusDone), g_params.foundCount));
    } else {
        m_status.SetWindowText(Text(searching ? TextId::StatusSearching : TextId::StatusIdle));
        m_startButton.SetWindowText(Text(searching ? TextId::CancelButton : TextId::StartButton));
    }
    m_progress.ShowWindow(searching ? SW_SHOW : SW_HIDE);
    m_saveButton.EnableWindow(newState == UiState::STATE_DONE);
    // The inputs are greyed only while searching, so after a search they can be changed and
    // started again.
    for (CEdit* input : {&m_editNumerator, &m_editDenominator, &m_editLowest, &m_editHighest, &m_editDecimals})
        input->EnableWindow(!searching);
    m_state = newState;
}

void CGearCalcDialog::ShowAboutBox()
{
    CAboutDialog about;
    about.DoModal();
}

MessageResult CGearCalcDialog::OnSysCommand(WPARAM command, LPARAM)
{
    // The system uses the low four bits of a system command, so they are masked off before
    // comparing.
    switch (command & 0xFFF0) {
    case ID_SYSMENU_ABOUT:
        ShowAboutBox();
        return 0;
    case ID_SYSMENU_CHART:
        ShowChartWindow();
        return 0;
    case IDM_TRAINS:
        ShowTrainsWindow();
        return 0;
    default:
        // Other commands, such as move or close, go to the default handling.
        return std::nullopt;
    }
}

MessageResult CGearCalcDialog::OnPaint(WPARAM, LPARAM)
{
    // Only a minimised window draws its icon here; otherwise the dialog paints itself as usual.
    if (!::IsIconic(m_hWnd)) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // Centres the icon, with the +1 rounding an odd remainder up; for example, a client 40 wide
    // and an icon 32 wide give (40 - 32 + 1) / 2 = 4.
    const int x = (client.right - client.left - SystemMetricForDpi(SM_CXICON, Dpi()) + 1) / 2;
    const int y = (client.bottom - client.top - SystemMetricForDpi(SM_CYICON, Dpi()) + 1) / 2;
    ::DrawIcon(dc, x, y, m_bigIcon);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

MessageResult CGearCalcDialog::OnQueryDragIcon(WPARAM, LPARAM)
{
    // The cursor shown while the minimised window is dragged.
    return reinterpret_cast<LRESULT>(static_cast<HICON>(m_bigIcon));
}
