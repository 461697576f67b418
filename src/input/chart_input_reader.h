#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "denominator_list.h"
#include "gear_chart.h"
#include "gear_list.h"

// The inputs of a change-gear chart, as the user gives them.
enum class InputField { L, MList, Lowest, Highest, GearList, Places, Closest, Best, Clearance, Pairs };

// What is wrong with one input; the front end says it in the user's language.
struct InputProblem {
    enum class Kind {
        Missing,          // required and not given
        NotANumber,       // nothing at the start reads as a number
        TrailingGarbage,  // a number followed by other characters
        OutOfRange,       // a number its type cannot hold
        NotFinite,        // L: an infinity or NaN, which no exact set can realise
        BelowLeast,       // a count below its least (1, or 0 for the clearance)
        AboveMost,        // the best count above kMostBestSets
        ReversedRange,    // the highest count below the lowest
        RangeTooLarge,    // more tooth counts than a chart keeps
        List,             // the list's own problem, in list
        NotTwoOrThree,    // pairs: neither "2" nor "3"
        TablesTooLarge,   // three pairs over more counts than their tables may take
        ClosestTooMany,   // more closest sets (rangeCounts) of pairs than memory may hold
    };
    InputField field;
    Kind kind;
    std::string text;  // the input as given
    std::variant<std::monostate, DenominatorListProblem, GearListProblem> list;
    std::string lowestText;        // ReversedRange: the lowest count it lies below
    // RangeTooLarge: the counts from lowest to highest; TablesTooLarge: the
    // distinct counts of the range or list.
    // ClosestTooMany: the count of closest sets.
    std::int64_t rangeCounts = 0;
    std::int32_t pairs = 2;  // ClosestTooMany: of so many pairs
};

// The texts of a chart's inputs as a front end has them; unset: not given.
// With a gear list the chart uses the gears owned, else lowest to highest.
struct ChartInputTexts {
    std::optional<std::string> numeratorL;
    std::optional<std::string> denominators;
    std::optional<std::string> lowest;
    std::optional<std::string> highest;
    std::optional<std::string> gearList;
    std::optional<std::string> places;
    std::optional<std::string> closest;    // the closest K sets of each M, in place of places
    std::optional<std::string> best;       // unset: 1
    std::optional<std::string> clearance;  // unset: every set, mountable or not
    std::optional<std::string> pairs;      // "2" or "3"; unset: two pairs
    ListLocale lists = ListLocale::Point;  // how the lists of M and of gears separate their items
};

// Every check of a chart's inputs, once for the window and zembix-cli: the
// numbers are whole texts ('.' or ',' in L), the lists as ParseDenominatorList
// and ParseGearList read them; three pairs only over counts whose tables fit
// (TrainIndex::Fits, the fault then the range's or list's). A given input that is wrong comes before one
// that is missing; otherwise the inputs in the order of InputField.
std::variant<ChartInputs, InputProblem> ReadChartInputs(const ChartInputTexts& texts);
