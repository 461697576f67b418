#include "trains_window_texts.h"

#include <array>
#include <cstddef>

#include "text_table.h"

namespace {

constexpr std::size_t kTrainsTexts = static_cast<std::size_t>(TrainsText::StatusAdviceCancelled) + 1;

// Every control that takes the focus has an access key. Too many controls are
// enabled together for a letter each: a button's key is its own among the
// controls enabled with it, as are the keys of the fields every job has; a
// job's field shares its key at most with one other field, and a second press
// of the key reaches that one. Polish keys are plain letters: Alt+ą cannot be typed.
constexpr std::array<NamedText<TrainsText>, kTrainsTexts> kTexts{{
    {TrainsText::Menu, "Przekła&dnie...", "&Gear trains..."},
    {TrainsText::Caption, "Przekładnie", "Gear trains"},
    {TrainsText::JobGroup, "Zadanie", "Job"},
    {TrainsText::IndexChoice, "&Podział", "&Index"},
    {TrainsText::ThreadChoice, "&Gwint", "&Thread"},
    {TrainsText::HelixChoice, "Koło skośn&e", "Heli&x gear"},
    {TrainsText::NumeratorLabel, "Li&cznik L:", "Numerator &L:"},
    {TrainsText::DenominatorsLabel, "Mia&nowniki M:", "Denominators &M:"},
    {TrainsText::KindLabel, "Ro&dzaj:", "&Kind:"},
    {TrainsText::KindPitch, "skok [mm]", "pitch [mm]"},
    {TrainsText::KindTpi, "zwoje na cal", "TPI"},
    {TrainsText::KindModule, "moduł", "module"},
    {TrainsText::KindDp, "DP", "DP"},
    {TrainsText::SizesLabel, "&Wartości:", "Va&lues:"},
    {TrainsText::LeadscrewLabel, "Śruba po&ciągowa:", "Lead&screw:"},
    {TrainsText::UnitLabel, "Jed&nostka:", "&Unit:"},
    {TrainsText::UnitMm, "mm", "mm"},
    {TrainsText::UnitTpi, "zwoje na cal", "TPI"},
    {TrainsText::FixedLabel, "Przełożenie &stałe:", "&Fixed ratio:"},
    {TrainsText::LengthLabel, "Długość dla &błędu [mm]:", "Error over [&mm]:"},
    {TrainsText::ConstantLabel, "Stała &C:", "Con&stant C:"},
    {TrainsText::ModuleLabel, "Mod&uł normalny mn:", "Normal &module mn:"},
    {TrainsText::AngleLabel, "Kąt β (stop&nie):", "Angle β (&degrees):"},
    {TrainsText::StartsLabel, "&Zwoje:", "&Starts:"},
    {TrainsText::TeethLabel, "Liczba zębów &z:", "Teeth &z:"},
    {TrainsText::GearsGroup, "Koła zmianowe", "Change gears"},
    {TrainsText::RangeChoice, "Z&akres zębów", "Ran&ge of teeth"},
    {TrainsText::FromLabel, "o&d", "&from"},
    {TrainsText::ToLabel, "d&o", "u&p to"},
    {TrainsText::OwnedChoice, "Posiadane &koła", "O&wned gears"},
    {TrainsText::GearListLabel, "K&oła:", "&List:"},
    {TrainsText::PairsLabel, "Par kół (&2-3):", "Pairs (&2-3):"},
    {TrainsText::PlacesLabel, "M&iejsca po przecinku:", "&Decimal places:"},
    {TrainsText::ClosestChoice, "Najbliższe zes&tawy", "&Just the closest sets"},
    {TrainsText::ClosestCountLabel, "&ile:", "&K:"},
    {TrainsText::BestLabel, "Najlepszych zestawów (&1-10):", "Best sets (&1-10):"},
    {TrainsText::ClearanceChoice, "&Luz montażowy", "Mounting &clearance"},
    {TrainsText::ClearanceCountLabel, "Zę&by:", "T&eeth:"},
    {TrainsText::StartButton, "&Rozpocznij", "&Run"},
    {TrainsText::CancelButton, "P&rzerwij", "Ca&ncel"},
    {TrainsText::AdviseButton, "Które koło dok&upić?", "Which gear to &buy?"},
    {TrainsText::ResultsLabel, "&Wyniki:", "Res&ults:"},
    {TrainsText::CopyButton, "Kopiu&j", "Cop&y"},
    {TrainsText::SaveCsvButton, "Zapisz jako CS&V...", "Save as CS&V..."},
    {TrainsText::SaveHtmlButton, "Zapisz do druku (&HTML)...", "Save printable (&HTML)..."},
    {TrainsText::CloseButton, "Za&mknij", "Cl&ose"},
    {TrainsText::StatusIdle, "Wybierz zadanie i rozpocznij", "Choose a job and run it"},
    {TrainsText::StatusRunning, "Obliczanie: %d z %d...", "Computing: %d of %d..."},
    {TrainsText::StatusDone, "Gotowe: %d", "Done: %d"},
    {TrainsText::StatusCancelled, "Przerwano: %d z %d", "Cancelled: %d of %d"},
    {TrainsText::StatusAdviceDone, "Koła do dokupienia: %d", "Gears to buy: %d"},
    {TrainsText::StatusAdviceCancelled, "Przerwano wybór kół do dokupienia", "The choice of gears to buy was cancelled"},
}};
static_assert(EveryTextInBothLanguages(kTexts));

}  // namespace

const char* TrainsWindowText(TrainsText text, Language language)
{
    return TextIn(kTexts[static_cast<std::size_t>(text)], language);
}
