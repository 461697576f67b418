#include "search_run.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "ratio_bounds.h"

namespace {

// The quotient c / d of every two counts, by the places of c and d among the
// counts, grouped in buckets by a key that never falls as the quotient grows
// (the quotient rounded to float, as the bits of that float). A look-up gives
// every entry whose key lies in a range, and each is then tested.
class QuotientTable {
public:
    // counts: ascending, at least one.
    explicit QuotientTable(const std::vector<double>& counts)
    {
        const std::size_t n = counts.size();
        const std::size_t entries = n * n;
        // The least and the greatest quotient are known: first / last and last / first.
        m_firstKey = KeyOf(counts.front() / counts.back());
        const std::uint32_t span = KeyOf(counts.back() / counts.front()) - m_firstKey;
        while ((span >> m_shift) >= entries) ++m_shift;
        // A counting sort by bucket: the table is built for every run, and a
        // comparison sort of it would cost more than the search itself.
        m_bucketStart.assign((span >> m_shift) + 2, 0);
        for (std::size_t c = 0; c < n; ++c)
            for (std::size_t d = 0; d < n; ++d) ++m_bucketStart[BucketOf(KeyOf(counts[c] / counts[d])) + 1];
        for (std::size_t bucket = 1; bucket < m_bucketStart.size(); ++bucket) m_bucketStart[bucket] += m_bucketStart[bucket - 1];
        m_entries.reset(new std::uint64_t[entries]);
        std::vector<std::uint32_t> next(m_bucketStart.begin(), m_bucketStart.end() - 1);
        for (std::size_t c = 0; c < n; ++c)
            for (std::size_t d = 0; d < n; ++d) {
                const std::uint32_t key = KeyOf(counts[c] / counts[d]);
                m_entries[next[BucketOf(key)]++] = std::uint64_t{key} << 32 | c << 16 | d;
            }
    }

    // Calls visit(c's place, d's place) for each entry whose quotient may lie in
    // [low, high] (0 <= low).
    template <class Visit>
    void ForEachBetween(double low, double high, Visit&& visit) const
    {
        const std::uint32_t lowKey = KeyOf(low);
        const std::uint32_t highKey = KeyOf(high);
        if (highKey < m_firstKey) return;
        const std::size_t buckets = m_bucketStart.size() - 1;
        const std::size_t from = lowKey <= m_firstKey ? 0 : std::min<std::size_t>(BucketOf(lowKey), buckets);
        const std::size_t to = std::min<std::size_t>(BucketOf(highKey) + 1, buckets);
        const std::uint32_t end = m_bucketStart[to];
        for (std::uint32_t at = m_bucketStart[from]; at < end; ++at) {
            const std::uint64_t entry = m_entries[at];
            const auto key = static_cast<std::uint32_t>(entry >> 32);
            if (key >= lowKey && key <= highKey)
                visit(static_cast<std::size_t>((entry >> 16) & 0xFFFF), static_cast<std::size_t>(entry & 0xFFFF));
        }
    }

private:
    // x (at least 0) rounded to float, as the bits of that float: for floats of
    // one sign the bits order as the values do. Held below 2^64 (the quotients
    // are far below), where the rounding to float is defined.
    static std::uint32_t KeyOf(double x)
    {
        const float rounded = static_cast<float>(std::min(x, 0x1p64));
        std::uint32_t bits;
        std::memcpy(&bits, &rounded, sizeof bits);
        return bits;
    }

    // key at least m_firstKey.
    std::size_t BucketOf(std::uint32_t key) const { return (key - m_firstKey) >> m_shift; }

    std::unique_ptr<std::uint64_t[]> m_entries;  // key << 32 | c's place << 16 | d's place
    std::vector<std::uint32_t> m_bucketStart;     // one more than the buckets
    std::uint32_t m_firstKey = 0;
    unsigned m_shift = 0;
};

// The engine's hooks for a run through the engine: its polls test the run's signal.
class EngineHooks final : public SearchHooks {
public:
    EngineHooks(SearchReports& reports, const CancelSignal& cancel) : m_reports(reports), m_cancel(cancel) {}

    void ReportProgress(double a) override { m_reports.ReportProgress(a); }
    void ReportFound(const GearSet& set) override
    {
        m_reports.ReportFound(set);
        ++found;
    }
    bool CancelRequested() override { return m_cancel.Requested(); }

    std::int64_t found = 0;

private:
    SearchReports& m_reports;
    const CancelSignal& m_cancel;
};

}  // namespace

SearchRun::SearchRun(SearchRunInputs inputs) : SearchRun(std::move(inputs), m_ownCancel) {}

SearchRun::SearchRun(SearchRunInputs inputs, CancelSignal& stop) : m_inputs(std::move(inputs)), m_cancel(stop)
{
    if (static_cast<std::int64_t>(m_inputs.teeth.size()) > kMaxTableTeeth)
        throw std::length_error("a search run takes at most 2000 counts");
}

