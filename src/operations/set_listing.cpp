/*
 * Filters each set the search accepts by ownership and mounting, counts it, and either prints it
 * at once (search order) or holds it for deviation order. Take is called once per accepted set,
 * then Finish once: it sorts the held sets or takes the best K, gives a printer that needs one its
 * layout, and prints. With --best the found count can exceed the printed count.
 */
#include "set_listing.h"

#include <algorithm>

#include "set_order.h"
#include "table_rows.h"

SetListing::SetListing(ResultPrinter& printer, const SetAppraiser& appraiser, const GearInventory* owned,
                       SetOrder order, std::optional<std::int32_t> best)
    : m_printer(printer), m_appraiser(appraiser), m_owned(owned), m_order(order)
{
    if (best) m_best.emplace(*best);
}

void SetListing::Take(const GearSet& set)
{
    // A set using a count not owned is dropped before any counting.
    if (m_owned != nullptr && !m_owned->Permits(set)) return;
    std::optional<Mounting> mount;
    // Mountable fills mount; a set that will not mount is neither counted nor printed.
    if (!m_appraiser.Mountable(set, mount)) return;
    const bool exact = m_appraiser.IsExact(set);
    ++m_found;
    if (exact) ++m_exact;
    // Search order streams rows at once, so nothing is held for Finish.
    if (m_order == SetOrder::Search)
        Print(FoundSet{set, exact, mount});
    else if (m_best)
        m_best->Offer(set, ComputeRowValues(set).deviation, exact, mount);
    else
        m_held.push_back(FoundSet{set, exact, mount});
}

void SetListing::Finish()
{
    if (m_best) {
        // With --best only the kept K, already ordered, are printed.
        m_held = m_best->InOrder();
    } else {
        // The sets came in the search's order, which ties keep.
        std::stable_sort(m_held.begin(), m_held.end(),
                         [](const FoundSet& x, const FoundSet& y) { return InDeviationOrder(x.set, y.set); });
    }
    if (m_printer.NeedsLayout()) {
        TableLayout layout;
        for (const FoundSet& found : m_held) layout.Add(found.set);
        m_printer.SetLayout(layout);
    }
    for (const FoundSet& found : m_held) Print(found);
    m_held.clear();
}

void SetListing::Print(const FoundSet& found)
{
    // The row is numbered by how many were printed before it; cells are skipped when the printer
    // needs none.
    m_printer.Row(m_printer.NeedsCells() ? FormatRowCells(m_printed, found.set) : RowCells{}, found);
    ++m_printed;
}
