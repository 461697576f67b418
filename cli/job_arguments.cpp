/*
 * Reads the options of the thread, helix, advise and machines commands against the constant table
 * kJobOptions. The table holds one entry per JobOption in enum order, each with a long spelling,
 * an optional short one, the name messages use and a mask of the commands that accept it.
 * ReadJobArguments looks each argument up in the table, checks the command's bit and stores its
 * value as typed in a map keyed by option. ShownName indexes the table by enum value, which the
 * static_assert keeps valid; JobCommandNamed and JobUsageText map command words and help texts.
 */
#include "job_arguments.h"

#include <array>

#include "quoted.h"

namespace {

// Each bit is 1 shifted by a JobCommand value, as MaskOf computes: Thread 1, Helix 2, Advise 4,
// Machines 8. kJobs (7) is the first three and kAll (15) is all four.
enum CommandMask : unsigned { kThread = 1, kHelix = 2, kAdvise = 4, kMachines = 8, kJobs = 7, kAll = 15 };

struct JobOptionEntry {
    JobOption id;
    const char* shortName;  // nullptr: long form only
    const char* longName;
    // The name errors and ShownName use, e.g. "-L/--numerator" for an option with both spellings.
    const char* shownName;
    // The MaskOf bits of the commands that accept the option.
    unsigned commands;
};

// Entry i must describe the JobOption whose value is i, and the 29 entries match the enum's 29
// values. A new option needs both its place in this list and a larger size.
constexpr std::array<JobOptionEntry, 29> kJobOptions{{
    {JobOption::Pitch, nullptr, "--pitch", "--pitch", kThread | kAdvise},
    {JobOption::Tpi, nullptr, "--tpi", "--tpi", kThread | kAdvise},
    {JobOption::Module, nullptr, "--module", "--module", kThread | kHelix | kAdvise},
    {JobOption::Dp, nullptr, "--dp", "--dp", kThread | kAdvise},
    {JobOption::Starts, nullptr, "--starts", "--starts", kJobs},
    {JobOption::Leadscrew, nullptr, "--leadscrew", "--leadscrew", kThread | kAdvise},
    {JobOption::LeadscrewTpi, nullptr, "--leadscrew-tpi", "--leadscrew-tpi", kThread | kAdvise},
    {JobOption::Fixed, nullptr, "--fixed", "--fixed", kThread | kAdvise},
    {JobOption::Length, nullptr, "--length", "--length", kThread},
    {JobOption::Constant, nullptr, "--constant", "--constant", kHelix},
    {JobOption::Angle, nullptr, "--angle", "--angle", kHelix},
    {JobOption::Teeth, nullptr, "--teeth", "--teeth", kHelix},
    {JobOption::Numerator, "-L", "--numerator", "-L/--numerator", kAdvise},
    {JobOption::Denominator, "-M", "--denominator", "-M/--denominator", kAdvise},
    {JobOption::Min, nullptr, "--min", "--min", kThread | kHelix},
    {JobOption::Max, nullptr, "--max", "--max", kThread | kHelix},
    {JobOption::Gears, nullptr, "--gears", "--gears", kJobs},
    {JobOption::Places, nullptr, "--places", "--places", kJobs},
    {JobOption::Closest, nullptr, "--closest", "--closest", kJobs},
    {JobOption::Best, nullptr, "--best", "--best", kThread | kHelix},
    {JobOption::Clearance, nullptr, "--clearance", "--clearance", kJobs},
    {JobOption::Pairs, nullptr, "--pairs", "--pairs", kJobs},
    {JobOption::Buy, nullptr, "--buy", "--buy", kAdvise},
    {JobOption::Candidates, nullptr, "--candidates", "--candidates", kAdvise},
    {JobOption::Format, nullptr, "--format", "--format", kAll},
    {JobOption::Lang, nullptr, "--lang", "--lang", kAll},
    {JobOption::Machine, nullptr, "--machine", "--machine", kJobs},
    {JobOption::Machines, nullptr, "--machines", "--machines", kAll},
    {JobOption::Help, "-h", "--help", "--help", kAll},
}};

// Fails compilation through the static_assert when an entry stands at the wrong place, which would
// make ShownName return another option's name.
constexpr bool InIdOrder()
{
    for (std::size_t index = 0; index < kJobOptions.size(); ++index)
        if (static_cast<std::size_t>(kJobOptions[index].id) != index) return false;
    return true;
}
static_assert(InIdOrder());

// Index order must follow JobCommand: JobCommandNamed casts the index to a command, and
// ReadJobArguments indexes by the command.
constexpr std::array<const char*, 4> kCommandWords{"thread", "helix", "advise", "machines"};

// E.g. Advise, value 2, gives 4, its kAdvise bit.
unsigned MaskOf(JobCommand command)
{
    return 1u << static_cast<unsigned>(command);
}

}  // namespace

std::optional<JobCommand> JobCommandNamed(std::string_view word)
{
    for (std::size_t at = 0; at < kCommandWords.size(); ++at)
        if (word == kCommandWords[at]) return static_cast<JobCommand>(at);
    return std::nullopt;
}

const char* ShownName(JobOption option)
{
    // Indexes without a bounds check, so option must be one of the enum's values.
    return kJobOptions[static_cast<std::size_t>(option)].shownName;
}

