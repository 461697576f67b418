// The shipped engine against the plain nested loops on the same searches, and the
// change-gear chart against the engine run once per M (chart_bench.cpp). Run
// with `make bench`; the last lines give the speed-up of each case, measured in
// the same run.
#include <benchmark/benchmark.h>

#include "auto_reset_event.h"
#include "gear_search.h"
#include "literal_search.h"
#include "speedup_reporter.h"

namespace {

struct Case {
    const char* name;
    double l, m;
    int lo, hi, places;
};

const Case kCases[] = {
    {"24/71 n5 teeth 20..119", 24, 71, 20, 119, 5},
    {"24/71 n5 teeth 20..219", 24, 71, 20, 219, 5},
    {"1/1 n1 teeth 20..119 (output-heavy)", 1, 1, 20, 119, 1},
};

// Hooks that cost what the worker's do, less the window: the poll is the same
// atomic test of an event.
class CountingHooks final : public SearchHooks {
public:
    void ReportProgress(double a) override { benchmark::DoNotOptimize(a); }
    void ReportFound(const GearSet& set) override
    {
        ++found;
        benchmark::DoNotOptimize(set);
    }
    bool CancelRequested() override { return cancel.TryWait(); }
    long long found = 0;
    AutoResetEvent cancel;
};

template <bool plainLoops>
void RunCase(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    long long found = 0;
    for (auto _ : state) {
        SearchParams params{c.l, c.m, c.lo, c.hi, c.places, 0.0, 0};
        CountingHooks hooks;
        if constexpr (plainLoops)
            RunLiteralGearSetSearch(params, hooks);
        else
            RunGearSetSearch(params, hooks);
        found = hooks.found;
    }
    state.counters["sets"] = static_cast<double>(found);
}

void Literal(benchmark::State& state) { RunCase<true>(state); }
void Engine(benchmark::State& state) { RunCase<false>(state); }

BENCHMARK(Literal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Engine)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SpeedupReporter reporter({{"Literal", "Engine", "the engine over the plain loops"},
                              {"EnginePerM", "Chart", "the chart over the engine once per M"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
