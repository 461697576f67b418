/*
 * Holds the chart window's fields as one constant table, in the window's order, and answers two
 * lookups on it: where a job field sits in the table, and which text its label shows in a
 * language. Each row ties a control and its label to the reader's field. It also says how the
 * field's text is read, when it is read, whether it is remembered under a key and within what
 * bounds, and which member of MachineFieldTexts a machine fills into it.
 */
#include "chart_form.h"

#include <iterator>
#include <limits>

#include "resource.h"

namespace {

using Use = ChartFieldUse;
using Kind = ChartFieldKind;
using Kept = ChartRemembered;
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// Only rows remembered as counts carry least, most and fallback; the others hold 0 there. The keys
// are the same names chart_settings.cpp stores under: the best count, for one, is kept within
// 1..10 with 1 as its fallback.
constexpr ChartFormField kForm[] = {
    {IDC_CHART_L, IDC_CHART_LBL_L, TextId::ChartNumeratorLabel, JobField::Numerator, Kind::Number, Use::Always, nullptr,
     Kept::None, 0, 0, 0, &MachineFieldTexts::indexConstant},
    {IDC_CHART_M, IDC_CHART_LBL_M, TextId::ChartDenominatorsLabel, JobField::Denominators, Kind::List, Use::Always,
     "ChartDenominators", Kept::List, 0, 0, 0, nullptr},
    {IDC_CHART_MIN, IDC_CHART_LBL_MIN, TextId::ChartFromLabel, JobField::Lowest, Kind::Count, Use::Range, nullptr,
     Kept::None, 0, 0, 0, &MachineFieldTexts::lowest},
    {IDC_CHART_MAX, IDC_CHART_LBL_MAX, TextId::ChartToLabel, JobField::Highest, Kind::Count, Use::Range, nullptr,
     Kept::None, 0, 0, 0, &MachineFieldTexts::highest},
    {IDC_CHART_GEARS, IDC_CHART_LBL_GEARS, TextId::ChartGearListLabel, JobField::Gears, Kind::List, Use::Owned,
     "ChartOwnedGears", Kept::List, 0, 0, 0, &MachineFieldTexts::gearList},
    {IDC_CHART_PLACES, IDC_CHART_LBL_PLACES, TextId::ChartPlacesLabel, JobField::Places, Kind::Count, Use::Places,
     nullptr, Kept::None, 0, 0, 0, nullptr},
    {IDC_CHART_BEST, IDC_CHART_LBL_BEST, TextId::ChartBestLabel, JobField::Best, Kind::Count, Use::Places,
     "ChartBestCount", Kept::Count, 1, 10, 1, nullptr},
    {IDC_CHART_CLOSEST, IDC_CHART_LBL_CLOSEST, ChartWindowTextId::ClosestCountLabel, JobField::Closest, Kind::Count,
     Use::Closest, "ChartClosestCount", Kept::Count, 1, kMost, 3, nullptr},
    {IDC_CHART_CLEARANCE, IDC_CHART_LBL_CLEARANCE, TextId::ChartTeethLabel, JobField::Clearance, Kind::Count,
     Use::Clearance, "ChartClearance", Kept::Count, 0, kMost, 15, &MachineFieldTexts::clearance},
};

}  // namespace

std::span<const ChartFormField> ChartForm()
{
    return kForm;
}

std::optional<std::size_t> ChartFormPlaceOf(JobField field)
{
    // A linear scan over the nine rows. A field not in the table, such as one of the choices,
    // falls through to nullopt.
    for (std::size_t place = 0; place < std::size(kForm); ++place)
        if (kForm[place].field == field) return place;
    return std::nullopt;
}

const char* ChartLabelText(const ChartFormField& field, Language language)
{
    // All rows but the closest count's take a shared interface text. That one label names a
    // chart-window text and goes to the second lookup.
    if (const auto* text = std::get_if<TextId>(&field.labelText)) return Text(*text, language);
    return ChartWindowText(std::get<ChartWindowTextId>(field.labelText), language);
}