std::variant<JobArguments, UsageError> ReadJobArguments(JobCommand command, const std::vector<std::string_view>& options)
{
    JobArguments arguments;
    arguments.command = command;
    for (std::size_t at = 0; at < options.size(); ++at) {
        const std::string_view argument = options[at];
        // Only a "--" argument containing '=' carries its value inline: "--places=5" gives the
        // name "--places" and the value "5". "-L=3" is looked up whole, and short names are never
        // matched with an inline value.
        const std::size_t equals = argument.find('=');
        const bool inlineValue = argument.substr(0, 2) == "--" && equals != std::string_view::npos;
        const std::string_view name = inlineValue ? argument.substr(0, equals) : argument;
        const JobOptionEntry* entry = nullptr;
        // No two entries share a spelling, so at most one entry matches.
        for (const JobOptionEntry& option : kJobOptions)
            if (name == option.longName || (!inlineValue && option.shortName != nullptr && name == option.shortName))
                entry = &option;
        // The message quotes the whole argument, value included.
        if (entry == nullptr) return UsageError{"unknown option " + Quoted(argument)};
        // Known options that this command does not take are refused rather than ignored.
        if ((entry->commands & MaskOf(command)) == 0)
            return UsageError{std::string(entry->shownName) + ": not an option of " +
                              kCommandWords[static_cast<std::size_t>(command)]};
        // Help ends the reading at once: later arguments are not checked, and values read before
        // it stay in arguments.
        if (entry->id == JobOption::Help) {
            if (inlineValue) return UsageError{"--help: takes no value"};
            arguments.help = true;
            return arguments;
        }
        std::string value;
        if (inlineValue) {
            value = std::string(argument.substr(equals + 1));
        } else {
            // A value-taking option as the last argument is refused. Otherwise the next argument
            // is taken as the value even when it starts with a dash, e.g. "--places --gears" sets
            // places to "--gears".
            if (at + 1 == options.size()) return UsageError{std::string(entry->shownName) + ": a value is missing"};
            value = std::string(options[++at]);
        }
        // The repeat is found only after its value was taken, so "--places 5 --places=6" is
        // refused whichever form each use takes.
        if (!arguments.values.emplace(entry->id, std::move(value)).second)
            return UsageError{std::string(entry->shownName) + ": given more than once"};
    }
    // No options give an empty map with help false.
    return arguments;
}

const char* JobUsageText(JobCommand command)
{
    // Machines, and any value outside the enum, fall through to the text after the switch.
    switch (command) {
    case JobCommand::Thread:
        return "Usage: zembix-cli thread (--pitch LIST | --tpi LIST | --module LIST | --dp LIST)\n"
               "                  (--leadscrew MM | --leadscrew-tpi N) (--min N --max N | --gears LIST)\n"
               "                  --places N [--starts K] [--fixed RATIO] [--length MM] [--best K]\n"
               "                  [--clearance K] [--machine NAME] [--machines FILE]\n"
               "                  [--format table|tsv|csv|json|html] [--lang pl|en]\n"
               "\n"
               "The change gears that cut each thread of the list on a lathe: t = lead /\n"
               "(leadscrew lead * fixed ratio), lead = pitch * starts. --pitch in mm, --tpi\n"
               "threads per inch, --module m (pitch pi * m), --dp diametral pitch (pitch\n"
               "25.4 * pi / DP). --fixed: a decimal or p/q (1 by default). Each set shows the\n"
               "lead it cuts and its error over --length mm (100 by default).\n";
    case JobCommand::Helix:
        return "Usage: zembix-cli helix --constant C --module MN --angle DEG\n"
               "                  (--min N --max N | --gears LIST) --places N [--starts K] [--teeth Z]\n"
               "                  [--best K] [--clearance K] [--machine NAME] [--machines FILE]\n"
               "                  [--format table|tsv|csv|json|html] [--lang pl|en]\n"
               "\n"
               "The hobber's differential train for a helical gear: t = C * sin(beta) / (MN * K).\n"
               "--angle in degrees: 20.5, 20°30'15\" or \"20 30 15\", between 0 and 90. Each set\n"
               "shows the angle it cuts and its error in seconds of arc; with --teeth Z also\n"
               "the lead pi * Z * MN / sin(beta) it cuts.\n";
    case JobCommand::Advise:
        return "Usage: zembix-cli advise (-L VALUE -M LIST | thread options with lists)\n"
               "                  --gears LIST [--places N] [--buy 1|2] [--candidates A..B]\n"
               "                  [--clearance K] [--machine NAME] [--machines FILE]\n"
               "                  [--format table|tsv|csv|json|html] [--lang pl|en]\n"
               "\n"
               "Which gear (or two, --buy 2) to buy from --candidates (20..150 by default) so\n"
               "that most jobs come out exact, then acceptable at --places (5 by default), then\n"
               "with fewer teeth: the best 10, with the jobs each gains.\n";
    case JobCommand::Machines:
        break;
    }
    return "Usage: zembix-cli machines [--machines FILE] [--format table|json] [--lang pl|en]\n"
           "\n"
           "Lists the machines of machines.json: in %APPDATA%\\Zembix on Windows, else in\n"
           "$XDG_CONFIG_HOME/zembix or ~/.config/zembix, or the file --machines names.\n"
           "--machine NAME fills the options a job leaves out from that machine.\n";
}
