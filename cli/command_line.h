#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "job_format.h"
#include "language.h"

// zembix-cli's commands: a search (no command word), check of one set, table for
// a change-gear chart, and the shop's jobs.
enum class Command { Search, Check, Table, Thread, Helix, Advise, Machines };

// Every option of every command; which command takes which is in one table.
enum class Option {
    Numerator, Denominator, Min, Max, Places, Format, Report, Lang,
    Gears, Sort, Best, Clearance, Set, Pairs, Closest,
    Pitch, Tpi, Module, Dp, Starts, Leadscrew, LeadscrewTpi, Fixed, Length,
    Constant, Angle, Teeth, Buy, Candidates, Machine, Machines, Help, Version,
};

// What is wrong with a command line, in one line that names the option: in
// English, and where the refusal has them, in Polish too.
struct UsageError {
    explicit UsageError(std::string english, std::string polish = {}, std::optional<Language> chosen = {})
        : message(std::move(english)), polishMessage(std::move(polish)), language(chosen)
    {
    }

    std::string message;
    std::string polishMessage;        // empty: the English one in every language
    std::optional<Language> language;  // as --lang asked, when it was read
    bool interrupted = false;          // not a refusal: an interrupt stopped the reading

    const std::string& MessageIn(Language chosen) const
    {
        return chosen == Language::Polish && !polishMessage.empty() ? polishMessage : message;
    }
};

// The options of one command line, each value as typed, in the order given;
// a machine's values (FillFromMachine) come after them.
struct CommandLine {
    Command command = Command::Search;
    std::vector<std::pair<Option, std::string>> values;
    std::vector<Option> fromMachine;  // the options the machine chosen filled
    bool help = false;
    bool version = false;

    const std::string* Value(Option option) const;
    bool Given(Option option) const { return Value(option) != nullptr; }
};

// The command the first argument names; the arguments after it (all of them for
// a search).
std::pair<Command, std::vector<std::string_view>> CommandOf(const std::vector<std::string_view>& arguments);

// Reads the options that follow the command word: each known to the command,
// given once, with its value (--name value or --name=value), each value as
// typed; the command reads them after. Help or version ends the reading where
// it stands, whatever the values before it.
std::variant<CommandLine, UsageError> ReadCommandLine(Command command, const std::vector<std::string_view>& options);

// The language --lang names, when it names one.
std::optional<Language> LanguageAsked(const CommandLine& line);

// The language --lang names, otherwise when it is not given; a refusal when
// it names none.
std::variant<Language, UsageError> ReadLanguage(const CommandLine& line, Language otherwise);

// The format --format names, when the command writes it (table when not given);
// a refusal that lists the command's formats, in the language --lang asks.
std::variant<OutputFormat, UsageError> ReadFormat(const CommandLine& line);

// How messages name an option ("--leadscrew-tpi", "-L/--numerator").
const char* ShownName(Option option);

// Whether command takes option.
bool Takes(Command command, Option option);

// thread, helix, advise and machines, which have their own runner.
bool IsJob(Command command);

// The word of a job command ("thread"), for its help.
const char* CommandWord(Command command);
