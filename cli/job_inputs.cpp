/*
 * Turns the job commands' parsed options into a job's work. OptionOf maps each JobField to the
 * option that gives it. FieldTextsOf collects the typed texts of the options present, and
 * ReadJobWork hands them to ReadWork. A problem in them becomes a UsageError, worded in both
 * languages, that names the option or --machine.
 */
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
    // Machine, and any value this switch does not list, maps to Option::Machine.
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
    // An option that the chosen machine filled is named as --machine, so the message points where
    // the value came from. E.g. a leadscrew taken from the machine is blamed on "--machine", not
    // "--leadscrew".
    const auto names = [&line](JobField field) {
        const Option option = OptionOf(field);
        const bool filled = std::find(line.fromMachine.begin(), line.fromMachine.end(), option) != line.fromMachine.end();
        return std::string(ShownName(filled ? Option::Machine : option));
    };
    // Both languages are worded; the error tells the one language selects.
    return UsageError{JobOptionProblemText(problem, names, Language::English),
                      JobOptionProblemText(problem, names, Language::Polish), language};
}

FieldTexts FieldTextsOf(const CommandLine& line)
{
    FieldTexts texts;
    // Walks every field whose value is below JobField::Machine, so Machine itself is never read as
    // a text.
    for (std::size_t place = 0; place < static_cast<std::size_t>(JobField::Machine); ++place) {
        const auto field = static_cast<JobField>(place);
        // A search's and a chart's starts only multiply the machine's index
        // constant, which it has done (TakeChosenMachine).
        if (field == JobField::Starts && !IsJob(line.command)) continue;
        // Only options present on the line, typed or filled by the machine, set a text; the others
        // stay unset for the reader.
        if (const std::string* value = line.Value(OptionOf(field))) texts.Set(field, *value);
    }
    return texts;
}

std::variant<JobWork, UsageError> ReadJobWork(JobKind kind, const CommandLine& line, Language language)
{
    // A problem from ReadWork comes back as a refusal that names the option behind the field.
    auto read = ReadWork(kind, FieldTextsOf(line));
    if (const auto* problem = std::get_if<JobInputProblem>(&read)) return InputRefusal(*problem, line, language);
    return std::get<JobWork>(std::move(read));
}
