#pragma once

#include <string>

#include "controls.h"
#include "table_rows.h"

// The results table as the list view shows it: rows are written into the
// control and read back from its cells in the order shown. Each row keeps its
// index in the search order as its item data, for sorting.
class ListViewTable final : public TableWriter, public TableReader {
public:
    explicit ListViewTable(CListCtrl& list) : m_list(list) {}

    int InsertRow(int rowIndex, const std::string& firstCell) override
    {
        return m_list.InsertItem(rowIndex, firstCell, rowIndex);
    }
    void SetCellText(int rowIndex, int column, const std::string& text) override
    {
        m_list.SetItemText(rowIndex, column, text);
    }
    std::string CellText(int rowIndex, int column) const override { return m_list.GetItemText(rowIndex, column); }

private:
    CListCtrl& m_list;
};
