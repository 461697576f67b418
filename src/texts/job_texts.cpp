/*
 * Supplies the Polish and English words of the printed job charts (threads, helical gears, gears
 * to buy, the machine list) from a table indexed by JobWord. It gives them out one word at a time
 * through JobText, or bundled with the chart texts as JobWords. It also builds the messages for a
 * machine file that could not be read or accepted, and for a machine name not found in it. Those
 * messages do not come from the table: each picks between two literals by a bool, with Where
 * building the location, Takes the value a field needs, and DescribeMachineProblem joining them by
 * kind.
 */
#include "job_texts.h"

#include <array>
#include <cstddef>

#include "text_table.h"
#include "toolkit_texts.h"

namespace {

// Counted from AdviceCancelled, so that word must stay the last JobWord; a word declared after it
// would index past the table.
constexpr std::size_t kJobWords = static_cast<std::size_t>(JobWord::AdviceCancelled) + 1;

// Rows stand in JobWord order because JobText uses the enum value as the index. Entries with %s
// are format strings whose two wordings carry the same placeholders in order, such as
// LeadscrewTpi's TPI value followed by the lead in mm.
constexpr std::array<NamedText<JobWord>, kJobWords> kJobTexts{{
    {JobWord::ThreadTitle, "Koła zmianowe do gwintów", "Change gears for threads"},
    {JobWord::LeadscrewMm, "śruba pociągowa: skok %s mm", "leadscrew: lead %s mm"},
    {JobWord::LeadscrewTpi, "śruba pociągowa: %s zwojów na cal (skok %s mm)", "leadscrew: %s TPI (lead %s mm)"},
    {JobWord::FixedRatio, "przełożenie stałe: %s", "fixed ratio: %s"},
    {JobWord::Starts, "liczba zwojów: %s", "starts: %s"},
    {JobWord::ErrorLength, "błąd na długości %s mm", "error over %s mm"},
    {JobWord::ThreadHeading, "gwint", "thread"},
    {JobWord::LeadCutHeading, "skok [mm]", "lead [mm]"},
    {JobWord::LeadErrorHeading, "błąd [mm]", "error [mm]"},
    {JobWord::TpiLabel, "%s zw./cal", "%s TPI"},
    {JobWord::ExactSetHeading, "i = t", "i = t"},
    {JobWord::NoExactPi, "żaden zestaw nie może być dokładny: przełożenie zawiera π i jest niewymierne",
     "no set can be exact: the ratio holds π and is irrational"},
    {JobWord::NoExactSine, "żaden zestaw nie może być dokładny: przełożenie zawiera sinus kąta β i jest niewymierne",
     "no set can be exact: the ratio holds the sine of β and is irrational"},
    {JobWord::NoExactPrime, "żaden zestaw nie może być dokładny: liczba pierwsza %s nie dzieli żadnej z dostępnych liczb zębów",
     "no set can be exact: the prime %s divides none of the available tooth counts"},
    {JobWord::NoExactPrimes, "żaden zestaw nie może być dokładny: liczby pierwsze %s nie dzielą żadnej z dostępnych liczb zębów",
     "no set can be exact: the primes %s divide none of the available tooth counts"},
    {JobWord::HelixTitle, "Koła mechanizmu różnicowego do kół o zębach skośnych", "Differential change gears for helical gears"},
    {JobWord::HelixInputs, "stała mechanizmu różnicowego C = %s; moduł normalny mn = %s mm; kąt pochylenia β = %s° (%s)",
     "differential constant C = %s; normal module mn = %s mm; helix angle β = %s° (%s)"},
    {JobWord::HelixTeeth, "liczba zębów z = %s (skok linii śrubowej %s mm)", "teeth z = %s (helix lead %s mm)"},
    {JobWord::HelixExact, "β = 30°: sin β = 1/2, przełożenie jest wymierne", "β = 30°: sin β = 1/2, the ratio is a fraction"},
    {JobWord::AngleHeading, "β′ [°]", "β′ [°]"},
    {JobWord::AngleDmsHeading, "β′", "β′"},
    {JobWord::AngleErrorHeading, "błąd β [″]", "β error [″]"},
    {JobWord::AdviceTitle, "Które koła dokupić", "Which gears to buy"},
    {JobWord::AdviceInputs, "koła do wyboru: %s; dokupić: %s", "candidates: %s; to buy: %s"},
    {JobWord::AdviceOwned, "Z posiadanymi kołami: dokładnych zadań %s, dopuszczalnych %s, wszystkich %s",
     "With the gears owned: %s jobs exact, %s acceptable, of %s"},
    {JobWord::GearsHeading, "koła", "gears"},
    {JobWord::ExactJobsHeading, "dokładnych", "exact"},
    {JobWord::AcceptedJobsHeading, "dopuszczalnych", "acceptable"},
    {JobWord::GainsHeading, "zyskują", "gains"},
    {JobWord::GainsExact, "dokładne: %s", "exact: %s"},
    {JobWord::GainsAccepted, "dopuszczalne: %s", "acceptable: %s"},
    {JobWord::NoAdvice, "Żadne koło do wyboru nie poprawia żadnego zadania", "No candidate improves any job"},
    {JobWord::MachinesTitle, "Maszyny z pliku %s", "Machines in %s"},
    {JobWord::NoMachines, "Brak maszyn", "No machines"},
    {JobWord::MachineHeading, "maszyna", "machine"},
    {JobWord::IndexConstantHeading, "stała podziału", "index constant"},
    {JobWord::DifferentialConstantHeading, "stała różnicowa", "differential constant"},
    {JobWord::LeadscrewHeading, "śruba pociągowa", "leadscrew"},
    {JobWord::PairsHeading, "par", "pairs"},
    {JobWord::ClearanceHeading, "luz", "clearance"},
    {JobWord::ClosestPerThread, "najbliższe zestawy na każdy gwint: %s", "closest sets per thread: %s"},
    {JobWord::ClosestSets, "najbliższe zestawy: %s", "closest sets: %s"},
    {JobWord::ThreePairs, "trzy pary kół", "three pairs of gears"},
    {JobWord::ThreadsCancelled, "Przerwano: tabela nie obejmuje wszystkich gwintów",
     "Cancelled: the chart does not cover every thread"},
    {JobWord::HelixCancelled, "Przerwano: nie przeszukano wszystkich zestawów", "Cancelled: not every set was searched"},
    {JobWord::AdviceCancelled, "Przerwano: nie sprawdzono wszystkich kół do wyboru",
     "Cancelled: not every candidate was weighed"},
}};
// Fails the build when the table does not pass the shared both-languages check.
static_assert(EveryTextInBothLanguages(kJobTexts));

}  // namespace

