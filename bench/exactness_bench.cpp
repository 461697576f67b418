// The exactness test of one set when L is typed with 100,000 digits (and M is
// short): once the ratio is reduced, a term that stays beyond 64 bits rules out
// every set, so each test costs what a short L's does.
#include <benchmark/benchmark.h>

#include <string>

#include "exact_decimal_text.h"
#include "exact_ratio.h"

namespace {

void ExactnessOfAVeryLongL(benchmark::State& state)
{
    const std::string digits = "1" + std::string(99998, '3') + "7";
    const ExactRatio ratio = *ExactRatio::Of(*ParseExactDecimal(digits), *ParseExactDecimal("127"));
    GearSet set{20, 21, 22, 23, 0.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ratio.IsRealisedBy(set));
        set.d = set.d == 120 ? 23 : set.d + 1;
    }
}

void ReducingAVeryLongL(benchmark::State& state)
{
    const std::string digits = "1" + std::string(99998, '3') + "7";
    const ExactDecimal l = *ParseExactDecimal(digits);
    const ExactDecimal m = *ParseExactDecimal("127");
    for (auto _ : state) benchmark::DoNotOptimize(ExactRatio::Of(l, m));
}

BENCHMARK(ExactnessOfAVeryLongL);
BENCHMARK(ReducingAVeryLongL)->Unit(benchmark::kMillisecond);

}  // namespace
