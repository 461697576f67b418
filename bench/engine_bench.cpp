// The shipped engine against the plain nested loops on the same searches,
// zembix-cli's search-and-print (cli_bench.cpp) against the engine alone, and the
// toolkit's change-gear chart against the engine run once per M (chart_bench.cpp).
// Run with `make bench`; the last lines give the ratios, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "auto_reset_event.h"
#include "gear_search.h"
#include "literal_search.h"
#include "search_run.h"

namespace {

// One search: its label, L and M, the lowest and highest tooth counts, and the decimal places, in
// the order SearchParams and SearchRunInputs take them below.
struct Case {
    const char* name;
    double l, m;
    int lo, hi, places;
};

// The benchmarks' argument indexes this array; RatioReporter looks up the engine's times under the
// names of entries 0 and 1, so these names and their order must stay as they are.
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
    // Nothing here sets the event, so the search is never cancelled; the poll only adds what the
    // worker's poll costs.
    bool CancelRequested() override { return cancel.TryWait(); }
    long long found = 0;
    AutoResetEvent cancel;
};

// plainLoops picks, at compile time, the nested loops or the engine, so both run with the same
// parameters and the same hooks.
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
        // Only the last iteration's count is kept; the sets counter lets the two searches be
        // compared for the same result.
        found = hooks.found;
    }
    state.counters["sets"] = static_cast<double>(found);
}

// The search run that zembix-cli uses, on the same searches.
void Run(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    long long found = 0;
    for (auto _ : state) {
        // The run is made inside the loop, so its setup is timed along with its search.
        SearchRun run(SearchRunInputs{c.l, c.m, c.lo, c.hi, c.places, {}});
        CountingHooks hooks;
        run.Run(hooks);
        found = hooks.found;
    }
    state.counters["sets"] = static_cast<double>(found);
}

void Literal(benchmark::State& state) { RunCase<true>(state); }
void Engine(benchmark::State& state) { RunCase<false>(state); }

// Engine and Run take the process's CPU time, which the reporter compares with the CLI's; the
// Literal over Engine speed-up uses real time instead.
BENCHMARK(Literal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Engine)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(Run)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Prints the usual table, then the ratio literal / engine per case.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Keeps, per benchmark function and label, the mean real and CPU seconds of one iteration;
    // aggregates are not of type RT_Iteration and are left out, and a later run of the same name
    // and label replaces an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double iterations = static_cast<double>(run.iterations);
                m_seconds[run.run_name.function_name][run.report_label] = run.real_accumulated_time / iterations;
                m_cpuSeconds[run.run_name.function_name][run.report_label] = run.cpu_accumulated_time / iterations;
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nspeed-up of the engine over the plain loops, same run:\n");
        // Each map is indexed with [], which adds an empty entry for a name never run, so a
        // missing benchmark prints only its heading.
        for (const auto& [label, literal] : m_seconds["Literal"]) {
            const auto engine = m_seconds["Engine"].find(label);
            if (engine != m_seconds["Engine"].end() && engine->second > 0)
                std::printf("  %-40s %8.1fx  (%.1f ms against %.3f ms)\n", label.c_str(), literal / engine->second,
                            literal * 1e3, engine->second * 1e3);
        }
        // The CPU time of the whole process, as the CLI's search runs on a thread of its own.
        std::printf("\nzembix-cli's search-and-print against the engine alone, CPU time, same run (target: at most 1.5x):\n");
        for (const char* function : {"Cli", "CliShort"})
            for (const auto& [label, cli] : m_cpuSeconds[function]) {
                // Pairs each CLI label with the engine's case of the same teeth: "table, 24/71 n5
                // teeth 20..219" goes with entry 1, and any label without 20..219 goes with entry
                // 0.
                const bool wide = label.find("20..219") != std::string::npos;
                // A missing engine time reads as 0, which the test below skips rather than divide
                // by.
                const double engine = m_cpuSeconds["Engine"][wide ? kCases[1].name : kCases[0].name];
                if (engine > 0)
                    std::printf("  %-40s %8.2fx  (%.3f ms against %.3f ms; wall clock %.3f ms)\n", label.c_str(),
                                cli / engine, cli * 1e3, engine * 1e3, m_seconds[function][label] * 1e3);
            }
        std::printf("\nzembix-cli's search-and-print: speed-up of its search run over the window's worker path, CPU time, same run (target: at least 3x):\n");
        // WindowPathSearchAndPrint and Cli give identical labels for one format, such as "json,
        // 24/71 n5 teeth 20..219", and that label pairs them here.
        for (const auto& [label, windowPath] : m_cpuSeconds["WindowPathSearchAndPrint"]) {
            const auto cli = m_cpuSeconds["Cli"].find(label);
            if (cli != m_cpuSeconds["Cli"].end() && cli->second > 0)
                std::printf("  %-40s %8.2fx  (%.3f ms against %.3f ms)\n", label.c_str(), windowPath / cli->second,
                            windowPath * 1e3, cli->second * 1e3);
        }
        std::printf("\nspeed-up of the chart over the engine once per M, CPU time, same run (target: at least 30x):\n");
        // The chart and the per-M engine share one label, so each chart time is found by the per-M
        // run's label.
        for (const auto& [label, perM] : m_cpuSeconds["EnginePerM"]) {
            const auto chart = m_cpuSeconds["Chart"].find(label);
            if (chart != m_cpuSeconds["Chart"].end() && chart->second > 0)
                std::printf("  %-40s %8.1fx  (%.1f ms against %.3f ms; wall clock %.1f ms against %.3f ms)\n",
                            label.c_str(), perM / chart->second, perM * 1e3, chart->second * 1e3,
                            m_seconds["EnginePerM"][label] * 1e3, m_seconds["Chart"][label] * 1e3);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_seconds;
    std::map<std::string, std::map<std::string, double>> m_cpuSeconds;
};

}  // namespace

// Initialize takes the library's own flags from the command line; the runs go through
// RatioReporter so its ratios follow the usual table.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
