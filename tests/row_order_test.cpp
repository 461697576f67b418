/*
 * Tests SortedRowOrder, which returns the indices of table cells in sorted order. Cells that read
 * as numbers, with either separator, come first by value, and other cells follow by their bytes.
 * Equal cells keep their search order in both directions, so the descending order is not simply
 * the ascending one reversed.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "row_order.h"

TEST(SortedRowOrder, NumbersByValueBeforeTextsAndEqualCellsInSearchOrderBothWays)
{
    using Order = std::vector<std::size_t>;
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        Order ascending;
        Order descending;
    };
    // Descending puts the texts first, yet the two "—" cells still keep the order 0 then 4.
    const Case cases[] = {
        {"whole numbers by value, not by their digits", {"9", "10", "100", "11"}, {0, 1, 3, 2}, {2, 3, 1, 0}},
        {"decimals with either separator",
         {"0,00006541", "0.00006010", "0,00003521", "-1,5"},
         {3, 2, 1, 0},
         {0, 1, 2, 3}},
        {"equal values keep the search order", {"1", "0", "1", "0", "1"}, {1, 3, 0, 2, 4}, {0, 2, 4, 1, 3}},
        {"the same value written two ways is equal", {"0,5", "0.50", "0.25"}, {2, 0, 1}, {0, 1, 2}},
        {"texts after numbers, by their bytes", {"—", "tak", "20", "nie", "—"}, {2, 3, 1, 0, 4}, {0, 4, 1, 3, 2}},
        {"NaN is a text", {"nan", "1", "abc"}, {1, 2, 0}, {0, 2, 1}},
        {"no rows", {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortedRowOrder(c.cells, true), c.ascending) << c.name;
        EXPECT_EQ(SortedRowOrder(c.cells, false), c.descending) << c.name;
    }
}
