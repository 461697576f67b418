// Which gear to buy for a thread list a shop cuts every week: the advice
// against the plain way, a chart over the gears owned and each candidate (or
// each two) in turn.
#include <benchmark/benchmark.h>

#include "exact_decimal_text.h"
#include "gear_advice.h"
#include "thread_job.h"

namespace {

constexpr const char* kLabel = "ISO pitches 0.5..3 on 8 TPI, gears 20, 25, ..., 100, candidates 20..150, 5 places";

// Gives the same text as both a double and an exact decimal, so the two forms of every typed value
// agree; the text is expected to be one ParseExactDecimal accepts, as each literal here is.
TypedNumber Typed(const char* text)
{
    return TypedNumber{std::stod(text), *ParseExactDecimal(text)};
}

// Ten metric pitches, 0.5 to 3, all cut through one drive on the leadscrew of 8 that kLabel
// describes, with one gear of each count from 20 to 100 in steps of 5 (17 gears) at five places;
// buy is how many gears to add, 1 or 2.
AdviceInputs IsoPitchesOnAnInchLeadscrew(std::int32_t buy)
{
    AdviceInputs inputs;
    ThreadDrive drive;
    drive.leadscrew = Leadscrew{true, Typed("8")};
    for (const char* pitch : {"0.5", "0.7", "0.8", "1", "1.25", "1.5", "1.75", "2", "2.5", "3"})
        inputs.jobs.push_back(ThreadTarget(ThreadSize{ThreadKind::Pitch, Typed(pitch)}, drive));
    std::vector<OwnedGears> gears;
    for (std::int32_t teeth = 20; teeth <= 100; teeth += 5) gears.push_back(OwnedGears{teeth, 1});
    inputs.owned.inventory = GearInventory::Owned(gears);
    inputs.owned.decimalPlaces = 5;
    inputs.buy = buy;
    return inputs;
}

// Every candidate tried with a chart of its own; the counts of the best.
std::int64_t PlainTrial(const AdviceInputs& inputs)
{
    std::int64_t best = 0;
    // For one gear to buy, y starts at the highest candidate, so the inner loop runs once per x
    // and y goes unused; for two, y starts at x, so each unordered pair is tried once, as 30 with
    // 40 and never again as 40 with 30.
    for (std::int32_t x = inputs.lowestCandidate; x <= inputs.highestCandidate; ++x)
        for (std::int32_t y = inputs.buy == 2 ? x : inputs.highestCandidate; y <= inputs.highestCandidate; ++y) {
            std::vector<OwnedGears> gears = inputs.owned.inventory.Owned();
            gears.push_back(OwnedGears{x, 1});
            if (inputs.buy == 2) gears.push_back(OwnedGears{y, 1});
            JobSearchSettings settings = inputs.owned;
            settings.inventory = GearInventory::Owned(gears);
            std::int64_t exact = 0;
            // A row scores 1 when it has any exact set, however many it has: the count is of jobs
            // cut exactly, so with these ten jobs the best is at most 10.
            for (const ChartRow& row : FindJobSets(settings, inputs.jobs).rows) exact += row.exactCount > 0 ? 1 : 0;
            best = std::max(best, exact);
        }
    return best;
}

void BM_AdviceOneGear(benchmark::State& state)
{
    const AdviceInputs inputs = IsoPitchesOnAnInchLeadscrew(1);
    for (auto _ : state) benchmark::DoNotOptimize(AdviseGears(inputs));
    state.SetLabel(kLabel);
}

void BM_PlainTrialOneGear(benchmark::State& state)
{
    const AdviceInputs inputs = IsoPitchesOnAnInchLeadscrew(1);
    for (auto _ : state) benchmark::DoNotOptimize(PlainTrial(inputs));
    state.SetLabel(kLabel);
}

void BM_AdviceTwoGears(benchmark::State& state)
{
    const AdviceInputs inputs = IsoPitchesOnAnInchLeadscrew(2);
    for (auto _ : state) benchmark::DoNotOptimize(AdviseGears(inputs));
    state.SetLabel(kLabel);
}

void BM_PlainTrialTwoGears(benchmark::State& state)
{
    const AdviceInputs inputs = IsoPitchesOnAnInchLeadscrew(2);
    for (auto _ : state) benchmark::DoNotOptimize(PlainTrial(inputs));
    state.SetLabel(kLabel);
}

}  // namespace

BENCHMARK(BM_AdviceOneGear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTrialOneGear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdviceTwoGears)->Unit(benchmark::kMillisecond);
// A single iteration, as the two-gear trial builds a chart of its own for every pair of
// candidates.
BENCHMARK(BM_PlainTrialTwoGears)->Unit(benchmark::kMillisecond)->Iterations(1);
