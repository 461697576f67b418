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

using Kind = InputProblem::Kind;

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

// The words of zembix-cli for a value it refuses; %s is the value quoted unless
// said otherwise.
enum class WordsId {
    NotANumber,
    TrailingGarbage,
    BeyondDouble,
    BeyondInt32,
    NotFinite,         // no argument
    NotPositive,
    NotNegative,
    TooManyBest,       // %d: the most, then %s: the value as given
    ReversedRange,     // %s: the highest, then %s: the lowest
    TooManyCounts,     // %s: the most, then the counts from lowest to highest
    Missing,           // %s: the option's name
    SeeHelp,
    NotTwoOrThree,
    TablesTooLarge,    // %s: the tooth counts, %s: the megabytes the tables need, %s: the limit's
    TablesFarTooLarge, // %s: the tooth counts, %s: the limit's megabytes
    PairsWindow,       // the chart window's message, no argument
    TablesWindow,      // likewise; %s: the tooth counts, %s: the limit's megabytes
    ValueMissing,
    ClosestTooMany,    // %s: the count, %s: the megabytes they need, %s: the limit's
    ClosestWindow,     // likewise, the window's sentence
};

constexpr std::array<NamedText<WordsId>, 20> kWords{{
    {WordsId::NotANumber, "%s nie jest liczbą", "%s is not a number"},
    {WordsId::TrailingGarbage, "%s ma znaki po liczbie", "%s has characters after the number"},
    {WordsId::BeyondDouble, "%s przekracza zakres liczb zmiennoprzecinkowych", "%s is out of the range of a double"},
    {WordsId::BeyondInt32, "%s przekracza zakres 32-bitowej liczby całkowitej", "%s is outside the 32-bit integer range"},
    {WordsId::NotFinite, "musi być skończoną liczbą dziesiętną", "must be a finite decimal number"},
    {WordsId::NotPositive, "musi być większe od 0, a podano %s", "must be greater than 0, got %s"},
    {WordsId::NotNegative, "musi wynosić 0 lub więcej, a podano %s", "must be 0 or more, got %s"},
    {WordsId::TooManyBest, "tabela podaje od 1 do %d zestawów na M, a podano %s", "a chart keeps 1 to %d sets per M, got %s"},
    {WordsId::ReversedRange, "%s jest mniejsze od --min %s: podaj zakres od mniejszej do większej liczby zębów",
     "%s is below --min %s: give the range from the lower to the higher count"},
    {WordsId::TooManyCounts, "tabela przyjmuje najwyżej %s liczb zębów, a od --min do --max jest ich %s",
     "a chart takes at most %s tooth counts, --min to --max has %s"},
    {WordsId::Missing, "brak opcji %s", "missing option %s"},
    {WordsId::SeeHelp, "(zobacz zembix-cli --help)", "(see zembix-cli --help)"},
    {WordsId::NotTwoOrThree, "musi wynosić 2 lub 3, a podano %s", "must be 2 or 3, got %s"},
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
        const std::size_t comma = problem.item.find(',');
        const std::string before = problem.item.substr(0, comma), after = problem.item.substr(comma + 1);
        return item + " może oznaczać " + problem.item + " albo " + before + " i " + after +
               ": rozdziel liczby znakiem ';'";
    }
    case ListKind::TooMany: break;
    }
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
    case ListKind::TooLarge: return item + " ma liczbę większą od 2147483647";
    case ListKind::BelowOne: return item + " ma liczbę zębów mniejszą od 1";
    case ListKind::NoGears: return item + " nie daje żadnego koła: K musi wynosić co najmniej 1";
    case ListKind::ReversedRange: return item + " jest zakresem od większej do mniejszej liczby";
    case ListKind::TooMany: break;
    }
    return item + " daje więcej niż " + std::to_string(GearInventory::kMaxDistinctTeeth) +
           " różnych liczb zębów albo " + std::to_string(GearInventory::kMaxGears) + " kół";
}

std::string LimitMegabytes()
{
    return std::to_string(TrainIndex::kMaxTableBytes >> 20);
}

template <typename ListProblem>
std::string ListWords(const ListProblem& problem, Language language)
{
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

std::string ClosestWords(WordsId id, std::int64_t count, int pairs, Language language)
{
    // Whole megabytes, rounded up: never less than the sets take.
    const std::string megabytes = std::to_string((ClosestSetsBytes(count, pairs) + (std::uint64_t{1} << 20) - 1) >> 20);
    return StringPrintf(Words(id, language), std::to_string(count).c_str(), megabytes.c_str(), LimitMegabytes().c_str());
}

}  // namespace

std::string ClosestSetsWords(std::int64_t count, int pairs, Language language)
{
    return ClosestWords(WordsId::ClosestTooMany, count, pairs, language);
}