SearchRunResult SearchRun::Run(SearchReports& reports)
{
    if (m_cancel.Requested()) {
        SearchRunResult result;
        result.outcome = SearchOutcome::OUTCOME_CANCELLED;
        result.targetRatio = TargetRatio(m_inputs.numeratorL, m_inputs.denominatorM);
        result.decimalPlaces = ClampDecimalPlaces(m_inputs.decimalPlaces);
        return result;
    }
    if (!m_inputs.teeth.empty()) return RunThroughTable(reports, m_inputs.teeth);
    const std::int64_t count = std::int64_t{m_inputs.maxTeeth} - m_inputs.minTeeth + 1;
    if (m_inputs.minTeeth < 1 || count > kMaxTableTeeth) return RunThroughEngine(reports);
    std::vector<std::int32_t> teeth;
    for (std::int64_t teethAt = m_inputs.minTeeth; teethAt <= m_inputs.maxTeeth; ++teethAt)
        teeth.push_back(static_cast<std::int32_t>(teethAt));
    return RunThroughTable(reports, teeth);
}

SearchRunResult SearchRun::RunThroughEngine(SearchReports& reports)
{
    SearchParams params;
    params.numeratorL = m_inputs.numeratorL;
    params.denominatorM = m_inputs.denominatorM;
    params.minTeeth = m_inputs.minTeeth;
    params.maxTeeth = m_inputs.maxTeeth;
    params.decimalPlaces = m_inputs.decimalPlaces;
    EngineHooks hooks(reports, m_cancel);
    const SearchOutcome outcome = RunGearSetSearch(params, hooks);
    return SearchRunResult{outcome, params.targetRatio, params.decimalPlaces, hooks.found};
}

SearchRunResult SearchRun::RunThroughTable(SearchReports& reports, const std::vector<std::int32_t>& teeth)
{
    SearchRunResult result;
    result.targetRatio = TargetRatio(m_inputs.numeratorL, m_inputs.denominatorM);
    result.decimalPlaces = ClampDecimalPlaces(m_inputs.decimalPlaces);
    const double target = result.targetRatio;
    const double tolerance = ToleranceForPlaces(result.decimalPlaces);
    const std::vector<double> counts(teeth.begin(), teeth.end());
    const std::optional<RatioBounds> bounds = AcceptedRatioBounds(target, tolerance);
    std::optional<QuotientTable> table;
    if (bounds && !counts.empty()) table.emplace(counts);

    const double last = counts.empty() ? 0.0 : counts.back();
    std::vector<double> greatestQuotient;
    for (const double b : counts) greatestQuotient.push_back(last / b * (1.0 + 0x1p-40));
    // The sets of one (a, b), as c's place << 16 | d's place: sorted, in the search's order.
    std::vector<std::uint32_t> accepted;
    auto cancelled = [&] {
        if (!m_cancel.Requested()) return false;
        result.outcome = SearchOutcome::OUTCOME_CANCELLED;
        return true;
    };
    for (std::size_t aAt = 0; aAt < counts.size(); ++aAt) {
        const double a = counts[aAt];
        reports.ReportProgress(a);
        if (!table) {
            if (cancelled()) return result;
            continue;
        }
        // (a·c) / (b·d) in [low, high] puts c / d in [low·b/a, high·b/a]: these,
        // widened far beyond their rounding, times b.
        const double lowPerA = bounds->low / a * (1.0 - 0x1p-40);
        const double highPerA = bounds->high / a * (1.0 + 0x1p-40);
        // The least c / d with c >= a; the greatest with d >= b is last / b.
        const double leastQuotient = a / last * (1.0 - 0x1p-40);
        for (std::size_t bAt = 0; bAt < counts.size(); ++bAt) {
            const double b = counts[bAt];
            if (highPerA * b < leastQuotient) continue;
            // From here on the window only rises, and last / b only falls.
            if (lowPerA * b > greatestQuotient[bAt]) break;
            accepted.clear();
            double aOverB = 0.0;  // worked out for the first candidate
            table->ForEachBetween(lowPerA * b, highPerA * b, [&](std::size_t cAt, std::size_t dAt) {
                if (cAt < aAt || dAt < bAt) return;
                if (aOverB == 0.0) aOverB = a / b;
                const GearSet set{a, b, counts[cAt], counts[dAt], target};
                if (IsAcceptableSet(set, RealisedRatioOf(aOverB, set.c, set.d), tolerance))
                    accepted.push_back(static_cast<std::uint32_t>(cAt << 16 | dAt));
            });
            if (accepted.empty()) continue;
            if (accepted.size() > 1) std::sort(accepted.begin(), accepted.end());
            for (std::size_t at = 0; at < accepted.size(); ++at) {
                const std::uint32_t place = accepted[at];
                reports.ReportFound(GearSet{a, b, counts[place >> 16], counts[place & 0xFFFF], target});
                ++result.foundCount;
                // Once the sets of one (a, b, c) are out, where the window's search polls.
                const bool lastOfC = at + 1 == accepted.size() || (accepted[at + 1] >> 16) != (place >> 16);
                if (lastOfC && cancelled()) return result;
            }
        }
        // Between the sets of one a, cancels are seen where sets end a triple.
        if (cancelled()) return result;
    }
    return result;
}
