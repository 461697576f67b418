#include "train_index.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

std::uint64_t TrainIndex::TableBytes(std::int64_t distinctCounts)
{
    if (distinctCounts <= 0) return 0;
    // Past a million counts the tables are far beyond any limit (and the count of
    // triples would soon overflow).
    if (distinctCounts > 1000000) return UINT64_MAX;
    const auto n = static_cast<std::uint64_t>(distinctCounts);
    return n * (n + 1) * (n + 2) / 6 * kBytesPerTriple;
}

TrainIndex::TrainIndex(const GearInventory& inventory, const KeepGoing& keepGoing)
{
    for (const std::int32_t teeth : inventory.DistinctTeeth()) m_teeth.push_back(static_cast<double>(teeth));
    if (!inventory.IsRange())
        for (const OwnedGears& owned : inventory.Owned()) m_owned.push_back(owned.gears);
    m_complete = Build(keepGoing);
    if (!m_complete) {
        // Nothing half built stays behind, and its memory goes back at once.
        m_triples = {};
        m_byProduct = {};
        m_groupsByProduct = {};
        m_groupStart = {};
    }
}

bool TrainIndex::Build(const KeepGoing& keepGoing)
{
    const auto stopped = [&keepGoing] { return keepGoing && !keepGoing(); };
    const auto n = static_cast<std::uint32_t>(m_teeth.size());
    // A triple that alone needs more gears of a count than are owned is left out.
    auto owned = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) {
        if (m_owned.empty()) return true;
        const std::int64_t xs = 1 + (y == x) + (z == x);
        const std::int64_t zs = 1 + (y == z) + (x == z);
        return xs <= m_owned[x] && zs <= m_owned[z] && (y == x || y == z || m_owned[y] >= 1);
    };
    // One group per least count x: at most n² / 2 triples, made and sorted well
    // within the milliseconds between two questions to keepGoing.
    m_groupStart.push_back(0);
    for (std::uint32_t x = 0; x < n; ++x) {
        if (stopped()) return false;
        for (std::uint32_t y = x; y < n; ++y)
            for (std::uint32_t z = y; z < n; ++z)
                if (owned(x, y, z)) m_triples.push_back(Triple{x, y, z, m_teeth[x] * m_teeth[y] * m_teeth[z]});
        m_groupStart.push_back(static_cast<std::uint32_t>(m_triples.size()));
    }
    // Each group sorted as (product, place) pairs, which compare without a look
    // into the triples (ties in the order of the triples).
    const auto count = static_cast<std::uint32_t>(m_triples.size());
    m_groupsByProduct.resize(count);
    std::vector<std::pair<double, std::uint32_t>> keyed;
    for (std::uint32_t x = 0; x < n; ++x) {
        if (stopped()) return false;
        keyed.clear();
        for (std::uint32_t at = m_groupStart[x]; at < m_groupStart[x + 1]; ++at) keyed.emplace_back(m_triples[at].product, at);
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t at = 0; at < keyed.size(); ++at) m_groupsByProduct[m_groupStart[x] + at] = keyed[at].second;
    }
    // Every triple by product: the groups merged. A group's positions follow its
    // places, so ties come out in the order of the triples, as from one sort.
    struct Head {
        double product;
        std::uint32_t at;   // in m_groupsByProduct
        std::uint32_t end;  // of its group
        bool operator>(const Head& other) const
        {
            return product != other.product ? product > other.product : at > other.at;
        }
    };
    std::vector<Head> heads;
    auto headAt = [&](std::uint32_t at, std::uint32_t end) { return Head{m_triples[m_groupsByProduct[at]].product, at, end}; };
    for (std::uint32_t x = 0; x < n; ++x)
        if (m_groupStart[x] < m_groupStart[x + 1]) heads.push_back(headAt(m_groupStart[x], m_groupStart[x + 1]));
    const std::greater<Head> later;
    std::make_heap(heads.begin(), heads.end(), later);
    m_byProduct.resize(count);
    for (std::uint32_t out = 0; out < count; ++out) {
        if (out % kStepsPerPoll == 0 && stopped()) return false;
        std::pop_heap(heads.begin(), heads.end(), later);
        const Head least = heads.back();
        m_byProduct[out] = m_groupsByProduct[least.at];
        if (least.at + 1 < least.end) {
            heads.back() = headAt(least.at + 1, least.end);
            std::push_heap(heads.begin(), heads.end(), later);
        } else {
            heads.pop_back();
        }
    }
    return true;
}

TrainIndex::View TrainIndex::Everything() const
{
    return View{m_byProduct.data(), 0, m_byProduct.size()};
}

