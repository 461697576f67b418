// zembix-cli's command line on arguments the fuzzer picks. The parser must never
// crash; it must accept exactly the command lines that the documented rules
// accept (every value checked as a whole, '.' or ',' as the separator, no locale,
// 32-bit integers, M > 0, --min > 0, each option once, the five values present,
// --help and --version ending the reading whatever the values before them), with
// the values the text denotes;
// and whatever it accepts must read back the same from its shortest spelling.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli_options.h"
#include "fuzz_bytes.h"

namespace {

// Each option has one Id, shared by its short and long spellings, and OPTION_COUNT sizes the seen
// array below. The order matters: every Id from GEARS on belongs to the toolkit's options, and the
// loop singles them out with name.id >= GEARS.
enum Id { L, M, MIN, MAX, PLACES, FORMAT, REPORT, LANG, HELP, VERSION, GEARS, SORT, BEST, CLEARANCE, PAIRS, CLOSEST, OPTION_COUNT };

struct Name {
    Id id;
    const char* text;
};
// The parser treats a name as long when its second character is '-'. An inline "name=value" is
// built from either spelling.
constexpr Name kNames[] = {{L, "-L"},         {L, "--numerator"}, {M, "-M"},           {M, "--denominator"},
                           {MIN, "--min"},    {MAX, "--max"},     {PLACES, "--places"}, {FORMAT, "--format"},
                           {REPORT, "--report"}, {LANG, "--lang"}, {HELP, "-h"},        {HELP, "--help"},
                           {VERSION, "--version"}, {GEARS, "--gears"},   {SORT, "--sort"},     {BEST, "--best"},
                           {CLEARANCE, "--clearance"}, {PAIRS, "--pairs"}, {CLOSEST, "--closest"}};
// The driver picks an index in 0..kNameCount+2, so three of the kNameCount+3 picks add a raw
// argument instead of a named option.
constexpr int kNameCount = sizeof kNames / sizeof kNames[0];

// These are edge cases for the value readers: 32-bit bounds and one past them, decimals that
// overflow or underflow a double, comma separators, malformed numbers and the format and language
// words.
constexpr const char* kTokens[] = {"table", "tsv", "csv", "json", "pl", "en", "", "nan", "-nan", "inf", "-inf",
                                   "infinity", "NaN(x_1)", "nan(", "-0", "0", "1", "-1", "2147483647", "2147483648",
                                   "-2147483648", "-2147483649", "1e308", "1e309", "1e-320", "1e-400", "4,9e-324",
                                   "1,5", "1.5", "1.5.", ",5", "5,", "1e5", "1e", "1e+", ".", ",", "-", "+1", " 1",
                                   "1 ", "0x10", "1_0", "--min", "=", "24,5", "30", "71", "20", "40", "4",
                                   "20-24, 25x2", "40x0", "30-20", "deviation", "search", "15"};
constexpr int kTokenCount = sizeof kTokens / sizeof kTokens[0];

// One byte chooses a source for the value: raw input text, a string from a numeric alphabet, a
// printed number, or a listed token.
std::string Value(FuzzBytes& in)
{
    switch (in.Byte() % 4) {
    case 0: return in.Text(14);
    case 1: {
        // The "- 2" drops the terminating NUL, so the last index is the space character.
        static constexpr char kNumberish[] = "0123456789.,-+eEinfINFaN()x_ ";
        std::string text;
        for (auto length = in.Int(0, 12); length > 0; --length) text += kNumberish[in.Int(0, sizeof kNumberish - 2)];
        return text;
    }
    case 2: {
        char text[40];
        // Integers are multiplied by 1..3 so they can pass the 32-bit range, for example INT_MAX *
        // 2. Doubles come out either as %.17g, which may carry an exponent, nan or inf, or as
        // plain %.3f.
        if (in.Byte() & 1)
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(in.Int(INT_MIN, INT_MAX)) * (in.Byte() % 3 + 1));
        else
            std::snprintf(text, sizeof text, in.Byte() & 1 ? "%.17g" : "%.3f", in.RawDouble());
        return text;
    }
    default: return kTokens[in.Int(0, kTokenCount - 1)];
    }
}

