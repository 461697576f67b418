#include "ratio_index.h"

#include <algorithm>
#include <cmath>

#include "set_order.h"

namespace {

// Between polls of keepGoing: products swept, or candidates confirmed.
constexpr std::uint32_t kStepsPerPoll = 4096;

// The relative width added on each side of the window: far more than the few
// units in the last place by which the computed ratio ((a / b) × c) / d, its
// difference from t and the window's own ends can stray from the exact values.
constexpr double kMargin = 0x1p-40;

}  // namespace

RatioIndex::RatioIndex(const GearInventory& inventory) : m_inventory(inventory)
{
    struct Entry {
        std::uint64_t product;
        Pair pair;
    };
    const std::vector<std::int32_t> teeth = inventory.DistinctTeeth();
    std::vector<Entry> entries;
    entries.reserve(teeth.size() * (teeth.size() + 1) / 2);
    for (std::size_t low = 0; low < teeth.size(); ++low)
        for (std::size_t high = low; high < teeth.size(); ++high)
            entries.push_back(Entry{static_cast<std::uint64_t>(teeth[low]) * static_cast<std::uint64_t>(teeth[high]),
                                    Pair{teeth[low], teeth[high]}});
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        return x.product != y.product ? x.product < y.product : x.pair.low < y.pair.low;
    });
    m_pairs.reserve(entries.size());
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (at == 0 || entries[at].product != entries[at - 1].product) {
            m_products.push_back(static_cast<double>(entries[at].product));
            m_firstPairOf.push_back(static_cast<std::uint32_t>(at));
        }
        m_pairs.push_back(entries[at].pair);
    }
    m_firstPairOf.push_back(static_cast<std::uint32_t>(m_pairs.size()));
}

bool RatioIndex::ForEachAcceptedSet(double target, double tolerance, const std::function<void(const GearSet&)>& found,
                                    const KeepGoing& keepGoing) const
{
    // Every product ratio P / Q of an accepted set lies within [low, high].
    if (!std::isfinite(target) || !(tolerance > 0.0)) return true;
    const double high = (target + tolerance * (1.0 + kMargin)) * (1.0 + kMargin);
    if (!(high > 0.0)) return true;
    const double lowEdge = target - tolerance * (1.0 + kMargin);
    const double low = lowEdge > 0.0 ? lowEdge * (1.0 - kMargin) : 0.0;

    const std::size_t count = m_products.size();
    std::uint32_t steps = 0;
    auto poll = [&] { return ++steps % kStepsPerPoll != 0 || !keepGoing || keepGoing(); };
    std::size_t first = 0;  // the window of P for the current Q: [first, end)
    std::size_t end = 0;
    for (std::size_t q = 0; q < count; ++q) {
        if (!poll()) return false;
        const double from = m_products[q] * low;
        const double to = m_products[q] * high;
        while (first < count && m_products[first] < from) ++first;
        end = std::max(end, first);
        while (end < count && m_products[end] <= to) ++end;
        for (std::size_t p = first; p < end; ++p) {
            for (std::uint32_t ac = m_firstPairOf[p]; ac < m_firstPairOf[p + 1]; ++ac) {
                for (std::uint32_t bd = m_firstPairOf[q]; bd < m_firstPairOf[q + 1]; ++bd) {
                    if (!poll()) return false;
                    const GearSet set{static_cast<double>(m_pairs[ac].low), static_cast<double>(m_pairs[bd].low),
                                      static_cast<double>(m_pairs[ac].high), static_cast<double>(m_pairs[bd].high),
                                      target};
                    if (IsAcceptableSet(set.a, set.b, set.c, set.d, target, tolerance) && m_inventory.Permits(set))
                        found(set);
                }
            }
        }
    }
    return true;
}

std::optional<std::vector<GearSet>> FindSetsInSearchOrder(const RatioIndex& index, double target, double tolerance,
                                                          const KeepGoing& keepGoing)
{
    std::vector<GearSet> sets;
    if (!index.ForEachAcceptedSet(target, tolerance, [&](const GearSet& set) { sets.push_back(set); }, keepGoing))
        return std::nullopt;
    std::sort(sets.begin(), sets.end(), InSearchOrder);
    return sets;
}
