// zembix-cli's search-and-print in-process, into a stream that drops what it is
// given, against the engine alone on the same search (engine_bench.cpp), and
// against the path it took before its search run: the window's worker thread,
// its messages and the result slot, the engine polling after every triple.
#include <benchmark/benchmark.h>

#include <sstream>
#include <utility>

#include "blocking_primes.h"
#include "cli_options.h"
#include "exact_decimal_text.h"
#include "result_slot.h"
#include "search_command.h"
#include "search_worker.h"
#include "set_listing.h"

namespace {

// Takes every byte and keeps none.
class NullBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type character) override { return traits_type::not_eof(character); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

struct Format {
    const char* name;
    OutputFormat format;
};
const Format kFormats[] = {{"table", OutputFormat::Table}, {"tsv", OutputFormat::Tsv}, {"json", OutputFormat::Json}};

void SearchAndPrint(benchmark::State& state, int maxTeeth)
{
    const Format& format = kFormats[state.range(0)];
    state.SetLabel(std::string(format.name) + ", 24/71 n5 teeth 20.." + std::to_string(maxTeeth));
    CliOptions options;
    options.search.numeratorL = 24;
    options.search.denominatorM = 71;
    options.search.minTeeth = 20;
    options.search.maxTeeth = maxTeeth;
    options.search.decimalPlaces = 5;
    // As the command line gives them: each set is also told exact or not.
    options.exactL = ParseExactDecimal("24");
    options.exactM = ParseExactDecimal("71");
    options.format = format.format;
    options.language = Language::English;
    NullBuffer nothing;
    std::ostream out(&nothing);
    std::ostream err(&nothing);
    for (auto _ : state) benchmark::DoNotOptimize(RunSearchCommand(options, CommandStreams{out, err, false}));
}

// The sets as the window's worker hands them over (the window's thread being the
// worker's own, as for a driver that stands where the window stands).
class WindowPath final : public SearchWorkerEvents, private RowWriter {
public:
    explicit WindowPath(std::vector<GearSet>& sets) : m_sets(sets) {}
    void Progress(std::intptr_t) override {}
    void SetWaiting() override { g_resultSlot.TakeIntoRow(*this, m_rows++); }
    void Cancelled() override {}
    void Finished() override {}

private:
    void WriteRow(int, const GearSet& set) override { m_sets.push_back(set); }
    std::vector<GearSet>& m_sets;
    int m_rows = 0;
};

// The same search and printing, the sets found through the window's worker.
void WindowPathSearchAndPrint(benchmark::State& state)
{
    const Format& format = kFormats[state.range(0)];
    state.SetLabel(std::string(format.name) + ", 24/71 n5 teeth 20..219");
    const ExactRatio exact = *ExactRatio::Of(*ParseExactDecimal("24"), *ParseExactDecimal("71"));
    const GearInventory gears = GearInventory::Range(20, 219);
    NullBuffer nothing;
    std::ostream out(&nothing);
    for (auto _ : state) {
        const auto printer = MakePrinter(format.format, out, Language::English);
        SearchParams run{24, 71, 20, 219, 5, 24.0 / 71.0, 0};
        printer->Begin(run, gears);
        const SetAppraiser appraiser(exact, std::nullopt);
        SetListing listing(*printer, appraiser, nullptr, SetOrder::Search, std::nullopt);
        g_params = SearchParams{24, 71, 20, 219, 5, 0.0, 0};
        std::vector<GearSet> sets;
        WindowPath window(sets);
        SearchWorkerThread worker;
        if (worker.Start(window)) worker.Join();
        if (printer->NeedsLayout()) {
            TableLayout layout;
            for (const GearSet& set : sets) layout.Add(set);
            printer->SetLayout(layout);
        }
        for (const GearSet& set : sets) listing.Take(set);
        listing.Finish();
        ExactBlocking blocking = WhatBlocksExactSets(exact, gears);
        printer->End(SearchOutcome::OUTCOME_FINISHED,
                     SearchSummary{listing.FoundCount(), listing.ExactCount(), std::move(blocking.primes),
                                   std::move(blocking.unfactored)});
        benchmark::DoNotOptimize(out);
    }
}

void Cli(benchmark::State& state) { SearchAndPrint(state, 219); }
// A search of about a millisecond: the command must end with it, not on a tick.
void CliShort(benchmark::State& state) { SearchAndPrint(state, 119); }

// The search runs on the worker's thread: process CPU time counts it.
BENCHMARK(Cli)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(WindowPathSearchAndPrint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(CliShort)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
