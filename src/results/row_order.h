#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The order of a table's rows sorted by one column. cells holds that column's
// texts in search order; the result lists the rows' search-order indices in the
// order they are shown. A cell that begins with a number (either decimal
// separator) compares by its value and comes before any text; texts compare by
// their bytes. Equal cells keep the search order in both directions.
std::vector<std::size_t> SortedRowOrder(const std::vector<std::string>& cells, bool ascending);
