/*
 * Holds the gear counts a search may use: either a range, marked by an empty owned list, or an
 * ascending list of owned counts with their quantities. The defaults, lowest 1 and highest 0, make
 * an empty range. Owned merges repeated counts through a map, so the list comes out sorted and can
 * be binary-searched. Each query branches on IsRange.
 */
#include "gear_inventory.h"

#include <algorithm>
#include <map>


GearInventory GearInventory::Range(std::int32_t lowest, std::int32_t highest)
{
    GearInventory inventory;
    // A lowest count above the highest gives an empty range, for which DistinctTeethCount yields
    // 0.
    inventory.m_lowest = lowest;
    inventory.m_highest = highest;
    return inventory;
}

GearInventory GearInventory::Owned(const std::vector<OwnedGears>& counts)
{
    std::map<std::int32_t, std::int64_t> merged;
    // Repeated counts add up: {20, 1} and {20, 2} become 20 with 3 gears.
    for (const OwnedGears& owned : counts) merged[owned.teeth] += owned.gears;
    GearInventory inventory;
    for (const auto& [teeth, gears] : merged) inventory.m_owned.push_back(OwnedGears{teeth, gears});
    // With nothing owned, IsRange holds and the default ends make an empty range.
    if (inventory.m_owned.empty()) return inventory;  // no gears: an empty range
    inventory.m_lowest = inventory.m_owned.front().teeth;
    inventory.m_highest = inventory.m_owned.back().teeth;
    return inventory;
}

std::vector<std::int32_t> GearInventory::DistinctTeeth() const
{
    std::vector<std::int32_t> teeth;
    if (IsRange()) {
        // A 64-bit counter, so the step past a highest count of INT32_MAX cannot overflow.
        for (std::int64_t count = m_lowest; count <= m_highest; ++count) teeth.push_back(static_cast<std::int32_t>(count));
    } else {
        for (const OwnedGears& owned : m_owned) teeth.push_back(owned.teeth);
    }
    return teeth;
}

std::int64_t GearInventory::DistinctTeethCount() const
{
    if (!IsRange()) return static_cast<std::int64_t>(m_owned.size());
    // The difference is taken in 64 bits, so extreme ends cannot overflow; a reversed range gives
    // 0.
    return std::max<std::int64_t>(0, std::int64_t{m_highest} - m_lowest + 1);
}

bool GearInventory::Permits(const GearSet& set) const
{
    const double teeth[] = {set.a, set.b, set.c, set.d};
    for (const double count : teeth) {
        // The negated comparison also rejects NaN.
        if (!(count >= m_lowest && count <= m_highest)) return false;
        if (IsRange()) continue;
        const auto owned = std::lower_bound(m_owned.begin(), m_owned.end(), count,
                                            [](const OwnedGears& entry, double value) { return entry.teeth < value; });
        if (owned == m_owned.end() || owned->teeth != count) return false;
        // A count used several times needs that many gears: 30, 30, 40, 30 needs three of 30.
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
    // An empty range, or one with no positive count, has no multiple.
    if (m_lowest > m_highest || m_highest < 1) return false;
    // The greatest multiple of divisor up to the highest count, against the lowest.
    const auto highest = static_cast<std::uint64_t>(m_highest);
    // For 25..30 with divisor 12, 30/12*12 = 24 < 25 gives false; with 7, 28 ≥ 25 gives true. The
    // max with 1 keeps 0 from counting as a multiple.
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
            // A run of consecutive counts with one gear each collapses, as in "20-24"; a lone
            // count stays as it is.
            if (end - at > 1) text.append("-").append(std::to_string(m_owned[end - 1].teeth));
        } else {
            // A count with several gears never joins a run: "25x2".
            text.append("x").append(std::to_string(owned.gears));
        }
        at = end;
    }
    return text;
}
