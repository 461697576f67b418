#pragma once

#include <functional>
#include <string>
#include <variant>

#include "job_input_problem.h"
#include "language.h"
#include "thread_job.h"
#include "job_work.h"

// The gear-trains window's inputs as typed, and each job read from them by the
// readers zembix-cli uses; a refusal names the field at fault and says why in
// the language shown.

struct TrainsFieldProblem {
    JobField field;
    std::string message;
};

// The search's settings as typed; the fields not chosen are not read.
struct TrainsSearchTexts {
    bool owned = false;
    std::string lowest, highest, gearList;
    std::string pairs, places;
    bool useClosest = false;
    std::string closest, best;
    bool useClearance = false;
    std::string clearance;
};

struct TrainsIndexTexts {
    std::string numerator, denominators, starts;
};

struct TrainsThreadTexts {
    ThreadKind kind = ThreadKind::Pitch;
    std::string sizes, starts, leadscrew;
    bool leadscrewTpi = false;
    std::string fixed, length;
};

struct TrainsHelixTexts {
    std::string constant, module, angle, starts, teeth;
};

// A field's name as the window labels it, for the messages.
using TrainsFieldNames = std::function<std::string(JobField)>;

template <class Work>
using TrainsRead = std::variant<Work, TrainsFieldProblem>;

TrainsRead<IndexWork> ReadIndexWork(const TrainsIndexTexts& job, const TrainsSearchTexts& search, Language language,
                                  const TrainsFieldNames& names);
TrainsRead<ThreadWork> ReadThreadWork(const TrainsThreadTexts& job, const TrainsSearchTexts& search, Language language,
                                    const TrainsFieldNames& names);
TrainsRead<HelixWork> ReadHelixWork(const TrainsHelixTexts& job, const TrainsSearchTexts& search, Language language,
                                  const TrainsFieldNames& names);
// What to buy, as typed: 1 or 2 gears, from the candidates A..B.
struct TrainsAdviceTexts {
    std::string buy = "1";
    std::string candidates = "20..150";
};

// Which gear to buy for an index chart's jobs or a thread chart's: the gears
// owned are the list given (as zembix-cli advise takes them), places and clearance
// as the search's.
TrainsRead<AdviceWork> ReadIndexAdvice(const TrainsIndexTexts& job, const TrainsSearchTexts& search,
                                     const TrainsAdviceTexts& buying, Language language, const TrainsFieldNames& names);
TrainsRead<AdviceWork> ReadThreadAdvice(const TrainsThreadTexts& job, const TrainsSearchTexts& search,
                                      const TrainsAdviceTexts& buying, Language language, const TrainsFieldNames& names);
