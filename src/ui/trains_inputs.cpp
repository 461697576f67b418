#include "trains_inputs.h"

#include <utility>

#include "input_problem_texts.h"
#include "job_input_texts.h"

TrainsRead<JobWork> ReadTrainsWork(JobKind kind, const FieldTexts& texts, Language language,
                                   const TrainsFieldNames& names)
{
    auto read = ReadWork(kind, texts);
    if (auto* work = std::get_if<JobWork>(&read)) return std::move(*work);
    const JobInputProblem& problem = std::get<JobInputProblem>(read);
    // An index chart's fields but its starts are the chart window's.
    if (kind == JobKind::Index && problem.field != JobField::Starts)
        return TrainsFieldProblem{problem.field, ChartFieldMessage(problem, language)};
    return TrainsFieldProblem{problem.field, JobFieldProblemText(problem, names, language)};
}
