/*
 * A constant table describes each field of the gear-trains window once, in the window's order: its
 * control and label ids, the text that names it in a refusal, the reader's field it feeds, its
 * storage key and default text, when it takes input, and which machine text fills it. TrainsForm
 * hands the table out whole, and TrainsFormPlaceOf turns a reader's field into a row index. The
 * index is how a refusal from the reader finds the control to focus. Rows with no reader field,
 * the thread kind and the leadscrew unit, are drop-down choices whose entry picks the reader's
 * field rather than feeding one.
 */
#include "trains_form.h"

#include <iterator>

#include "resource.h"

namespace {

using Use = TrainsFieldUse;
using Kind = TrainsFieldKind;
using T = TrainsText;

// zembix-cli's defaults are remembered where it has them; L, the range and the
// places are the main window's unless it shows the texts it opened with.
constexpr TrainsFormField kForm[] = {
    {IDC_TRAINS_L, IDC_TRAINS_LBL_L, T::NumeratorLabel, T::NumeratorLabel, JobField::Numerator, Kind::Number,
     "TrainsNumerator", "", Use::Index, &MachineFieldTexts::indexConstant},
    {IDC_TRAINS_M, IDC_TRAINS_LBL_M, T::DenominatorsLabel, T::DenominatorsLabel, JobField::Denominators, Kind::List,
     "TrainsDenominators", "", Use::Index, nullptr},
    {IDC_TRAINS_KIND, IDC_TRAINS_LBL_KIND, T::KindLabel, T::KindLabel, std::nullopt, Kind::Choice,
     "TrainsThreadKind", "", Use::Thread, nullptr},
    {IDC_TRAINS_SIZES, IDC_TRAINS_LBL_SIZES, T::SizesLabel, T::SizesLabel, JobField::Pitch, Kind::List,
     "TrainsSizes", "", Use::Thread, nullptr},
    {IDC_TRAINS_LEADSCREW, IDC_TRAINS_LBL_LEADSCREW, T::LeadscrewLabel, T::LeadscrewLabel, JobField::Leadscrew,
     Kind::Number, "TrainsLeadscrew", "", Use::Thread, &MachineFieldTexts::leadscrew},
    {IDC_TRAINS_UNIT, IDC_TRAINS_LBL_UNIT, T::UnitLabel, T::UnitLabel, std::nullopt, Kind::Choice,
     "TrainsLeadscrewUnit", "", Use::Thread, nullptr},
    {IDC_TRAINS_FIXED, IDC_TRAINS_LBL_FIXED, T::FixedLabel, T::FixedLabel, JobField::Fixed, Kind::Number,
     "TrainsFixedRatio", "1", Use::Thread, nullptr},
    {IDC_TRAINS_LENGTH, IDC_TRAINS_LBL_LENGTH, T::LengthLabel, T::LengthLabel, JobField::Length, Kind::Number,
     "TrainsLength", "100", Use::Thread, nullptr},
    {IDC_TRAINS_CONSTANT, IDC_TRAINS_LBL_CONSTANT, T::ConstantLabel, T::ConstantLabel, JobField::Constant,
     Kind::Number, "TrainsConstant", "", Use::Helix, &MachineFieldTexts::differentialConstant},
    {IDC_TRAINS_MODULE, IDC_TRAINS_LBL_MODULE, T::ModuleLabel, T::ModuleLabel, JobField::Module, Kind::Number,
     "TrainsModule", "", Use::Helix, nullptr},
    {IDC_TRAINS_ANGLE, IDC_TRAINS_LBL_ANGLE, T::AngleLabel, T::AngleLabel, JobField::Angle, Kind::Number,
     "TrainsAngle", "", Use::Helix, nullptr},
    {IDC_TRAINS_STARTS, IDC_TRAINS_LBL_STARTS, T::StartsLabel, T::StartsLabel, JobField::Starts, Kind::Number,
     "TrainsStarts", "1", Use::Always, nullptr},
    {IDC_TRAINS_TEETH, IDC_TRAINS_LBL_TEETH, T::TeethLabel, T::TeethLabel, JobField::Teeth, Kind::Number,
     "TrainsTeeth", "", Use::Helix, nullptr},
    {IDC_TRAINS_MIN, IDC_TRAINS_LBL_MIN, T::FromLabel, T::FromLabel, JobField::Lowest, Kind::Number, "TrainsLowest", "",
     Use::Range, &MachineFieldTexts::lowest},
    {IDC_TRAINS_MAX, IDC_TRAINS_LBL_MAX, T::ToLabel, T::ToLabel, JobField::Highest, Kind::Number, "TrainsHighest", "",
     Use::Range, &MachineFieldTexts::highest},
    {IDC_TRAINS_GEARS, IDC_TRAINS_LBL_GEARS, T::GearListLabel, T::OwnedChoice, JobField::Gears, Kind::List,
     "TrainsOwnedGears", "", Use::Owned, &MachineFieldTexts::gearList},
    {IDC_TRAINS_PAIRS, IDC_TRAINS_LBL_PAIRS, T::PairsLabel, T::PairsLabel, JobField::Pairs, Kind::Number,
     "TrainsPairs", "2", Use::Always, &MachineFieldTexts::pairs},
    {IDC_TRAINS_PLACES, IDC_TRAINS_LBL_PLACES, T::PlacesLabel, T::PlacesLabel, JobField::Places, Kind::Number,
     "TrainsPlaces", "", Use::Places, nullptr},
    {IDC_TRAINS_CLOSEST, IDC_TRAINS_LBL_CLOSEST, T::ClosestCountLabel, T::ClosestChoice, JobField::Closest,
     Kind::Number, "TrainsClosestCount", "3", Use::Closest, nullptr},
    {IDC_TRAINS_BEST, IDC_TRAINS_LBL_BEST, T::BestLabel, T::BestLabel, JobField::Best, Kind::Number,
     "TrainsBestCount", "1", Use::Places, nullptr},
    {IDC_TRAINS_CLEARANCE, IDC_TRAINS_LBL_CLEARANCE, T::ClearanceCountLabel, T::ClearanceChoice, JobField::Clearance,
     Kind::Number, "TrainsClearance", "15", Use::Always, &MachineFieldTexts::clearance},
};

}  // namespace

