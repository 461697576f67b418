#include "ratio_index.h"

#include <algorithm>
#include <cmath>

namespace {

// Products up to this have their rank looked up, in a table of this many entries.
constexpr std::uint64_t kMaxRankedProduct = std::uint64_t{1} << 22;

}  // namespace

RatioIndex::RatioIndex(const GearInventory& inventory) : m_inventory(inventory)
{
    const std::vector<std::int32_t> teeth = inventory.DistinctTeeth();
    m_distinctTeeth = teeth.size();
    auto forEachPair = [&](auto visit) {
        for (std::size_t low = 0; low < teeth.size(); ++low)
            for (std::size_t high = low; high < teeth.size(); ++high)
                visit(static_cast<std::uint64_t>(teeth[low]) * static_cast<std::uint64_t>(teeth[high]),
                      Pair{static_cast<double>(teeth[low]), static_cast<double>(teeth[high]), static_cast<std::uint32_t>(low)});
    };
    m_pairs.resize(teeth.size() * (teeth.size() + 1) / 2);
    const std::uint64_t greatest = teeth.empty() ? 0 : static_cast<std::uint64_t>(teeth.back()) * static_cast<std::uint64_t>(teeth.back());
    if (!teeth.empty() && greatest < kMaxRankedProduct) {
        // Small whole products: the pairs are placed by counting, and each whole
        // number's rank among the products is kept for the walks.
        std::vector<std::uint32_t> pairsAt(static_cast<std::size_t>(greatest) + 2, 0);
        forEachPair([&](std::uint64_t product, const Pair&) { ++pairsAt[static_cast<std::size_t>(product)]; });
        m_productsBelow.resize(pairsAt.size());
        std::uint32_t placed = 0;
        for (std::size_t value = 0; value < pairsAt.size(); ++value) {
            m_productsBelow[value] = static_cast<std::uint32_t>(m_products.size());
            const std::uint32_t pairs = pairsAt[value];
            pairsAt[value] = placed;
            if (pairs == 0) continue;
            m_products.push_back(static_cast<double>(value));
            m_firstPairOf.push_back(placed);
            placed += pairs;
        }
        // In the order visited, so ascending by the lower count within a product.
        forEachPair([&](std::uint64_t product, const Pair& pair) { m_pairs[pairsAt[static_cast<std::size_t>(product)]++] = pair; });
    } else {
        std::vector<std::pair<std::uint64_t, Pair>> entries;
        entries.reserve(m_pairs.size());
        forEachPair([&](std::uint64_t product, const Pair& pair) { entries.emplace_back(product, pair); });
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (std::size_t at = 0; at < entries.size(); ++at) {
            if (at == 0 || entries[at].first != entries[at - 1].first) {
                m_products.push_back(static_cast<double>(entries[at].first));
                m_firstPairOf.push_back(static_cast<std::uint32_t>(at));
            }
            m_pairs[at] = entries[at].second;
        }
    }
    m_firstPairOf.push_back(static_cast<std::uint32_t>(m_pairs.size()));
    m_products.push_back(INFINITY);
    m_quotients.resize(m_distinctTeeth * m_distinctTeeth);
    for (std::size_t a = 0; a < m_distinctTeeth; ++a)
        for (std::size_t b = 0; b < m_distinctTeeth; ++b)
            m_quotients[a * m_distinctTeeth + b] = static_cast<double>(teeth[a]) / static_cast<double>(teeth[b]);
}

RatioIndex::Window RatioIndex::WindowFor(double target, double tolerance) const
{
    const Window none{0.0, 0.0, 0, 0, 0, 0};
    const auto products = m_products.end() - 1;  // less the closing infinity
    const std::optional<RatioBounds> bounds = AcceptedRatioBounds(target, tolerance);
    if (!bounds || products == m_products.begin()) return none;
    const double low = bounds->low;
    const double high = bounds->high;
    // A Q can meet a P only if Q × high reaches the least product and Q × low
    // does not pass the greatest; a P only if it lies between least × low and
    // greatest × high.
    const double least = m_products.front();
    const double greatest = *(products - 1);
    auto index = [&](std::vector<double>::const_iterator at) { return static_cast<std::size_t>(at - m_products.begin()); };
    const auto qBegin = std::partition_point(m_products.begin(), products, [&](double q) { return q * high < least; });
    const auto qEnd = std::partition_point(qBegin, products, [&](double q) { return q * low <= greatest; });
    const auto pBegin = std::partition_point(m_products.begin(), products, [&](double p) { return p < least * low; });
    const auto pEnd = std::partition_point(pBegin, products, [&](double p) { return p <= greatest * high; });
    return Window{low, high, index(qBegin), index(qEnd), index(pBegin), index(pEnd)};
}

