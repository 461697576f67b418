/*
 * Keeps every language-dependent text of the main window and of the change-gear chart window in
 * one constant table, and hands out the wording for the current or a given language. Each row
 * pairs a TextId with its Polish and its English wording. Text(id) asks WindowLanguage, which
 * reads the global switch g_english, then indexes the table by the identifier's numeric value and
 * lets TextIn pick the column. The switch is read on every call and nothing is cached here, so a
 * text fetched after the switch changes comes out in the new language.
 */
#include "interface_texts.h"

#include <array>

#include "text_table.h"

// A plain int definition, not the Language type. WindowLanguage reads it on each lookup and treats
// only the value 1 as English, so 2 or -1 would both show Polish.
int g_english = 0;

namespace {

// Rows must stand in exactly the order of TextId, because Text uses the identifier's value as the
// array index: QuitButton, value 0, must be row 0, and ChartClosestRejected, the last, must be row
// kTextCount - 1. A new identifier therefore needs its row at the matching position. Entries with
// %d or %s are format strings, and both wordings of a row must carry the same placeholders in the
// same order, since the caller passes one set of arguments whichever language is picked.
constexpr std::array<NamedText<TextId>, kTextCount> kTexts{{
    {TextId::QuitButton, "Koniec pracy", "Close application"},
    {TextId::SaveButton, "Zapisz wyniki do pliku...", "Save results to a file..."},
    {TextId::DecimalsLabel, "Liczba miejsc znaczących po przecinku (1-10):", "Number of decimal places of accuracy (1-10):"},
    {TextId::LanguageText, "Zmień język na angielski", "Switch to Polish"},
    {TextId::DenominatorLabel, "Mianownik M (liczba zębów nacinanego koła):", "Denominator M (number of teeth):"},
    {TextId::InputGroup, "Wprowadź dane", "Enter data"},
    {TextId::NumeratorLabel, "Licznik L (stała maszyny):", "Numerator L (machine constant):"},
    {TextId::MainGroup, "Obliczanie kół zmianowych przekładni o przełożeniu i  ", "Converting a ratio to a set of gears  "},
    {TextId::LowestLabel, "min. liczba zębów koła zmianowego:", "Lowest change gear:"},
    {TextId::HighestLabel, "max. liczba zębów koła zmianowego:", "Highest change gear:"},
    // The window starts with the template's "Informacje o programie", without dots.
    {TextId::AboutText, "Informacje o programie...", "About Zembix application..."},
    {TextId::StatusIdle, "Wprowadź dane", "Enter data"},
    {TextId::StatusSearching, "Obliczenia w toku...", "Calculations in progress..."},
    {TextId::StatusDone, "Znaleziono %d zestawów", "Found %d sets"},
    {TextId::StartButton, "Rozpocznij poszukiwanie zestawów", "Start searching"},
    {TextId::CancelButton, "Przerwij poszukiwanie zestawów", "Cancel searching"},
    {TextId::DenominatorRejected, "Wprowadź wartość większą od 0,0 w pole 'Mianownik M'",
     "Please enter value greater than 0,0 into 'Denominator M'"},
    {TextId::LowestRejected, "Wprowadź wartość całkowitą większą od 0 w pole 'min. liczba zębów koła zmianowego'",
     "Please enter integer value greater than 0 into 'Lowest change gear'"},
    {TextId::CannotCreateReport, "Nie można otworzyć pliku '%s' do zapisu!", "Cannot create file '%s'!"},
    // A full disk or a removed medium: the old file, if any, is still whole.
    {TextId::ReportIncomplete, "Nie można zapisać całego pliku '%s'! Plik pozostał bez zmian.",
     "Cannot write the whole file '%s'! The file was left as it was."},
    {TextId::HelpFailed, "Nie można uruchomić pomocy.", "Failed to launch help."},
    {TextId::NumeratorRejected, "Wprowadź wartość liczbową w pole 'Licznik L'", "Please enter numeric value into 'Numerator L'"},
    // Tooth counts are 32-bit: a larger one would wrap into another count.
    {TextId::LowestTooLarge, "Wprowadź wartość całkowitą nie większą od 2147483647 w pole 'min. liczba zębów koła zmianowego'",
     "Please enter integer value not greater than 2147483647 into 'Lowest change gear'"},
    {TextId::HighestTooLarge, "Wprowadź wartość całkowitą nie większą od 2147483647 w pole 'max. liczba zębów koła zmianowego'",
     "Please enter integer value not greater than 2147483647 into 'Highest change gear'"},
    {TextId::HighestTooSmall, "Wprowadź wartość całkowitą nie mniejszą od -2147483648 w pole 'max. liczba zębów koła zmianowego'",
     "Please enter integer value not less than -2147483648 into 'Highest change gear'"},
    {TextId::CopyMenu, "&Kopiuj\tCtrl+C", "&Copy\tCtrl+C"},
    {TextId::SelectAllMenu, "&Zaznacz wszystko\tCtrl+A", "Select &all\tCtrl+A"},
    {TextId::SortByDeviationMenu, "Sortuj według &odchylenia", "Sort by &deviation"},
    {TextId::ChartMenu, "&Tabela kół zmianowych...", "Change-gear c&hart..."},
    {TextId::SaveMenu, "Zapisz &wyniki do pliku...", "&Save results to a file..."},
    {TextId::ChartCaption, "Tabela kół zmianowych", "Change-gear chart"},
    {TextId::ChartNumeratorLabel, "Li&cznik L:", "Numerator &L:"},
    {TextId::ChartDenominatorsLabel, "Mia&nowniki M:", "Denominators &M:"},
    {TextId::ChartGearsGroup, "Koła zmianowe", "Change gears"},
    {TextId::ChartRangeChoice, "&Zakres zębów", "&Range of teeth"},
    {TextId::ChartFromLabel, "o&d", "&from"},
    {TextId::ChartToLabel, "d&o", "u&p to"},
    {TextId::ChartOwnedChoice, "Posiadane &koła", "O&wned gears"},
    {TextId::ChartGearListLabel, "List&a:", "L&ist:"},
    {TextId::ChartPlacesLabel, "M&iejsca po przecinku (1-10):", "&Decimal places (1-10):"},
    {TextId::ChartBestLabel, "Najlepszych zestawów na M (&1-10):", "Best sets per M (&1-10):"},
    {TextId::ChartClearanceChoice, "&Luz montażowy", "Mounting &clearance"},
    {TextId::ChartTeethLabel, "Zę&by:", "T&eeth:"},
    {TextId::ChartStartButton, "&Rozpocznij", "&Start"},
    {TextId::ChartCancelButton, "P&rzerwij", "Ca&ncel"},
    {TextId::ChartResultsLabel, "&Wyniki:", "Res&ults:"},
    {TextId::ChartCopyButton, "Kopiu&j", "Cop&y"},
    {TextId::ChartSaveCsvButton, "Zapisz jako CS&V...", "Save as CS&V..."},
    {TextId::ChartSaveHtmlButton, "Zapisz do druku (&HTML)...", "Save printable c&hart (HTML)..."},
    {TextId::ChartCloseButton, "Za&mknij", "Cl&ose"},
    {TextId::ChartSetsHeading, "Zestawy", "Sets"},
    {TextId::ChartExactHeading, "Dokładny", "Exact"},
    {TextId::ChartYes, "tak", "yes"},
    {TextId::ChartNo, "nie", "no"},
    {TextId::ChartStatusRunning, "Obliczanie: %d z %d M...", "Computing: %d of %d M..."},
    {TextId::ChartStatusDone, "Gotowe: %d M", "Done: %d M"},
    {TextId::ChartStatusCancelled, "Przerwano: %d z %d M", "Cancelled: %d of %d M"},
    {TextId::DenominatorsEmpty, "Wprowadź listę M, np. 10..100, 127", "Please enter the list of M, e.g. 10..100, 127"},
    {TextId::DenominatorsEmptyItem, "Lista M ma pusty element (dwa przecinki obok siebie albo przecinek na początku lub na końcu)",
     "The list of M has an empty item (two commas in a row, or one at an end)"},
    {TextId::DenominatorsNotANumber, "'%s' na liście M nie jest liczbą ani zakresem A..B", "'%s' in the list of M is neither a number nor a range A..B"},
    {TextId::DenominatorsOutOfRange, "'%s' na liście M przekracza zakres liczb", "'%s' in the list of M is out of range"},
    {TextId::DenominatorsNotPositive, "Każde M musi być większe od 0, a podano '%s'", "Each M must be greater than 0, not '%s'"},
    {TextId::DenominatorsReversed, "Zakres '%s' na liście M jest odwrócony", "The range '%s' in the list of M is reversed"},
    {TextId::DenominatorsTooMany, "Lista M może mieć najwyżej 100000 wartości", "The list of M may hold at most 100000 values"},
    {TextId::GearsEmpty, "Wprowadź posiadane koła, np. 20-24, 25x2, 30-40, 127",
     "Please enter the gears owned, e.g. 20-24, 25x2, 30-40, 127"},
    {TextId::GearsEmptyItem, "Lista kół ma pusty element (dwa przecinki obok siebie albo przecinek na początku lub na końcu)",
     "The list of gears has an empty item (two commas in a row, or one at an end)"},
    {TextId::GearsMalformed, "'%s' na liście kół nie ma postaci N, NxK ani A-B", "'%s' in the list of gears is not N, NxK or A-B"},
    {TextId::GearsTooLarge, "'%s' na liście kół jest za duże", "'%s' in the list of gears is too large"},
    {TextId::GearsBelowOne, "Liczba zębów w '%s' musi być większa od 0", "The tooth count in '%s' must be greater than 0"},
    {TextId::GearsNoGears, "Liczba kół w '%s' musi być większa od 0", "The number of gears in '%s' must be greater than 0"},
    {TextId::GearsReversed, "Zakres '%s' na liście kół jest odwrócony", "The range '%s' in the list of gears is reversed"},
    {TextId::GearsTooMany, "Lista kół może mieć najwyżej 2000 różnych liczb zębów i 1000000 kół",
     "The list of gears may hold at most 2000 tooth counts and 1000000 gears"},
    {TextId::ChartLowestRejected, "Wprowadź w pole 'od' liczbę całkowitą od 1 do 2147483647",
     "Please enter a whole number from 1 to 2147483647 into 'from'"},
    {TextId::ChartHighestRejected, "Wprowadź w pole 'do' liczbę całkowitą do 2147483647",
     "Please enter a whole number up to 2147483647 into 'up to'"},
    {TextId::ChartRangeTooLarge, "Zakres zębów może mieć najwyżej 2000 liczb", "The range of teeth may hold at most 2000 counts"},
    {TextId::ChartPlacesRejected, "Wprowadź liczbę całkowitą w pole 'Miejsca po przecinku'", "Please enter a whole number into 'Decimal places'"},
    {TextId::ChartBestRejected, "Wprowadź liczbę całkowitą od 1 do 10 w pole 'Najlepszych zestawów na M'",
     "Please enter a whole number from 1 to 10 into 'Best sets per M'"},
    {TextId::ChartClearanceRejected, "Wprowadź luz montażowy: liczbę całkowitą zębów od 0 do 2147483647",
     "Please enter the mounting clearance: a whole number of teeth from 0 to 2147483647"},
    {TextId::ChartCsvFilter, "Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*||", "CSV files (*.csv)|*.csv|All files (*.*)|*.*||"},
    {TextId::ChartHtmlFilter, "Strony HTML (*.html)|*.html|Wszystkie pliki (*.*)|*.*||", "HTML pages (*.html)|*.html|All files (*.*)|*.*||"},
    {TextId::ChartHighestBelowLowest, "Liczba w polu 'do' nie może być mniejsza od liczby w polu 'od'",
     "The number in 'up to' must not be less than the one in 'from'"},
    {TextId::ChartExactCountHeading, "Dokładnych", "Exact sets"},
    {TextId::ChartMountHeading, "Montaż", "Mounting"},
    {TextId::ChartNoteHeading, "Uwagi", "Notes"},
    {TextId::ChartClosestRejected, "Wprowadź liczbę całkowitą większą od 0 w pole 'Najbliższych zestawów'",
     "Please enter a whole number greater than 0 into 'Closest sets'"},
}};
// Checked at compile time, so a table that fails EveryTextInBothLanguages stops the build instead
// of showing a faulty text at run time.
static_assert(EveryTextInBothLanguages(kTexts));

}  // namespace

// Maps the int switch onto the Language type taken by the shared text functions, so code outside
// the window need not know g_english's encoding.
Language WindowLanguage()
{
    // Compared with 1 rather than tested for non-zero: g_english == 1 gives English, and 0 or any
    // stray value falls back to Polish.
    return g_english == 1 ? Language::English : Language::Polish;
}

// Looks a text up in a language chosen by the caller, independent of the window's switch.
const char* Text(TextId id, Language language)
{
    // The enum value is the row number, so id must be a TextId below kTextCount, as std::array's
    // operator[] does no bounds check. For TextId::AboutText, value 10, row 10 is read and TextIn
    // returns its Polish or English column.
    return TextIn(kTexts[static_cast<std::size_t>(id)], language);
}

// The window's own form: the language is whatever g_english says at the moment of the call.
const char* Text(TextId id)
{
    // Delegates to the two-argument form so both paths share one lookup and one index rule.
    return Text(id, WindowLanguage());
}
