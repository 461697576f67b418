/*
 * Parses a gear list into a GearInventory. SplitListItems breaks the text into items, and AddItem
 * reads each as N, NxK, A-B or A..B. AddItem adds the counts per tooth number into a sorted map
 * and keeps a running total of gears. The map becomes the OwnedGears handed to
 * GearInventory::Owned. The first faulty item stops the parse and is returned as typed.
 */
#include "gear_list.h"

#include <cstdint>
#include <map>
#include <optional>

#include "plain_whole.h"

namespace {

// A tooth count or a number of gears: plain digits that fit in 32 bits.
std::variant<std::int32_t, GearListProblem::Kind> WholeNumber(std::string_view text)
{
    // The INT32_MAX bound keeps any value read within int32 range, so the narrowing below keeps it
    // intact.
    const auto read = ReadPlainWhole(text, INT32_MAX);
    if (const auto* problem = std::get_if<PlainWholeProblem>(&read))
        return *problem == PlainWholeProblem::NotDigits ? GearListProblem::Kind::Malformed : GearListProblem::Kind::TooLarge;
    return static_cast<std::int32_t>(std::get<std::int64_t>(read));
}

// Adds one item's gears to counts; the problem with the item if any.
std::optional<GearListProblem::Kind> AddItem(std::string_view item, std::map<std::int32_t, std::int64_t>& counts,
                                             std::int64_t& gears)
{
    using Kind = GearListProblem::Kind;
    // NxK, or a range written A-B or, as the list of M writes ranges, A..B.
    const std::size_t times = item.find('x');
    const std::size_t dots = item.find("..");
    // 'x' takes precedence over "..", which takes precedence over '-'. Unlike the list of M, '-'
    // is searched from the start of the item.
    const std::size_t split = times != std::string_view::npos ? times
                              : dots != std::string_view::npos ? dots
                                                               : item.find('-');
    // For a plain N, split and dots are both npos, giving 2, but no second part is read in that
    // case.
    const std::size_t separator = split == dots ? 2 : 1;
    // With no separator, substr(0, npos) reads the whole item.
    const auto first = WholeNumber(item.substr(0, split));
    if (const auto* problem = std::get_if<Kind>(&first)) return *problem;
    const std::int32_t teeth = std::get<std::int32_t>(first);
    std::int32_t last = teeth;
    std::int64_t each = 1;
    // For example, "20x3" gives teeth 20, each 3 and last 20, adding three gears of 20. "20-25"
    // gives six counts of one gear each.
    if (split != std::string_view::npos) {
        const auto second = WholeNumber(item.substr(split + separator));
        if (const auto* problem = std::get_if<Kind>(&second)) return *problem;
        if (split == times)
            each = std::get<std::int32_t>(second);
        else
            last = std::get<std::int32_t>(second);
    }
    if (teeth < 1) return Kind::BelowOne;
    if (each < 1) return Kind::NoGears;
    if (last < teeth) return Kind::ReversedRange;
    // The width is checked before the loop, so a huge range is refused without being walked.
    if (std::int64_t{last} - teeth >= GearInventory::kMaxDistinctTeeth) return Kind::TooMany;
    for (std::int64_t count = teeth; count <= last; ++count) {
        counts[static_cast<std::int32_t>(count)] += each;
        gears += each;
    }
    // The limits are checked after each item on the running totals, since repeated counts merge
    // and add up.
    if (static_cast<std::int64_t>(counts.size()) > GearInventory::kMaxDistinctTeeth ||
        gears > GearInventory::kMaxGears)
        return Kind::TooMany;
    return std::nullopt;
}

}  // namespace

std::variant<GearInventory, GearListProblem> ParseGearList(std::string_view text, ListLocale locale)
{
    using Kind = GearListProblem::Kind;
    const auto items = SplitListItems(text, locale);
    if (const auto* problem = std::get_if<ListSplitProblem>(&items))
        return GearListProblem{*problem == ListSplitProblem::Empty ? Kind::Empty : Kind::EmptyItem, std::string(text)};
    std::map<std::int32_t, std::int64_t> counts;
    std::int64_t gears = 0;
    for (const std::string_view item : std::get<std::vector<std::string_view>>(items))
        if (const auto problem = AddItem(item, counts, gears)) return GearListProblem{*problem, std::string(item)};
    std::vector<OwnedGears> owned;
    // The map iterates in ascending tooth order, so owned is sorted with one entry per tooth
    // count.
    for (const auto& [teeth, number] : counts) owned.push_back(OwnedGears{teeth, number});
    return GearInventory::Owned(owned);
}
