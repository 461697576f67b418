#include "trains_inputs.h"

#include <optional>
#include <utility>

#include "field_texts.h"
#include "input_problem_texts.h"
#include "job_input_texts.h"
#include "job_reading.h"
#include "list_items.h"

namespace {

TrainsFieldProblem Refused(const JobInputProblem& problem, Language language, const TrainsFieldNames& names)
{
    return TrainsFieldProblem{problem.field, JobFieldProblemText(problem, names, language)};
}

// The settings a job's search reads; the ones not chosen are not given. The
// advice takes the gears owned only as a list, as zembix-cli takes them.
FieldTexts SearchFields(const TrainsSearchTexts& search, bool rangeRead = true)
{
    FieldTexts texts;
    texts.lists = UserListLocale();
    if (search.owned) {
        texts.Set(JobField::Gears, search.gearList);
    } else if (rangeRead) {
        texts.Set(JobField::Lowest, search.lowest);
        texts.Set(JobField::Highest, search.highest);
    }
    if (search.useClosest) {
        texts.Set(JobField::Closest, search.closest);
    } else {
        texts.Set(JobField::Places, search.places);
        texts.Set(JobField::Best, search.best);
    }
    if (search.useClearance) texts.Set(JobField::Clearance, search.clearance);
    texts.Set(JobField::Pairs, search.pairs);
    return texts;
}

void SetIndexFields(const TrainsIndexTexts& job, FieldTexts& texts)
{
    texts.Set(JobField::Numerator, job.numerator);
    texts.Set(JobField::Denominators, job.denominators);
    texts.Set(JobField::Starts, job.starts);
}

void SetThreadFields(const TrainsThreadTexts& job, FieldTexts& texts)
{
    constexpr JobField kSizes[] = {JobField::Pitch, JobField::Tpi, JobField::Module, JobField::Dp};
    texts.Set(kSizes[static_cast<int>(job.kind)], job.sizes);
    texts.Set(JobField::Starts, job.starts);
    texts.Set(job.leadscrewTpi ? JobField::LeadscrewTpi : JobField::Leadscrew, job.leadscrew);
    texts.Set(JobField::Fixed, job.fixed);
}

// The work read, or its problem in the window's words.
template <class Work>
TrainsRead<Work> Worded(JobKind kind, const FieldTexts& texts, Language language, const TrainsFieldNames& names)
{
    auto read = ReadWork(kind, texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) {
        // An index chart's fields but its starts say what the chart window says.
        if (kind == JobKind::Index && problem->field != JobField::Starts)
            return TrainsFieldProblem{problem->field, ChartFieldMessage(*problem, language)};
        return Refused(*problem, language, names);
    }
    return std::get<Work>(std::get<JobWork>(std::move(read)));
}

// The advice: what to buy and from which candidates beside the jobs' fields.
TrainsRead<AdviceWork> ReadAdvice(FieldTexts texts, const TrainsAdviceTexts& buying, Language language,
                                const TrainsFieldNames& names)
{
    texts.Set(JobField::Buy, buying.buy);
    texts.Set(JobField::Candidates, buying.candidates);
    return Worded<AdviceWork>(JobKind::Advice, texts, language, names);
}

}  // namespace

TrainsRead<IndexWork> ReadIndexWork(const TrainsIndexTexts& job, const TrainsSearchTexts& search, Language language,
                                  const TrainsFieldNames& names)
{
    FieldTexts texts = SearchFields(search);
    SetIndexFields(job, texts);
    return Worded<IndexWork>(JobKind::Index, texts, language, names);
}

TrainsRead<ThreadWork> ReadThreadWork(const TrainsThreadTexts& job, const TrainsSearchTexts& search, Language language,
                                    const TrainsFieldNames& names)
{
    FieldTexts texts = SearchFields(search);
    SetThreadFields(job, texts);
    texts.Set(JobField::Length, job.length);
    return Worded<ThreadWork>(JobKind::Thread, texts, language, names);
}

TrainsRead<HelixWork> ReadHelixWork(const TrainsHelixTexts& job, const TrainsSearchTexts& search, Language language,
                                  const TrainsFieldNames& names)
{
    FieldTexts texts = SearchFields(search);
    texts.Set(JobField::Constant, job.constant);
    texts.Set(JobField::Module, job.module);
    texts.Set(JobField::Angle, job.angle);
    texts.Set(JobField::Starts, job.starts);
    // No teeth: no lead.
    if (!job.teeth.empty()) texts.Set(JobField::Teeth, job.teeth);
    return Worded<HelixWork>(JobKind::Helix, texts, language, names);
}

TrainsRead<AdviceWork> ReadIndexAdvice(const TrainsIndexTexts& job, const TrainsSearchTexts& search,
                                     const TrainsAdviceTexts& buying, Language language, const TrainsFieldNames& names)
{
    FieldTexts texts = SearchFields(search, false);
    SetIndexFields(job, texts);
    return ReadAdvice(std::move(texts), buying, language, names);
}

TrainsRead<AdviceWork> ReadThreadAdvice(const TrainsThreadTexts& job, const TrainsSearchTexts& search,
                                      const TrainsAdviceTexts& buying, Language language, const TrainsFieldNames& names)
{
    FieldTexts texts = SearchFields(search, false);
    SetThreadFields(job, texts);
    return ReadAdvice(std::move(texts), buying, language, names);
}
