#include "trains_inputs.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "advice_input_reader.h"
#include "chart_input_reader.h"
#include "helix_input_reader.h"
#include "input_problem_texts.h"
#include "job_input_texts.h"
#include "job_target.h"
#include "list_items.h"
#include "number_parsing.h"
#include "thread_input_reader.h"

namespace {

TrainsFieldProblem Refused(const JobInputProblem& problem, Language language, const TrainsFieldNames& names)
{
    return TrainsFieldProblem{problem.field, JobFieldProblemText(problem, names, language)};
}

// The settings a job's search reads; the ones not chosen are not given.
JobSearchTexts SearchOf(const TrainsSearchTexts& search)
{
    JobSearchTexts texts;
    if (search.owned) {
        texts.gears = search.gearList;
    } else {
        texts.lowest = search.lowest;
        texts.highest = search.highest;
    }
    if (search.useClosest) texts.closest = search.closest;
    else texts.places = search.places;
    if (!search.useClosest) texts.best = search.best;
    if (search.useClearance) texts.clearance = search.clearance;
    texts.pairs = search.pairs;
    texts.lists = UserListLocale();
    return texts;
}

ThreadTexts ThreadsOf(const TrainsThreadTexts& job)
{
    ThreadTexts texts;
    switch (job.kind) {
    case ThreadKind::Pitch: texts.pitch = job.sizes; break;
    case ThreadKind::Tpi: texts.tpi = job.sizes; break;
    case ThreadKind::Module: texts.module = job.sizes; break;
    case ThreadKind::DiametralPitch: texts.dp = job.sizes; break;
    }
    texts.starts = job.starts;
    (job.leadscrewTpi ? texts.leadscrewTpi : texts.leadscrew) = job.leadscrew;
    texts.fixed = job.fixed;
    texts.lists = UserListLocale();
    return texts;
}

// The advice for the jobs: the gears owned only as a list, as zembix-cli takes them.
ReadWork<AdviceWork> ReadAdvice(AdviceJobTexts texts, const TrainsSearchTexts& search, const TrainsAdviceTexts& buying,
                                Language language, const TrainsFieldNames& names)
{
    texts.owned = SearchOf(search);
    texts.buy = buying.buy;
    texts.candidates = buying.candidates;
    if (!search.owned) {
        texts.owned.gears.reset();
        texts.owned.lowest.reset();
        texts.owned.highest.reset();
    }
    auto read = ReadAdviceJob(texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return Refused(*problem, language, names);
    AdviceRequest& request = std::get<AdviceRequest>(read);
    return AdviceWork{std::move(request.inputs), std::move(request.denominators), std::move(request.threads), {}};
}

}  // namespace

ReadWork<IndexWork> ReadIndexWork(const TrainsIndexTexts& job, const TrainsSearchTexts& search, Language language,
                                  const TrainsFieldNames& names)
{
    const JobSearchTexts settings = SearchOf(search);
    const ChartInputTexts texts{job.numerator,      job.denominators, settings.lowest,  settings.highest,
                                settings.gears,     settings.places,  settings.closest, settings.best,
                                settings.clearance, settings.pairs,   settings.lists};
    auto read = ReadChartInputs(texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read))
        return TrainsFieldProblem{problem->field, ChartFieldMessage(*problem, language)};
    std::int32_t starts = 0;
    if (ParseInt32(job.starts, starts) != NumberError::None || starts < 1) {
        JobInputProblem problem;
        problem.field = JobField::Starts;
        problem.kind = JobInputProblem::Kind::OutsideCounts;
        problem.text = job.starts;
        problem.least = 1;
        problem.most = INT32_MAX;
        return Refused(problem, language, names);
    }
    IndexWork work;
    work.inputs = std::get<ChartInputs>(std::move(read));
    work.perStart = work.inputs.numeratorL;
    work.starts = starts;
    work.inputs.numeratorL = IndexNumerator(work.perStart, work.starts);
    return work;
}

ReadWork<ThreadWork> ReadThreadWork(const TrainsThreadTexts& job, const TrainsSearchTexts& search, Language language,
                                    const TrainsFieldNames& names)
{
    auto read = ReadThreadJob(ThreadJobTexts{ThreadsOf(job), job.length, SearchOf(search)});
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return Refused(*problem, language, names);
    return ThreadWork{std::get<ThreadChartInputs>(std::move(read)), {}};
}

ReadWork<HelixWork> ReadHelixWork(const TrainsHelixTexts& job, const TrainsSearchTexts& search, Language language,
                                  const TrainsFieldNames& names)
{
    HelixJobTexts texts{job.constant, job.module, job.angle, job.starts, std::nullopt, SearchOf(search)};
    // No teeth: no lead.
    if (!job.teeth.empty()) texts.teeth = job.teeth;
    auto read = ReadHelixJob(texts);
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return Refused(*problem, language, names);
    return HelixWork{std::get<HelixChartInputs>(std::move(read)), {}};
}

ReadWork<AdviceWork> ReadIndexAdvice(const TrainsIndexTexts& job, const TrainsSearchTexts& search,
                                     const TrainsAdviceTexts& buying, Language language, const TrainsFieldNames& names)
{
    AdviceJobTexts texts;
    texts.numerator = job.numerator;
    texts.denominators = job.denominators;
    texts.lists = UserListLocale();
    texts.threads.starts = job.starts;
    return ReadAdvice(texts, search, buying, language, names);
}

ReadWork<AdviceWork> ReadThreadAdvice(const TrainsThreadTexts& job, const TrainsSearchTexts& search,
                                      const TrainsAdviceTexts& buying, Language language, const TrainsFieldNames& names)
{
    AdviceJobTexts texts;
    texts.threads = ThreadsOf(job);
    return ReadAdvice(texts, search, buying, language, names);
}
