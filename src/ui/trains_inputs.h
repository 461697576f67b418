#pragma once

#include <functional>
#include <string>
#include <variant>

#include "field_texts.h"
#include "job_input_problem.h"
#include "job_reading.h"
#include "job_work.h"
#include "language.h"

// The gear-trains window's jobs read from its fields by the readers zembix-cli
// uses; a refusal names the field at fault and says why in the language shown.

struct TrainsFieldProblem {
    JobField field;
    std::string message;
};

// A field's name as the window labels it, for the messages.
using TrainsFieldNames = std::function<std::string(JobField)>;

template <class Work>
using TrainsRead = std::variant<Work, TrainsFieldProblem>;

// What to buy, as typed: 1 or 2 gears, from the candidates A..B.
struct TrainsAdviceTexts {
    std::string buy = "1";
    std::string candidates = "20..150";
};

// The work of kind read from the texts of the window's fields (what to buy
// among them for the advice, the gears owned only as a list, as zembix-cli
// takes them); a refusal names the field by its label, in the language shown.
TrainsRead<JobWork> ReadTrainsWork(JobKind kind, const FieldTexts& texts, Language language,
                                   const TrainsFieldNames& names);
