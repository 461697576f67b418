/*
 * Turns input problems into the words the chart window and zembix-cli show, in Polish or English.
 * List problems map either to interface TextIds or to Polish sentences that mirror
 * DescribeProblem's English. Memory refusals are printf formats filled with counts and with
 * megabytes rounded up, set against a limit in whole megabytes. ChartFieldMessage handles the
 * memory refusals first, whatever the field, and then picks a message by the problem's field and
 * kind.
 */
#include "input_problem_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "interface_texts.h"
#include "list_problems.h"
#include "quoted.h"
#include "string_printf.h"
#include "text_table.h"
#include "closest_sets.h"
#include "train_index.h"

namespace {

using Kind = JobInputProblem::Kind;

// Maps each denominator-list kind to its interface message. AmbiguousComma has none, so it falls
// to the NotANumber text, which ChartFieldMessage never reaches because it words that kind itself.
TextId DenominatorsMessage(DenominatorListProblem::Kind kind)
{
    using ListKind = DenominatorListProblem::Kind;
    switch (kind) {
    case ListKind::Empty: return TextId::DenominatorsEmpty;
    case ListKind::EmptyItem: return TextId::DenominatorsEmptyItem;
    case ListKind::NotANumber: return TextId::DenominatorsNotANumber;
    case ListKind::OutOfRange: return TextId::DenominatorsOutOfRange;
    case ListKind::NotPositive: return TextId::DenominatorsNotPositive;
    case ListKind::ReversedRange: return TextId::DenominatorsReversed;
    case ListKind::TooMany: return TextId::DenominatorsTooMany;
    case ListKind::AmbiguousComma: break;  // told in the list's own words, which show both readings
    }
    return TextId::DenominatorsNotANumber;
}

// Every gear-list kind has its own message; the closing return is reached only by a value outside
// the enumeration.
TextId GearsMessage(GearListProblem::Kind kind)
{
    using ListKind = GearListProblem::Kind;
    switch (kind) {
    case ListKind::Empty: return TextId::GearsEmpty;
    case ListKind::EmptyItem: return TextId::GearsEmptyItem;
    case ListKind::Malformed: return TextId::GearsMalformed;
    case ListKind::TooLarge: return TextId::GearsTooLarge;
    case ListKind::BelowOne: return TextId::GearsBelowOne;
    case ListKind::NoGears: return TextId::GearsNoGears;
    case ListKind::ReversedRange: return TextId::GearsReversed;
    case ListKind::TooMany: return TextId::GearsTooMany;
    }
    return TextId::GearsMalformed;
}

// The words of the chart's messages and of what a refusal shares; %s as noted.
enum class WordsId {
    SeeHelp,
    TablesTooLarge,    // %s: the tooth counts, %s: the megabytes the tables need, %s: the limit's
    TablesFarTooLarge, // %s: the tooth counts, %s: the limit's megabytes
    PairsWindow,       // the chart window's message, no argument
    TablesWindow,      // likewise; %s: the tooth counts, %s: the limit's megabytes
    ValueMissing,
    ClosestTooMany,    // %s: the count, %s: the megabytes they need, %s: the limit's
    ClosestWindow,     // likewise, the window's sentence
};

// Indexed by WordsId's value, so the entries follow the enumeration's order and the size 8 is its
// count.
constexpr std::array<NamedText<WordsId>, 8> kWords{{
    {WordsId::SeeHelp, "(zobacz zembix-cli --help)", "(see zembix-cli --help)"},
    {WordsId::TablesTooLarge, "trzy pary przy %s liczbach zębów wymagają tablic o rozmiarze %s MB, więcej niż dozwolone %s MB",
     "three pairs over %s tooth counts need tables of %s MB, more than the %s MB allowed"},
    {WordsId::TablesFarTooLarge, "trzy pary przy %s liczbach zębów wymagają tablic znacznie większych niż dozwolone %s MB",
     "three pairs over %s tooth counts need tables of far more than the %s MB allowed"},
    {WordsId::PairsWindow, "Wybierz dwie lub trzy pary kół", "Please choose two or three pairs of gears"},
    {WordsId::TablesWindow, "Trzy pary przy %s liczbach zębów przekraczają dozwolone %s MB pamięci: podaj mniej liczb zębów",
     "Three pairs over %s tooth counts pass the %s MB of memory allowed: give fewer tooth counts"},
    {WordsId::ValueMissing, "brak wartości", "a value is missing"},
    {WordsId::ClosestTooMany, "%s najbliższych zestawów wymaga %s MB, więcej niż dozwolone %s MB",
     "%s closest sets need %s MB, more than the %s MB allowed"},
    {WordsId::ClosestWindow, "%s najbliższych zestawów wymaga %s MB pamięci, więcej niż dozwolone %s MB: podaj mniej zestawów",
     "%s closest sets need %s MB of memory, more than the %s MB allowed: give fewer sets"},
}};
static_assert(EveryTextInBothLanguages(kWords));

const char* Words(WordsId id, Language language)
{
    return TextIn(kWords[static_cast<std::size_t>(id)], language);
}

// A list's problem in Polish, in the words DescribeProblem has in English.
std::string PolishListWords(const DenominatorListProblem& problem)
{
    // Quoted once and reused by each case; the AmbiguousComma case also shows the item unquoted.
    const std::string item = Quoted(problem.item);
    using ListKind = DenominatorListProblem::Kind;
    switch (problem.kind) {
    case ListKind::Empty: return "lista M jest pusta";
    case ListKind::EmptyItem: return item + " ma pusty element";
    case ListKind::NotANumber: return item + " nie jest ani liczbą (z '.'), ani zakresem A..B liczb całkowitych";
    case ListKind::OutOfRange: return item + " przekracza zakres liczb zmiennoprzecinkowych";
    case ListKind::NotPositive: return "każde M musi być większe od 0, a podano " + item;
    case ListKind::ReversedRange: return item + " jest zakresem od większej do mniejszej liczby";
    case ListKind::AmbiguousComma: {
        // An AmbiguousComma item holds a comma, and the first one splits it. For 1,5, before is 1
        // and after is 5, so the message offers both the single number and the two numbers.
        const std::size_t comma = problem.item.find(',');
        const std::string before = problem.item.substr(0, comma), after = problem.item.substr(comma + 1);
        return item + " może oznaczać " + problem.item + " albo " + before + " i " + after +
               ": rozdziel liczby znakiem ';'";
    }
    case ListKind::TooMany: break;
    }
    // TooMany breaks out to this line, which names kMaxDenominators as the row limit.
    return item + " daje więcej niż " + std::to_string(kMaxDenominators) + " wierszy";
}

std::string PolishListWords(const GearListProblem& problem)
{
    const std::string item = Quoted(problem.item);
    using ListKind = GearListProblem::Kind;
    switch (problem.kind) {
    case ListKind::Empty: return "lista kół jest pusta";
    case ListKind::EmptyItem: return item + " ma pusty element";
    case ListKind::Malformed: return item + " nie ma postaci N, NxK ani A-B (liczb całkowitych)";
    // 2147483647 is the largest std::int32_t.
    case ListKind::TooLarge: return item + " ma liczbę większą od 2147483647";
    case ListKind::BelowOne: return item + " ma liczbę zębów mniejszą od 1";
    case ListKind::NoGears: return item + " nie daje żadnego koła: K musi wynosić co najmniej 1";
    case ListKind::ReversedRange: return item + " jest zakresem od większej do mniejszej liczby";
    case ListKind::TooMany: break;
    }
    // TooMany covers two limits, distinct tooth counts and gears, so the sentence names both.
    return item + " daje więcej niż " + std::to_string(GearInventory::kMaxDistinctTeeth) +
           " różnych liczb zębów albo " + std::to_string(GearInventory::kMaxGears) + " kół";
}

// Shifting by 20 gives whole mebibytes rounded down, so 1.5 MiB reads as 1.
std::string LimitMegabytes()
{
    return std::to_string(TrainIndex::kMaxTableBytes >> 20);
}

template <typename ListProblem>
std::string ListWords(const ListProblem& problem, Language language)
{
    // English uses the list parser's own DescribeProblem; every other language gets the Polish
    // words.
    return language == Language::English ? DescribeProblem(problem) : PolishListWords(problem);
}

}  // namespace

