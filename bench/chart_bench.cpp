// The change-gear chart a machinist prints most often, built by the toolkit
// against the window's engine run once per M with the least a chart row needs
// from it: the count of sets and the best one.
#include <benchmark/benchmark.h>

#include <string>

#include "auto_reset_event.h"
#include "exact_decimal_text.h"
#include "exact_ratio.h"
#include "gear_chart.h"
#include "gear_search.h"
#include "table_rows.h"

namespace {

constexpr double kNumeratorL = 24;
constexpr int kFirstM = 10;
constexpr int kLastM = 300;
constexpr int kLowestTeeth = 20;
constexpr int kHighestTeeth = 120;
constexpr int kPlaces = 5;
constexpr const char* kLabel = "L 24, M 10..300, teeth 20..120, 5 places";

// Polls as the worker does (an atomic test of an event), and gives a chart row
// what the toolkit gives it: the count of sets, of exact ones, and the first of
// the least deviation.
class BestOfRow final : public SearchHooks {
public:
    explicit BestOfRow(const ExactRatio& ratio) : m_ratio(ratio) {}
    void ReportProgress(double a) override { benchmark::DoNotOptimize(a); }
    void ReportFound(const GearSet& set) override
    {
        exact += m_ratio.IsRealisedBy(set) ? 1 : 0;
        const double deviation = ComputeRowValues(set).deviation;
        if (found++ == 0 || deviation < bestDeviation) {
            best = set;
            bestDeviation = deviation;
        }
    }
    bool CancelRequested() override { return m_cancel.TryWait(); }

    long long found = 0;
    long long exact = 0;
    GearSet best;
    double bestDeviation = 0.0;

private:
    const ExactRatio& m_ratio;
    AutoResetEvent m_cancel;
};

void EnginePerM(benchmark::State& state)
{
    state.SetLabel(kLabel);
    for (auto _ : state) {
        long long sets = 0;
        long long exact = 0;
        for (int m = kFirstM; m <= kLastM; ++m) {
            SearchParams params{kNumeratorL, static_cast<double>(m), kLowestTeeth, kHighestTeeth, kPlaces, 0.0, 0};
            const ExactRatio ratio = *ExactRatio::Of(*ParseExactDecimal("24"), *ParseExactDecimal(std::to_string(m)));
            BestOfRow hooks(ratio);
            RunGearSetSearch(params, hooks);
            benchmark::DoNotOptimize(hooks.best);
            sets += hooks.found;
            exact += hooks.exact;
        }
        state.counters["sets"] = static_cast<double>(sets);
        state.counters["exact"] = static_cast<double>(exact);
    }
}

void Chart(benchmark::State& state)
{
    state.SetLabel(kLabel);
    ChartInputs inputs;
    inputs.numeratorL = TypedNumber{kNumeratorL, *ParseExactDecimal("24")};
    for (int m = kFirstM; m <= kLastM; ++m)
        inputs.denominators.push_back(TypedNumber{static_cast<double>(m), *ParseExactDecimal(std::to_string(m))});
    inputs.inventory = GearInventory::Range(kLowestTeeth, kHighestTeeth);
    inputs.decimalPlaces = kPlaces;
    for (auto _ : state) {
        const ::Chart chart = BuildChart(inputs);
        long long sets = 0;
        long long exact = 0;
        for (const ChartRow& row : chart.rows) sets += row.foundCount, exact += row.exactCount;
        state.counters["exact"] = static_cast<double>(exact);
        state.counters["sets"] = static_cast<double>(sets);
    }
}

BENCHMARK(EnginePerM)->Unit(benchmark::kMillisecond);
BENCHMARK(Chart)->Unit(benchmark::kMillisecond);

}  // namespace
