/*
 * Holds the Polish and English texts of the machine chooser and the Machines dialog in one table
 * indexed by MachinesTextId, and turns a field the dialog refuses into the sentence shown for it.
 * MachinesText picks an entry by the identifier's value and then by language. MachineFieldMessage
 * chooses the entry from the problem's kind and, for a rejected number, from its field, filling in
 * a name where the text has a %s.
 */
#include "machines_texts.h"

#include <array>

#include "input_problem_texts.h"
#include "machine_field_reader.h"
#include "string_printf.h"
#include "text_table.h"

namespace {

// Entries stand in the enum's order, since lookup casts the identifier to an index; in a text, '&'
// puts the access key on the letter after it, and %s marks where StringPrintf or a caller puts a
// name, a reason or a path.
constexpr std::array<NamedText<MachinesTextId>, kMachinesTextCount> kMachinesTexts{{
    {MachinesTextId::ChooserLabel, "Ma&szyna:", "M&achine:"},
    {MachinesTextId::ChooserButton, "Maszyn&y...", "Machi&nes..."},
    {MachinesTextId::NoMachine, "(bez maszyny)", "(no machine)"},
    {MachinesTextId::Caption, "Maszyny", "Machines"},
    {MachinesTextId::ListLabel, "&Maszyny:", "Mac&hines:"},
    {MachinesTextId::AddButton, "Dod&aj", "&Add"},
    {MachinesTextId::CopyButton, "&Kopiuj", "Cop&y"},
    {MachinesTextId::DeleteButton, "&Usuń", "D&elete"},
    {MachinesTextId::NameLabel, "&Nazwa:", "&Name:"},
    {MachinesTextId::IndexConstantLabel, "Stała &podziałowa L:", "&Index constant L:"},
    {MachinesTextId::DifferentialConstantLabel, "Stała &różnicowa C:", "&Differential constant C:"},
    {MachinesTextId::LeadscrewLabel, "Śru&ba pociągowa:", "Lead&screw:"},
    {MachinesTextId::LeadscrewMmChoice, "mi&limetry", "&mm"},
    {MachinesTextId::LeadscrewTpiChoice, "zwoje na &cal", "&TPI"},
    {MachinesTextId::GearsGroup, "Koła zmianowe", "Change gears"},
    {MachinesTextId::RangeChoice, "Zakr&es zębów", "&Range of teeth"},
    {MachinesTextId::FromLabel, "o&d", "&from"},
    {MachinesTextId::ToLabel, "d&o", "&up to"},
    {MachinesTextId::OwnedChoice, "Pos&iadane koła", "O&wned gears"},
    {MachinesTextId::GearListLabel, "Lis&ta:", "&List:"},
    {MachinesTextId::PairsLabel, "Par&y kół (2 lub 3):", "&Pairs of gears (2 or 3):"},
    {MachinesTextId::ClearanceLabel, "Lu&z montażowy (zęby):", "Mounting &clearance (teeth):"},
    {MachinesTextId::OkButton, "OK", "OK"},
    {MachinesTextId::CancelButton, "Anuluj", "Cancel"},
    {MachinesTextId::NewMachineName, "Nowa maszyna", "New machine"},
    {MachinesTextId::CopiedMachineName, "%s (kopia)", "%s (copy)"},
    {MachinesTextId::NameMissing, "Wprowadź nazwę maszyny", "Please enter the machine's name"},
    {MachinesTextId::NameTaken, "Maszyna o nazwie \"%s\" już jest: nadaj inną nazwę",
     "A machine named \"%s\" is there already: please give another name"},
    {MachinesTextId::IndexConstantRejected, "Wprowadź w pole 'Stała podziałowa' liczbę większą od 0 albo zostaw je puste",
     "Please enter a number greater than 0 into 'Index constant', or leave it empty"},
    {MachinesTextId::DifferentialConstantRejected,
     "Wprowadź w pole 'Stała różnicowa' liczbę większą od 0 albo zostaw je puste",
     "Please enter a number greater than 0 into 'Differential constant', or leave it empty"},
    {MachinesTextId::LeadscrewRejected, "Wprowadź w pole 'Śruba pociągowa' liczbę większą od 0 albo zostaw je puste",
     "Please enter a number greater than 0 into 'Leadscrew', or leave it empty"},
    {MachinesTextId::PairsRejected, "Wprowadź w pole 'Pary kół' 2 albo 3 albo zostaw je puste",
     "Please enter 2 or 3 into 'Pairs of gears', or leave it empty"},
    {MachinesTextId::OwnedGearsEmpty,
     "Wybrano 'Posiadane koła', a pole 'Lista' jest puste: wpisz w nie koła albo wybierz 'Zakres zębów'",
     "'Owned gears' is chosen, but 'List' is empty: please list the gears there, or choose 'Range of teeth'"},
    {MachinesTextId::RangeEmpty,
     "Wybrano 'Zakres zębów', a pola 'od' i 'do' są puste: wpisz w nie zakres albo wybierz 'Posiadane koła'",
     "'Range of teeth' is chosen, but 'from' and 'up to' are empty: please enter the range there, or choose 'Owned gears'"},
    {MachinesTextId::FileBroken, "Pliku maszyn nie można odczytać, więc pozostaje bez zmian: %s",
     "The machines file cannot be read, so it is left as it is: %s"},
    {MachinesTextId::NoMachinesFolder, "Nie wiadomo, gdzie trzymać plik maszyn: zmienna APPDATA nie jest ustawiona",
     "There is no place for the machines file: APPDATA is not set"},
    {MachinesTextId::CannotSave, "Nie można zapisać pliku maszyn '%s' (%s). Plik pozostał bez zmian.",
     "Cannot save the machines file '%s' (%s). The file was left as it was."},
}};
// Fails the build if an entry is out of its identifier's place or either language's text is null
// or empty, so indexing by identifier reaches that identifier's own text.
static_assert(EveryTextInBothLanguages(kMachinesTexts));

}  // namespace

