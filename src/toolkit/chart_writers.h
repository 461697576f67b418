#pragma once

#include <string>

#include "gear_chart.h"

// The language-dependent texts of a chart (the interface texts fill them in).
// Each format is printf-style, with one %s.
struct ChartTexts {
    const char* htmlLanguage;      // "pl", "en"
    char decimalPoint;             // of the printable chart's numbers
    const char* title;
    const char* placesFormat;      // %s: the decimal places
    const char* rangeGearsFormat;  // %s: lowest..highest
    const char* ownedGearsFormat;  // %s: the gears owned, as a list
    const char* clearanceFormat;   // %s: the clearance in teeth
    const char* noClearance;
    const char* setsHeading;       // acceptable sets of one M
    const char* exactHeading;      // of which exact
    const char* exactSetHeading;   // whether the set shown is exact
    const char* mountHeading;
    const char* yes;
    const char* cancelled;         // said by a chart stopped before its last M
};

// The chart for programs: one object with the inputs and one row per M.
std::string ChartJson(const ChartInputs& inputs, const Chart& chart);

// The chart for programs: a heading line, then one line per best set (one with
// empty set fields for an M without a set), fields split by separator, '.' as
// the decimal point; a stopped chart ends with a line "cancelled".
std::string ChartDelimited(const ChartInputs& inputs, const Chart& chart, char separator);

// The chart for people: a title line, the inputs, whether it was stopped, then
// aligned columns.
std::string ChartTable(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts, char decimalPoint);

// The chart to print and hang beside the machine: one self-contained HTML page
// that fits the width of A4, with no varying text (the same inputs give the same bytes).
std::string ChartHtml(const ChartInputs& inputs, const Chart& chart, const ChartTexts& texts);
