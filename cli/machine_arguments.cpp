/*
 * Rewrites a raw argument list for a search or chart that names a machine. It lifts --machine,
 * --machines and --starts out of the list, looks up the machine and appends -L, gear and clearance
 * options for what the user left out. The first loop splits the list, and the language is then
 * read from the remaining arguments so that a machine problem is reported in it. Appended options
 * go at the end, after everything the user wrote. A check command gets its arguments back
 * untouched.
 */
#include "machine_arguments.h"

#include <algorithm>

#include "decimal_product.h"
#include "exact_decimal_text.h"
#include "job_inputs.h"
#include "number_parsing.h"
#include "quoted.h"

namespace {

// Matches both spellings an option takes: a separate word, or name=value. rfind at position 0 is a
// prefix test, so "--machines" does not match "--machine", while "--machine=x" does.
bool Names(const std::string& argument, const char* name)
{
    return argument == name || argument.rfind(std::string(name) + "=", 0) == 0;
}

}  // namespace

std::variant<std::vector<std::string>, UsageError> WithMachineArguments(const std::vector<std::string>& arguments)
{
    // For check, every argument goes to rest, so the map stays empty and the list comes back
    // unchanged.
    const bool check = !arguments.empty() && arguments[0] == "check";
    JobArguments machineOptions;
    std::vector<std::string> rest;
    constexpr std::pair<const char*, JobOption> kTaken[] = {
        {"--machine", JobOption::Machine}, {"--machines", JobOption::Machines}, {"--starts", JobOption::Starts}};
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const auto taken = std::find_if(std::begin(kTaken), std::end(kTaken),
                                        [&](const auto& option) { return Names(arguments[at], option.first); });
        if (taken == std::end(kTaken) || check) {
            rest.push_back(arguments[at]);
            continue;
        }
        // A value after '=' is used first. Otherwise the next argument is consumed as the value
        // whatever it looks like, so "--machine --gears" takes "--gears" as the name.
        const std::size_t equals = arguments[at].find('=');
        std::string value;
        if (equals != std::string::npos) value = arguments[at].substr(equals + 1);
        else if (at + 1 < arguments.size()) value = arguments[++at];
        else return UsageError{std::string(taken->first) + ": a value is missing"};
        // emplace refuses a second entry for the same option, so "--machine a --machine=b" is
        // refused rather than one value overriding the other.
        if (!machineOptions.values.emplace(taken->second, value).second)
            return UsageError{std::string(taken->first) + ": given more than once"};
    }
    if (machineOptions.values.empty()) return arguments;
    // --starts or --machines without --machine is refused. When both are given, the message names
    // --starts.
    if (!machineOptions.Given(JobOption::Machine))
        return UsageError{std::string(machineOptions.Given(JobOption::Starts) ? "--starts" : "--machines") +
                          ": goes with --machine NAME"};
    const auto given = [&](std::initializer_list<const char*> names) {
        return std::any_of(rest.begin(), rest.end(), [&](const std::string& argument) {
            return std::any_of(names.begin(), names.end(), [&](const char* name) { return Names(argument, name); });
        });
    };
    // --lang is only copied into the map and stays in rest. The bound at + 1 < size keeps a
    // trailing --lang that has no value from being read.
    for (std::size_t at = 0; at + 1 < rest.size(); ++at)
        if (rest[at] == "--lang") machineOptions.values[JobOption::Lang] = rest[at + 1];
        else if (rest[at].rfind("--lang=", 0) == 0) machineOptions.values[JobOption::Lang] = rest[at].substr(7);
    const auto language = ReadJobLanguage(machineOptions);
    if (const auto* problem = std::get_if<UsageError>(&language)) return *problem;
    const auto chosen = ChosenMachine(machineOptions, std::get<Language>(language));
    if (const auto* problem = std::get_if<UsageError>(&chosen)) return *problem;
    const Machine& machine = *std::get<std::optional<Machine>>(chosen);

    std::int32_t starts = 1;
    if (const std::string* text = machineOptions.Value(JobOption::Starts)) {
        if (given({"-L", "--numerator"}))
            return UsageError{"--starts: multiplies the machine's index constant, so it cannot go with -L"};
        if (ParseInt32(*text, starts) != NumberError::None || starts < 1)
            return UsageError{"--starts: must be a whole number of at least 1, got " + Quoted(*text)};
    }
    // Only machines without a pair count, or with two pairs, go on from here.
    if (machine.pairs && *machine.pairs != 2)
        return UsageError{"--machine: three-pair trains are not available for this command yet"};
    // -L becomes the machine's index constant times the starts, multiplied as exact decimals so
    // that no binary rounding enters the text. With a constant of 40 and --starts 2, "-L 80" is
    // appended.
    if (!given({"-L", "--numerator"}) && machine.indexConstant)
        rest.insert(rest.end(), {"-L", PlainDecimalText(DecimalProduct(machine.indexConstant->exact,
                                                                 WholeDecimal(static_cast<std::uint64_t>(starts))))});
    // A gear inventory that forms a range goes in as --min and --max; any other inventory is
    // described as a --gears list.
    if (!given({"--gears", "--min", "--max"}) && machine.gears) {
        if (machine.gears->IsRange())
            rest.insert(rest.end(), {"--min", std::to_string(machine.gears->Lowest()), "--max",
                                     std::to_string(machine.gears->Highest())});
        else
            rest.insert(rest.end(), {"--gears", machine.gears->Describe()});
    }
    if (!given({"--clearance"}) && machine.clearance) rest.insert(rest.end(), {"--clearance", std::to_string(*machine.clearance)});
    return rest;
}
