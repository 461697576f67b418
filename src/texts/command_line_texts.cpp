/*
 * Keeps the messages zembix-cli refuses a command line with, one entry per CommandLineTextId in
 * Polish and English, and returns the one that an identifier and a language select.
 */
#include "command_line_texts.h"

#include <array>
#include <cstddef>

#include "text_table.h"

namespace {

using Id = CommandLineTextId;

// The size 19 is the count of CommandLineTextId's identifiers. Lookup indexes by the identifier's
// value, so each entry's place must match its identifier, and a new identifier needs both a new
// entry and a larger size.
constexpr std::array<NamedText<Id>, 19> kTexts{{
    {Id::UnknownOption, "nieznana opcja %s", "unknown option %s"},
    {Id::TakesNoValue, "nie przyjmuje wartości", "takes no value"},
    {Id::NotAnOptionOfSearch, "nie jest opcją wyszukiwania", "not an option of a search"},
    {Id::NotAnOptionOf, "nie jest opcją polecenia %s", "not an option of %s"},
    {Id::GivenTwice, "podano więcej niż raz", "given more than once"},
    {Id::UnknownFormat, "nieznany format %s (użyj %s lub %s)", "unknown format %s (use %s or %s)"},
    {Id::UnknownLanguage, "nieznany język %s (użyj pl lub en)", "unknown language %s (use pl or en)"},
    {Id::UnknownOrder, "nieznana kolejność %s (użyj search lub deviation)", "unknown order %s (use search or deviation)"},
    {Id::FileNameEmpty, "nazwa pliku jest pusta", "the file name is empty"},
    {Id::SetCounts, "podaj cztery liczby zębów A,B,C,D albo sześć A,B,C,D,E,F, każdą co najmniej 1, a podano %s",
     "give four tooth counts A,B,C,D or six A,B,C,D,E,F, each at least 1, got %s"},
    {Id::MissingSet, "brak opcji --set", "missing option --set"},
    {Id::SixCountsForThreePairs, "podaj sześć liczb zębów przy --pairs 3", "give six tooth counts with --pairs 3"},
    {Id::FourCountsForTwoPairs, "podaj cztery liczby zębów przy --pairs 2", "give four tooth counts with --pairs 2"},
    {Id::ReportCannotDescribe, "nie może iść z %s: raport okna tego nie opisuje",
     "cannot be given with %s, which the window's report cannot describe"},
    {Id::ThreePairsNotInReport, "nie może iść z --pairs 3: raport okna tego nie opisuje",
     "cannot be given with --pairs 3, which the window's report cannot describe"},
    {Id::SearchOrderWithBest, "kolejność search nie może iść z --best, które bierze zestawy o najmniejszej odchyłce",
     "search order cannot go with --best, which takes the sets of least deviation"},
    {Id::GoesWithMachine, "idzie z --machine NAZWA", "goes with --machine NAME"},
    {Id::StartsWithNumerator, "mnoży stałą podziału maszyny, więc nie może iść z -L",
     "multiplies the machine's index constant, so it cannot go with -L"},
    {Id::StartsNotWhole, "musi być liczbą całkowitą co najmniej 1, a podano %s",
     "must be a whole number of at least 1, got %s"},
}};
// The same arguments fill either form of a text, so both forms carry the same %s in the same
// order; UnknownFormat, for instance, takes three in each language.
static_assert(EveryTextInBothLanguages(kTexts));

}  // namespace

// Callers use the result as a printf format, so an argument is needed for every %s the chosen text
// holds.
const char* CommandLineText(CommandLineTextId id, Language language)
{
    return TextIn(kTexts[static_cast<std::size_t>(id)], language);
}
