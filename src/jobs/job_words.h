#pragma once

#include <functional>

#include "chart_writers.h"

// The words of the jobs' sheets, which the interface texts give in each
// language. Those marked so are printf-style.
enum class JobWord {
    ThreadTitle,
    LeadscrewMm,        // %s: the lead in mm
    LeadscrewTpi,       // %s: threads per inch, %s: the lead in mm
    FixedRatio,         // %s: the ratio as given
    Starts,             // %s: the thread's or hob's starts
    ErrorLength,        // %s: the length in mm the error is given over
    ThreadHeading,
    LeadCutHeading,
    LeadErrorHeading,
    TpiLabel,           // %s: threads per inch
    ExactSetHeading,    // a set realises t exactly
    NoExactPi,          // the ratio holds pi
    NoExactSine,        // the ratio holds sin β
    NoExactPrime,       // %s: the prime that divides no tooth count
    NoExactPrimes,      // %s: the primes
    HelixTitle,
    HelixInputs,        // %s: C, %s: MN, %s: β as typed in degrees, %s: β in ° ′ ″
    HelixTeeth,         // %s: Z, %s: the lead in mm
    HelixExact,         // β = 30°: a fraction
    AngleHeading,       // β′ in degrees
    AngleDmsHeading,    // β′ in ° ′ ″
    AngleErrorHeading,  // in seconds of arc
    AdviceTitle,
    AdviceInputs,       // %s: the candidates, %s: how many to buy
    AdviceOwned,        // %s: exact jobs, %s: acceptable, %s: all jobs
    GearsHeading,
    ExactJobsHeading,
    AcceptedJobsHeading,
    GainsHeading,
    GainsExact,         // %s: the jobs made exact
    GainsAccepted,      // %s: the jobs made acceptable
    NoAdvice,           // no candidate improves any job
    MachinesTitle,      // %s: the machines file
    NoMachines,
    MachineHeading,
    IndexConstantHeading,
    DifferentialConstantHeading,
    LeadscrewHeading,
    PairsHeading,
    ClearanceHeading,
    ClosestPerThread,   // %s: how many closest sets each thread has
    ClosestSets,        // %s: how many closest sets the helix has
    ThreePairs,         // the trains have three pairs of gears
    ThreadsCancelled,   // a thread job stopped before its last thread
    HelixCancelled,     // a helix job stopped before its search's end
    AdviceCancelled,    // the advice stopped before it weighed every candidate
};

// The words in one language, with the chart's (places, gears, clearance, the
// count headings, "yes", the decimal point and language of the printable page).
struct JobWords {
    std::function<const char*(JobWord)> text;
    ChartTexts chart;
};
