/*
 * Tests the row texts of found sets. The cells follow the locale's decimal separator, printf
 * rounds exact ties half to even, a search fills rows in the order found, and every cell goes to
 * the row index the table returned.
 */
#include "table_rows.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "gear_search.h"
#include "locale_guard.h"
#include "memory_table.h"

namespace {

// Runs a search and writes every found set as a row, as the window does.
class TableHooks final : public SearchHooks {
public:
    explicit TableHooks(TableWriter& table) : m_writer(table) {}
    void ReportProgress(double) override {}
    // m_rows numbers the rows from 0 in the order the sets arrive.
    void ReportFound(const GearSet& set) override { m_writer.WriteRow(m_rows++, set); }
    bool CancelRequested() override { return false; }

private:
    TableRowWriter m_writer;
    int m_rows = 0;
};

}  // namespace

TEST(TableRows, CellTextsFollowTheLocale)
{
    // The seven cells are the row number counted from 1, then a to d, then i with eleven decimals
    // and r with eight. For {20, 30, 40, 50, 0.5}: i = (20/30)*(40/50) = 0.53333333333 and r = |i
    // - 0.5| = 0.03333333. Row index 41 prints as 42.
    struct Case {
        LocaleGuard::Kind locale;
        int rowIndex;
        GearSet set;
        RowCells cells;
    } const cases[] = {
        {LocaleGuard::Kind::DecimalPoint, 0, {20, 30, 40, 50, 0.5}, {"1", "20", "30", "40", "50", "0.53333333333", "0.03333333"}},
        {LocaleGuard::Kind::Polish, 0, {20, 30, 40, 50, 0.5}, {"1", "20", "30", "40", "50", "0,53333333333", "0,03333333"}},
        {LocaleGuard::Kind::DecimalPoint, 41, {2, 4, 8, 4, 1.0}, {"42", "2", "4", "8", "4", "1.00000000000", "0.00000000"}},
        // An exact binary tie rounds half to even: 1/4096 = 0.000244140625.
        {LocaleGuard::Kind::DecimalPoint, 0, {1, 64, 1, 64, 0.0}, {"1", "1", "64", "1", "64", "0.00024414062", "0.00024414"}},
        {LocaleGuard::Kind::Polish, 0, {1, 64, 1, 64, 0.0}, {"1", "1", "64", "1", "64", "0,00024414062", "0,00024414"}},
        {LocaleGuard::Kind::DecimalPoint, 0, {90, 20, 90, 20, 1.0}, {"1", "90", "20", "90", "20", "20.25000000000", "19.25000000"}},
    };
    for (const Case& c : cases) {
        LocaleGuard locale(c.locale);
        // Stops at once when the locale is missing, rather than failing every cell comparison.
        ASSERT_TRUE(locale.Active()) << "the Polish locale must be installed (scripts/install-deps.sh)";
        EXPECT_EQ(FormatRowCells(c.rowIndex, c.set), c.cells) << c.set.a << " " << c.set.b << " " << c.set.c << " " << c.set.d;
    }
}

TEST(TableRows, PrintfRoundsExactTiesHalfToEven)
{
    // Both C runtimes must agree digit for digit (msvcrt's own printf would print ...063).
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    char text[64];
    // 1/4096 is exact in binary, so its twelfth decimal 5 is a true tie and %.11f keeps the even
    // 2.
    std::snprintf(text, sizeof text, "%.11f", 1.0 / 4096);
    EXPECT_STREQ(text, "0.00024414062");
    // All four values are exact ties, and 0.2, 0.12, 2 and 4 are their even neighbours.
    std::snprintf(text, sizeof text, "%.1f|%.2f|%.0f|%.0f", 0.25, 0.125, 2.5, 3.5);
    EXPECT_STREQ(text, "0.2|0.12|2|4");
    // Guards unwind in reverse order: this one restores "C", then the first one restores the
    // starting locale.
    LocaleGuard polish(LocaleGuard::Kind::Polish);
    std::snprintf(text, sizeof text, "%.11f", 1.0 / 4096);
    EXPECT_STREQ(text, "0,00024414062");
}

TEST(TableRows, SearchFillsTheTableInOrder)
{
    LocaleGuard locale(LocaleGuard::Kind::DecimalPoint);
    SearchParams params;
    params.numeratorL = 30;
    params.denominatorM = 71;
    params.minTeeth = 20;
    params.maxTeeth = 40;
    params.decimalPlaces = 4;
    MemoryTable table;
    TableHooks hooks(table);
    // This is the same search as the example reports, so the rows carry their three sets.
    RunGearSetSearch(params, hooks);
    const RowCells expected[] = {{"1", "21", "34", "26", "38", "0.42260061920", "0.00006541"},
                                 {"2", "22", "37", "27", "38", "0.42247510669", "0.00006010"},
                                 {"3", "26", "40", "26", "40", "0.42250000000", "0.00003521"}};
    ASSERT_EQ(table.RowCount(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(table.Row(row), expected[row]);
}

namespace {

// A table that files a new row somewhere else than asked (as a sorted list would).
class RelocatingTable final : public TableWriter {
public:
    int InsertRow(int, const std::string& firstCell) override
    {
        // Whatever index is asked for, the row lands at 7, and the writer must use that index.
        cells.push_back({7, 0, firstCell});
        return 7;
    }
    void SetCellText(int row, int column, const std::string& text) override { cells.push_back({row, column, text}); }
    struct Cell {
        int row, column;
        std::string text;
    };
    std::vector<Cell> cells;
};

}  // namespace

TEST(TableRows, CellsAreWrittenAtTheIndexTheTableReturned)
{
    LocaleGuard locale(LocaleGuard::Kind::DecimalPoint);
    RelocatingTable table;
    TableRowWriter(table).WriteRow(0, GearSet{20, 30, 40, 50, 0.5});
    ASSERT_EQ(table.cells.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(table.cells[i].row, 7);
        EXPECT_EQ(table.cells[i].column, static_cast<int>(i));
    }
    EXPECT_EQ(table.cells[0].text, "1");
    EXPECT_EQ(table.cells[6].text, "0.03333333");
}
