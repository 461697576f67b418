// The results table's tools: sorting by a heading, copying, selecting, and its
// context menu.
#include <windowsx.h>

#include "gear_calc_dialog.h"
#include "interface_texts.h"
#include "resource.h"
#include "table_keys.h"
#include "table_rows.h"
#include "trains_window_texts.h"
#include "utf16.h"

namespace {

// The deviation r is the last column.
constexpr int kDeviationColumn = kResultColumnCount - 1;

void AppendItem(HMENU menu, UINT command, TextId text, bool enabled)
{
    ::AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, Utf8ToUtf16(Text(text)).c_str());
}

}  // namespace

bool CGearCalcDialog::RowsArriving() const
{
    // Rows keep arriving in search order while a search runs.
    return m_state == UiState::STATE_SEARCHING;
}

void CGearCalcDialog::SortRows()
{
    m_tableTools.Sort(RowsArriving());
}

void CGearCalcDialog::SortByDeviation()
{
    m_tableTools.SortBy(kDeviationColumn, true, RowsArriving());
}

void CGearCalcDialog::CopyRows()
{
    m_tableTools.Copy(m_hWnd);
}

void CGearCalcDialog::SelectAllRows()
{
    m_tableTools.SelectAll();
}

MessageResult CGearCalcDialog::OnColumnClick(WPARAM, LPARAM notice)
{
    m_tableTools.ClickHeading(notice, RowsArriving());
    return 0;
}

MessageResult CGearCalcDialog::OnTableKey(WPARAM, LPARAM notice)
{
    if (m_tableTools.HandleKey(notice, m_hWnd)) return 0;
    if (TableKeyOf(notice) == TableKey::ContextMenu) return OnContextMenu(reinterpret_cast<WPARAM>(m_results.m_hWnd), -1);
    return std::nullopt;
}

MessageResult CGearCalcDialog::OnContextMenu(WPARAM window, LPARAM point)
{
    if (reinterpret_cast<HWND>(window) != m_results.m_hWnd) return std::nullopt;
    POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    if (at.x == -1 && at.y == -1) {
        // From the keyboard: under the focused row, or at the table's corner.
        RECT row{LVIR_BOUNDS, 0, 0, 0};
        const auto focused = static_cast<int>(m_results.SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        const bool onRow = focused >= 0 &&
                           m_results.SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(focused), reinterpret_cast<LPARAM>(&row)) != 0;
        at = onRow ? POINT{row.left, row.bottom} : POINT{0, 0};
        ::ClientToScreen(m_results.m_hWnd, &at);
    }
    ShowTableMenu(at);
    return 0;
}

void CGearCalcDialog::ShowTableMenu(POINT screenPoint)
{
    HMENU menu = ::CreatePopupMenu();
    if (menu == nullptr) return;
    const bool rows = m_results.GetItemCount() > 0;
    AppendItem(menu, IDM_COPY, TextId::CopyMenu, rows);
    AppendItem(menu, IDM_SELECT_ALL, TextId::SelectAllMenu, rows);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendItem(menu, IDM_SORT_DEVIATION, TextId::SortByDeviationMenu, rows);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendItem(menu, IDM_CHART, TextId::ChartMenu, true);
    ::AppendMenuW(menu, MF_STRING | MF_ENABLED, IDM_TRAINS,
                  Utf8ToUtf16(TrainsWindowText(TrainsText::Menu, WindowLanguage())).c_str());
    // Saving is possible exactly when the save button is enabled.
    AppendItem(menu, IDC_BTN_SAVE, TextId::SaveMenu, ::IsWindowEnabled(m_saveButton.m_hWnd) != FALSE);
    // The chosen command arrives as WM_COMMAND once the menu has closed.
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
}