// The span points at the static table, so it stays valid for the program's life. Its order is the
// window's order, and the place TrainsFormPlaceOf returns indexes into it.
std::span<const TrainsFormField> TrainsForm()
{
    return kForm;
}

std::optional<std::size_t> TrainsFormPlaceOf(JobField field, bool helix)
{
    // The form has one text box for a thread's size and one for the leadscrew, while the reader
    // has a field for each unit. The unit-specific reader fields are first folded onto the field
    // that the box's row carries.
    switch (field) {
    case JobField::Tpi:
    // TPI and DP sizes share the sizes box, row 3 (IDC_TRAINS_SIZES), whose field is Pitch.
    case JobField::Dp: field = JobField::Pitch; break;
    // Module is both a helical gear's input with a row of its own and a unit of a thread's size.
    // With helix true it keeps its own row, 9 (IDC_TRAINS_MODULE). With helix false it goes to the
    // sizes box, row 3.
    case JobField::Module:
        if (!helix) field = JobField::Pitch;
        break;
    // A leadscrew in TPI lives in the same box as one in mm, row 4 (IDC_TRAINS_LEADSCREW).
    case JobField::LeadscrewTpi: field = JobField::Leadscrew; break;
    default: break;
    }
    // A linear search over the 21 rows, first match returned. The two choice rows hold nullopt, so
    // they can never match the concrete JobField searched for.
    for (std::size_t place = 0; place < std::size(kForm); ++place)
        if (kForm[place].field == field) return place;
    // A field with no row, such as what the advice asks to buy, gives nullopt; callers must then
    // focus something else.
    return std::nullopt;
}
