#pragma once

#include <string>
#include <vector>

#include "gear_advice.h"
#include "grouped_table.h"
#include "job_words.h"
#include "thread_job.h"

// The advice on which gear to buy, in each format. labels: each job as the
// reader of that format knows it (the same order as the inputs' jobs).
// Each job as a reader knows it: an index chart's as "M 71", then the threads
// as "1.5 mm", "8 TPI", in the order the advice takes them.
std::vector<std::string> AdviceJobLabels(const std::vector<double>& denominators, const std::vector<ThreadSize>& threads,
                                         const JobWords& words, char decimalPoint);

// What the text for people shows, for a window: the jobs the gears owned make
// exact and acceptable, the candidates' table, and that nothing helps.
std::string AdviceOwnedLine(const AdviceInputs& inputs, const Advice& advice, const JobWords& words);
GroupedTable AdvicePeoplesTable(const Advice& advice, const std::vector<std::string>& labels, const JobWords& words);
std::string AdviceClosing(const Advice& advice, const JobWords& words);

std::string AdviceText(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                       const JobWords& words);
std::string AdviceDelimited(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                            char separator);
std::string AdviceJson(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels);
std::string AdviceHtml(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                       const JobWords& words);