TrainIndex::View TrainIndex::Group(std::uint32_t x) const
{
    return View{m_groupsByProduct.data() + m_groupStart[x], 0, std::size_t{m_groupStart[x + 1]} - m_groupStart[x]};
}

TrainIndex::View TrainIndex::Subgroup(std::uint32_t x, std::uint32_t y) const
{
    const auto begin = m_triples.begin() + m_groupStart[x];
    const auto end = m_triples.begin() + m_groupStart[x + 1];
    const auto first = std::partition_point(begin, end, [&](const Triple& triple) { return triple.y < y; });
    const auto last = std::partition_point(first, end, [&](const Triple& triple) { return triple.y <= y; });
    return View{nullptr, static_cast<std::uint32_t>(first - m_triples.begin()), static_cast<std::size_t>(last - first)};
}

// One walk for one target and tolerance. The drivers' triples with the least
// count a meet every driven triple; when that gives too many candidates to sort
// in bounded memory, the driven triples are narrowed to those with the least
// count b, then the drivers' to a and c, then the driven to b and d, where the
// candidates come in the search's order by themselves.
class TrainWalk {
public:
    TrainWalk(const TrainIndex& index, double target, double tolerance, const TrainIndex::Found& found,
              const KeepGoing& keepGoing, RatioBounds bounds, std::uint64_t mostCandidates)
        : m_index(index), m_target(target), m_tolerance(tolerance), m_found(found), m_keepGoing(keepGoing),
          m_low(bounds.low), m_high(bounds.high), m_mostCandidates(mostCandidates)
    {
    }

    bool Run()
    {
        const auto n = static_cast<std::uint32_t>(m_index.m_teeth.size());
        for (std::uint32_t a = 0; a < n; ++a)
            if (!Meet(Level::A, m_index.Group(a), m_index.Everything(), a, 0)) return false;
        return true;
    }

private:
    using Triple = TrainIndex::Triple;
    using View = TrainIndex::View;

    // What is fixed of the train: a; a and b; a, b and c; a, b, c and d.
    enum class Level { A, AB, ABC, ABCD };

    static constexpr std::uint32_t kStepsPerPoll = TrainIndex::kStepsPerPoll;

    struct Block {
        std::uint32_t p;       // a position in the drivers' view
        std::uint32_t qBegin;  // and the driven positions of its window
        std::uint32_t qEnd;
    };
    struct Accepted {
        std::uint32_t p, q;  // triples
        double ratio;
    };

    bool Poll() { return ++m_steps % kStepsPerPoll != 0 || !m_keepGoing || m_keepGoing(); }

    double ProductAt(const View& view, std::size_t at) const { return m_index.m_triples[view.At(at)].product; }

    // The drivers of p and the driven gears of q: (a, c, e) and (b, d, f).
    bool Meet(Level level, const View& p, const View& q, std::uint32_t a, std::uint32_t b)
    {
        // Q can go with P when Q × low <= P <= Q × high.
        std::vector<Block>& blocks = m_blocks;
        blocks.clear();
        std::uint64_t candidates = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        for (std::size_t at = 0; at < p.size; ++at) {
            if (!Poll()) return false;
            const double product = ProductAt(p, at);
            // The drivers come by ascending product, so the window only moves up.
            begin = First(q, begin, [&](double qProduct) { return qProduct * m_high < product; });
            end = First(q, std::max(begin, end), [&](double qProduct) { return qProduct * m_low <= product; });
            if (begin == end) continue;
            blocks.push_back(Block{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(begin),
                                   static_cast<std::uint32_t>(end)});
            candidates += end - begin;
        }
        if (candidates == 0) return true;
        if (level == Level::ABCD) return ConfirmInOrder(p, q);
        if (candidates <= m_mostCandidates) return ConfirmAndSort(p, q);
        const auto n = static_cast<std::uint32_t>(m_index.m_teeth.size());
        switch (level) {
        case Level::A:
            for (std::uint32_t nextB = 0; nextB < n; ++nextB)
                if (!Meet(Level::AB, p, m_index.Group(nextB), a, nextB)) return false;
            break;
        case Level::AB:
            for (std::uint32_t c = a; c < n; ++c)
                if (!Meet(Level::ABC, m_index.Subgroup(a, c), q, a, b)) return false;
            break;
        case Level::ABC:
            for (std::uint32_t d = b; d < n; ++d)
                if (!Meet(Level::ABCD, p, m_index.Subgroup(b, d), a, b)) return false;
            break;
        case Level::ABCD:
            break;
        }
        return true;
    }

