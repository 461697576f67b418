// The shipped search against the plain nested loops on inputs the fuzzer picks:
// any difference in the hook calls, the sets, the outcome or the fields written
// back, down to the last bit of a double, aborts.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fuzz_bytes.h"
#include "gear_search.h"
#include "literal_search.h"
#include "recorded_search.h"

namespace {

constexpr double kSpecials[] = {0.0,     -0.0,     1.0,       -1.0,    INFINITY, -INFINITY, NAN,     -NAN,
                                DBL_MIN, -DBL_MIN, 0x1p-1074, DBL_MAX, -DBL_MAX, 1e-300,    1e300,   0.5,
                                0.1,     1e-10,    1e-11,     1e10,    3.0,      7.0,       24.0,    71.0};
constexpr int kSpecialCount = sizeof kSpecials / sizeof kSpecials[0];

struct Input {
    SearchParams params;
    std::int64_t cancelAtPoll;
};

Input Decode(FuzzBytes& in)
{
    Input input{};
    SearchParams& p = input.params;

    // The tooth range: small positive counts mostly, also zero and negative ones and
    // both ends of the int range; at most 13 counts, so the plain loops stay quick.
    std::int64_t lo;
    switch (in.Byte() % 8) {
    case 0: lo = in.Int(-8, 2); break;
    case 1: lo = INT_MAX - in.Int(0, 14); break;
    case 2: lo = INT_MIN + in.Int(0, 14); break;
    default: lo = in.Int(1, 300); break;
    }
    const std::int64_t hi = std::clamp<std::int64_t>(lo + in.Int(-2, 12), INT_MIN, INT_MAX);
    p.minTeeth = static_cast<std::int32_t>(lo);
    p.maxTeeth = static_cast<std::int32_t>(hi);

    const std::uint8_t placesKind = in.Byte();
    p.decimalPlaces = placesKind < 240 ? static_cast<std::int32_t>(in.Int(-2, 13))
                                       : static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Bits(4)));

    auto tooth = [&] { return static_cast<double>(lo + in.Int(0, std::max<std::int64_t>(hi - lo, 0))); };
    switch (in.Byte() % 7) {
    case 0: p.numeratorL = static_cast<double>(in.Int(0, 255)), p.denominatorM = static_cast<double>(in.Int(0, 255)); break;
    case 1: p.numeratorL = in.RawDouble(), p.denominatorM = in.RawDouble(); break;
    case 2: p.numeratorL = kSpecials[in.Int(0, kSpecialCount - 1)], p.denominatorM = kSpecials[in.Int(0, kSpecialCount - 1)]; break;
    case 3: p.numeratorL = std::ldexp(1.0 + static_cast<double>(in.Bits(4)) * 0x1p-32, static_cast<int>(in.Int(-1080, 1030))), p.denominatorM = static_cast<double>(in.Int(1, 255)); break;
    case 4: p.numeratorL = static_cast<double>(in.Int(1, 65535)), p.denominatorM = static_cast<double>(in.Int(1, 65535)); break;
    default: {
        // A target at, or a few units in the last place around, the edge of the
        // tolerance of one combination of the range, where the strict test decides.
        const double tolerance = ToleranceForPlaces(ClampDecimalPlaces(p.decimalPlaces));
        const double a = tooth(), b = tooth(), c = tooth(), d = tooth();
        double t = RealisedRatio(a, b, c, d) + ((in.Byte() & 1) ? tolerance : -tolerance);
        for (auto ulps = in.Int(-4, 4); ulps != 0; ulps += ulps > 0 ? -1 : 1)
            t = std::nextafter(t, ulps > 0 ? INFINITY : -INFINITY);
        p.numeratorL = t;
        p.denominatorM = (in.Byte() & 1) ? 1.0 : -1.0;
        if (p.denominatorM < 0) p.numeratorL = -t;
        break;
    }
    }
    input.cancelAtPoll = static_cast<std::int64_t>(in.Bits(2));  // 0: never; past the last poll: never
    return input;
}

[[noreturn]] void Mismatch(const Input& input, const char* what)
{
    const SearchParams& p = input.params;
    std::fprintf(stderr, "search mismatch (%s): L=%a M=%a teeth %d..%d places %d cancel at poll %lld\n", what,
                 p.numeratorL, p.denominatorM, p.minTeeth, p.maxTeeth, p.decimalPlaces,
                 static_cast<long long>(input.cancelAtPoll));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes in(data, size);
    const Input input = Decode(in);
    const RecordedSearch expected = RecordSearch(RunLiteralGearSetSearch, input.params, input.cancelAtPoll);
    // Both instantiations: hooks called directly, as the worker's are, and through the interface.
    for (const RecordedSearch& actual : {RecordSearch(RunGearSetSearch<RecordingHooks>, input.params, input.cancelAtPoll),
                                    RecordSearch(RunGearSetSearch<SearchHooks>, input.params, input.cancelAtPoll)})
        if (const char* difference = FirstDifference(actual, expected)) Mismatch(input, difference);
    return 0;
}
