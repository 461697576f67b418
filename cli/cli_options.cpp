#include "cli_options.h"

#include <array>
#include <bitset>

#include "number_parsing.h"

namespace {

enum class OptionId { Numerator, Denominator, Min, Max, Places, Format, Report, Lang, Help, Version };

struct OptionSpec {
    OptionId id;
    const char* shortName;  // nullptr: long form only
    const char* longName;
    const char* shownName;  // how messages name it
    bool takesValue;
};

constexpr std::array<OptionSpec, 10> kOptions{{
    {OptionId::Numerator, "-L", "--numerator", "-L/--numerator", true},
    {OptionId::Denominator, "-M", "--denominator", "-M/--denominator", true},
    {OptionId::Min, nullptr, "--min", "--min", true},
    {OptionId::Max, nullptr, "--max", "--max", true},
    {OptionId::Places, nullptr, "--places", "--places", true},
    {OptionId::Format, nullptr, "--format", "--format", true},
    {OptionId::Report, nullptr, "--report", "--report", true},
    {OptionId::Lang, nullptr, "--lang", "--lang", true},
    {OptionId::Help, "-h", "--help", "--help", false},
    {OptionId::Version, nullptr, "--version", "--version", false},
}};

// Options are looked up and marked as seen by their id.
constexpr bool InIdOrder()
{
    for (size_t index = 0; index < kOptions.size(); ++index)
        if (static_cast<size_t>(kOptions[index].id) != index) return false;
    return true;
}
static_assert(InIdOrder());

// The options without which no search can run, in the order they are asked for.
constexpr std::array<OptionId, 5> kRequired{OptionId::Numerator, OptionId::Denominator, OptionId::Min,
                                            OptionId::Max, OptionId::Places};

const OptionSpec& SpecOf(OptionId id)
{
    return kOptions[static_cast<size_t>(id)];
}

// The user's word between quotes, with control characters shown as \xNN so that
// the message stays on one line whatever the argument holds.
std::string Quoted(std::string_view text)
{
    std::string quoted(1, '\'');
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kHex[code >> 4];
            quoted += kHex[code & 0xF];
        } else {
            quoted += character;
        }
    }
    quoted.push_back('\'');
    return quoted;
}

UsageError Error(const OptionSpec& option, const std::string& what)
{
    return UsageError{std::string(option.shownName) + ": " + what};
}

std::optional<UsageError> NumberProblem(const OptionSpec& option, std::string_view text, NumberError error)
{
    const std::string quoted = Quoted(text);
    switch (error) {
    case NumberError::None:
        return std::nullopt;
    case NumberError::NotANumber:
        return Error(option, quoted + " is not a number");
    case NumberError::TrailingGarbage:
        return Error(option, quoted + " has characters after the number");
    case NumberError::OutOfRange:
        break;
    }
    return Error(option, quoted + (option.id == OptionId::Numerator || option.id == OptionId::Denominator
                                       ? " is out of the range of a double"
                                       : " is outside the 32-bit integer range"));
}

// Applies one option's value; an error message when the value is refused.
std::optional<UsageError> Apply(const OptionSpec& option, std::string_view value, CliOptions& options)
{
    SearchParams& search = options.search;
    switch (option.id) {
    case OptionId::Numerator:
        return NumberProblem(option, value, ParseDecimal(value, search.numeratorL));
    case OptionId::Denominator:
        if (auto problem = NumberProblem(option, value, ParseDecimal(value, search.denominatorM))) return problem;
        // Written so that NaN, which compares false, is refused too.
        if (!(search.denominatorM > 0.0))
            return Error(option, "must be greater than 0, got " + Quoted(value));
        return std::nullopt;
    case OptionId::Min:
        if (auto problem = NumberProblem(option, value, ParseInt32(value, search.minTeeth))) return problem;
        if (search.minTeeth <= 0) return Error(option, "must be greater than 0, got " + Quoted(value));
        return std::nullopt;
    case OptionId::Max:
        return NumberProblem(option, value, ParseInt32(value, search.maxTeeth));
    case OptionId::Places:
        return NumberProblem(option, value, ParseInt32(value, search.decimalPlaces));
    case OptionId::Format:
        if (value == "table") options.format = OutputFormat::Table;
        else if (value == "tsv") options.format = OutputFormat::Tsv;
        else if (value == "csv") options.format = OutputFormat::Csv;
        else if (value == "json") options.format = OutputFormat::Json;
        else return Error(option, "unknown format " + Quoted(value) + " (use table, tsv, csv or json)");
        return std::nullopt;
    case OptionId::Report:
        if (value.empty()) return Error(option, "the file name is empty");
        options.reportPath = std::string(value);
        return std::nullopt;
    case OptionId::Lang:
        if (value == "pl") options.language = ReportLanguage::Polish;
        else if (value == "en") options.language = ReportLanguage::English;
        else return Error(option, "unknown language " + Quoted(value) + " (use pl or en)");
        return std::nullopt;
    case OptionId::Help:
    case OptionId::Version:
        break;
    }
    return std::nullopt;
}

