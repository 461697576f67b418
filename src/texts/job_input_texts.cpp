/*
 * Turns a JobInputProblem, the record of one refused job input, into a sentence in Polish or
 * English for two front ends: a command line that names inputs by option, and a window that names
 * them by label. Both use one private words table indexed by WordsId and take the naming rule as a
 * JobFieldNames function, so the same wording serves options and labels. The public functions
 * first decide whether the input was missing. A missing input is worded by MissingWords or a short
 * request, and any other problem goes to ValueWords, which switches on the kind and hands list,
 * table-size, closest-set and unknown-machine problems to helpers declared elsewhere.
 */
#include "job_input_texts.h"

#include <array>
#include <cstddef>

#include "fixed_decimal.h"
#include "gear_inventory.h"
#include "input_problem_texts.h"
#include "job_texts.h"
#include "quoted.h"
#include "string_printf.h"
#include "text_table.h"

namespace {

using Kind = JobInputProblem::Kind;

// The words for the jobs' inputs; %s are names or the value quoted, as noted.
enum class WordsId {
    Missing,              // %s: the option
    MissingThread,        // %s: the four kinds of thread
    MissingLeadscrew,     // %s: mm, %s: TPI, %s: the machine
    MissingGears,         // %s: gears, %s: lowest, %s: highest, %s: the machine
    MissingConstant,      // %s: the constant, %s: the machine
    MissingOwned,         // %s: gears, %s: the machine
    GiveValue,            // the window's: a field left empty
    GiveOwned,            // the window's: no gears owned
    InField,              // the window's: %s: the field's label, %s: what is wrong
    NotANumber,           // %s: the value
    // These five, like AngleOutside, CandidatesMalformed, CandidatesReversed and BeyondArithmetic,
    // take the quoted value as their only %s.
    TrailingGarbage,
    BeyondDouble,
    BeyondInt32,
    NotFinite,
    NotPositive,
    AtLeast,              // %d: the least, %s: the value
    FromTo,               // %d: the least, %d: the most, %s: the value
    NotTwoOrThree,        // %s: the value
    EveryThreadPositive,  // %s: the item
    // Without any placeholder, like IndexAndThreads, whose option names are written into the text
    // itself.
    NoThreads,
    TooManyCounts,        // %s: the most
    ReversedRange,        // %s: the highest, %s: the lowest's name, %s: the lowest
    TwoThreadKinds,       // %s: the kind given before
    TwoLeadscrews,        // %s: the leadscrew in mm
    GearsAndRange,        // %s: gears, %s: lowest, %s: highest
    IndexAndThreads,
    PlacesAndClosest,     // %s: places, %s: closest
    BestAndClosest,       // %s: closest
    ClosestInAdvice,      // %s: places
    AngleMalformed,       // %s: the value
    AngleOutside,
    CandidatesMalformed,
    CandidatesReversed,
    CandidatesTooMany,    // %s: the most
    SeeHelp,              // %s: the command
    FixedDenominator,     // %s: the value
    BeyondArithmetic,
    OutOfReachTwoPairs,   // %s: t, %s, %s: the least and the greatest ratio
    // Same three %s as OutOfReachTwoPairs; ValueWords picks between the two by the problem's pair
    // count.
    OutOfReachThreePairs,
};

// The size 39 is written by hand and must match the count of WordsId entries. Each row must sit at
// its identifier's position, because Words indexes the array by the enum's value: Missing, value
// 0, is row 0 and OutOfReachThreePairs is row 38. Both wordings of a row carry the same
// placeholders in the same order, as one argument list serves both.
constexpr std::array<NamedText<WordsId>, 39> kWords{{
    {WordsId::Missing, "brak opcji %s", "missing option %s"},
    {WordsId::MissingThread, "brak opcji %s, %s, %s lub %s", "missing option %s, %s, %s or %s"},
    {WordsId::MissingLeadscrew, "brak opcji %s lub %s (albo maszyny %s ze śrubą pociągową)",
     "missing option %s or %s (or a %s with a leadscrew)"},
    {WordsId::MissingGears, "brak opcji %s (albo %s i %s, albo maszyny %s z kołami)",
     "missing option %s (or %s and %s, or a %s with gears)"},
    {WordsId::MissingConstant, "brak opcji %s (albo maszyny %s ze stałą mechanizmu różnicowego)",
     "missing option %s (or a %s with a differential constant)"},
    {WordsId::MissingOwned, "brak opcji %s (posiadanych kół albo maszyny %s z kołami)",
     "missing option %s (the gears owned, or a %s with gears)"},
    {WordsId::GiveValue, "podaj wartość", "give a value"},
    {WordsId::GiveOwned, "podaj posiadane koła", "give the gears owned"},
    {WordsId::InField, "Pole '%s': %s", "Field '%s': %s"},
    {WordsId::NotANumber, "%s nie jest liczbą", "%s is not a number"},
    {WordsId::TrailingGarbage, "%s ma znaki po liczbie", "%s has characters after the number"},
    {WordsId::BeyondDouble, "%s przekracza zakres liczb zmiennoprzecinkowych", "%s is out of the range of a double"},
    {WordsId::BeyondInt32, "%s przekracza zakres 32-bitowej liczby całkowitej", "%s is outside the 32-bit integer range"},
    {WordsId::NotFinite, "musi być skończoną liczbą dziesiętną, a podano %s", "must be a finite decimal number, got %s"},
    {WordsId::NotPositive, "musi być większe od 0, a podano %s", "must be greater than 0, got %s"},
    {WordsId::AtLeast, "musi wynosić co najmniej %d, a podano %s", "must be at least %d, got %s"},
    {WordsId::FromTo, "musi wynosić od %d do %d, a podano %s", "must be from %d to %d, got %s"},
    {WordsId::NotTwoOrThree, "musi wynosić 2 lub 3, a podano %s", "must be 2 or 3, got %s"},
    {WordsId::EveryThreadPositive, "każda wartość musi być większa od 0, a podano %s",
     "every value must be greater than 0, got %s"},
    {WordsId::NoThreads, "lista jest pusta", "the list is empty"},
    {WordsId::TooManyCounts, "przyjmuje najwyżej %s liczb zębów", "takes at most %s tooth counts"},
    {WordsId::ReversedRange, "%s jest mniejsze od %s %s: podaj zakres od mniejszej do większej liczby zębów",
     "%s is below %s %s: give the range from the lower to the higher count"},
    {WordsId::TwoThreadKinds, "nie może iść z %s: podaj jeden rodzaj gwintu", "cannot go with %s: give one kind of thread"},
    {WordsId::TwoLeadscrews, "nie może iść z %s: podaj śrubę pociągową raz", "cannot go with %s: give the leadscrew once"},
    {WordsId::GearsAndRange, "podaj albo %s, albo %s i %s, nie jedno i drugie", "give either %s or %s and %s, not both"},
    {WordsId::IndexAndThreads, "nie może iść z -L i -M: podaj tabelę podziału albo gwinty",
     "cannot go with -L and -M: give an index chart or threads"},
    {WordsId::PlacesAndClosest, "podaj albo %s, albo %s, nie jedno i drugie", "give either %s or %s, not both"},
    {WordsId::BestAndClosest, "nie może iść z %s, która i tak zostawia najbliższe zestawy",
     "cannot go with %s, which keeps the closest sets already"},
    {WordsId::ClosestInAdvice,
     "porada liczy zadania, które wychodzą dokładnie albo w granicach miejsc po przecinku, a nie najbliższe zestawy: podaj %s",
     "the advice counts the jobs that come out exact or within the decimal places, not the closest sets: give %s"},
    {WordsId::AngleMalformed, "podaj stopnie jako liczbę dziesiętną albo jako 20°30'15\" lub \"20 30 15\", a podano %s",
     "give degrees as a decimal, or as 20°30'15\" or \"20 30 15\", got %s"},
    {WordsId::AngleOutside, "musi leżeć między 0 a 90 stopni (bez obu końców), a podano %s",
     "must lie between 0 and 90 degrees (both excluded), got %s"},
    {WordsId::CandidatesMalformed, "podaj zakres A..B liczb całkowitych nie mniejszych od 1, a podano %s",
     "give a range A..B of whole numbers of at least 1, got %s"},
    {WordsId::CandidatesReversed, "zakres %s biegnie od większej do mniejszej liczby", "the range %s runs from high to low"},
    {WordsId::CandidatesTooMany, "posiadane koła i koła do wyboru dają więcej niż %s liczb zębów",
     "the gears owned and the candidates make more than %s tooth counts"},
    {WordsId::SeeHelp, "(zobacz zembix-cli %s --help)", "(see zembix-cli %s --help)"},
    {WordsId::FixedDenominator, "mianownik musi być większy od 0, a podano %s", "the denominator must be greater than 0, got %s"},
    {WordsId::BeyondArithmetic, "daje skok albo przełożenie równe 0 albo poza zakresem liczb, a podano %s",
     "makes a lead or a ratio of 0 or beyond any number, got %s"},
    {WordsId::OutOfReachTwoPairs,
     "daje t = %s, do którego nie zbliży się żaden zestaw dwóch par: koła dają przełożenia od %s do %s",
     "makes t = %s, which no set of two pairs can come near: the gears make ratios from %s to %s"},
    {WordsId::OutOfReachThreePairs,
     "daje t = %s, do którego nie zbliży się żaden zestaw trzech par: koła dają przełożenia od %s do %s",
     "makes t = %s, which no train of three pairs can come near: the gears make ratios from %s to %s"},
}};
// Stops the build when the table fails the shared both-languages check.
static_assert(EveryTextInBothLanguages(kWords));

// Only the row's wording in one language; the caller fills the placeholders.
const char* Words(WordsId id, Language language)
{
    return TextIn(kWords[static_cast<std::size_t>(id)], language);
}

// The four ways a thread can be given; a missing Pitch also stands for all four in MissingWords.
bool IsThreadKind(JobField field)
{
    return field == JobField::Pitch || field == JobField::Tpi || field == JobField::Module || field == JobField::Dp;
}

// A list's problem; the items of a thread's list are threads, not M.
std::string ListWords(const JobInputProblem& problem, Language language)
{
    // Thread lists are reported as DenominatorListProblem, so two of its kinds are reworded here
    // to speak of threads: a value not above 0 quotes the item, and an empty list gets NoThreads.
    // Every other denominator kind, and any denominator problem on a field that is not a thread
    // kind, keeps the shared wording of ListProblemWords.
    if (const auto* list = std::get_if<DenominatorListProblem>(&problem.list)) {
        if (IsThreadKind(problem.field) && list->kind == DenominatorListProblem::Kind::NotPositive)
            return StringPrintf(Words(WordsId::EveryThreadPositive, language), Quoted(list->item).c_str());
        if (IsThreadKind(problem.field) && list->kind == DenominatorListProblem::Kind::Empty)
            return Words(WordsId::NoThreads, language);
        return ListProblemWords(*list, language);
    }
    // When the variant does not hold a denominator problem, it is read as a gear-list problem.
    return ListProblemWords(std::get<GearListProblem>(problem.list), language);
}

// What is wrong with the field's value, after its name and ": "; empty for the
// missing inputs, which are told whole.
std::string ValueWords(const JobInputProblem& problem, const JobFieldNames& names, Language language)
{
    // Quoted once up front because most cases print the problem's own text. The two lambdas below
    // keep each case to one line: one fills in the value, the other another field's name.
    const std::string quoted = Quoted(problem.text);
    const auto with = [&](WordsId id) { return StringPrintf(Words(id, language), quoted.c_str()); };
    const auto named = [&](WordsId id, JobField field) { return StringPrintf(Words(id, language), names(field).c_str()); };
    // The limit is turned into a string because TooManyCounts and CandidatesTooMany take it
    // through %s, not %d.
    const std::string most = std::to_string(GearInventory::kMaxDistinctTeeth);
    switch (problem.kind) {
    // Missing inputs yield nothing here. Their sentence comes from MissingWords or from the
    // GiveValue and GiveOwned words, and neither public function reaches this case.
    case Kind::Missing:
    case Kind::MissingOwned:
        return {};
    case Kind::NotANumber: return with(WordsId::NotANumber);
    case Kind::TrailingGarbage: return with(WordsId::TrailingGarbage);
    case Kind::BeyondDouble: return with(WordsId::BeyondDouble);
    case Kind::BeyondInt32: return with(WordsId::BeyondInt32);
    case Kind::NotFinite: return with(WordsId::NotFinite);
    case Kind::NotPositive: return with(WordsId::NotPositive);
    case Kind::NotTwoOrThree: return with(WordsId::NotTwoOrThree);
    case Kind::OutsideCounts:
        // A most of INT32_MAX means there is no upper bound worth stating, so only the lower one
        // is told. Least 2, most INT32_MAX and text 1 give "must be at least 2, got" followed by
        // the quoted 1. Least 1, most 10 and text 12 give "must be from 1 to 10, got" and the
        // quoted 12.
        if (problem.most == INT32_MAX) return StringPrintf(Words(WordsId::AtLeast, language), problem.least, quoted.c_str());
        return StringPrintf(Words(WordsId::FromTo, language), problem.least, problem.most, quoted.c_str());
    case Kind::List: return ListWords(problem, language);
    case Kind::TooManyCounts: return StringPrintf(Words(WordsId::TooManyCounts, language), most.c_str());
    case Kind::ReversedRange:
        // Here text holds the highest count given and otherText the lowest, so the sentence reads:
        // the highest, then Lowest's name from the caller's naming rule, then the lowest's value.
        return StringPrintf(Words(WordsId::ReversedRange, language), quoted.c_str(), names(JobField::Lowest).c_str(),
                            Quoted(problem.otherText).c_str());
    // problem.other is the kind of thread given before, which this field's kind clashes with.
    case Kind::TwoThreadKinds: return named(WordsId::TwoThreadKinds, problem.other);
    case Kind::TwoLeadscrews: return named(WordsId::TwoLeadscrews, JobField::Leadscrew);
    case Kind::GearsAndRange:
        return StringPrintf(Words(WordsId::GearsAndRange, language), names(JobField::Gears).c_str(),
                            names(JobField::Lowest).c_str(), names(JobField::Highest).c_str());
    case Kind::IndexAndThreads: return Words(WordsId::IndexAndThreads, language);
    case Kind::PlacesAndClosest:
        return StringPrintf(Words(WordsId::PlacesAndClosest, language), names(JobField::Places).c_str(),
                            names(JobField::Closest).c_str());
    case Kind::BestAndClosest: return named(WordsId::BestAndClosest, JobField::Closest);
    case Kind::ClosestInAdvice: return named(WordsId::ClosestInAdvice, JobField::Places);
    // The counts, and for closest sets the pair count, go to helpers that build the wording.
    case Kind::TablesTooLarge: return ThreePairTablesWords(problem.counts, language);
    case Kind::ClosestTooMany: return ClosestSetsWords(problem.counts, problem.pairs, language);
    case Kind::FixedDenominator: return with(WordsId::FixedDenominator);
    case Kind::BeyondArithmetic: return with(WordsId::BeyondArithmetic);
    case Kind::OutOfReach:
        // A pair count of exactly 3 picks the three-pair wording, and any other count picks two
        // pairs. The target t and the least and greatest ratio the gears reach all pass through
        // the same FormatFixed call, so they print alike.
        return StringPrintf(Words(problem.pairs == 3 ? WordsId::OutOfReachThreePairs : WordsId::OutOfReachTwoPairs, language),
                            FormatFixed(problem.target, 11).c_str(), FormatFixed(problem.span.smallest, 11).c_str(),
                            FormatFixed(problem.span.largest, 11).c_str());
    case Kind::AngleMalformed: return with(WordsId::AngleMalformed);
    case Kind::AngleOutside: return with(WordsId::AngleOutside);
    case Kind::CandidatesMalformed: return with(WordsId::CandidatesMalformed);
    case Kind::CandidatesReversed: return with(WordsId::CandidatesReversed);
    case Kind::CandidatesTooMany: return StringPrintf(Words(WordsId::CandidatesTooMany, language), most.c_str());
    // Breaks out to the closing return, where the problem's text is the machine name and its file
    // is the path searched. A value outside the listed kinds would also reach that return.
    case Kind::UnknownMachine: break;
    }
    return DescribeUnknownMachine(problem.text, problem.file, language);
}

// A missing input, whole: which options could have given it.
std::string MissingWords(const JobInputProblem& problem, const JobFieldNames& names, Language language)
{
    // Wraps names so each case reads name(field). The machine's name is fetched once, as four of
    // the messages mention it.
    const auto name = [&](JobField field) { return names(field); };
    const std::string machine = name(JobField::Machine);
    // Tested before the switch, because a lack of owned gears is worded the same whatever field
    // the problem carries.
    if (problem.kind == Kind::MissingOwned)
        return StringPrintf(Words(WordsId::MissingOwned, language), name(JobField::Gears).c_str(), machine.c_str());
    switch (problem.field) {
    // A missing Pitch is worded as a missing thread: the message offers all four thread kinds, not
    // pitch alone.
    case JobField::Pitch:
        return StringPrintf(Words(WordsId::MissingThread, language), name(JobField::Pitch).c_str(), name(JobField::Tpi).c_str(),
                            name(JobField::Module).c_str(), name(JobField::Dp).c_str());
    case JobField::Leadscrew:
        return StringPrintf(Words(WordsId::MissingLeadscrew, language), name(JobField::Leadscrew).c_str(),
                            name(JobField::LeadscrewTpi).c_str(), machine.c_str());
    case JobField::Gears:
        return StringPrintf(Words(WordsId::MissingGears, language), name(JobField::Gears).c_str(),
                            name(JobField::Lowest).c_str(), name(JobField::Highest).c_str(), machine.c_str());
    case JobField::Constant:
        return StringPrintf(Words(WordsId::MissingConstant, language), name(JobField::Constant).c_str(), machine.c_str());
    // Every other field has one option that could have given it, named alone by the Missing words.
    default:
        break;
    }
    return StringPrintf(Words(WordsId::Missing, language), name(problem.field).c_str());
}

bool IsMissing(const JobInputProblem& problem)
{
    return problem.kind == Kind::Missing || problem.kind == Kind::MissingOwned;
}

}  // namespace

