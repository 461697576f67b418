#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "found_set.h"
#include "set_order.h"

// Keeps the first `count` sets in deviation order (equal deviations in the
// search's order) among those offered in any order: a chart row's best sets, or
// a search's --best K, without holding the others.
class BestSets {
public:
    explicit BestSets(std::int32_t count) : m_count(static_cast<std::size_t>(std::max(count, 1))) {}

    // deviation: the set's r, |i - t|. The set is copied only when it is kept.
    void Offer(const GearSet& set, double deviation, bool exact, const std::optional<Mounting>& mount)
    {
        // Whether it comes before the last kept, worked out without branches (in
        // rows of exact sets most deviations tie, at random), so that the one
        // branch is nearly always not taken.
        const bool earlier = (deviation < m_lastDeviation) |
                             ((deviation == m_lastDeviation) & InSearchOrder(set, m_lastSet));
        if (!earlier) return;
        if (m_heap.size() == m_count) {
            std::pop_heap(m_heap.begin(), m_heap.end(), Earlier);
            m_heap.back() = Ranked{FoundSet{set, exact, mount}, deviation};
        } else {
            m_heap.push_back(Ranked{FoundSet{set, exact, mount}, deviation});
        }
        std::push_heap(m_heap.begin(), m_heap.end(), Earlier);
        if (m_heap.size() == m_count) {
            // The heap's front is the last of those kept.
            m_lastDeviation = m_heap.front().deviation;
            m_lastSet = m_heap.front().found.set;
        }
    }

    std::vector<FoundSet> InOrder()
    {
        std::sort_heap(m_heap.begin(), m_heap.end(), Earlier);
        std::vector<FoundSet> sets;
        for (const Ranked& ranked : m_heap) sets.push_back(ranked.found);
        return sets;
    }

private:
    struct Ranked {
        FoundSet found;
        double deviation;
    };

    // InDeviationOrder, with each deviation worked out once.
    static bool Earlier(const Ranked& x, const Ranked& y)
    {
        if (x.deviation != y.deviation) return x.deviation < y.deviation;
        return InSearchOrder(x.found.set, y.found.set);
    }

    std::size_t m_count;
    std::vector<Ranked> m_heap;
    // The last kept, once count are; until then nothing is after it.
    double m_lastDeviation = INFINITY;
    GearSet m_lastSet;
};
