#include "table_rows.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Format(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format(const char* format, double value)
{
    // Room for any double printed in full with eleven decimals.
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

RowValues ComputeRowValues(const GearSet& set)
{
    const double ratio = RealisedRatio(set.a, set.b, set.c, set.d);
    return RowValues{ratio, std::fabs(ratio - set.targetRatio)};
}

RowCells FormatRowCells(int rowIndex, const GearSet& set)
{
    const auto [ratio, deviation] = ComputeRowValues(set);
    return RowCells{Format("%d", rowIndex + 1),
                    Format("%d", static_cast<int>(set.a)),
                    Format("%d", static_cast<int>(set.b)),
                    Format("%d", static_cast<int>(set.c)),
                    Format("%d", static_cast<int>(set.d)),
                    Format("%11.11f", ratio),
                    Format("%8.8f", deviation)};
}

void TableRowWriter::WriteRow(int rowIndex, const GearSet& set)
{
    const RowCells cells = FormatRowCells(rowIndex, set);
    const int row = m_table.InsertRow(rowIndex, cells[0]);
    for (int column = 1; column < kResultColumnCount; ++column)
        m_table.SetCellText(row, column, cells[static_cast<size_t>(column)]);
}
