/*
 * Turns the program's arguments into a command and a list of option values, and answers later
 * questions about those values. CommandOf splits off the command word. ReadCommandLine then walks
 * the remaining arguments against one table, kOptions, where each entry has a bitmask of the
 * commands that take it. The resulting CommandLine keeps each value as typed, and Value,
 * ReadLanguage and ReadFormat read from it afterwards. The table's entries sit in Option order, so
 * ShownName and Takes index it directly, and a compile-time check enforces that order.
 */
#include "command_line.h"

#include <array>
#include <cstddef>

#include "input_problem_texts.h"
#include "quoted.h"
#include "refusal.h"

namespace {

// Which commands take an option, one bit for each Command.
enum CommandMask : unsigned {
    // Each bit is 1 shifted by the Command's value (Search 0 gives 1, Machines 6 gives 64), which
    // is exactly what MaskOf computes, so this order must follow the Command enum.
    kSearch = 1, kCheck = 2, kTable = 4, kThread = 8, kHelix = 16, kAdvise = 32, kMachines = 64,
    kCore = kSearch | kCheck | kTable,
    kJobs = kThread | kHelix | kAdvise,
    kAll = kCore | kJobs | kMachines,
};

struct OptionEntry {
    Option id;
    const char* shortName;  // nullptr: long form only
    const char* longName;
    const char* shownName;  // how messages name it
    bool takesValue;
    unsigned commands;
};

// Entries are listed in Option order, so kOptions[id] is the entry for id; a new option needs its
// entry at the same position it has in the enum.
constexpr std::array<OptionEntry, 33> kOptions{{
    {Option::Numerator, "-L", "--numerator", "-L/--numerator", true, kCore | kAdvise},
    {Option::Denominator, "-M", "--denominator", "-M/--denominator", true, kCore | kAdvise},
    {Option::Min, nullptr, "--min", "--min", true, kSearch | kTable | kThread | kHelix},
    {Option::Max, nullptr, "--max", "--max", true, kSearch | kTable | kThread | kHelix},
    {Option::Places, nullptr, "--places", "--places", true, kCore | kJobs},
    {Option::Format, nullptr, "--format", "--format", true, kAll},
    {Option::Report, nullptr, "--report", "--report", true, kSearch},
    {Option::Lang, nullptr, "--lang", "--lang", true, kAll},
    {Option::Gears, nullptr, "--gears", "--gears", true, kSearch | kTable | kJobs},
    {Option::Sort, nullptr, "--sort", "--sort", true, kSearch},
    {Option::Best, nullptr, "--best", "--best", true, kSearch | kTable | kThread | kHelix},
    {Option::Clearance, nullptr, "--clearance", "--clearance", true, kCore | kJobs},
    {Option::Set, nullptr, "--set", "--set", true, kCheck},
    {Option::Pairs, nullptr, "--pairs", "--pairs", true, kCore | kJobs},
    {Option::Closest, nullptr, "--closest", "--closest", true, kSearch | kTable | kJobs},
    {Option::Pitch, nullptr, "--pitch", "--pitch", true, kThread | kAdvise},
    {Option::Tpi, nullptr, "--tpi", "--tpi", true, kThread | kAdvise},
    {Option::Module, nullptr, "--module", "--module", true, kThread | kHelix | kAdvise},
    {Option::Dp, nullptr, "--dp", "--dp", true, kThread | kAdvise},
    // A search's and a chart's starts multiply the machine's index constant.
    {Option::Starts, nullptr, "--starts", "--starts", true, kSearch | kTable | kJobs},
    {Option::Leadscrew, nullptr, "--leadscrew", "--leadscrew", true, kThread | kAdvise},
    {Option::LeadscrewTpi, nullptr, "--leadscrew-tpi", "--leadscrew-tpi", true, kThread | kAdvise},
    {Option::Fixed, nullptr, "--fixed", "--fixed", true, kThread | kAdvise},
    {Option::Length, nullptr, "--length", "--length", true, kThread},
    {Option::Constant, nullptr, "--constant", "--constant", true, kHelix},
    {Option::Angle, nullptr, "--angle", "--angle", true, kHelix},
    {Option::Teeth, nullptr, "--teeth", "--teeth", true, kHelix},
    {Option::Buy, nullptr, "--buy", "--buy", true, kAdvise},
    {Option::Candidates, nullptr, "--candidates", "--candidates", true, kAdvise},
    {Option::Machine, nullptr, "--machine", "--machine", true, kSearch | kTable | kJobs},
    {Option::Machines, nullptr, "--machines", "--machines", true, kSearch | kTable | kJobs | kMachines},
    {Option::Help, "-h", "--help", "--help", false, kAll},
    {Option::Version, nullptr, "--version", "--version", false, kCore},
}};

// Options are looked up by their id.
constexpr bool InIdOrder()
{
    for (std::size_t index = 0; index < kOptions.size(); ++index)
        if (static_cast<std::size_t>(kOptions[index].id) != index) return false;
    return true;
}
// Stops the build if an entry is out of place, which would otherwise make ShownName and Takes read
// another option's entry.
static_assert(InIdOrder());

// Indexed by Command value; the search's word is empty, and CommandOf starts at index 1 so that no
// argument names a search.
constexpr std::array<const char*, 7> kCommandWords{"", "check", "table", "thread", "helix", "advise", "machines"};

unsigned MaskOf(Command command)
{
    return 1u << static_cast<unsigned>(command);
}

// The search's commands and the jobs each know only their own options: one of
// the other kind is unknown, not merely not taken.
unsigned KnownTo(Command command)
{
    // Example: for thread the known set is kJobs | kMachines, so -L/--numerator (kCore | kAdvise)
    // is still found and later refused as not taken by thread, while --report (kSearch only) is
    // reported as unknown.
    return IsJob(command) ? kJobs | kMachines : kCore;
}

// The option an argument names, and the value written into it with '=' if any.
const OptionEntry* Lookup(std::string_view argument, Command command, std::optional<std::string_view>& inlineValue)
{
    // A value after '=' is split off only for arguments starting with "--": "--min=3" gives the
    // name "--min" and the value "3", "--min" alone is the whole name, and "-L=5" is compared
    // whole and matches nothing.
    const std::size_t equals = argument.find('=');
    const bool longForm = argument.substr(0, 2) == "--" && equals != std::string_view::npos;
    const std::string_view name = longForm ? argument.substr(0, equals) : argument;
    for (const OptionEntry& option : kOptions) {
        if ((option.commands & KnownTo(command)) == 0) continue;
        // Short names are tried only when no '=' was split off, so "-L" matches but never carries
        // an inline value.
        if (name == option.longName || (option.shortName != nullptr && !longForm && name == option.shortName)) {
            if (longForm) inlineValue = argument.substr(equals + 1);
            return &option;
        }
    }
    return nullptr;
}

UsageError ValueMissing(const OptionEntry& option)
{
    // Builds both languages here, each prefixed with the shown name, e.g. "--min: " followed by
    // the missing-value text.
    const std::string name = std::string(option.shownName) + ": ";
    return UsageError{name + ValueMissingText(Language::English), name + ValueMissingText(Language::Polish)};
}

std::optional<Language> LanguageNamed(std::string_view value)
{
    if (value == "pl") return Language::Polish;
    if (value == "en") return Language::English;
    return std::nullopt;
}

// The language a --lang among the arguments names, for a refusal before the
// line is read.
std::optional<Language> LanguageAmong(const std::vector<std::string_view>& arguments)
{
    constexpr std::string_view kLang = "--lang";
    // Only the first --lang that has a value counts, in either form; a --lang that is the last
    // argument is passed over, and an unrecognised name gives nullopt rather than a refusal.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == kLang && at + 1 < arguments.size()) return LanguageNamed(arguments[at + 1]);
        if (arguments[at].substr(0, kLang.size() + 1) == "--lang=") return LanguageNamed(arguments[at].substr(kLang.size() + 1));
    }
    return std::nullopt;
}

