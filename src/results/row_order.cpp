/*
 * Orders a column's rows by building one key per cell (a parsed number, or else the text) and
 * stably sorting the row indices by those keys.
 */
#include "row_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "leading_number.h"

namespace {

struct CellKey {
    bool isNumber;
    double number;
    std::string_view text;
};

CellKey KeyOf(const std::string& cell)
{
    // The key's text views the caller's string, so keys stay valid only while cells is alive.
    CellKey key{false, 0.0, cell};
    // NaN has no place among numbers: it sorts as its text.
    key.isNumber = ReadLeadingDecimal(cell, key.number) && !std::isnan(key.number);
    return key;
}

bool Before(const CellKey& a, const CellKey& b)
{
    // Mixed kinds: the number goes first, so "3" comes before "abc" in ascending order.
    if (a.isNumber != b.isNumber) return a.isNumber;
    return a.isNumber ? a.number < b.number : a.text < b.text;
}

}  // namespace

std::vector<std::size_t> SortedRowOrder(const std::vector<std::string>& cells, bool ascending)
{
    std::vector<CellKey> keys;
    keys.reserve(cells.size());
    for (const std::string& cell : cells) keys.push_back(KeyOf(cell));
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Descending swaps the arguments rather than negating the result, so under the stable sort
    // equal keys keep their search order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        return ascending ? Before(keys[left], keys[right]) : Before(keys[right], keys[left]);
    });
    return order;
}
