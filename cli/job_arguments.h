#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli_options.h"

// The shop's jobs beyond the search: each a command word and its options.
enum class JobCommand { Thread, Helix, Advise, Machines };

enum class JobOption {
    Pitch, Tpi, Module, Dp, Starts, Leadscrew, LeadscrewTpi, Fixed, Length,
    Constant, Angle, Teeth, Numerator, Denominator,
    Min, Max, Gears, Places, Closest, Best, Clearance, Pairs, Buy, Candidates,
    Format, Lang, Machine, Machines, Help,
};

// The options of one job's command line, each value as typed.
struct JobArguments {
    JobCommand command = JobCommand::Thread;
    std::map<JobOption, std::string> values;
    bool help = false;

    const std::string* Value(JobOption option) const
    {
        const auto found = values.find(option);
        return found == values.end() ? nullptr : &found->second;
    }
    bool Given(JobOption option) const { return values.count(option) != 0; }
};

// The job a command word names, if it names one.
std::optional<JobCommand> JobCommandNamed(std::string_view word);

// Reads the options after the command word: each known to the command, given
// once, with its value (--name value or --name=value). -h/--help ends the reading.
std::variant<JobArguments, UsageError> ReadJobArguments(JobCommand command, const std::vector<std::string_view>& options);

// How messages name an option ("--leadscrew-tpi", "-L/--numerator").
const char* ShownName(JobOption option);

// The text of zembix-cli COMMAND --help.
const char* JobUsageText(JobCommand command);