std::variant<CommandLine, UsageError> ReadOptions(Command command, const std::vector<std::string_view>& options)
{
    CommandLine line;
    line.command = command;
    for (std::size_t at = 0; at < options.size(); ++at) {
        std::optional<std::string_view> value;
        const OptionEntry* option = Lookup(options[at], command, value);
        if (option == nullptr) return Refusal("", CommandLineTextId::UnknownOption, Quoted(options[at]));
        // Help and version end the reading at once, before the per-command check, leaving later
        // arguments unread whether valid or not; --version is in kCore only, so a job command
        // never gets here with it.
        if (!option->takesValue) {
            if (value) return Refusal(option->shownName, CommandLineTextId::TakesNoValue);
            (option->id == Option::Help ? line.help : line.version) = true;
            return line;
        }
        // The option belongs to this command's family but not to this command, e.g. --set given to
        // search or table.
        if ((option->commands & MaskOf(command)) == 0)
            return command == Command::Search
                       ? Refusal(option->shownName, CommandLineTextId::NotAnOptionOfSearch)
                       : Refusal(option->shownName, CommandLineTextId::NotAnOptionOf, CommandWord(command));
        // Without '=', the next argument becomes the value whatever it looks like, so "--min
        // --max" makes "--max" the value of --min.
        if (!value) {
            if (at + 1 == options.size()) return ValueMissing(*option);
            value = options[++at];
        }
        // A repeated option is refused even when both values agree; Given scans the values read so
        // far.
        if (line.Given(option->id)) return Refusal(option->shownName, CommandLineTextId::GivenTwice);
        line.values.emplace_back(option->id, std::string(*value));
    }
    return line;
}

}  // namespace

