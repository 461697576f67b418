/*
 * Appraises each set the search accepts and counts the found and exact ones. In search order it
 * prints each set at once; otherwise it holds them until Finish sorts, trims and prints them.
 */
#include "set_listing.h"

#include <algorithm>

#include "set_order.h"
#include "table_rows.h"

SetListing::SetListing(ResultPrinter& printer, const SetAppraiser& appraiser, SetOrder order,
                       std::optional<std::int32_t> best)
    : m_printer(printer), m_appraiser(appraiser), m_order(order), m_best(best)
{
}

void SetListing::Take(const GearSet& set)
{
    const std::optional<FoundSet> found = m_appraiser.Appraise(set);
    if (!found) return;
    ++m_found;
    if (found->exact) ++m_exact;
    if (m_order == SetOrder::Search)
        Print(*found);
    else
        m_held.push_back(*found);
}

void SetListing::Finish()
{
    std::stable_sort(m_held.begin(), m_held.end(),
                     [](const FoundSet& x, const FoundSet& y) { return InDeviationOrder(x.set, y.set); });
    // Cutting after the stable sort keeps the first K in deviation order: with best 3 and five
    // held, the last two are dropped.
    if (m_best && m_held.size() > static_cast<size_t>(*m_best)) m_held.resize(static_cast<size_t>(*m_best));
    for (const FoundSet& found : m_held) Print(found);
    m_held.clear();
}

void SetListing::Print(const FoundSet& found)
{
    // Row numbers come from m_printed, so they follow print order.
    m_printer.Row(FormatRowCells(m_printed++, found.set), found);
}