// Returns one word's wording; word must lie below kJobWords, as the array is indexed without a
// check.
const char* JobText(JobWord word, Language language)
{
    return TextIn(kJobTexts[static_cast<std::size_t>(word)], language);
}

// Binds the language into the returned JobWords. The lambda captures it by value, so words drawn
// through this object stay in that language whatever the window's switch does later.
JobWords JobWordsIn(Language language)
{
    return JobWords{[language](JobWord word) { return JobText(word, language); },
                    ChartTextsIn(language)};
}

namespace {

std::string Where(const MachineFileProblem& problem, const std::string& path, bool english)
{
    std::string where = path;
    if (problem.line > 0) where += (english ? ", line " : ", wiersz ") + std::to_string(problem.line);
    if (!problem.field.empty() && problem.kind != MachineFileProblem::Kind::Syntax &&
        problem.kind != MachineFileProblem::Kind::UnknownField)
        where += (english ? ", field \"" : ", pole \"") + problem.field + "\"";
    return where;
}

// The value a field should have had, worded to follow "must be". Nothing, and any value outside
// the listed ones, falls back to "something else".
const char* Takes(MachineFileProblem::Takes takes, bool english)
{
    using T = MachineFileProblem::Takes;
    switch (takes) {
    case T::PositiveNumber: return english ? "a number greater than 0" : "liczbą większą od 0";
    case T::Text: return english ? "a text that is not empty" : "niepustym tekstem";
    case T::GearList:
        return english ? "a list of gears such as \"20-24, 25x2, 127\"" : "listą kół, np. \"20-24, 25x2, 127\"";
    case T::TeethCount: return english ? "a whole number from 1 to 2147483647" : "liczbą całkowitą od 1 do 2147483647";
    case T::AtLeastMinTeeth: return english ? "at least minTeeth" : "co najmniej równe minTeeth";
    case T::FewTeethCounts:
        return english ? "at most 1999 above minTeeth (2000 tooth counts)" : "najwyżej o 1999 większe od minTeeth (2000 liczb zębów)";
    case T::Pairs: return english ? "2 or 3" : "2 lub 3";
    case T::Clearance: return english ? "a whole number of 0 or more" : "liczbą całkowitą nie mniejszą od 0";
    case T::WholeNumber: return english ? "a whole number, without a fraction" : "liczbą całkowitą, bez części ułamkowej";
    case T::AtMostLargest: return english ? "at most 2147483647" : "co najwyżej 2147483647";
    case T::Nothing: break;
    }
    return english ? "something else" : "czymś innym";
}

}  // namespace

