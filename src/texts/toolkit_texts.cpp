#include "toolkit_texts.h"

#include <array>
#include <cstddef>

#include "interface_texts.h"
#include "string_printf.h"

namespace {

constexpr std::array<TextPair, 22> kToolkitTexts{{
    {"W tym dokładnych (i = L/M): %d", "Of which exact (i = L/M): %d"},
    {"Żaden zestaw nie może być dokładny: liczba pierwsza %s nie dzieli żadnej z dostępnych liczb zębów",
     "No set can be exact: the prime %s divides none of the available tooth counts"},
    {"Żaden zestaw nie może być dokładny: liczby pierwsze %s nie dzielą żadnej z dostępnych liczb zębów",
     "No set can be exact: the primes %s divide none of the available tooth counts"},
    {"Zestaw a, b, c, d: %s", "Set a, b, c, d: %s"},
    {"Przyjęty (miejsca po przecinku: %d): %s", "Accepted (decimal places: %d): %s"},
    {"Najwięcej zgodnych miejsc po przecinku: %d", "Most decimal places met: %d"},
    {"Dokładny (i = L/M): %s", "Exact (i = L/M): %s"},
    {"Montaż (luz w zębach: %d): %s", "Mounting (clearance in teeth: %d): %s"},
    {"żadne ustawienie nie pasuje", "no arrangement fits"},
    {"tak", "yes"},
    {"nie", "no"},
    {"Tabela kół zmianowych", "Change-gear chart"},
    {"miejsca po przecinku: %s", "decimal places: %s"},
    {"koła: %s (każda liczba zębów)", "gears: %s (every tooth count)"},
    {"koła w warsztacie: %s", "gears owned: %s"},
    {"luz montażowy w zębach: %s", "mounting clearance in teeth: %s"},
    {"luz montażowy: niesprawdzany", "mounting clearance: not checked"},
    {"zestawów", "sets"},
    {"dokładnych", "exact"},
    {"i = L/M", "i = L/M"},
    {"montaż", "mounting"},
    {"Przerwano: tabela nie obejmuje wszystkich M", "Cancelled: the chart does not cover every M"},
}};

}  // namespace

const char* ToolkitText(ToolkitTextId id, int english)
{
    const TextPair& pair = kToolkitTexts[static_cast<std::size_t>(id)];
    return english == 1 ? pair.english : pair.polish;
}

std::string NoExactSetReason(const std::vector<std::uint64_t>& primes, int english)
{
    std::string list;
    for (const std::uint64_t prime : primes) {
        if (!list.empty()) list += ", ";
        list += std::to_string(prime);
    }
    const ToolkitTextId id = primes.size() == 1 ? ToolkitTextId::NoExactSetPrime : ToolkitTextId::NoExactSetPrimes;
    return StringPrintf(ToolkitText(id, english), list.c_str());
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
                      text(ToolkitTextId::Yes),
                      text(ToolkitTextId::ChartCancelled)};
}
