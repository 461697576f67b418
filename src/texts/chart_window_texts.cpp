/*
 * Looks up the chart window's choice labels by identifier, in Polish or English.
 */
#include "chart_window_texts.h"

#include <array>

#include "text_table.h"

namespace {

// Sized by kChartWindowTextCount and indexed by the identifier's value, so the entries follow the
// enumeration's order.
constexpr std::array<NamedText<ChartWindowTextId>, kChartWindowTextCount> kChartWindowTexts{{
    {ChartWindowTextId::ClosestChoice, "Najbliższe zes&tawy", "&Just the closest sets"},
    {ChartWindowTextId::ClosestCountLabel, "il&e:", "&K:"},
    {ChartWindowTextId::TwoPairsChoice, "&2 pary kół", "&2 pairs"},
    {ChartWindowTextId::ThreePairsChoice, "&3 pary kół", "&3 pairs"},
}};
static_assert(EveryTextInBothLanguages(kChartWindowTexts));

}  // namespace

const char* ChartWindowText(ChartWindowTextId id, Language language)
{
    return TextIn(kChartWindowTexts[static_cast<std::size_t>(id)], language);
}
