#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart_cells.h"
#include "gear_inventory.h"
#include "grouped_table.h"
#include "job_search.h"
#include "job_target.h"
#include "job_words.h"

// What the jobs' sheets share.

// The cells of a job's line, from the chart's: the job's own cells in place of
// M, then its counts and set, the extraCount cells extra placed after r (the
// style's mark of no set on a line without one), and the words.
std::vector<std::string> JobLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance,
                                      const std::vector<std::string>& jobCells, const std::vector<std::string>& extra,
                                      std::size_t extraCount);

// The first cell of the words once the job's cells and extras are in.
std::size_t JobFirstWordCell(std::size_t jobCells, std::size_t extraCells, std::int32_t pairs);

// What a set or train makes: its ratio, and whether it realises t exactly.
struct RealisedSet {
    double ratio;
    bool exact;
};
// That of a line's set or train; none when the line has neither.
std::optional<RealisedSet> RealisedOf(const ChartLine& line);

// Appends the headings of a set's counts for programs and people, a to d (to f
// with three pairs), or of its mounting's cells, x1 to y2 (to y3).
void AppendSetHeadings(std::vector<std::string>& headings, std::int32_t pairs);
void AppendMountHeadings(std::vector<std::string>& headings, std::int32_t pairs);

// The search settings for the inputs line, after the words of three pairs when
// the trains have them; closestWord tells how many closest sets each job has,
// when the settings keep the closest.
std::string JobSettingsLine(const JobSearchSettings& settings, const JobWords& words, JobWord closestWord);

// What a job's sheet for people holds beside its table.
struct JobSheet {
    JobWord title;
    std::string inputsLine;
    bool complete;                   // false: stopped, which the sheet says
    JobWord cancelled;               // what a stopped sheet lacks
    std::vector<std::string> notes;  // a line each, after the table
};
// The sheet as text (the table aligned in columns) and as a printable page.
std::string JobSheetText(const JobSheet& sheet, const GroupedTable& table, const JobWords& words);
std::string JobSheetHtml(const JobSheet& sheet, const GroupedTable& table, const JobWords& words);

// The cells' look on the sheets for people: in the text, and on the printable page.
ChartCellStyle JobTextStyle(const JobWords& words, char decimalPoint);
ChartCellStyle JobHtmlStyle(const JobWords& words);

// Why a job has no exact set, for people; empty when it has one or no reason
// can be told.
std::string NoExactReason(const JobTarget& target, const ChartRow& row, const GearInventory& inventory,
                          const JobWords& words);

// t as p/q when it is a fraction whose terms fit in 64 bits; empty otherwise.
std::string FractionText(const JobTarget& target);

// JSON: ,"exactRatio":[p,q] or null, ,"irrational":"pi"/"sine"/null,
// ,"exactBlockedBy":[...].
void AppendJsonExactness(std::string& text, const JobTarget& target, const GearInventory& inventory);

// The search settings as JSON fields: ,"pairs":3 with three pairs,
// ,"decimalPlaces":N (,"closest":K in its place), the teeth and ,"clearance":K
// or null.
void AppendJsonJobSettings(std::string& text, const JobSearchSettings& settings);

// A job's numbers for one set, each with its JSON name, in order.
using JobSetNumbers = std::vector<std::pair<const char*, double>>;

// The row's sets or trains as the items of a JSON array, comma between them,
// each an object with the job's numbers for what it realises between its own
// fields and its mounting, and after each the text after.
void AppendJsonJobSets(std::string& text, const ChartRow& row,
                       const std::function<JobSetNumbers(const RealisedSet&)>& numbers, const char* after);

// A number of a job's cell: fixed decimals, or the no-set text for NaN.
std::string JobNumber(double value, int decimals, char point);