// The documented grammar of a decimal, with ',' read as '.': an optional minus,
// digits with an optional fraction (or a fraction alone), an optional exponent;
// or an infinity or a NaN, in any case.
bool DecimalSyntax(std::string_view t)
{
    // Only one minus is removed, so "--5" fails later. A plus is never allowed: "+1" has no
    // leading digit, its mantissa counts zero, and it is refused.
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    auto lower = [](std::string_view s) {
        std::string out(s);
        // Lower-casing is ASCII only and ignores the locale, so "NaN(x_1)" becomes "nan(x_1)".
        for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return out;
    };
    const std::string word = lower(t);
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    // From index 4 on, the first character outside the payload alphabet must be the final ')'. For
    // "nan(x_1)" that ')' is at 7, which equals size - 1. For "nan()" it is at 4, which also
    // equals size - 1.
    if (word.size() >= 5 && word.compare(0, 4, "nan(") == 0 && word.back() == ')')
        return word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", 4) == word.size() - 1;
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
        return at - from;
    };
    std::size_t mantissa = digits();
    if (at < t.size() && t[at] == '.') {
        ++at;
        mantissa += digits();
    }
    // Digits are required before or after the point. "." alone is refused, while ".5" and "5."
    // pass.
    if (mantissa == 0) return false;
    if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
        ++at;
        if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
        // An exponent needs at least one digit, so "1e" and "1e+" are refused.
        if (digits() == 0) return false;
    }
    // Anything left over refuses the whole value, as with "1 " or "1.5.".
    return at == t.size();
}

// The value a decimal denotes when it fits a double (an overflow to infinity or an
// underflow to zero does not); read with strtod, independently of the parser.
std::optional<double> Decimal(std::string_view text)
{
    // Every comma becomes a point, so "1,5" reads as 1.5 and "1,5," fails as "1.5.".
    std::string pointed(text);
    for (char& c : pointed)
        if (c == ',') c = '.';
    if (!DecimalSyntax(pointed)) return std::nullopt;
    errno = 0;
    const double value = std::strtod(pointed.c_str(), nullptr);
    // A finite spelling that overflows is refused, for example "1e309". Only text with an 'i' in
    // it, meaning inf or infinity, may give an infinity.
    if (std::isinf(value) && pointed.find_first_of("iI") == std::string::npos) return std::nullopt;
    // The mantissa is zero when no nonzero digit appears before any 'e'. With "0e5", the '5' at
    // index 2 lies past the 'e' at index 1.
    const bool zeroMantissa = pointed.find_first_of("123456789") == std::string::npos ||
                              pointed.find_first_of("123456789") > pointed.find_first_of("eE");
    // Underflow is refused: "1e-400" reads as 0 from a nonzero mantissa. "1e-320" and "4,9e-324"
    // become subnormal values and stay accepted.
    if (value == 0.0 && !zeroMantissa) return std::nullopt;
    return value;
}

