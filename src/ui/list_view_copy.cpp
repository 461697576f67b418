/*
 * Builds the text a copy of a list view puts on the clipboard. The heading line and each row's
 * line both go through AppendLine, which asks a per-column getter for each cell.
 */
#include "list_view_copy.h"

#include <vector>

namespace {

void AppendLine(std::string& text, int columns, const auto& cellOf)
{
    for (int column = 0; column < columns; ++column) {
        // Tabs go only between cells, so three columns give a line such as a, tab, b, tab, c, then
        // CR LF.
        if (column > 0) text += '\t';
        text += cellOf(column);
    }
    text += "\r\n";
}

}  // namespace

std::string ListViewRowsText(const CListCtrl& list)
{
    const int columns = list.GetColumnCount();
    std::vector<int> rows = list.GetSelectedItems();
    // With nothing selected, every row is copied, in the order shown.
    if (rows.empty())
        for (int item = 0; item < list.GetItemCount(); ++item) rows.push_back(item);
    std::string text;
    AppendLine(text, columns, [&](int column) { return list.GetColumnHeading(column); });
    for (int row : rows) AppendLine(text, columns, [&](int column) { return list.GetItemText(row, column); });
    return text;
}
