#include "job_inputs.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "job_input_texts.h"
#include "job_texts.h"
#include "quoted.h"
#include "report_language.h"

namespace {

// The option that gives a job's input.
Option OptionOf(JobField field)
{
    switch (field) {
    case JobField::Pitch: return Option::Pitch;
    case JobField::Tpi: return Option::Tpi;
    case JobField::Module: return Option::Module;
    case JobField::Dp: return Option::Dp;
    case JobField::Starts: return Option::Starts;
    case JobField::Leadscrew: return Option::Leadscrew;
    case JobField::LeadscrewTpi: return Option::LeadscrewTpi;
    case JobField::Fixed: return Option::Fixed;
    case JobField::Length: return Option::Length;
    case JobField::Constant: return Option::Constant;
    case JobField::Angle: return Option::Angle;
    case JobField::Teeth: return Option::Teeth;
    case JobField::Numerator: return Option::Numerator;
    case JobField::Denominators: return Option::Denominator;
    case JobField::Lowest: return Option::Min;
    case JobField::Highest: return Option::Max;
    case JobField::Gears: return Option::Gears;
    case JobField::Places: return Option::Places;
    case JobField::Closest: return Option::Closest;
    case JobField::Best: return Option::Best;
    case JobField::Clearance: return Option::Clearance;
    case JobField::Pairs: return Option::Pairs;
    case JobField::Buy: return Option::Buy;
    case JobField::Candidates: return Option::Candidates;
    case JobField::Machine: break;
    }
    return Option::Machine;
}

}  // namespace

UsageError InputRefusal(const JobInputProblem& problem, const CommandLine& line, std::optional<Language> language)
{
    const auto names = [&line](JobField field) {
        const Option option = OptionOf(field);
        const bool filled = std::find(line.fromMachine.begin(), line.fromMachine.end(), option) != line.fromMachine.end();
        return std::string(ShownName(filled ? Option::Machine : option));
    };
    return UsageError{JobOptionProblemText(problem, names, Language::English),
                      JobOptionProblemText(problem, names, Language::Polish), language};
}

namespace {

std::optional<std::string> Text(const CommandLine& line, Option option)
{
    const std::string* value = line.Value(option);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The texts the options give, each into its member.
template <class Texts>
Texts TextsOf(const CommandLine& line,
              std::initializer_list<std::pair<std::optional<std::string> Texts::*, Option>> members)
{
    Texts texts;
    for (const auto& [member, option] : members) texts.*member = Text(line, option);
    return texts;
}

JobSearchTexts SearchTexts(const CommandLine& line)
{
    return TextsOf<JobSearchTexts>(line, {{&JobSearchTexts::gears, Option::Gears},
                                               {&JobSearchTexts::lowest, Option::Min},
                                               {&JobSearchTexts::highest, Option::Max},
                                               {&JobSearchTexts::places, Option::Places},
                                               {&JobSearchTexts::closest, Option::Closest},
                                               {&JobSearchTexts::best, Option::Best},
                                               {&JobSearchTexts::clearance, Option::Clearance},
                                               {&JobSearchTexts::pairs, Option::Pairs}});
}

ThreadTexts ThreadOptionTexts(const CommandLine& line)
{
    return TextsOf<ThreadTexts>(line, {{&ThreadTexts::pitch, Option::Pitch},
                                            {&ThreadTexts::tpi, Option::Tpi},
                                            {&ThreadTexts::module, Option::Module},
                                            {&ThreadTexts::dp, Option::Dp},
                                            {&ThreadTexts::starts, Option::Starts},
                                            {&ThreadTexts::leadscrew, Option::Leadscrew},
                                            {&ThreadTexts::leadscrewTpi, Option::LeadscrewTpi},
                                            {&ThreadTexts::fixed, Option::Fixed}});
}

// The reader's inputs, or its problem worded as the command line's refusal.
template <class Inputs>
std::variant<Inputs, UsageError> Worded(std::variant<Inputs, JobInputProblem> read, const CommandLine& line,
                                        Language language)
{
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return InputRefusal(*problem, line, language);
    return std::get<Inputs>(std::move(read));
}

}  // namespace

std::variant<ThreadChartInputs, UsageError> ReadThreadInputs(const CommandLine& line, Language language)
{
    const ThreadJobTexts texts{ThreadOptionTexts(line), Text(line, Option::Length), SearchTexts(line)};
    return Worded(ReadThreadJob(texts), line, language);
}

std::variant<HelixChartInputs, UsageError> ReadHelixInputs(const CommandLine& line, Language language)
{
    const HelixJobTexts texts{Text(line, Option::Constant), Text(line, Option::Module),
                              Text(line, Option::Angle),    Text(line, Option::Starts),
                              Text(line, Option::Teeth),    SearchTexts(line)};
    return Worded(ReadHelixJob(texts), line, language);
}

std::variant<AdviceRequest, UsageError> ReadAdviceInputs(const CommandLine& line, Language language)
{
    const AdviceJobTexts texts{Text(line, Option::Numerator), Text(line, Option::Denominator),
                               ThreadOptionTexts(line),          SearchTexts(line),
                               Text(line, Option::Buy),       Text(line, Option::Candidates)};
    return Worded(ReadAdviceJob(texts), line, language);
}
