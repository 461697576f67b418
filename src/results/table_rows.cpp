/*
 * Computes a found set's ratio and deviation, formats the seven cell texts, and writes them into a
 * table through TableWriter.
 */
#include "table_rows.h"

#include <charconv>
#include <cmath>

#include "fixed_decimal.h"

namespace {

// "%d" of value (also beyond 32 bits, for the command line's row numbers).
std::string Whole(std::int64_t value)
{
    // 24 chars holds any int64, whose longest form "-9223372036854775808" has 20; to_chars writes
    // no terminator, so the string is built from the range it filled.
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

RowValues ComputeRowValues(const GearSet& set)
{
    const double ratio = RealisedRatio(set.a, set.b, set.c, set.d);
    // The deviation is measured against the set's own target: ratio 1.5 with target 1.25 gives r =
    // 0.25.
    return RowValues{ratio, std::fabs(ratio - set.targetRatio)};
}

RowCells FormatRowCells(std::int64_t rowIndex, const GearSet& set)
{
    const auto [ratio, deviation] = ComputeRowValues(set);
    // Row index 0 shows as "1"; the int64 index keeps the + 1 from overflowing.
    return RowCells{Whole(rowIndex + 1),
                    Whole(static_cast<int>(set.a)),
                    Whole(static_cast<int>(set.b)),
                    Whole(static_cast<int>(set.c)),
                    Whole(static_cast<int>(set.d)),
                    FormatFixed(ratio, 11),
                    FormatFixed(deviation, 8)};
}

void TableRowWriter::WriteRow(int rowIndex, const GearSet& set)
{
    const RowCells cells = FormatRowCells(rowIndex, set);
    // The remaining cells go to the index InsertRow returned, which may differ from rowIndex
    // (MemoryTable clamps it).
    const int row = m_table.InsertRow(rowIndex, cells[0]);
    for (int column = 1; column < kResultColumnCount; ++column)
        m_table.SetCellText(row, column, cells[static_cast<size_t>(column)]);
}
