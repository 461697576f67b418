#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "denominator_list.h"
#include "gear_list.h"
#include "ratio_span.h"

// The inputs of the shop's jobs (threads, helical gears, which gear to buy), of
// the change-gear chart and of their search, as the user gives them: in the
// windows' boxes or as zembix-cli's options.
enum class JobField {
    Pitch, Tpi, Module, Dp,        // a thread's kinds; Module is also the helix's normal module
    Starts, Leadscrew, LeadscrewTpi, Fixed, Length,
    Constant, Angle, Teeth,
    Numerator, Denominators,       // a chart's L (per hob start in a job) and list of M
    Lowest, Highest, Gears, Places, Closest, Best, Clearance, Pairs,
    Buy, Candidates, Machine,
};

// What is wrong with one input; the front end says it in the user's language.
struct JobInputProblem {
    enum class Kind {
        Missing,             // Pitch: no thread; Leadscrew, Gears, Constant: nor from a machine
        MissingOwned,        // Gears of the advice: the gears owned
        NotANumber,          // nothing at the start reads as a number
        TrailingGarbage,     // a number followed by other characters
        BeyondDouble,        // a decimal a double cannot hold
        BeyondInt32,         // a whole number beyond 32 bits
        NotFinite,           // a decimal no exact value can hold (an infinity or NaN)
        NotPositive,         // a decimal of 0 or less
        OutsideCounts,       // a whole number outside least..most
        NotTwoOrThree,       // pairs: neither "2" nor "3"
        List,                // the list's own problem, in list
        TooManyCounts,       // more tooth counts than a search keeps
        ReversedRange,       // highest below lowest, whose text is otherText
        TwoThreadKinds,      // other: the kind given before
        TwoLeadscrews,       // in mm and in TPI
        GearsAndRange,       // gears owned and a range
        IndexAndThreads,     // the advice's jobs as an index chart and threads
        PlacesAndClosest,
        BestAndClosest,
        ClosestInAdvice,     // the advice counts jobs within the places
        TablesTooLarge,      // three pairs over so many tooth counts (counts) that their tables pass the memory allowed
        ClosestTooMany,      // so many closest sets (counts) of pairs that they pass the memory allowed
        FixedDenominator,    // the fixed ratio's denominator is 0 or less; text: the whole ratio
        BeyondArithmetic,    // with the other inputs it makes the lead or the ratio 0 or beyond any double
        OutOfReach,          // t (target) lies where no set of pairs comes near: the gears make span
        AngleMalformed,
        AngleOutside,        // not within (0°, 90°)
        CandidatesMalformed,
        CandidatesReversed,
        CandidatesTooMany,   // the owned and the candidates make too many tooth counts
        UnknownMachine,      // no machine of that name in file
    };
    JobField field;
    Kind kind;
    std::string text;                  // the input as given
    JobField other = JobField::Pitch;  // TwoThreadKinds
    std::string otherText;             // ReversedRange: the lowest as given
    std::int32_t least = 0;            // OutsideCounts: the least, and the most (INT32_MAX: none)
    std::int32_t most = 0;
    std::variant<std::monostate, DenominatorListProblem, GearListProblem> list;
    std::string file;                  // UnknownMachine: the machines file
    std::int64_t counts = 0;           // TablesTooLarge: the distinct tooth counts; ClosestTooMany: the sets
    std::int32_t pairs = 2;            // ClosestTooMany, OutOfReach
    double target = 0.0;               // OutOfReach: t
    RatioSpan span{};                  // OutOfReach: the ratios the gears make
};