// The option an argument names, and the value written into it with '=' if any.
const OptionSpec* Lookup(std::string_view argument, std::optional<std::string_view>& inlineValue)
{
    const size_t equals = argument.find('=');
    const bool longForm = argument.substr(0, 2) == "--" && equals != std::string_view::npos;
    const std::string_view name = longForm ? argument.substr(0, equals) : argument;
    for (const OptionSpec& option : kOptions) {
        if (name == option.longName || (option.shortName != nullptr && !longForm && name == option.shortName)) {
            if (longForm) inlineValue = argument.substr(equals + 1);
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    CliOptions options;
    std::bitset<kOptions.size()> seen;
    for (size_t at = 0; at < arguments.size(); ++at) {
        std::optional<std::string_view> value;
        const OptionSpec* option = Lookup(arguments[at], value);
        if (option == nullptr) return UsageError{"unknown option " + Quoted(arguments[at])};
        if (!option->takesValue) {
            if (value) return Error(*option, "takes no value");
            options.action = option->id == OptionId::Help ? CliAction::Help : CliAction::Version;
            return options;
        }
        if (!value) {
            if (at + 1 == arguments.size()) return Error(*option, "a value is missing");
            value = arguments[++at];
        }
        const auto index = static_cast<size_t>(option->id);
        if (seen[index]) return Error(*option, "given more than once");
        seen[index] = true;
        if (auto problem = Apply(*option, *value, options)) return *problem;
    }
    for (OptionId id : kRequired)
        if (!seen[static_cast<size_t>(id)]) return UsageError{"missing option " + std::string(SpecOf(id).shownName)};
    return options;
}

const char* UsageText()
{
    return "Usage: zembix-cli -L VALUE -M VALUE --min N --max N --places N\n"
           "                  [--format table|tsv|csv|json] [--report FILE] [--lang pl|en]\n"
           "\n"
           "Finds every set of change gears a, b, c, d (a <= c, b <= d) with tooth counts\n"
           "from --min to --max whose ratio ((a / b) * c) / d differs from L / M by less\n"
           "than one tenth to the power of --places.\n"
           "\n"
           "  -L, --numerator VALUE    L, the machine constant ('.' or ',' as decimal separator)\n"
           "  -M, --denominator VALUE  M, the number of teeth to cut; greater than 0\n"
           "      --min N              lowest tooth count of the change gears; greater than 0\n"
           "      --max N              highest tooth count (below --min: no sets)\n"
           "      --places N           decimal places of accuracy, 1 to 10 (others are clamped)\n"
           "      --format FORMAT      table (default), tsv, csv or json\n"
           "      --report FILE        also write the report file, as the window's Save does\n"
           "      --lang pl|en         language of the report and of the table's count line\n"
           "                           (default: Polish under a Polish locale, else English)\n"
           "  -h, --help               show this text\n"
           "      --version            show the version\n"
           "\n"
           "Exit status: 0 done, 1 the report could not be written, 2 bad usage,\n"
           "130 cancelled with Ctrl+C (the sets found so far are printed).\n";
}