// The value must be an optional minus and decimal digits only, with no plus, spaces, separators or
// hex.
std::optional<std::int32_t> Whole(std::string_view text)
{
    const std::string_view digits = text.substr(!text.empty() && text[0] == '-');
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Leading zeros are skipped. An all-zero value leaves an empty string, which strtoll reads as
    // 0.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    // At most ten significant digits can reach strtoll, so its long long result cannot overflow
    // before the range check.
    if (digits.size() - first > 10) return std::nullopt;  // leading zeros aside, too long for 32 bits
    const long long magnitude = std::strtoll(std::string(digits.substr(first)).c_str(), nullptr, 10);
    const long long value = text[0] == '-' ? -magnitude : magnitude;
    // "2147483648" is refused here, while "-2147483648" gives INT_MIN.
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool SameDouble(double x, double y)
{
    // The comparison is bitwise, so 0.0 and -0.0 differ. Any NaN matches any other NaN, whatever
    // its sign or payload.
    return std::isnan(x) ? std::isnan(y) : std::memcmp(&x, &y, sizeof x) == 0;
}

[[noreturn]] void Fault(const std::vector<std::string>& arguments, const std::string& what)
{
    std::fprintf(stderr, "command line fault: %s\n  arguments:", what.c_str());
    for (const auto& argument : arguments) std::fprintf(stderr, " '%s'", argument.c_str());
    std::fprintf(stderr, "\n");
    // Aborting turns a broken rule into a crash the fuzzer records, after the quoted arguments go
    // to stderr.
    std::abort();
}

bool Same(const CliOptions& x, const CliOptions& y)
{
    // Every field must match. Gear lists count as equal only when both are present with equal
    // Owned() results, or when both are absent.
    return x.action == y.action && SameDouble(x.search.numeratorL, y.search.numeratorL) &&
           SameDouble(x.search.denominatorM, y.search.denominatorM) && x.search.minTeeth == y.search.minTeeth &&
           x.search.maxTeeth == y.search.maxTeeth && x.search.decimalPlaces == y.search.decimalPlaces &&
           x.format == y.format && x.reportPath == y.reportPath && x.language == y.language &&
           x.gears.has_value() == y.gears.has_value() && (!x.gears || x.gears->Owned() == y.gears->Owned()) &&
           x.order == y.order && x.best == y.best && x.clearance == y.clearance && x.pairs == y.pairs &&
           x.closest == y.closest;
}

std::variant<CliOptions, UsageError> Parse(const std::vector<std::string>& arguments)
{
    // The views point into arguments, which must outlive the parse.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return ParseCommandLine(views);
}

std::string Shortest(double value, bool comma)
{
    char text[64];
    // With no format given, to_chars gives the shortest text that reads back to the same double,
    // possibly with an exponent such as "1e+308".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string spelled(text, end);
    if (comma)
        for (char& c : spelled)
            if (c == '.') c = ',';
    return spelled;
}

// The accepted options spelled anew, each value in its shortest form: they must
// read back as the same options.
void ExpectRoundTrip(const std::vector<std::string>& arguments, const CliOptions& options, bool comma)
{
    // This table is indexed by the OutputFormat value, so it relies on Table, Tsv, Csv and Json
    // being 0..3 in that order.
    static constexpr const char* kFormats[] = {"table", "tsv", "csv", "json"};
    const SearchParams& s = options.search;
    // L is given in the inline "=" form and M in the separate form, so the round trip covers both
    // spellings.
    std::vector<std::string> spelled = {"--numerator=" + Shortest(s.numeratorL, comma),
                                        "-M", Shortest(s.denominatorM, comma),
                                        "--format", kFormats[static_cast<int>(options.format)]};
    // --closest replaces --places, so only one of the two is spelled.
    if (options.closest) spelled.insert(spelled.end(), {"--closest", std::to_string(*options.closest)});
    else spelled.insert(spelled.end(), {"--places", std::to_string(s.decimalPlaces)});
    if (options.pairsGiven) spelled.insert(spelled.end(), {"--pairs", std::to_string(options.pairs)});
    // A gear list replaces the --min and --max range.
    if (options.gears) spelled.insert(spelled.end(), {"--gears", options.gears->Describe()});
    else spelled.insert(spelled.end(), {"--min", std::to_string(s.minTeeth), "--max=" + std::to_string(s.maxTeeth)});
    if (options.best) spelled.insert(spelled.end(), {"--best", std::to_string(*options.best)});
    else if (options.order == SetOrder::Deviation) spelled.insert(spelled.end(), {"--sort", "deviation"});
    else if (options.closest) spelled.insert(spelled.end(), {"--sort", "search"});  // the closest come by deviation otherwise
    if (options.clearance) spelled.insert(spelled.end(), {"--clearance", std::to_string(*options.clearance)});
    if (options.reportPath) spelled.insert(spelled.end(), {"--report", *options.reportPath});
    if (options.language) spelled.push_back(*options.language == Language::Polish ? "--lang=pl" : "--lang=en");
    // The options must parse again and compare equal through Same, or the run aborts.
    const auto again = Parse(spelled);
    if (!std::holds_alternative<CliOptions>(again)) Fault(arguments, "its own spelling is refused: " + std::get<UsageError>(again).message);
    if (!Same(std::get<CliOptions>(again), options)) Fault(arguments, "its own spelling reads back differently");
}

}  // namespace