namespace {

// Sweeps the outer products from begin to end; for each, the inner products
// past which below no longer holds and within still does, [first, last), follow
// it up (both predicates hold for a prefix of the inner products, and the
// prefixes grow with the outer product). emit gets each non-empty window.
template <class Below, class Within, class Emit>
bool Sweep(const std::vector<double>& products, std::size_t begin, std::size_t end, Below below, Within within,
           Emit emit, const KeepGoing& keepGoing, std::uint32_t stepsPerPoll)
{
    const std::size_t count = products.size() - 1;  // less the closing infinity
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t outer = begin; outer < end; ++outer) {
        if (outer % stepsPerPoll == 0 && keepGoing && !keepGoing()) return false;
        const double value = products[outer];
        while (first < count && below(products[first], value)) ++first;
        if (first == count) break;  // and so for every greater outer product
        if (!within(products[first], value)) continue;  // most windows are empty
        if (last < first) last = first;
        while (last < count && within(products[last], value)) ++last;
        emit(outer, first, last);
    }
    return true;
}

}  // namespace

bool RatioIndex::FindCandidates(const Window& window, std::vector<CandidateBlock>& blocks,
                                const KeepGoing& keepGoing) const
{
    // P × Q lies in the window when Q × low <= P <= Q × high.
    const double low = window.low;
    const double high = window.high;
    blocks.reserve(std::min(window.qEnd - window.qBegin, window.pEnd - window.pBegin));
    auto emit = [&](std::size_t p, std::size_t pEnd, std::size_t q, std::size_t qEnd) {
        blocks.push_back(CandidateBlock{m_firstPairOf[p], m_firstPairOf[pEnd], m_firstPairOf[q], m_firstPairOf[qEnd]});
    };
    if (!m_productsBelow.empty()) {
        // Every product a small whole number: the ends of each window are counts
        // of the products below a whole number, looked up in m_productsBelow, and
        // no window waits for the one before. The shorter list is swept.
        const std::size_t count = m_products.size() - 1;
        const double lastRanked = static_cast<double>(m_productsBelow.size() - 1);
        // The products up to the whole part of x (x >= 0), and those below x's
        // ceiling: for whole products, those at most x and those below x.
        auto atMost = [&](double x) -> std::size_t {
            return x < lastRanked ? m_productsBelow[static_cast<std::size_t>(x) + 1] : count;
        };
        auto below = [&](double x) -> std::size_t {
            if (!(x < lastRanked)) return count;
            const auto whole = static_cast<std::size_t>(x);
            return m_productsBelow[whole + (static_cast<double>(whole) < x ? 1 : 0)];
        };
        if (window.qEnd - window.qBegin <= window.pEnd - window.pBegin) {
            for (std::size_t q = window.qBegin; q < window.qEnd; ++q) {
                if (q % kStepsPerPoll == 0 && keepGoing && !keepGoing()) return false;
                const std::size_t first = below(m_products[q] * low);  // P < Q × low
                const std::size_t last = atMost(m_products[q] * high);  // P <= Q × high
                if (first < last) emit(first, last, q, q + 1);
            }
            return true;
        }
        // From the P side the ends are where Q × high reaches P and where Q × low
        // passes it, about P / high and P / low. Taken by reciprocals, these may
        // put a Q on the wrong side only when Q × high (or Q × low) is within a
        // few units in the last place of P, so far outside the accepted band
        // (see BoundsFor's margin) that no set of that Q is accepted either way.
        const double perHigh = 1.0 / high;
        const double perLow = low > 0.0 ? 1.0 / low : INFINITY;
        for (std::size_t p = window.pBegin; p < window.pEnd; ++p) {
            if (p % kStepsPerPoll == 0 && keepGoing && !keepGoing()) return false;
            const double product = m_products[p];
            const std::size_t first = atMost(product * perHigh);  // Q × high < P
            const std::size_t last = atMost(product * perLow);    // Q × low <= P
            if (first < last) emit(p, p + 1, first, last);
        }
        return true;
    }
    // Otherwise a sweep, each window following the last. The same pairs are found
    // whether the Q are swept with their windows of P or the other way round, so
    // the shorter list is swept.
    if (window.qEnd - window.qBegin <= window.pEnd - window.pBegin) {
        return Sweep(
            m_products, window.qBegin, window.qEnd, [&](double p, double q) { return p < q * low; },
            [&](double p, double q) { return p <= q * high; },
            [&](std::size_t q, std::size_t pFirst, std::size_t pLast) { emit(pFirst, pLast, q, q + 1); }, keepGoing,
            kStepsPerPoll);
    }
    return Sweep(
        m_products, window.pBegin, window.pEnd, [&](double q, double p) { return q * high < p; },
        [&](double q, double p) { return q * low <= p; },
        [&](std::size_t p, std::size_t qFirst, std::size_t qLast) { emit(p, p + 1, qFirst, qLast); }, keepGoing,
        kStepsPerPoll);
}
