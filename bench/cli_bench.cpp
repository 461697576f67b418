// zembix-cli's search-and-print in-process, into a stream that drops what it is
// given, against the engine alone on the same search (engine_bench.cpp): what the
// worker thread, the hand-off, the cell texts and the printing add.
#include <benchmark/benchmark.h>

#include <sstream>

#include "cli_options.h"
#include "exact_decimal_text.h"
#include "search_command.h"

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

void Cli(benchmark::State& state) { SearchAndPrint(state, 219); }
// A search of about a millisecond: the command must end with it, not on a tick.
void CliShort(benchmark::State& state) { SearchAndPrint(state, 119); }

// The search runs on the worker's thread: process CPU time counts it.
BENCHMARK(Cli)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(CliShort)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
