/*
 * Sorts a list view's rows by one column's text. Apply gathers each row's cell by its item data
 * and asks SortedRowOrder for the order. It turns that order into a rank per item data, and the
 * control's own sort then compares rows by rank through CompareRanks.
 */
#include "list_view_sort.h"

#include <cstddef>
#include <string>
#include <vector>

#include "row_order.h"

namespace {

// Compares two rows by their ranks in the sorted order, found by their item data.
int CALLBACK CompareRanks(LPARAM left, LPARAM right, LPARAM context)
{
    const auto& ranks = *reinterpret_cast<const std::vector<std::size_t>*>(context);
    const std::size_t a = ranks[static_cast<std::size_t>(left)];
    const std::size_t b = ranks[static_cast<std::size_t>(right)];
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

void ListViewSortOrder::ClickHeading(int column)
{
    // Clicking the sorted column again flips its direction; any other column starts ascending.
    SortBy(column, column == m_column ? !m_ascending : true);
}

void ListViewSortOrder::SortBy(int column, bool ascending)
{
    m_column = column;
    m_ascending = ascending;
}

void ListViewSortOrder::Apply(CListCtrl& list) const
{
    if (m_column < 0) return;
    const int count = list.GetItemCount();
    std::vector<std::string> cells(static_cast<std::size_t>(count));
    // Cells are stored by item data, not by position, so they stay in search order however the
    // rows are shown now.
    for (int item = 0; item < count; ++item)
        cells[static_cast<std::size_t>(list.GetItemData(item))] = list.GetItemText(item, m_column);
    std::vector<std::size_t> ranks(cells.size());
    const std::vector<std::size_t> order = SortedRowOrder(cells, m_ascending);
    // This inverts order: with order {2, 0, 1}, row 2 gets rank 0, row 0 rank 1 and row 1 rank 2.
    for (std::size_t rank = 0; rank < order.size(); ++rank) ranks[order[rank]] = rank;
    list.SortItems(&CompareRanks, reinterpret_cast<LPARAM>(&ranks));
    list.SetSortArrow(m_column, m_ascending);
}
