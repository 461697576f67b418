#pragma once

#include "language.h"

// The words zembix-cli refuses a command line with, beyond its inputs' own:
// printf formats whose %s are names or values, quoted where they are typed.
enum class CommandLineTextId {
    UnknownOption,      // %s: the argument
    TakesNoValue,
    NotAnOptionOfSearch,
    NotAnOptionOf,      // %s: the command
    GivenTwice,
    UnknownFormat,      // %s: the value, %s: the formats but the last, %s: the last
    UnknownLanguage,    // %s: the value
    UnknownOrder,       // %s: the value
    FileNameEmpty,
    SetCounts,          // %s: the value
    MissingSet,
    SixCountsForThreePairs,
    FourCountsForTwoPairs,
    ReportCannotDescribe,  // %s: the option
    ThreePairsNotInReport,
    SearchOrderWithBest,
    GoesWithMachine,
    StartsWithNumerator,
    StartsNotWhole,     // %s: the value
};

const char* CommandLineText(CommandLineTextId id, Language language);
