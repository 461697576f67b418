#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "gear_search.h"
#include "recording_hooks.h"

// Everything a search shows its caller: the hook calls, the polls, the outcome
// and the fields it leaves in its parameters.
struct RecordedSearch {
    SearchParams params;
    SearchOutcome outcome;
    std::vector<RecordingHooks::Call> calls;
    std::int64_t polls;
};

// Runs search (the engine or the plain loops) with hooks that record every call
// and answer true at poll cancelAtPoll (0: never).
template <class Searcher>
RecordedSearch RecordSearch(Searcher search, SearchParams params, std::int64_t cancelAtPoll)
{
    RecordingHooks hooks(params, cancelAtPoll);
    const SearchOutcome outcome = search(params, hooks);
    return {params, outcome, std::move(hooks.calls), hooks.polls};
}

// What differs between two runs, bit for bit; nullptr when nothing does.
inline const char* FirstDifference(const RecordedSearch& actual, const RecordedSearch& expected)
{
    auto sameBits = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    const SearchParams& x = actual.params;
    const SearchParams& y = expected.params;
    if (actual.outcome != expected.outcome) return "outcome";
    if (actual.polls != expected.polls) return "polls";
    if (!(actual.calls == expected.calls)) return "hook calls or sets";
    if (!sameBits(x.targetRatio, y.targetRatio) || x.foundCount != y.foundCount || x.decimalPlaces != y.decimalPlaces ||
        !sameBits(x.numeratorL, y.numeratorL) || !sameBits(x.denominatorM, y.denominatorM) ||
        x.minTeeth != y.minTeeth || x.maxTeeth != y.maxTeeth)
        return "fields";
    return nullptr;
}
