/*
 * Holds the Polish and English texts of the exact-set search, a set's check and the change-gear
 * chart in one table indexed by ToolkitTextId, and builds from it the sentences and chart texts
 * that other code writes. NoExactSetReason joins the primes into one sentence. ChartTextsIn
 * gathers a chart's headings, language code and decimal mark, and ChartTextsFor adjusts them to
 * the chart's inputs.
 */
#include "toolkit_texts.h"

#include <array>

#include "string_printf.h"
#include "text_table.h"
#include "train_texts.h"

namespace {

// Order must follow ToolkitTextId, since ToolkitText casts the identifier to the index;
// NoExactSetLargeFactor sits last, after the chart texts, as its identifier does.
constexpr std::array<NamedText<ToolkitTextId>, kToolkitTextCount> kToolkitTexts{{
    {ToolkitTextId::ExactSetsCount, "W tym dokładnych (i = L/M): %d", "Of which exact (i = L/M): %d"},
    {ToolkitTextId::NoExactSetPrime, "Żaden zestaw nie może być dokładny: liczba pierwsza %s nie dzieli żadnej z dostępnych liczb zębów",
     "No set can be exact: the prime %s divides none of the available tooth counts"},
    {ToolkitTextId::NoExactSetPrimes, "Żaden zestaw nie może być dokładny: liczby pierwsze %s nie dzielą żadnej z dostępnych liczb zębów",
     "No set can be exact: the primes %s divide none of the available tooth counts"},
    {ToolkitTextId::CheckSet, "Zestaw a, b, c, d: %s", "Set a, b, c, d: %s"},
    {ToolkitTextId::CheckAccepted, "Przyjęty (miejsca po przecinku: %d): %s", "Accepted (decimal places: %d): %s"},
    {ToolkitTextId::CheckPlacesMet, "Najwięcej zgodnych miejsc po przecinku: %d", "Most decimal places met: %d"},
    {ToolkitTextId::CheckExact, "Dokładny (i = L/M): %s", "Exact (i = L/M): %s"},
    {ToolkitTextId::CheckMounting, "Montaż (luz w zębach: %d): %s", "Mounting (clearance in teeth: %d): %s"},
    {ToolkitTextId::NoArrangement, "żadne ustawienie nie pasuje", "no arrangement fits"},
    {ToolkitTextId::Yes, "tak", "yes"},
    {ToolkitTextId::No, "nie", "no"},
    {ToolkitTextId::ChartTitle, "Tabela kół zmianowych", "Change-gear chart"},
    {ToolkitTextId::ChartPlaces, "miejsca po przecinku: %s", "decimal places: %s"},
    {ToolkitTextId::ChartRangeGears, "koła: %s (każda liczba zębów)", "gears: %s (every tooth count)"},
    {ToolkitTextId::ChartOwnedGears, "koła w warsztacie: %s", "gears owned: %s"},
    {ToolkitTextId::ChartClearance, "luz montażowy w zębach: %s", "mounting clearance in teeth: %s"},
    {ToolkitTextId::ChartNoClearance, "luz montażowy: niesprawdzany", "mounting clearance: not checked"},
    {ToolkitTextId::ChartSetsHeading, "zestawów", "sets"},
    {ToolkitTextId::ChartExactHeading, "dokładnych", "exact"},
    {ToolkitTextId::ChartExactSetHeading, "i = L/M", "i = L/M"},
    {ToolkitTextId::ChartMountHeading, "montaż", "mounting"},
    {ToolkitTextId::ChartCancelled, "Przerwano: tabela nie obejmuje wszystkich M", "Cancelled: the chart does not cover every M"},
    {ToolkitTextId::NoExactSetLargeFactor,
     "Żaden zestaw nie może być dokładny: czynnik o %d cyfrach, zbyt duży, by go rozłożyć na czynniki pierwsze, "
     "nie ma wspólnego dzielnika z żadną z dostępnych liczb zębów",
     "No set can be exact: a factor of %d digits, too large to factor into primes, shares no divisor with any of "
     "the available tooth counts"},
}};
// Compiles only if each entry sits at its identifier's index with both texts non-empty.
static_assert(EveryTextInBothLanguages(kToolkitTexts));

}  // namespace

const char* ToolkitText(ToolkitTextId id, Language language)
{
    return TextIn(kToolkitTexts[static_cast<std::size_t>(id)], language);
}

std::string NoExactSetReason(const std::vector<std::uint64_t>& primes, Language language)
{
    // Primes are written in decimal with ", " between them: {7, 13} gives "7, 13".
    std::string list;
    for (const std::uint64_t prime : primes) {
        if (!list.empty()) list += ", ";
        list += std::to_string(prime);
    }
    // Exactly one prime takes the singular sentence; any other count, zero included, takes the
    // plural, and the joined list fills its %s.
    const ToolkitTextId id = primes.size() == 1 ? ToolkitTextId::NoExactSetPrime : ToolkitTextId::NoExactSetPrimes;
    return StringPrintf(ToolkitText(id, language), list.c_str());
}

ChartTexts ChartTextsIn(Language language)
{
    // Looks up one entry in the language chosen for the whole chart.
    auto text = [&](ToolkitTextId id) { return ToolkitText(id, language); };
    const bool english = language == Language::English;
    // Members are given in ChartTexts's declared order, so a new or reordered member must be
    // matched here; English gets the code "en" and a '.' decimal mark, any other language "pl" and
    // ','.
    return ChartTexts{english ? "en" : "pl",
                      english ? '.' : ',',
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

ChartTexts ChartTextsFor(const ChartInputs& inputs, Language language)
{
    ChartTexts texts = ChartTextsIn(language);
    // A chart of closest sets swaps the places line's format for the train table's, which also
    // takes one %s: the count of closest sets per M.
    if (inputs.closest) texts.placesFormat = TrainText(TrainTextId::ChartClosest, language);
    return texts;
}
