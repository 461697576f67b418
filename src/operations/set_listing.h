#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "best_sets.h"
#include "found_set.h"
#include "search_printers.h"
#include "search_request.h"

// The sets of a search as a listing prints them: those the shop owns (with
// --gears) and can mount (with --clearance), numbered as printed, each told exact
// or not. In the search's order they go out as they come; in deviation order they
// are held until the search has ended, then sorted (equal deviations keep the
// search's order), and with --best only the best K are held at all. A printer
// that needs the table's layout gets it before the held sets.
class SetListing {
public:
    // owned: the gears owned, or nullptr when every count of the range may be used.
    SetListing(ResultPrinter& printer, const SetAppraiser& appraiser, const GearInventory* owned, SetOrder order,
               std::optional<std::int32_t> best);

    // A set the search accepted, in the search's order.
    void Take(const GearSet& set);
    // Prints the sets held back for sorting.
    void Finish();

    std::int64_t FoundCount() const { return m_found; }
    std::int64_t PrintedCount() const { return m_printed; }
    std::int64_t ExactCount() const { return m_exact; }

private:
    void Print(const FoundSet& found);

    ResultPrinter& m_printer;
    const SetAppraiser& m_appraiser;
    const GearInventory* m_owned;
    SetOrder m_order;
    std::optional<BestSets> m_best;
    std::vector<FoundSet> m_held;  // in deviation order without --best
    std::int64_t m_found = 0;
    std::int64_t m_exact = 0;
    std::int64_t m_printed = 0;
};