const std::string* CommandLine::Value(Option option) const
{
    // Linear scan where the first match wins, so a typed value is found before any appended after
    // it.
    for (const auto& [given, value] : values)
        if (given == option) return &value;
    return nullptr;
}

std::pair<Command, std::vector<std::string_view>> CommandOf(const std::vector<std::string_view>& arguments)
{
    // Only the first argument can be a command word, and the index found is cast straight to
    // Command, relying on kCommandWords following the enum.
    if (!arguments.empty())
        for (std::size_t at = 1; at < kCommandWords.size(); ++at)
            if (arguments[0] == kCommandWords[at])
                return {static_cast<Command>(at), std::vector<std::string_view>(arguments.begin() + 1, arguments.end())};
    return {Command::Search, arguments};
}

std::variant<CommandLine, UsageError> ReadCommandLine(Command command, const std::vector<std::string_view>& options)
{
    auto read = ReadOptions(command, options);
    // A failed read has no CommandLine, so the message's language comes from the raw arguments
    // instead.
    if (auto* error = std::get_if<UsageError>(&read)) error->language = LanguageAmong(options);
    return read;
}

std::optional<Language> LanguageAsked(const CommandLine& line)
{
    const std::string* lang = line.Value(Option::Lang);
    return lang ? LanguageNamed(*lang) : std::nullopt;
}

std::variant<Language, UsageError> ReadLanguage(const CommandLine& line, Language otherwise)
{
    const std::string* lang = line.Value(Option::Lang);
    if (lang == nullptr) return otherwise;
    if (const std::optional<Language> named = LanguageNamed(*lang)) return *named;
    return Refusal(ShownName(Option::Lang), CommandLineTextId::UnknownLanguage, Quoted(*lang));
}

std::variant<OutputFormat, UsageError> ReadFormat(const CommandLine& line)
{
    struct Known {
        const char* name;
        OutputFormat format;
        unsigned commands;
    };
    constexpr Known kFormats[] = {{"table", OutputFormat::Table, kAll},
                                  {"tsv", OutputFormat::Tsv, kSearch | kTable | kJobs},
                                  {"csv", OutputFormat::Csv, kSearch | kTable | kJobs},
                                  {"json", OutputFormat::Json, kAll},
                                  {"html", OutputFormat::Html, kTable | kJobs}};
    const std::string* value = line.Value(Option::Format);
    if (value == nullptr) return OutputFormat::Table;
    std::vector<std::string> names;
    // Only the formats this command writes are accepted or listed: for check, tsv, csv and html
    // are skipped, leaving allButLast "table" and last "json"; for search it is "table, tsv, csv"
    // and "json". table and json are taken by every command, so names is never empty when back()
    // is read.
    for (const Known& known : kFormats) {
        if ((known.commands & MaskOf(line.command)) == 0) continue;
        if (*value == known.name) return known.format;
        names.emplace_back(known.name);
    }
    std::string allButLast;
    for (std::size_t at = 0; at + 1 < names.size(); ++at) allButLast += (at > 0 ? ", " : "") + names[at];
    UsageError refused =
        Refusal(ShownName(Option::Format), CommandLineTextId::UnknownFormat, Quoted(*value), allButLast, names.back());
    // Here the line exists, so --lang is read from it; an unrecognised --lang leaves the language
    // unset.
    refused.language = LanguageAsked(line);
    return refused;
}

const char* ShownName(Option option)
{
    // Direct index, valid because InIdOrder holds.
    return kOptions[static_cast<std::size_t>(option)].shownName;
}

bool Takes(Command command, Option option)
{
    return (kOptions[static_cast<std::size_t>(option)].commands & MaskOf(command)) != 0;
}

bool IsJob(Command command)
{
    // True for thread, helix, advise and machines, the commands outside search, check and table.
    return (MaskOf(command) & kCore) == 0;
}

const char* CommandWord(Command command)
{
    // A search gives the empty string.
    return kCommandWords[static_cast<std::size_t>(command)];
}
