#pragma once

#include <cstdint>

#include "gear_chart.h"
#include "job_target.h"

// A lathe's threading train: the change gears turn the leadscrew so that the
// carriage moves one lead of the thread per turn of the spindle.

// How a thread is named: its pitch in mm, threads per inch, a module (pitch
// pi × m mm) or a diametral pitch (pitch 25.4 × pi ÷ DP mm).
enum class ThreadKind { Pitch, Tpi, Module, DiametralPitch };

struct ThreadSize {
    ThreadKind kind = ThreadKind::Pitch;
    TypedNumber value;  // greater than 0
};

// The leadscrew's lead: in mm, or as threads per inch (25.4 ÷ N mm; 25.4 is
// 127 ÷ 5 exactly).
struct Leadscrew {
    bool inTpi = false;
    TypedNumber value;  // greater than 0
};

// What drives the leadscrew besides the change gears: a fixed ratio
// numerator ÷ denominator (1 ÷ 1 when there is none), and the thread's starts.
struct ThreadDrive {
    Leadscrew leadscrew;
    TypedNumber fixedNumerator{1.0, ExactDecimal{false, "1", 0}};
    TypedNumber fixedDenominator{1.0, ExactDecimal{false, "1", 0}};
    std::int64_t starts = 1;
};

// The lead of the thread, pitch × starts, in mm.
double ThreadLead(const ThreadSize& size, std::int64_t starts);

// The leadscrew's lead in mm.
double LeadscrewLead(const Leadscrew& leadscrew);

// t = lead ÷ (leadscrew lead × fixed ratio): an exact fraction for pitches and
// TPI, irrational (it holds pi) for modules and diametral pitches.
JobTarget ThreadTarget(const ThreadSize& size, const ThreadDrive& drive);

// What a train of ratio i cuts: its lead, i × leadscrew lead × fixed (mm), and
// its error over a length of thread, (cut lead − lead) ÷ lead × length (mm).
struct ThreadCut {
    double lead = 0.0;
    double error = 0.0;
};
// exact: the set realises t exactly, so the lead is the thread's and the error 0.
ThreadCut CutThread(const ThreadSize& size, const ThreadDrive& drive, double ratio, bool exact, double length);