// Any language other than English gets the Polish text; the pointer refers to a string literal, so
// it stays valid for the whole run of the program.
const char* MachinesText(MachinesTextId id, Language language)
{
    return TextIn(kMachinesTexts[static_cast<std::size_t>(id)], language);
}

std::string MachineFieldMessage(const MachineFieldProblem& problem, Language language)
{
    using Kind = MachineFieldProblem::Kind;
    switch (problem.kind) {
    case Kind::NameMissing: return MachinesText(MachinesTextId::NameMissing, language);
    // The taken name fills the %s: "Lathe" gives "A machine named "Lathe" is there already: please
    // give another name".
    case Kind::NameTaken: return StringPrintf(MachinesText(MachinesTextId::NameTaken, language), problem.text.c_str());
    case Kind::NotPairs: return MachinesText(MachinesTextId::PairsRejected, language);
    case Kind::ChosenGearsEmpty:
        // The gear list field means 'Owned gears' was chosen with an empty list; any other field
        // is read as the range's 'from' and 'up to' being empty.
        return MachinesText(problem.field == MachineField::GearList ? MachinesTextId::OwnedGearsEmpty : MachinesTextId::RangeEmpty,
                            language);
    // Chart problems are worded by the shared chart texts; problem.chart must hold a value for
    // this kind, as it is dereferenced without a check.
    case Kind::Chart: return ChartFieldMessage(*problem.chart, language);
    // Leaves the first switch, as a kind not listed would, so the wording is chosen by the field
    // below.
    case Kind::NotPositiveNumber: break;
    }
    switch (problem.field) {
    case MachineField::IndexConstant: return MachinesText(MachinesTextId::IndexConstantRejected, language);
    case MachineField::DifferentialConstant: return MachinesText(MachinesTextId::DifferentialConstantRejected, language);
    default: break;
    }
    // Any field but the two constants gets the leadscrew's refusal, whichever field it is.
    return MachinesText(MachinesTextId::LeadscrewRejected, language);
}