std::string ChartFieldMessage(const InputProblem& problem, Language language)
{
    if (problem.kind == Kind::ClosestTooMany)
        return ClosestWords(WordsId::ClosestWindow, problem.rangeCounts, problem.pairs, language);
    if (problem.kind == Kind::TablesTooLarge)
        return StringPrintf(Words(WordsId::TablesWindow, language), std::to_string(problem.rangeCounts).c_str(),
                            LimitMegabytes().c_str());
    switch (problem.field) {
    case InputField::L:
        return Text(TextId::NumeratorRejected, language);
    case InputField::MList: {
        const auto& list = std::get<DenominatorListProblem>(problem.list);
        if (list.kind == DenominatorListProblem::Kind::AmbiguousComma) return ListProblemWords(list, language);
        return StringPrintf(Text(DenominatorsMessage(list.kind), language), list.item.c_str());
    }
    case InputField::GearList: {
        const auto& list = std::get<GearListProblem>(problem.list);
        return StringPrintf(Text(GearsMessage(list.kind), language), list.item.c_str());
    }
    case InputField::Lowest:
        return Text(TextId::ChartLowestRejected, language);
    case InputField::Highest:
        if (problem.kind == Kind::ReversedRange) return Text(TextId::ChartHighestBelowLowest, language);
        if (problem.kind == Kind::RangeTooLarge) return Text(TextId::ChartRangeTooLarge, language);
        return Text(TextId::ChartHighestRejected, language);
    case InputField::Places:
        return Text(TextId::ChartPlacesRejected, language);
    case InputField::Closest:
        return Text(TextId::ChartClosestRejected, language);
    case InputField::Best:
        return Text(TextId::ChartBestRejected, language);
    case InputField::Pairs:
        return Words(WordsId::PairsWindow, language);
    case InputField::Clearance:
        break;
    }
    return Text(TextId::ChartClearanceRejected, language);
}

namespace {

// The words after the option's name and ": ".
std::string OptionProblemWords(const InputProblem& problem, Language language)
{
    const std::string quoted = Quoted(problem.text);
    switch (problem.kind) {
    case Kind::Missing:
        break;
    case Kind::NotANumber:
        return StringPrintf(Words(WordsId::NotANumber, language), quoted.c_str());
    case Kind::TrailingGarbage:
        return StringPrintf(Words(WordsId::TrailingGarbage, language), quoted.c_str());
    case Kind::OutOfRange:
        return StringPrintf(Words(problem.field == InputField::L ? WordsId::BeyondDouble : WordsId::BeyondInt32, language),
                            quoted.c_str());
    case Kind::NotFinite:
        return Words(WordsId::NotFinite, language);
    case Kind::BelowLeast:
        return StringPrintf(Words(problem.field == InputField::Clearance ? WordsId::NotNegative : WordsId::NotPositive, language),
                            quoted.c_str());
    case Kind::AboveMost:
        return StringPrintf(Words(WordsId::TooManyBest, language), kMostBestSets, problem.text.c_str());
    case Kind::ReversedRange:
        return StringPrintf(Words(WordsId::ReversedRange, language), quoted.c_str(), Quoted(problem.lowestText).c_str());
    case Kind::RangeTooLarge:
        return StringPrintf(Words(WordsId::TooManyCounts, language), std::to_string(GearInventory::kMaxDistinctTeeth).c_str(),
                            std::to_string(problem.rangeCounts).c_str());
    case Kind::List:
        if (const auto* list = std::get_if<DenominatorListProblem>(&problem.list)) return ListWords(*list, language);
        return ListWords(std::get<GearListProblem>(problem.list), language);
    case Kind::NotTwoOrThree:
        return StringPrintf(Words(WordsId::NotTwoOrThree, language), quoted.c_str());
    case Kind::TablesTooLarge:
        return ThreePairTablesWords(problem.rangeCounts, language);
    case Kind::ClosestTooMany:
        return ClosestSetsWords(problem.rangeCounts, problem.pairs, language);
    }
    return {};
}

}  // namespace

std::string OptionProblemText(const InputProblem& problem, const char* optionName, Language language)
{
    if (problem.kind == Kind::Missing) return StringPrintf(Words(WordsId::Missing, language), optionName);
    return std::string(optionName) + ": " + OptionProblemWords(problem, language);
}

std::string ThreePairTablesWords(std::int64_t distinctCounts, Language language)
{
    const std::uint64_t bytes = TrainIndex::TableBytes(distinctCounts);
    const std::string counts = std::to_string(distinctCounts);
    if (bytes == UINT64_MAX)
        return StringPrintf(Words(WordsId::TablesFarTooLarge, language), counts.c_str(), LimitMegabytes().c_str());
    // Whole megabytes, rounded up: never less than the tables take.
    const std::string megabytes = std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20);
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
