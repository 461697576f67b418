#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "found_set.h"
#include "set_order.h"

// Keeps the first `count` sets (or trains) in deviation order (equal deviations
// in the search's order) among those offered in any order: a chart row's best
// sets, a search's --best K or its closest sets, without holding the others.
// Found is FoundSet or FoundTrain.
template <class Found>
class BestOf {
public:
    using Set = decltype(Found::set);

    explicit BestOf(std::int32_t count) : m_count(static_cast<std::size_t>(std::max(count, 1))) {}

    // deviation: the set's r, |i - t|; details: what Found holds beside the set.
    // The set is copied only when it is kept.
    template <class... Details>
    void Offer(const Set& set, double deviation, const Details&... details)
    {
        // Whether it comes before the last kept, worked out without branches (in
        // rows of exact sets most deviations tie, at random), so that the one
        // branch is nearly always not taken.
        const bool earlier = (deviation < m_lastDeviation) |
                             ((deviation == m_lastDeviation) & InOrderOfSearch(set, m_lastSet));
        if (!earlier) return;
        if (m_heap.size() == m_count) {
            std::pop_heap(m_heap.begin(), m_heap.end(), Earlier);
            m_heap.back() = Ranked{Found{set, details...}, deviation};
        } else {
            m_heap.push_back(Ranked{Found{set, details...}, deviation});
        }
        std::push_heap(m_heap.begin(), m_heap.end(), Earlier);
        if (m_heap.size() == m_count) {
            // The heap's front is the last of those kept.
            m_lastDeviation = m_heap.front().deviation;
            m_lastSet = m_heap.front().found.set;
        }
    }

    std::vector<Found> InOrder()
    {
        std::sort_heap(m_heap.begin(), m_heap.end(), Earlier);
        std::vector<Found> sets;
        for (const Ranked& ranked : m_heap) sets.push_back(ranked.found);
        return sets;
    }

private:
    struct Ranked {
        Found found;
        double deviation;
    };

    // InDeviationOrder, with each deviation worked out once.
    static bool Earlier(const Ranked& x, const Ranked& y)
    {
        if (x.deviation != y.deviation) return x.deviation < y.deviation;
        return InOrderOfSearch(x.found.set, y.found.set);
    }

    static bool InOrderOfSearch(const GearSet& x, const GearSet& y) { return InSearchOrder(x, y); }
    static bool InOrderOfSearch(const ThreePairTrain& x, const ThreePairTrain& y) { return InTrainSearchOrder(x, y); }

    std::size_t m_count;
    std::vector<Ranked> m_heap;
    // The last kept, once count are; until then nothing is after it.
    double m_lastDeviation = INFINITY;
    Set m_lastSet;
};

using BestSets = BestOf<FoundSet>;
using BestTrains = BestOf<FoundTrain>;
