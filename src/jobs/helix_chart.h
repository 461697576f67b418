#pragma once

#include <string>
#include <vector>

#include "chart_cells.h"
#include "gear_chart.h"
#include "grouped_table.h"
#include "helix_job.h"
#include "job_search.h"
#include "job_words.h"

// The differential train's sets for one helical gear.
struct HelixChartInputs {
    HelixJob job;
    JobSearchSettings search;
};

struct HelixChart {
    JobTarget target;
    Chart chart;  // one row
};

HelixChart BuildHelixChart(const HelixChartInputs& inputs, const ChartProgress& progress = {});

// An angle in degrees as ° ′ ″ with seconds to two decimals ("20°0′0.00″"); "-" for NaN.
std::string DegreesMinutesSeconds(double degrees, char decimalPoint);

std::string HelixChartText(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words,
                           char decimalPoint);
// What the text for people shows, for a window's list: the table with its
// headings, and the notes under it.
GroupedTable HelixChartPeoplesTable(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words,
                                    const ChartCellStyle& style);
std::vector<std::string> HelixChartNotes(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words);
std::string HelixChartDelimited(const HelixChartInputs& inputs, const HelixChart& chart, char separator);
std::string HelixChartJson(const HelixChartInputs& inputs, const HelixChart& chart);
std::string HelixChartHtml(const HelixChartInputs& inputs, const HelixChart& chart, const JobWords& words);
