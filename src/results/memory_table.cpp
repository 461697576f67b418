/*
 * Holds result rows as seven-cell string arrays in a vector, written through TableWriter and read
 * back through TableReader, with every index checked or clamped.
 */
#include "memory_table.h"

#include <algorithm>

int MemoryTable::InsertRow(int rowIndex, const std::string& firstCell)
{
    // Out-of-range indices land at an end: with 3 rows, 9 appends at 3 and -1 inserts at 0.
    const int at = std::clamp(rowIndex, 0, RowCount());
    m_rows.insert(m_rows.begin() + at, RowCells{});
    m_rows[static_cast<size_t>(at)][0] = firstCell;
    return at;
}

void MemoryTable::SetCellText(int rowIndex, int column, const std::string& text)
{
    // A bad row or column is ignored, so nothing is written outside the vector or array.
    if (rowIndex < 0 || rowIndex >= RowCount() || column < 0 || column >= kResultColumnCount) return;
    m_rows[static_cast<size_t>(rowIndex)][static_cast<size_t>(column)] = text;
}

std::string MemoryTable::CellText(int rowIndex, int column) const
{
    if (rowIndex < 0 || rowIndex >= RowCount() || column < 0 || column >= kResultColumnCount) return {};
    return m_rows[static_cast<size_t>(rowIndex)][static_cast<size_t>(column)];
}
