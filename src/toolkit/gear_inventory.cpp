#include "gear_inventory.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "list_items.h"

namespace {

// A whole number of plain digits; a problem when it is not one or does not fit.
std::variant<std::int32_t, GearListProblem::Kind> WholeNumber(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return GearListProblem::Kind::Malformed;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return GearListProblem::Kind::TooLarge;
    return value;
}

// Adds one item's gears to counts; the problem with the item if any.
std::optional<GearListProblem::Kind> AddItem(std::string_view item, std::map<std::int32_t, std::int64_t>& counts,
                                             std::int64_t& gears)
{
    using Kind = GearListProblem::Kind;
    // NxK, or a range written A-B or, as the list of M writes ranges, A..B.
    const std::size_t times = item.find('x');
    const std::size_t dots = item.find("..");
    const std::size_t split = times != std::string_view::npos ? times
                              : dots != std::string_view::npos ? dots
                                                               : item.find('-');
    const std::size_t separator = split == dots ? 2 : 1;
    const auto first = WholeNumber(item.substr(0, split));
    if (const auto* problem = std::get_if<Kind>(&first)) return *problem;
    const std::int32_t teeth = std::get<std::int32_t>(first);
    std::int32_t last = teeth;
    std::int64_t each = 1;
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
    if (std::int64_t{last} - teeth >= GearInventory::kMaxDistinctTeeth) return Kind::TooMany;
    for (std::int64_t count = teeth; count <= last; ++count) {
        counts[static_cast<std::int32_t>(count)] += each;
        gears += each;
    }
    if (static_cast<std::int64_t>(counts.size()) > GearInventory::kMaxDistinctTeeth ||
        gears > GearInventory::kMaxGears)
        return Kind::TooMany;
    return std::nullopt;
}

}  // namespace

GearInventory GearInventory::Range(std::int32_t lowest, std::int32_t highest)
{
    GearInventory inventory;
    inventory.m_lowest = lowest;
    inventory.m_highest = highest;
    return inventory;
}

GearInventory GearInventory::Owned(const std::vector<OwnedGears>& counts)
{
    std::map<std::int32_t, std::int64_t> merged;
    for (const OwnedGears& owned : counts) merged[owned.teeth] += owned.gears;
    GearInventory inventory;
    for (const auto& [teeth, gears] : merged) inventory.m_owned.push_back(OwnedGears{teeth, gears});
    if (inventory.m_owned.empty()) return inventory;  // no gears: an empty range
    inventory.m_lowest = inventory.m_owned.front().teeth;
    inventory.m_highest = inventory.m_owned.back().teeth;
    return inventory;
}

std::vector<std::int32_t> GearInventory::DistinctTeeth() const
{
    std::vector<std::int32_t> teeth;
    if (IsRange()) {
        for (std::int64_t count = m_lowest; count <= m_highest; ++count) teeth.push_back(static_cast<std::int32_t>(count));
    } else {
        for (const OwnedGears& owned : m_owned) teeth.push_back(owned.teeth);
    }
    return teeth;
}

std::int64_t GearInventory::DistinctTeethCount() const
{
    if (!IsRange()) return static_cast<std::int64_t>(m_owned.size());
    return std::max<std::int64_t>(0, std::int64_t{m_highest} - m_lowest + 1);
}

bool GearInventory::Permits(const GearSet& set) const
{
    const double teeth[] = {set.a, set.b, set.c, set.d};
    for (const double count : teeth) {
        if (!(count >= m_lowest && count <= m_highest)) return false;
        if (IsRange()) continue;
        const auto owned = std::lower_bound(m_owned.begin(), m_owned.end(), count,
                                            [](const OwnedGears& entry, double value) { return entry.teeth < value; });
        if (owned == m_owned.end() || owned->teeth != count) return false;
        if (std::count(std::begin(teeth), std::end(teeth), count) > owned->gears) return false;
    }
    return true;
}

bool GearInventory::AnyTeethDivisibleBy(std::uint64_t divisor) const
{
    if (!IsRange())
        return std::any_of(m_owned.begin(), m_owned.end(), [&](const OwnedGears& owned) {
            return static_cast<std::uint64_t>(owned.teeth) % divisor == 0;
        });
    if (m_lowest > m_highest || m_highest < 1) return false;
    // The greatest multiple of divisor up to the highest count, against the lowest.
    const auto highest = static_cast<std::uint64_t>(m_highest);
    return static_cast<std::int64_t>(highest / divisor * divisor) >= std::max<std::int64_t>(m_lowest, 1);
}

std::string GearInventory::Describe() const
{
    if (IsRange()) return std::to_string(m_lowest) + ".." + std::to_string(m_highest);
    std::string text;
    for (std::size_t at = 0; at < m_owned.size();) {
        if (!text.empty()) text += ", ";
        const OwnedGears& owned = m_owned[at];
        text += std::to_string(owned.teeth);
        std::size_t end = at + 1;
        if (owned.gears == 1) {
            while (end < m_owned.size() && m_owned[end].gears == 1 && m_owned[end].teeth == m_owned[end - 1].teeth + 1) ++end;
            if (end - at > 1) text.append("-").append(std::to_string(m_owned[end - 1].teeth));
        } else {
            text.append("x").append(std::to_string(owned.gears));
        }
        at = end;
    }
    return text;
}

std::variant<GearInventory, GearListProblem> ParseGearList(std::string_view text)
{
    using Kind = GearListProblem::Kind;
    const auto items = SplitListItems(text);
    if (const auto* problem = std::get_if<ListSplitProblem>(&items))
        return GearListProblem{*problem == ListSplitProblem::Empty ? Kind::Empty : Kind::EmptyItem, std::string(text)};
    std::map<std::int32_t, std::int64_t> counts;
    std::int64_t gears = 0;
    for (const std::string_view item : std::get<std::vector<std::string_view>>(items))
        if (const auto problem = AddItem(item, counts, gears)) return GearListProblem{*problem, std::string(item)};
    std::vector<OwnedGears> owned;
    for (const auto& [teeth, number] : counts) owned.push_back(OwnedGears{teeth, number});
    return GearInventory::Owned(owned);
}
