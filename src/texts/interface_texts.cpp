#include "interface_texts.h"

#include <array>
#include <cstddef>

int g_english = 0;

namespace {

constexpr std::array<TextPair, 29> kTexts{{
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