std::string ListProblemWords(const DenominatorListProblem& problem, Language language)
{
    return ListWords(problem, language);
}

std::string ListProblemWords(const GearListProblem& problem, Language language)
{
    return ListWords(problem, language);
}

namespace {

// ClosestSetsBytes is rounded up to whole mebibytes by adding 2^20 - 1 before the shift: 1 byte
// gives 1, 1048576 gives 1, and 1048577 gives 2. The three %s take the count, those megabytes and
// the limit.
std::string ClosestWords(WordsId id, std::int64_t count, int pairs, Language language)
{
    // Whole megabytes, rounded up: never less than the sets take.
    const std::string megabytes = std::to_string((ClosestSetsBytes(count, pairs) + (std::uint64_t{1} << 20) - 1) >> 20);
    return StringPrintf(Words(id, language), std::to_string(count).c_str(), megabytes.c_str(), LimitMegabytes().c_str());
}

}  // namespace

std::string ClosestSetsWords(std::int64_t count, int pairs, Language language)
{
    // This is the command line's wording; the window gets ClosestWindow through ChartFieldMessage.
    return ClosestWords(WordsId::ClosestTooMany, count, pairs, language);
}

std::string ChartFieldMessage(const JobInputProblem& problem, Language language)
{
    // The two memory refusals are tested before the field, since they are told the same way
    // whatever field carries them.
    if (problem.kind == Kind::ClosestTooMany)
        return ClosestWords(WordsId::ClosestWindow, problem.counts, problem.pairs, language);
    // The tables message takes the tooth counts and the limit, with no megabytes figure.
    if (problem.kind == Kind::TablesTooLarge)
        return StringPrintf(Words(WordsId::TablesWindow, language), std::to_string(problem.counts).c_str(),
                            LimitMegabytes().c_str());
    switch (problem.field) {
    case JobField::Numerator:
        return Text(TextId::NumeratorRejected, language);
    case JobField::Denominators: {
        // std::get relies on a Denominators problem carrying a DenominatorListProblem in its list
        // variant; any other alternative would throw std::bad_variant_access.
        const auto& list = std::get<DenominatorListProblem>(problem.list);
        if (list.kind == DenominatorListProblem::Kind::AmbiguousComma) return ListProblemWords(list, language);
        // The item is the chosen format's one argument.
        return StringPrintf(Text(DenominatorsMessage(list.kind), language), list.item.c_str());
    }
    case JobField::Gears: {
        const auto& list = std::get<GearListProblem>(problem.list);
        return StringPrintf(Text(GearsMessage(list.kind), language), list.item.c_str());
    }
    case JobField::Lowest:
        return Text(TextId::ChartLowestRejected, language);
    case JobField::Highest:
        // For Highest, a range below Lowest and a range with too many counts each get their own
        // message, apart from a plain rejected value.
        if (problem.kind == Kind::ReversedRange) return Text(TextId::ChartHighestBelowLowest, language);
        if (problem.kind == Kind::TooManyCounts) return Text(TextId::ChartRangeTooLarge, language);
        return Text(TextId::ChartHighestRejected, language);
    case JobField::Places:
        return Text(TextId::ChartPlacesRejected, language);
    case JobField::Closest:
        return Text(TextId::ChartClosestRejected, language);
    case JobField::Best:
        return Text(TextId::ChartBestRejected, language);
    case JobField::Pairs:
        return Words(WordsId::PairsWindow, language);
    default:
        break;
    }
    // Any field not named above ends with the clearance message.
    return Text(TextId::ChartClearanceRejected, language);
}

std::string ThreePairTablesWords(std::int64_t distinctCounts, Language language)
{
    const std::uint64_t bytes = TrainIndex::TableBytes(distinctCounts);
    const std::string counts = std::to_string(distinctCounts);
    // A size of UINT64_MAX is told as far too large, without a figure. Adding 2^20 - 1 to it would
    // wrap round to 2^20 - 2, and the shift would then show 0 megabytes.
    if (bytes == UINT64_MAX)
        return StringPrintf(Words(WordsId::TablesFarTooLarge, language), counts.c_str(), LimitMegabytes().c_str());
    // Whole megabytes, rounded up: never less than the tables take.
    const std::string megabytes = std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20);
    // The counts, the rounded megabytes and the limit fill the three %s in that order.
    return StringPrintf(Words(WordsId::TablesTooLarge, language), counts.c_str(), megabytes.c_str(), LimitMegabytes().c_str());
}

const char* ValueMissingText(Language language)
{
    return Words(WordsId::ValueMissing, language);
}

const char* SeeHelpText(Language language)
{
    return Words(WordsId::SeeHelp, language);
}
