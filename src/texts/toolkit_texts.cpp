#include "toolkit_texts.h"

#include <array>
#include <cstddef>

#include "interface_texts.h"

namespace {

constexpr std::array<TextPair, 21> kToolkitTexts{{
    {"W tym dokładnych (i = L/M): %d", "Of which exact (i = L/M): %d"},
    {"Żaden zestaw nie może być dokładny: liczba pierwsza %s nie dzieli żadnej z dostępnych liczb zębów",
     "No set can be exact: the prime %s divides none of the available tooth counts"},
    {"Żaden zestaw nie może być dokładny: liczby pierwsze %s nie dzielą żadnej z dostępnych liczb zębów",
     "No set can be exact: the primes %s divide none of the available tooth counts"},
    {"Zestaw a, b, c, d: %s", "Set a, b, c, d: %s"},
    {"Przyjęty przy %d miejscach po przecinku: %s", "Accepted at %d decimal places: %s"},
    {"Najwięcej spełnionych miejsc po przecinku: %d", "Most decimal places met: %d"},
    {"Dokładny (i = L/M): %s", "Exact (i = L/M): %s"},
    {"Montaż przy luzie %d zębów: %s", "Mounting with a clearance of %d teeth: %s"},
    {"żadne ustawienie nie pasuje", "no arrangement fits"},
    {"tak", "yes"},
    {"nie", "no"},
    {"Tabela kół zmianowych", "Change-gear chart"},
    {"dokładność: %s miejsc po przecinku", "accuracy: %s decimal places"},
    {"koła: %s (każda liczba zębów)", "gears: %s (every tooth count)"},
    {"koła w warsztacie: %s", "gears owned: %s"},
    {"luz montażowy: %s zębów", "mounting clearance: %s teeth"},
    {"luz montażowy: nie sprawdzany", "mounting clearance: not checked"},
    {"zestawów", "sets"},
    {"dokładnych", "exact"},
    {"i = L/M", "i = L/M"},
    {"montaż", "mounting"},
}};

}  // namespace

const char* ToolkitText(ToolkitTextId id, int english)
{
    const TextPair& pair = kToolkitTexts[static_cast<std::size_t>(id)];
    return english == 1 ? pair.english : pair.polish;
}

ChartTexts ChartTextsIn(int english)
{
    auto text = [&](ToolkitTextId id) { return ToolkitText(id, english); };
    return ChartTexts{english == 1 ? "en" : "pl",
                      english == 1 ? '.' : ',',
                      text(ToolkitTextId::ChartTitle),
                      text(ToolkitTextId::ChartPlaces),
                      text(ToolkitTextId::ChartRangeGears),
                      text(ToolkitTextId::ChartOwnedGears),
                      text(ToolkitTextId::ChartClearance),
                      text(ToolkitTextId::ChartNoClearance),
                      text(ToolkitTextId::ChartSetsHeading),
                      text(ToolkitTextId::ChartExactHeading),
                      text(ToolkitTextId::ChartExactSetHeading),
                      text(ToolkitTextId::ChartMountHeading),
                      text(ToolkitTextId::Yes)};
}
