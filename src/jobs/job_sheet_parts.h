#pragma once

#include <cstdint>
#include <functional>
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
// M, then its counts and set, the cells extra placed after r, and the words.
std::vector<std::string> JobLineCells(const ChartLine& line, const ChartCellStyle& style, bool withClearance,
                                      const std::vector<std::string>& jobCells, const std::vector<std::string>& extra);

// The first cell of the words once the job's cells and extras are in.
std::size_t JobFirstWordCell(std::size_t jobCells, std::size_t extraCells);

// The search settings for the inputs line; closestWord tells how many closest
// sets each job has, when the settings keep the closest.
std::string JobSettingsLine(const JobSearchSettings& settings, const JobWords& words, JobWord closestWord);

// Why a job has no exact set, for people; empty when it has one or no reason
// can be told.
std::string NoExactReason(const JobTarget& target, const ChartRow& row, const GearInventory& inventory,
                          const JobWords& words);

// t as p/q when it is a fraction whose terms fit in 64 bits; empty otherwise.
std::string FractionText(const JobTarget& target);

// JSON: ,"exactRatio":[p,q] or null, ,"irrational":"pi"/"sine"/null,
// ,"exactBlockedBy":[...].
void AppendJsonExactness(std::string& text, const JobTarget& target, const GearInventory& inventory);

// The search settings as JSON fields: ,"decimalPlaces":N (,"closest":K in its
// place), the teeth and ,"clearance":K or null.
void AppendJsonJobSettings(std::string& text, const JobSearchSettings& settings);

// A job's numbers for one set, each with its JSON name, in order.
using JobSetNumbers = std::vector<std::pair<const char*, double>>;

// The sets as the items of a JSON array, comma between them, each an object
// with the job's numbers between its own fields and its mounting, and after
// each the text after.
void AppendJsonJobSets(std::string& text, const std::vector<FoundSet>& sets,
                       const std::function<JobSetNumbers(const FoundSet&)>& numbers, const char* after);

// A number of a job's cell: fixed decimals, or the no-set text for NaN.
std::string JobNumber(double value, int decimals, char point);
