#include "ratio_index.h"

#include <algorithm>
#include <cmath>

#include "set_order.h"

namespace {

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
                                    Pair{static_cast<double>(teeth[low]), static_cast<double>(teeth[high])}});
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
    m_products.push_back(INFINITY);
}

RatioIndex::Window RatioIndex::WindowFor(double target, double tolerance) const
{
    const Window none{0.0, 0.0, 0, 0};
    const auto products = m_products.end() - 1;  // less the closing infinity
    if (!std::isfinite(target) || !(tolerance > 0.0) || products == m_products.begin()) return none;
    const double high = (target + tolerance * (1.0 + kMargin)) * (1.0 + kMargin);
    if (!(high > 0.0)) return none;
    const double lowEdge = target - tolerance * (1.0 + kMargin);
    const double low = lowEdge > 0.0 ? lowEdge * (1.0 - kMargin) : 0.0;
    // Q × high must reach the least product, and Q × low must not pass the greatest.
    const double least = m_products.front();
    const double greatest = *(products - 1);
    const auto begin = std::partition_point(m_products.begin(), products, [&](double q) { return q * high < least; });
    const auto end = std::partition_point(begin, products, [&](double q) { return q * low <= greatest; });
    return Window{low, high, static_cast<std::size_t>(begin - m_products.begin()),
                  static_cast<std::size_t>(end - m_products.begin())};
}

bool RatioIndex::FindCandidates(const Window& window, std::vector<CandidateBlock>& blocks,
                                const KeepGoing& keepGoing) const
{
    const std::size_t count = m_products.size() - 1;
    std::size_t first = 0;  // the window of P for the current Q: [first, end)
    std::size_t end = 0;
    for (std::size_t q = window.qBegin; q < window.qEnd; ++q) {
        if (q % kStepsPerPoll == 0 && keepGoing && !keepGoing()) return false;
        const double from = m_products[q] * window.low;
        const double to = m_products[q] * window.high;
        // The products end in +infinity, which stops this loop.
        while (m_products[first] < from) ++first;
        if (first == count) break;  // and so for every greater Q
        if (m_products[first] > to) continue;  // most windows hold no product
        if (end < first) end = first;
        while (end < count && m_products[end] <= to) ++end;
        // The pairs of every P in the window lie side by side.
        blocks.push_back(CandidateBlock{m_firstPairOf[first], m_firstPairOf[end], m_firstPairOf[q], m_firstPairOf[q + 1]});
    }
    return true;
}

std::optional<std::vector<GearSet>> FindSetsInSearchOrder(const RatioIndex& index, double target, double tolerance,
                                                          const KeepGoing& keepGoing)
{
    std::vector<GearSet> sets;
    if (!index.ForEachAcceptedSet(target, tolerance, [&](const GearSet& set, double) { sets.push_back(set); }, keepGoing))
        return std::nullopt;
    std::sort(sets.begin(), sets.end(), InSearchOrder);
    return sets;
}
