#include "interface_texts.h"

#include <array>
#include <cstddef>

int g_english = 0;

namespace {

constexpr std::array<TextPair, 84> kTexts{{
    {"Koniec pracy", "Close application"},
    {"Zapisz wyniki do pliku...", "Save results to a file..."},
    {"Liczba miejsc znaczących po przecinku (1-10):", "Number of decimal places of accuracy (1-10):"},
    {"Zmień język na angielski", "Switch to Polish"},
    {"Mianownik M (liczba zębów nacinanego koła):", "Denominator M (number of teeth):"},
    {"Wprowadź dane", "Enter data"},
    {"Licznik L (stała maszyny):", "Numerator L (machine constant):"},
    {"Obliczanie kół zmianowych przekładni o przełożeniu i  ", "Converting a ratio to a set of gears  "},
    {"min. liczba zębów koła zmianowego:", "Lowest change gear:"},
    {"max. liczba zębów koła zmianowego:", "Highest change gear:"},
    // The window starts with the template's "Informacje o programie", without dots.
    {"Informacje o programie...", "About Zembix application..."},
    {"Wprowadź dane", "Enter data"},
    {"Obliczenia w toku...", "Calculations in progress..."},
    {"Znaleziono %d zestawów", "Found %d sets"},
    {"Rozpocznij poszukiwanie zestawów", "Start searching"},
    {"Przerwij poszukiwanie zestawów", "Cancel searching"},
    {"Wprowadź wartość większą od 0,0 w pole 'Mianownik M'",
     "Please enter value greater than 0,0 into 'Denominator M'"},
    {"Wprowadź wartość całkowitą większą od 0 w pole 'min. liczba zębów koła zmianowego'",
     "Please enter integer value greater than 0 into 'Lowest change gear'"},
    {"Nie można otworzyć pliku '%s' do zapisu!", "Cannot create file '%s'!"},
    // A full disk or a removed medium: the old file, if any, is still whole.
    {"Nie można zapisać całego pliku '%s'! Plik pozostał bez zmian.",
     "Cannot write the whole file '%s'! The file was left as it was."},
    {"Nie można uruchomić pomocy.", "Failed to launch help."},
    {"Wprowadź wartość liczbową w pole 'Licznik L'", "Please enter numeric value into 'Numerator L'"},
    // Tooth counts are 32-bit: a larger one would wrap into another count.
    {"Wprowadź wartość całkowitą nie większą od 2147483647 w pole 'min. liczba zębów koła zmianowego'",
     "Please enter integer value not greater than 2147483647 into 'Lowest change gear'"},
    {"Wprowadź wartość całkowitą nie większą od 2147483647 w pole 'max. liczba zębów koła zmianowego'",
     "Please enter integer value not greater than 2147483647 into 'Highest change gear'"},
    {"Wprowadź wartość całkowitą nie mniejszą od -2147483648 w pole 'max. liczba zębów koła zmianowego'",
     "Please enter integer value not less than -2147483648 into 'Highest change gear'"},
    {"&Kopiuj\tCtrl+C", "&Copy\tCtrl+C"},
    {"&Zaznacz wszystko\tCtrl+A", "Select &all\tCtrl+A"},
    {"Sortuj według &odchylenia", "Sort by &deviation"},
    {"&Tabela kół zmianowych...", "Change-gear c&hart..."},
    {"Zapisz &wyniki do pliku...", "&Save results to a file..."},
    {"Tabela kół zmianowych", "Change-gear chart"},
    {"Licznik &L:", "Numerator &L:"},
    {"&Mianowniki M:", "Denominators &M:"},
    {"Koła zmianowe", "Change gears"},
    {"&Zakres zębów", "&Range of teeth"},
    {"o&d", "&from"},
    {"d&o", "&up to"},
    {"&Posiadane koła", "O&wned gears"},
    {"Lis&ta:", "L&ist:"},
    {"M&iejsca po przecinku (1-10):", "Decimal &places (1-10):"},
    {"&Najlepszych zestawów na M (1-10):", "&Best sets per M (1-10):"},
    {"L&uz montażowy", "Mounting &clearance"},
    {"Zę&by:", "T&eeth:"},
    {"&Rozpocznij", "&Start"},
    {"P&rzerwij", "Ca&ncel"},
    {"&Wyniki:", "Resul&ts:"},
    {"&Kopiuj", "Cop&y"},
    {"Zapisz jako &CSV...", "Save as CS&V..."},
    {"Zapisz do druku (&HTML)...", "Save printable c&hart (HTML)..."},
    {"Z&amknij", "Cl&ose"},
    {"Zestawy", "Sets"},
    {"Dokładny", "Exact"},
    {"tak", "yes"},
    {"nie", "no"},
    {"Obliczanie: %d z %d M...", "Computing: %d of %d M..."},
    {"Gotowe: %d M", "Done: %d M"},
    {"Przerwano: %d z %d M", "Cancelled: %d of %d M"},
    {"Wprowadź listę M, np. 10..100, 127", "Please enter the list of M, e.g. 10..100, 127"},
    {"Lista M ma pusty element (dwa przecinki obok siebie albo przecinek na początku lub na końcu)",
     "The list of M has an empty item (two commas in a row, or one at an end)"},
    {"'%s' na liście M nie jest liczbą ani zakresem A..B", "'%s' in the list of M is neither a number nor a range A..B"},
    {"'%s' na liście M przekracza zakres liczb", "'%s' in the list of M is out of range"},
    {"Każde M musi być większe od 0, a podano '%s'", "Each M must be greater than 0, not '%s'"},
    {"Zakres '%s' na liście M jest odwrócony", "The range '%s' in the list of M is reversed"},
    {"Lista M może mieć najwyżej 100000 wartości", "The list of M may hold at most 100000 values"},
    {"Wprowadź posiadane koła, np. 20-24, 25x2, 30-40, 127",
     "Please enter the gears owned, e.g. 20-24, 25x2, 30-40, 127"},
    {"Lista kół ma pusty element (dwa przecinki obok siebie albo przecinek na początku lub na końcu)",
     "The list of gears has an empty item (two commas in a row, or one at an end)"},
    {"'%s' na liście kół nie ma postaci N, NxK ani A-B", "'%s' in the list of gears is not N, NxK or A-B"},
    {"'%s' na liście kół jest za duże", "'%s' in the list of gears is too large"},
    {"Liczba zębów w '%s' musi być większa od 0", "The tooth count in '%s' must be greater than 0"},
    {"Liczba kół w '%s' musi być większa od 0", "The number of gears in '%s' must be greater than 0"},
    {"Zakres '%s' na liście kół jest odwrócony", "The range '%s' in the list of gears is reversed"},
    {"Lista kół może mieć najwyżej 2000 różnych liczb zębów i 1000000 kół",
     "The list of gears may hold at most 2000 tooth counts and 1000000 gears"},
    {"Wprowadź w pole 'od' liczbę całkowitą od 1 do 2147483647",
     "Please enter a whole number from 1 to 2147483647 into 'from'"},
    {"Wprowadź w pole 'do' liczbę całkowitą do 2147483647",
     "Please enter a whole number up to 2147483647 into 'up to'"},
    {"Zakres zębów może mieć najwyżej 2000 liczb", "The range of teeth may hold at most 2000 counts"},
    {"Wprowadź liczbę całkowitą w pole 'Miejsca po przecinku'", "Please enter a whole number into 'Decimal places'"},
    {"Wprowadź liczbę całkowitą od 1 do 10 w pole 'Najlepszych zestawów na M'",
     "Please enter a whole number from 1 to 10 into 'Best sets per M'"},
    {"Wprowadź luz montażowy: liczbę całkowitą zębów od 0 do 2147483647",
     "Please enter the mounting clearance: a whole number of teeth from 0 to 2147483647"},
    {"Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*||", "CSV files (*.csv)|*.csv|All files (*.*)|*.*||"},
    {"Strony HTML (*.html)|*.html|Wszystkie pliki (*.*)|*.*||", "HTML pages (*.html)|*.html|All files (*.*)|*.*||"},
    {"Liczba w polu 'do' nie może być mniejsza od liczby w polu 'od'",
     "The number in 'up to' must not be less than the one in 'from'"},
    {"Dokładnych", "Exact sets"},
    {"Montaż", "Mounting"},
    {"Uwagi", "Notes"},
}};
// One text per identifier: a size larger than the list leaves empty entries.
static_assert(kTexts.back().polish != nullptr);

}  // namespace

const TextPair& Texts(TextId id)
{
    return kTexts[static_cast<std::size_t>(id)];
}

const char* Text(TextId id, int english)
{
    return english == 1 ? Texts(id).english : Texts(id).polish;
}

const char* Text(TextId id)
{
    return Text(id, g_english);
}