    // The first position from `from` on at which below no longer holds (below
    // holds for a prefix). The answer is most often near from: it is looked for
    // in steps that double, then halved down.
    template <class Below>
    std::size_t First(const View& view, std::size_t from, Below below) const
    {
        std::size_t low = from;  // below holds before low
        std::size_t step = 1;
        while (low < view.size && below(ProductAt(view, low))) {
            const std::size_t next = low + step;
            if (next >= view.size || !below(ProductAt(view, next))) {
                // below holds at low, not at next (or the end): the answer lies between.
                std::size_t high = std::min(next, view.size);
                ++low;
                while (low < high) {
                    const std::size_t middle = low + (high - low) / 2;
                    if (below(ProductAt(view, middle)))
                        low = middle + 1;
                    else
                        high = middle;
                }
                return low;
            }
            low = next + 1;
            step *= 2;
        }
        return low;
    }

    // a, b, c and d fixed: the drivers come by ascending e, the window of each by
    // ascending f, which is the search's order.
    bool ConfirmInOrder(const View& p, const View& q)
    {
        for (const Block& block : m_blocks) {
            const std::uint32_t drivers = p.At(block.p);
            for (std::uint32_t at = block.qBegin; at < block.qEnd; ++at) {
                if (!Poll()) return false;
                double ratio = 0.0;
                if (Confirm(drivers, q.At(at), ratio)) Report(drivers, q.At(at), ratio);
            }
        }
        return true;
    }

    bool ConfirmAndSort(const View& p, const View& q)
    {
        m_accepted.clear();
        for (const Block& block : m_blocks) {
            const std::uint32_t drivers = p.At(block.p);
            for (std::uint32_t at = block.qBegin; at < block.qEnd; ++at) {
                if (!Poll()) return false;
                double ratio = 0.0;
                if (Confirm(drivers, q.At(at), ratio)) m_accepted.push_back(Accepted{drivers, q.At(at), ratio});
            }
        }
        const std::vector<Triple>& triples = m_index.m_triples;
        auto key = [&](const Accepted& train) {
            const Triple& drivers = triples[train.p];
            const Triple& driven = triples[train.q];
            return std::array<std::uint32_t, 6>{drivers.x, driven.x, drivers.y, driven.y, drivers.z, driven.z};
        };
        std::sort(m_accepted.begin(), m_accepted.end(), [&](const Accepted& x, const Accepted& y) { return key(x) < key(y); });
        for (const Accepted& train : m_accepted) Report(train.p, train.q, train.ratio);
        return true;
    }

    ThreePairTrain TrainOf(std::uint32_t drivers, std::uint32_t driven) const
    {
        const Triple& p = m_index.m_triples[drivers];
        const Triple& q = m_index.m_triples[driven];
        const std::vector<double>& teeth = m_index.m_teeth;
        return ThreePairTrain{teeth[p.x], teeth[q.x], teeth[p.y], teeth[q.y], teeth[p.z], teeth[q.z], m_target};
    }

    bool Confirm(std::uint32_t drivers, std::uint32_t driven, double& ratio) const
    {
        ratio = TrainRatio(TrainOf(drivers, driven));
        return DeviationAccepted(ratio, m_target, m_tolerance) && Owned(m_index.m_triples[drivers], m_index.m_triples[driven]);
    }

    // Each triple alone is owned; a count both use must be owned often enough.
    bool Owned(const Triple& p, const Triple& q) const
    {
        const std::vector<std::int64_t>& owned = m_index.m_owned;
        if (owned.empty()) return true;
        const std::array<std::uint32_t, 6> all{p.x, p.y, p.z, q.x, q.y, q.z};
        for (const std::uint32_t count : {q.x, q.y, q.z})
            if (std::count(all.begin(), all.end(), count) > owned[count]) return false;
        return true;
    }

    void Report(std::uint32_t drivers, std::uint32_t driven, double ratio) const
    {
        m_found(TrainOf(drivers, driven), ratio);
    }

    const TrainIndex& m_index;
    const double m_target;
    const double m_tolerance;
    const TrainIndex::Found& m_found;
    const KeepGoing& m_keepGoing;
    const double m_low;
    const double m_high;
    const std::uint64_t m_mostCandidates;
    std::vector<Block> m_blocks;
    std::vector<Accepted> m_accepted;
    std::uint32_t m_steps = 0;
};

bool TrainIndex::ForEachAcceptedTrain(double target, double tolerance, const Found& found, const KeepGoing& keepGoing,
                                      std::uint64_t mostCandidates) const
{
    if (!m_complete) return false;
    const std::optional<RatioBounds> bounds = AcceptedRatioBounds(target, tolerance);
    if (!bounds || m_triples.empty()) return true;
    return TrainWalk(*this, target, tolerance, found, keepGoing, *bounds, mostCandidates).Run();
}
