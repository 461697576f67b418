/*
 * Maps a FieldTexts, which holds one optional text per JobField, onto each reader's own texts
 * struct. Taken copies the listed members through pointers to members. ThreadTextsOf and
 * SearchTextsOf build the thread and search parts shared by the thread, helix and advice texts.
 * Each result also carries the list locale, which Taken cannot set.
 */
#include "field_texts.h"

#include <initializer_list>
#include <utility>

namespace {

// Each member of a reader's texts from its field.
template <class Texts>
Texts Taken(const FieldTexts& texts,
            std::initializer_list<std::pair<std::optional<std::string> Texts::*, JobField>> members)
{
    // Members not listed keep their default values: unset texts, and ListLocale::Point for lists.
    Texts taken;
    // A field with no text copies as nullopt, so "not given" reaches the readers unchanged.
    for (const auto& [member, field] : members) taken.*member = texts.Text(field);
    return taken;
}

ThreadTexts ThreadTextsOf(const FieldTexts& texts)
{
    ThreadTexts threads = Taken<ThreadTexts>(texts, {{&ThreadTexts::pitch, JobField::Pitch},
                                                     {&ThreadTexts::tpi, JobField::Tpi},
                                                     {&ThreadTexts::module, JobField::Module},
                                                     {&ThreadTexts::dp, JobField::Dp},
                                                     {&ThreadTexts::starts, JobField::Starts},
                                                     {&ThreadTexts::leadscrew, JobField::Leadscrew},
                                                     {&ThreadTexts::leadscrewTpi, JobField::LeadscrewTpi},
                                                     {&ThreadTexts::fixed, JobField::Fixed}});
    // lists is not an optional string, so it is copied here rather than through Taken.
    threads.lists = texts.lists;
    return threads;
}

}  // namespace

JobSearchTexts SearchTextsOf(const FieldTexts& texts)
{
    // Both the gear list and the range are copied; the readers decide which of them counts.
    JobSearchTexts search = Taken<JobSearchTexts>(texts, {{&JobSearchTexts::gears, JobField::Gears},
                                                          {&JobSearchTexts::lowest, JobField::Lowest},
                                                          {&JobSearchTexts::highest, JobField::Highest},
                                                          {&JobSearchTexts::places, JobField::Places},
                                                          {&JobSearchTexts::closest, JobField::Closest},
                                                          {&JobSearchTexts::best, JobField::Best},
                                                          {&JobSearchTexts::clearance, JobField::Clearance},
                                                          {&JobSearchTexts::pairs, JobField::Pairs}});
    search.lists = texts.lists;
    return search;
}

ChartInputTexts ChartTextsOf(const FieldTexts& texts)
{
    // The Gears field fills gearList; ReadChartInputs then ignores lowest and highest whenever
    // gearList is set.
    ChartInputTexts chart = Taken<ChartInputTexts>(texts, {{&ChartInputTexts::numeratorL, JobField::Numerator},
                                                           {&ChartInputTexts::denominators, JobField::Denominators},
                                                           {&ChartInputTexts::lowest, JobField::Lowest},
                                                           {&ChartInputTexts::highest, JobField::Highest},
                                                           {&ChartInputTexts::gearList, JobField::Gears},
                                                           {&ChartInputTexts::places, JobField::Places},
                                                           {&ChartInputTexts::closest, JobField::Closest},
                                                           {&ChartInputTexts::best, JobField::Best},
                                                           {&ChartInputTexts::clearance, JobField::Clearance},
                                                           {&ChartInputTexts::pairs, JobField::Pairs}});
    chart.lists = texts.lists;
    return chart;
}

ThreadJobTexts ThreadJobTextsOf(const FieldTexts& texts)
{
    // Brace initialisation is positional, so these arguments must follow the member order of
    // ThreadJobTexts.
    return ThreadJobTexts{ThreadTextsOf(texts), texts.Text(JobField::Length), SearchTextsOf(texts)};
}

HelixJobTexts HelixJobTextsOf(const FieldTexts& texts)
{
    // Module and Starts come from the same fields that a thread job reads.
    return HelixJobTexts{texts.Text(JobField::Constant), texts.Text(JobField::Module), texts.Text(JobField::Angle),
                         texts.Text(JobField::Starts),   texts.Text(JobField::Teeth),  SearchTextsOf(texts)};
}

AdviceJobTexts AdviceJobTextsOf(const FieldTexts& texts)
{
    // Starts reaches the advice only inside ThreadTextsOf, as threads.starts, which the index
    // chart also reads.
    return AdviceJobTexts{texts.Text(JobField::Numerator), texts.Text(JobField::Denominators),
                          ThreadTextsOf(texts),            SearchTextsOf(texts),
                          texts.Text(JobField::Buy),       texts.Text(JobField::Candidates),
                          texts.lists};
}
