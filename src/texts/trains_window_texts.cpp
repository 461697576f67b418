#include "trains_window_texts.h"

#include <array>
#include <cstddef>

#include "text_table.h"

namespace {

constexpr std::size_t kTrainsTexts = static_cast<std::size_t>(TrainsText::StatusAdviceCancelled) + 1;

// The access keys are unique within the window in each language, the machine
// chooser's among them; Run, the default button, is reached with Enter.
constexpr std::array<NamedText<TrainsText>, kTrainsTexts> kTexts{{
    {TrainsText::Menu, "Przekła&dnie...", "&Gear trains..."},
    {TrainsText::Caption, "Przekładnie", "Gear trains"},
    {TrainsText::JobGroup, "Zadanie", "Job"},
    {TrainsText::IndexChoice, "&Podział", "&Index"},
    {TrainsText::ThreadChoice, "&Gwint", "&Thread"},
    {TrainsText::HelixChoice, "Koło skośn&e", "Heli&x gear"},
    {TrainsText::NumeratorLabel, "Licznik &L:", "Numerator &L:"},
    {TrainsText::DenominatorsLabel, "&Mianowniki M:", "Denominators &M:"},
    {TrainsText::KindLabel, "Rodzaj:", "Kind:"},
    {TrainsText::KindPitch, "skok [mm]", "pitch [mm]"},
    {TrainsText::KindTpi, "zwoje na cal", "TPI"},
    {TrainsText::KindModule, "moduł", "module"},
    {TrainsText::KindDp, "DP", "DP"},
    {TrainsText::SizesLabel, "&Wartości:", "Val&ues:"},
    {TrainsText::LeadscrewLabel, "Śr&uba pociągowa:", "Lead&screw:"},
    {TrainsText::UnitLabel, "Jednostka:", "Unit:"},
    {TrainsText::UnitMm, "mm", "mm"},
    {TrainsText::UnitTpi, "zwoje na cal", "TPI"},
    {TrainsText::FixedLabel, "P&rzełożenie stałe:", "&Fixed ratio:"},
    {TrainsText::LengthLabel, "Długość dla &błędu [mm]:", "&Error over [mm]:"},
    {TrainsText::ConstantLabel, "Stała &C:", "&Constant C:"},
    {TrainsText::ModuleLabel, "Moduł &normalny mn:", "Normal m&odule mn:"},
    {TrainsText::AngleLabel, "Kąt β (st&opnie):", "Angle β (&degrees):"},
    {TrainsText::StartsLabel, "&Zwoje:", "Starts:"},
    {TrainsText::TeethLabel, "L&iczba zębów z:", "Teeth &z:"},
    {TrainsText::GearsGroup, "Koła zmianowe", "Change gears"},
    {TrainsText::RangeChoice, "Z&akres zębów", "Ran&ge of teeth"},
    {TrainsText::FromLabel, "od", "from"},
    {TrainsText::ToLabel, "do", "up to"},
    {TrainsText::OwnedChoice, "Posiadane &koła", "O&wned gears"},
    {TrainsText::PairsLabel, "Par kół (&2-3):", "Pairs (&2-3):"},
    {TrainsText::PlacesLabel, "Mie&jsca po przecinku:", "Decimal &places:"},
    {TrainsText::ClosestChoice, "Najbliższe K:", "Closest &K:"},
    {TrainsText::BestLabel, "Najlepszych zestawów (&1-10):", "&Best sets (1-10):"},
    {TrainsText::ClearanceChoice, "Luz mon&tażowy, zęby:", "Clea&rance, teeth:"},
    {TrainsText::StartButton, "Rozpocznij", "Run"},
    {TrainsText::CancelButton, "Przerwij", "Cancel"},
    {TrainsText::AdviseButton, "Które koło &dokupić?", "Which gear to bu&y?"},
    {TrainsText::CopyButton, "Kopiuj", "Copy"},
    {TrainsText::SaveCsvButton, "Zapisz jako CS&V...", "Save as CS&V..."},
    {TrainsText::SaveHtmlButton, "Zapisz do druku (&HTML)...", "Save printable (&HTML)..."},
    {TrainsText::CloseButton, "Zamknij", "Close"},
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
