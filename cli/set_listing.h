#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cli_options.h"
#include "found_set.h"
#include "output_format.h"

// The sets of a search as zembix-cli prints them: those that pass the toolkit's
// filters (the clearance), numbered as printed, each told exact or not. In the
// search's order they go out as they come; in deviation order they are held
// until the search has ended, then sorted (equal deviations keep the search's
// order) and cut to the best K.
class SetListing {
public:
    SetListing(ResultPrinter& printer, const SetAppraiser& appraiser, SetOrder order, std::optional<std::int32_t> best);

    // A set the search accepted, in the search's order.
    void Take(const GearSet& set);
    // Prints the sets held back for sorting.
    void Finish();

    int FoundCount() const { return m_found; }
    std::int64_t ExactCount() const { return m_exact; }

private:
    void Print(const FoundSet& found);

    ResultPrinter& m_printer;
    const SetAppraiser& m_appraiser;
    SetOrder m_order;
    std::optional<std::int32_t> m_best;
    int m_found = 0;
    std::int64_t m_exact = 0;
    int m_printed = 0;
    std::vector<FoundSet> m_held;
};