// The arguments are built from the bytes, and the verdict the rules give is worked out alongside.
// The parser's result is then checked against that verdict and round-tripped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes in(data, size);
    std::vector<std::string> arguments;

    // The verdict the rules give, worked out as the arguments are made; unknown
    // while a raw argument is in play.
    bool known = true;
    std::optional<bool> verdict;  // set at the first argument that decides
    std::optional<CliAction> action;
    bool seen[OPTION_COUNT] = {};
    CliOptions expected;
    bool valueRefused = false;  // told once the reading ends, unless help or version ends it
    // Only the first call counts. A later help cannot undo an earlier refusal such as a duplicate
    // option.
    auto decide = [&](bool accepted, CliAction act = CliAction::Search) {
        if (!verdict) verdict = accepted, action = act;
    };

    // Zero entries give an empty command line, which the five-values rule refuses.
    const int entries = static_cast<int>(in.Int(0, 12));
    for (int entry = 0; entry < entries; ++entry) {
        const int pick = static_cast<int>(in.Int(0, kNameCount + 2));
        if (pick >= kNameCount) {  // anything at all
            arguments.push_back(in.Text(20));
            // A raw argument can mean anything, so after one the run checks only for a crash, a
            // one-line message and the round trip.
            known = false;
            continue;
        }
        const Name& name = kNames[pick];
        const bool isLong = name.text[1] == '-';
        const bool inlineForm = (in.Byte() & 1) == 1;
        // A value is omitted only from the last entry, one time in eight. Anywhere else the next
        // option's name would be read as the value.
        const bool omitValue = entry == entries - 1 && (in.Byte() & 7) == 0;
        const std::string value = Value(in);
        if (inlineForm) {
            arguments.push_back(std::string(name.text) + "=" + value);
            if (!isLong) {
                decide(false);  // "-L=5" names no option
                continue;
            }
        } else {
            arguments.push_back(name.text);
            // --help and --version take no value in the separate form.
            if (name.id != HELP && name.id != VERSION && !omitValue) arguments.push_back(value);
        }
        // The toolkit's options follow rules of their own, tested elsewhere: here
        // only that the parser survives them and reads back what it accepts.
        if (name.id >= GEARS) known = false;
        if (name.id == HELP || name.id == VERSION) {
            // A value attached to --help or --version refuses the command line. The separate form
            // decides Help or Version at once, whatever came before it.
            if (inlineForm) decide(false);
            else decide(true, name.id == HELP ? CliAction::Help : CliAction::Version);
            continue;
        }
        // A last option left without its value refuses.
        if (!inlineForm && omitValue) {
            decide(false);
            continue;
        }
        // A repeated option refuses. seen stays set, so any later repeat is caught too.
        if (seen[name.id]) decide(false);
        seen[name.id] = true;
        SearchParams& s = expected.search;
        bool valid = true;
        switch (name.id) {
        case L:  // finite, as for check and table
            if (const auto v = Decimal(value); v && std::isfinite(*v)) s.numeratorL = *v;
            else valid = false;
            break;
        case M:
            // M must be positive and finite, while L may be zero or negative.
            if (const auto v = Decimal(value); v && *v > 0.0 && std::isfinite(*v)) s.denominatorM = *v;
            else valid = false;
            break;
        case MIN:
            // --min must be a positive 32-bit integer. --max and --places accept any 32-bit value,
            // zero and negatives included.
            if (const auto v = Whole(value); v && *v > 0) s.minTeeth = *v;
            else valid = false;
            break;
        case MAX:
            if (const auto v = Whole(value)) s.maxTeeth = *v;
            else valid = false;
            break;
        case PLACES:
            if (const auto v = Whole(value)) s.decimalPlaces = *v;
            else valid = false;
            break;
        case FORMAT:
            // The match is exact and case-sensitive, so "TSV" is refused.
            if (value == "table") expected.format = OutputFormat::Table;
            else if (value == "tsv") expected.format = OutputFormat::Tsv;
            else if (value == "csv") expected.format = OutputFormat::Csv;
            else if (value == "json") expected.format = OutputFormat::Json;
            else valid = false;
            break;
        case REPORT:
            // Any non-empty text is taken as the report path, spaces and "=" included.
            if (value.empty()) valid = false;
            else expected.reportPath = value;
            break;
        case LANG:
            if (value == "pl") expected.language = Language::Polish;
            else if (value == "en") expected.language = Language::English;
            else valid = false;
            break;
        default: break;
        }
        // A bad value does not decide at once, because a later --help or --version still wins.
        if (!valid) valueRefused = true;
    }
    // When nothing decided earlier, all five values must be present and none refused. For example,
    // "-L 1 -M 2 --min 20 --max 40 --places 4" is accepted with action Search.
    if (!verdict) decide(!valueRefused && seen[L] && seen[M] && seen[MIN] && seen[MAX] && seen[PLACES]);

    const auto result = Parse(arguments);
    const bool accepted = std::holds_alternative<CliOptions>(result);
    if (!accepted) {
        const std::string& message = std::get<UsageError>(result).message;
        // One line, whatever the user's own argument quoted in it holds.
        if (message.empty() || message.find_first_of("\r\n") != std::string::npos)
            Fault(arguments, "not a one-line message");
        // By here verdict is always set. A refusal counts as a fault only when no raw or toolkit
        // argument makes the verdict unknown.
        if (known && *verdict) Fault(arguments, "refused, though the rules accept it: " + message);
        return 0;
    }
    const CliOptions& options = std::get<CliOptions>(result);
    if (known) {
        if (!*verdict) Fault(arguments, "accepted, though the rules refuse it");
        if (options.action != *action) Fault(arguments, "not the action asked for");
        // Only Search carries values to compare. Help and Version are judged by their action
        // alone.
        if (options.action == CliAction::Search && !Same(options, expected))
            Fault(arguments, "accepted with values other than the text's");
    }
    if (options.action == CliAction::Search) {
        const SearchParams& s = options.search;
        // This invariant holds for every accepted search, including those with an unknown verdict.
        if (!(s.denominatorM > 0.0) || s.minTeeth <= 0) Fault(arguments, "accepted M <= 0 or --min <= 0");
        // The round trip runs once with '.' and once with ',', since the parser must read both.
        ExpectRoundTrip(arguments, options, false);
        ExpectRoundTrip(arguments, options, true);
    }
    return 0;
}
