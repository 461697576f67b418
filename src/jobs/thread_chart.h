#pragma once

#include <string>
#include <vector>

#include "chart_cells.h"
#include "gear_chart.h"
#include "grouped_table.h"
#include "job_search.h"
#include "job_words.h"
#include "thread_job.h"

// A thread chart: one group of sets per thread of a list, as the change-gear
// chart has per M.
struct ThreadChartInputs {
    std::vector<ThreadSize> sizes;
    ThreadDrive drive;
    double length = 100.0;  // mm, the error is given over it
    JobSearchSettings search;
};

struct ThreadChart {
    std::vector<JobTarget> targets;  // one per size
    Chart chart;                     // one row per size; fewer when stopped
};

ThreadChart BuildThreadChart(const ThreadChartInputs& inputs, const ChartProgress& progress = {});

// The thread as people name it: "1.5 mm", "8 TPI", "m 1.25", "DP 10".
std::string ThreadLabel(const ThreadSize& size, const JobWords& words, char decimalPoint);

// For people: a title, the inputs, aligned columns and a note per thread
// (t as a fraction, or why no set can be exact).
std::string ThreadChartText(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words,
                            char decimalPoint);
// What the text for people shows, for a window's list: the table with its
// headings, and the notes under it, one per thread that has one.
GroupedTable ThreadChartPeoplesTable(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words,
                                     const ChartCellStyle& style);
std::vector<std::string> ThreadChartNotes(const ThreadChartInputs& inputs, const ThreadChart& chart,
                                          const JobWords& words, char decimalPoint);
// For programs: one line per best set, '.' as the decimal point.
std::string ThreadChartDelimited(const ThreadChartInputs& inputs, const ThreadChart& chart, char separator);
std::string ThreadChartJson(const ThreadChartInputs& inputs, const ThreadChart& chart);
// To print: A4, the words' language, no varying text.
std::string ThreadChartHtml(const ThreadChartInputs& inputs, const ThreadChart& chart, const JobWords& words);
