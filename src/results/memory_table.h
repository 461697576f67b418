#pragma once

#include <string>
#include <vector>

#include "table_rows.h"

// A results table kept in memory, for callers without a window (the command-line
// driver, tests). Rows are inserted at their index like the list view does.
class MemoryTable final : public TableWriter, public TableReader {
public:
    int InsertRow(int rowIndex, const std::string& firstCell) override;
    void SetCellText(int rowIndex, int column, const std::string& text) override;
    std::string CellText(int rowIndex, int column) const override;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const RowCells& Row(int rowIndex) const { return m_rows.at(static_cast<size_t>(rowIndex)); }
    void Clear() { m_rows.clear(); }

private:
    std::vector<RowCells> m_rows;
};