// Gives either a whole sentence for a missing input, or the field's name, a colon and the fault. A
// NotPositive problem with text 0 on a field named NAME gives "NAME: must be greater than 0, got"
// and the quoted 0.
std::string JobOptionProblemText(const JobInputProblem& problem, const JobFieldNames& names, Language language)
{
    if (IsMissing(problem)) return MissingWords(problem, names, language);
    return names(problem.field) + ": " + ValueWords(problem, names, language);
}

// Unlike the option form, a missing input here is a short request, GiveValue or GiveOwned, since
// the label over the field already says which input it is.
std::string JobFieldProblemText(const JobInputProblem& problem, const JobFieldNames& names, Language language)
{
    // Another field named inside the words is quoted, as labels have blanks.
    const auto quotedNames = [&names](JobField field) { return Quoted(names(field)); };
    // MissingOwned is tested first because IsMissing is true for it too and would otherwise give
    // the plainer GiveValue.
    const std::string words = problem.kind == Kind::MissingOwned ? Words(WordsId::GiveOwned, language)
                              : IsMissing(problem)                ? Words(WordsId::GiveValue, language)
                                                                  : ValueWords(problem, quotedNames, language);
    const std::string name = names(problem.field);
    // When the naming rule gives a field an empty name, the words stand alone, without an empty
    // Field '' prefix.
    if (name.empty()) return words;
    return StringPrintf(Words(WordsId::InField, language), name.c_str(), words.c_str());
}

// Fills the command's name into the pointer to its help; command must be a valid C string.
std::string JobSeeHelpText(const char* command, Language language)
{
    return StringPrintf(Words(WordsId::SeeHelp, language), command);
}