// Opens with Where's location and adds the fault chosen by problem.kind. Only Language::English
// selects the English literals; any other language gets Polish.
std::string DescribeMachineProblem(const MachineFileProblem& problem, const std::string& path, Language language)
{
    using K = MachineFileProblem::Kind;
    const bool english = language == Language::English;
    const std::string where = Where(problem, path, english);
    // The field wrapped in double quotes, for the kinds that print it after their words.
    const std::string field = "\"" + problem.field + "\"";
    switch (problem.kind) {
    case K::Unreadable:
        return where + (english ? ": cannot be read: " : ": nie można odczytać: ") + problem.detail;
    case K::Syntax:
        // A syntax problem names the field read before the fault, if any, in parentheses after
        // "not valid JSON".
        return where + (english ? ": not valid JSON" : ": to nie jest poprawny JSON") +
               (problem.field.empty() ? "" : (english ? " (after the field " : " (po polu ") + field + ")");
    case K::NotMachines:
        return where + (english ? ": the file must hold {\"machines\":[{\"name\":…}, …]}"
                                : ": plik musi zawierać {\"machines\":[{\"name\":…}, …]}");
    case K::UnknownField:
        return where + (english ? ": unknown field " : ": nieznane pole ") + field;
    case K::WrongType:
    // A wrong type and a bad value read alike: "must be" plus Takes. When the problem carries a
    // list item, that item is appended in quotes, so a bad gear list points at the entry at fault.
    case K::BadValue: {
        std::string text = where + (english ? ": must be " : ": musi być ") + Takes(problem.takes, english);
        if (problem.list) text += (english ? " (at '" : " (przy '") + problem.list->item + "')";
        return text;
    }
    case K::Repeated:
        return where + (english ? ": given twice in one machine" : ": podane dwa razy w jednej maszynie");
    case K::NoName:
        return where + (english ? ": every machine needs a name" : ": każda maszyna musi mieć nazwę");
    case K::SameName:
        // detail holds the name shared by both machines.
        return where + (english ? ": two machines are named \"" : ": dwie maszyny mają nazwę \"") + problem.detail + "\"";
    case K::WithoutPartner:
        // detail names the field that must come with this one.
        return where + (english ? ": needs \"" : ": wymaga pola \"") + problem.detail + "\"" +
               (english ? " too (give both or neither)" : " (podaj oba albo żadne)");
    case K::Stopped:
        return where + (english ? ": reading stopped" : ": czytanie przerwane");
    // Conflict shares the closing return, where detail names the field this one cannot be given
    // with.
    case K::Conflict:
        break;
    }
    return where + (english ? ": cannot go with \"" : ": nie może wystąpić razem z \"") + problem.detail + "\"" +
           (english ? " (give one of them)" : " (podaj jedno z nich)");
}

// Puts the name in double quotes and the path bare. ValueWords calls it for UnknownMachine, with
// the problem's file as the path.
std::string DescribeUnknownMachine(const std::string& name, const std::string& path, Language language)
{
    return language == Language::English ? "no machine named \"" + name + "\" in " + path
                                         : "brak maszyny o nazwie \"" + name + "\" w " + path;
}
