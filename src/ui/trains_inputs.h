#pragma once

#include <functional>
#include <string>
#include <variant>

#include "language.h"
#include "thread_job.h"
#include "trains_job.h"

// The gear-trains window's inputs as typed, and each job read from them with
// the checks zembix-cli makes; a refusal names the field and says why in the
// language shown.

enum class TrainsField {
    L, MList, Sizes, Leadscrew, Fixed, Length, Constant, Module, Angle, Starts, Teeth,
    Lowest, Highest, GearList, Pairs, Places, Closest, Best, Clearance,
};

struct TrainsFieldProblem {
    TrainsField field;
    std::string message;
};

// The search's settings as typed; the fields not chosen are not read.
struct SearchTexts {
    bool owned = false;
    std::string lowest, highest, gearList;
    std::string pairs, places;
    bool useClosest = false;
    std::string closest, best;
    bool useClearance = false;
    std::string clearance;
};

struct IndexTexts {
    std::string numerator, denominators, starts;
};

struct ThreadTexts {
    ThreadKind kind = ThreadKind::Pitch;
    std::string sizes, starts, leadscrew;
    bool leadscrewTpi = false;
    std::string fixed, length;
};

struct HelixTexts {
    std::string constant, module, angle, starts, teeth;
};

// A field's name as the window labels it, for the messages.
using FieldName = std::function<std::string(TrainsField)>;

template <class Work>
using ReadWork = std::variant<Work, TrainsFieldProblem>;

ReadWork<IndexWork> ReadIndexWork(const IndexTexts& job, const SearchTexts& search, Language language, const FieldName& name);
ReadWork<ThreadWork> ReadThreadWork(const ThreadTexts& job, const SearchTexts& search, Language language,
                                    const FieldName& name);
ReadWork<HelixWork> ReadHelixWork(const HelixTexts& job, const SearchTexts& search, Language language,
                                  const FieldName& name);
