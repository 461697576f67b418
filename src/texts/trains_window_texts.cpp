#include "trains_window_texts.h"

#include <array>
#include <cstddef>

#include "text_table.h"

namespace {

constexpr std::size_t kTrainsTexts = static_cast<std::size_t>(TrainsText::AdviceGearsTooMany) + 1;

// The access keys are unique within the window in each language.
constexpr std::array<NamedText<TrainsText>, kTrainsTexts> kTexts{{
    {TrainsText::Menu, "Przekła&dnie...", "&Gear trains..."},
    {TrainsText::Caption, "Przekładnie", "Gear trains"},
    {TrainsText::JobGroup, "Zadanie", "Job"},
    {TrainsText::IndexChoice, "&Podział", "&Index"},
    {TrainsText::ThreadChoice, "&Gwint", "&Thread"},
    {TrainsText::HelixChoice, "Koło &skośne", "Heli&x gear"},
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
    {TrainsText::FixedLabel, "Prz&ełożenie stałe:", "&Fixed ratio:"},
    {TrainsText::LengthLabel, "Długość dla &błędu [mm]:", "&Error over [mm]:"},
    {TrainsText::ConstantLabel, "S&tała C:", "&Constant C:"},
    {TrainsText::ModuleLabel, "Moduł &normalny mn:", "Normal m&odule mn:"},
    {TrainsText::AngleLabel, "Kąt β (st&opnie):", "&Angle β (degrees):"},
    {TrainsText::StartsLabel, "&Zwoje:", "Starts:"},
    {TrainsText::TeethLabel, "L&iczba zębów z:", "Teeth &z:"},
    {TrainsText::GearsGroup, "Koła zmianowe", "Change gears"},
    {TrainsText::RangeChoice, "Z&akres zębów", "Ran&ge of teeth"},
    {TrainsText::FromLabel, "od", "from"},
    {TrainsText::ToLabel, "do", "up to"},
    {TrainsText::OwnedChoice, "Posiadane &koła", "O&wned gears"},
    {TrainsText::PairsLabel, "Par kół (&2-3):", "&Pairs (2-3):"},
    {TrainsText::PlacesLabel, "Miejsca po p&rzecinku:", "&Decimal places:"},
    {TrainsText::ClosestChoice, "Najbliższe K:", "Closest &K:"},
    {TrainsText::BestLabel, "Na&jlepszych zestawów (1-10):", "&Best sets (1-10):"},
    {TrainsText::ClearanceChoice, "Luz montażow&y, zęby:", "Clea&rance, teeth:"},
    {TrainsText::StartButton, "Rozpo&cznij", "Ru&n"},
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
    {TrainsText::NotANumber, "Pole '%s': '%s' nie jest liczbą", "Field '%s': '%s' is not a number"},
    {TrainsText::NotPositive, "Pole '%s': wprowadź liczbę większą od 0, nie '%s'",
     "Field '%s': please enter a number greater than 0, not '%s'"},
    {TrainsText::NotWhole, "Pole '%s': wprowadź liczbę całkowitą co najmniej %d, nie '%s'",
     "Field '%s': please enter a whole number of at least %d, not '%s'"},
    {TrainsText::EmptyList, "Pole '%s': wprowadź co najmniej jedną wartość", "Field '%s': please enter at least one value"},
    {TrainsText::ListItem, "Pole '%s': każda wartość musi być liczbą większą od 0, nie '%s'",
     "Field '%s': every value must be a number greater than 0, not '%s'"},
    {TrainsText::AngleRejected, "Kąt β: wprowadź stopnie od 0 do 90 (bez obu), np. 20,5, nie '%s'",
     "Angle β: please enter degrees between 0 and 90 (both excluded), such as 20.5, not '%s'"},
    {TrainsText::ThreePairsRefused, "Trzy pary kół nie są jeszcze dostępne w tym oknie: wpisz 2",
     "Three pairs of gears are not available in this window yet: enter 2"},
    {TrainsText::ClosestRefused, "Najbliższe K zestawów są na razie dostępne tylko dla podziału",
     "The closest K sets are available for the index job only for now"},
    {TrainsText::HelixAdviceRefused, "Kół do dokupienia szuka się dla podziału lub gwintów: przełożenie koła skośnego jest niewymierne",
     "Gears to buy are chosen for an index job or threads: a helical gear's ratio is irrational"},
    {TrainsText::AdviceGearsTooMany, "Posiadane koła i koła do wyboru (20-150) dają więcej niż %d liczb zębów",
     "The gears owned and the candidates (20-150) make more than %d tooth counts"},
}};
static_assert(EveryTextInBothLanguages(kTexts));

}  // namespace

const char* TrainsWindowText(TrainsText text, Language language)
{
    return TextIn(kTexts[static_cast<std::size_t>(text)], language);
}
