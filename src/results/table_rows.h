#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "result_slot.h"
#include "search_params.h"

// The results table has seven columns: #, a, b, c, d, i, r.
inline constexpr int kResultColumnCount = 7;
using RowCells = std::array<std::string, kResultColumnCount>;

struct ResultColumn {
    const char* heading;
    int widthPixels;
};
inline constexpr std::array<ResultColumn, kResultColumnCount> kResultColumns{{
    {"#", 40}, {"a", 40}, {"b", 40}, {"c", 40}, {"d", 40}, {"i", 120}, {"r", 120}}};

// The realised ratio i = ((a / b) * c) / d of a set and its deviation r = |i - t|,
// unrounded: the values behind the row's last two cells.
struct RowValues {
    double ratio;
    double deviation;
};
RowValues ComputeRowValues(const GearSet& set);

// The texts of one row, digit for digit as the C runtime's printf formats them
// under the current locale (a decimal comma under Polish settings; see
// FormatFixed): the row number (rowIndex + 1), a, b, c, d truncated, i = ((a / b)
// * c) / d with eleven decimals ("%11.11f") and r = |i - t| with eight ("%8.8f").
RowCells FormatRowCells(std::int64_t rowIndex, const GearSet& set);

// The table as a row is written into it: the list view in the window, plain
// memory in the command-line driver and the tests.
class TableWriter {
public:
    // Inserts a row whose first cell is firstCell; returns the index it got.
    virtual int InsertRow(int rowIndex, const std::string& firstCell) = 0;
    virtual void SetCellText(int rowIndex, int column, const std::string& text) = 0;

protected:
    ~TableWriter() = default;
};

// The table as the report reads it back.
class TableReader {
public:
    virtual std::string CellText(int rowIndex, int column) const = 0;

protected:
    ~TableReader() = default;
};

// Writes each set taken from the slot as a new row: the row is inserted with its
// number, then the other six cells are set at the index the table returned.
class TableRowWriter final : public RowWriter {
public:
    explicit TableRowWriter(TableWriter& table) : m_table(table) {}
    void WriteRow(int rowIndex, const GearSet& set) override;

private:
    TableWriter& m_table;
};
