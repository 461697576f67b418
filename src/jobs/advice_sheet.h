#pragma once

#include <string>
#include <vector>

#include "gear_advice.h"
#include "job_words.h"

// The advice on which gear to buy, in each format. labels: each job as the
// reader of that format knows it (the same order as the inputs' jobs).
std::string AdviceText(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                       const JobWords& words);
std::string AdviceDelimited(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                            char separator);
std::string AdviceJson(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels);
std::string AdviceHtml(const AdviceInputs& inputs, const Advice& advice, const std::vector<std::string>& labels,
                       const JobWords& words);
