/*
 * Wraps the shared job reader. A read that succeeds passes through as the work; a refusal keeps
 * its field but gets its message rebuilt in the shown language, with the field named through
 * names.
 */
#include "trains_inputs.h"

#include <utility>

#include "job_input_texts.h"

TrainsRead<JobWork> ReadTrainsWork(JobKind kind, const FieldTexts& texts, Language language,
                                   const TrainsFieldNames& names)
{
    auto read = ReadWork(kind, texts);
    if (auto* work = std::get_if<JobWork>(&read)) return std::move(*work);
    const JobInputProblem& problem = std::get<JobInputProblem>(read);
    return TrainsFieldProblem{problem.field, JobFieldProblemText(problem, names, language)};
}
