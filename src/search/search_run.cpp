#include "search_run.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "ratio_bounds.h"

namespace {

// The quotient c / d of every two counts, by the places of c and d among the
// counts, sorted by a key that never falls as the quotient grows: the quotient
// rounded to float. Entries of one key may hold different quotients, so a look-up
// gives every entry that may lie in a range, and each is then tested.
class QuotientTable {
public:
    explicit QuotientTable(const std::vector<double>& counts)
    {
        const std::size_t n = counts.size();
        m_entries.reserve(n * n);
        for (std::size_t c = 0; c < n; ++c)
            for (std::size_t d = 0; d < n; ++d)
                m_entries.push_back(std::uint64_t{KeyOf(counts[c] / counts[d])} << 32 | c << 16 | d);
        SortByKey();
        // Buckets of keys, as many as entries at most, each pointing at its first entry.
        m_firstKey = KeyAt(0);
        const std::uint32_t span = KeyAt(m_entries.size() - 1) - m_firstKey;
        while ((span >> m_shift) >= m_entries.size()) ++m_shift;
        const std::size_t buckets = (span >> m_shift) + 1;
        m_bucketStart.assign(buckets + 1, 0);
        std::size_t at = 0;
        for (std::size_t bucket = 0; bucket <= buckets; ++bucket) {
            while (at < m_entries.size() && ((KeyAt(at) - m_firstKey) >> m_shift) < bucket) ++at;
            m_bucketStart[bucket] = static_cast<std::uint32_t>(at);
        }
    }

    // Calls visit(c's place, d's place) for each entry whose quotient may lie in
    // [low, high] (0 <= low), in key order.
    template <class Visit>
    void ForEachBetween(double low, double high, Visit&& visit) const
    {
        const std::uint32_t lowKey = KeyOf(low);
        const std::uint32_t highKey = KeyOf(high);
        if (highKey < m_firstKey) return;
        const std::size_t lastBucket = m_bucketStart.size() - 2;
        const std::size_t fromBucket = lowKey <= m_firstKey ? 0 : std::min<std::size_t>((lowKey - m_firstKey) >> m_shift, lastBucket + 1);
        const std::size_t toBucket = std::min<std::size_t>((highKey - m_firstKey) >> m_shift, lastBucket);
        const std::size_t end = m_bucketStart[toBucket + 1];
        for (std::size_t at = m_bucketStart[fromBucket]; at < end; ++at) {
            const std::uint64_t entry = m_entries[at];
            const auto key = static_cast<std::uint32_t>(entry >> 32);
            if (key < lowKey) continue;
            if (key > highKey) return;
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

    std::uint32_t KeyAt(std::size_t at) const { return static_cast<std::uint32_t>(m_entries[at] >> 32); }

    // A radix sort of the keys, 11 bits at a time: the table is built for every
    // run, and a comparison sort of it would cost more than the search itself.
    void SortByKey()
    {
        std::vector<std::uint64_t> other(m_entries.size());
        for (const unsigned shift : {32u, 43u, 54u}) {
            std::array<std::size_t, 2049> start{};
            for (const std::uint64_t entry : m_entries) ++start[((entry >> shift) & 0x7FF) + 1];
            for (std::size_t digit = 1; digit < start.size(); ++digit) start[digit] += start[digit - 1];
            for (const std::uint64_t entry : m_entries) other[start[(entry >> shift) & 0x7FF]++] = entry;
            m_entries.swap(other);
        }
    }

    std::vector<std::uint64_t> m_entries;  // key << 32 | c's place << 16 | d's place
    std::vector<std::uint32_t> m_bucketStart;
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

SearchRun::SearchRun(SearchRunInputs inputs) : m_inputs(std::move(inputs))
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
        for (std::size_t bAt = 0; bAt < counts.size(); ++bAt) {
            const double b = counts[bAt];
            const double aOverB = a / b;
            // (a·c) / (b·d) in [low, high] puts c / d in [low·b/a, high·b/a]; widened
            // far beyond the rounding of these bounds.
            const double lowQuotient = bounds->low / aOverB * (1.0 - 0x1p-40);
            const double highQuotient = bounds->high / aOverB * (1.0 + 0x1p-40);
            accepted.clear();
            table->ForEachBetween(lowQuotient, highQuotient, [&](std::size_t cAt, std::size_t dAt) {
                if (cAt < aAt || dAt < bAt) return;
                const GearSet set{a, b, counts[cAt], counts[dAt], target};
                if (IsAcceptableSet(set, RealisedRatioOf(aOverB, set.c, set.d), tolerance))
                    accepted.push_back(static_cast<std::uint32_t>(cAt << 16 | dAt));
            });
            std::sort(accepted.begin(), accepted.end());
            for (std::size_t at = 0; at < accepted.size(); ++at) {
                const std::uint32_t place = accepted[at];
                reports.ReportFound(GearSet{a, b, counts[place >> 16], counts[place & 0xFFFF], target});
                ++result.foundCount;
                // Once the sets of one (a, b, c) are out, where the window's search polls.
                const bool lastOfC = at + 1 == accepted.size() || (accepted[at + 1] >> 16) != (place >> 16);
                if (lastOfC && cancelled()) return result;
            }
            if (cancelled()) return result;
        }
    }
    return result;
}
