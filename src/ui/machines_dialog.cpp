/*
 * Edits a copy of the machines in a list box beside one set of fields. m_shown says which machine
 * the fields show. Before that changes, KeepShown reads the fields back through ReadMachineFields
 * and may refuse, which keeps the machine shown. m_pickedAt follows the machine picked at the
 * start through inserts and deletes, so PickedNameNow can give its current name. OnOK keeps the
 * shown fields, saves the whole list with SaveMachines, and closes only when the save succeeded.
 */
#include "machines_dialog.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <variant>

#include "job_texts.h"
#include "list_items.h"
#include "interface_texts.h"
#include "machine_field_texts.h"
#include "machine_file_writer.h"
#include "machines_texts.h"
#include "resource.h"
#include "string_printf.h"
#include "win_app.h"

namespace {

const char* Text(MachinesTextId id)
{
    return MachinesText(id, WindowLanguage());
}

}  // namespace

CMachinesDialog::CMachinesDialog(CWnd* parent, std::string path, std::vector<Machine> machines, std::string pickedName)
    : CDialog(IDD_MACHINES, parent), m_path(std::move(path)), m_machines(std::move(machines)), m_pickedName(std::move(pickedName))
{
}

std::span<const MessageMapEntry> CMachinesDialog::GetMessageMap() const
{
    // Only the list's selection change and the three buttons are routed here; OK comes through the
    // OnOK override.
    static constexpr MessageMapEntry kMap[] = {
        OnCommand<&CMachinesDialog::OnPick>(IDC_MACHINES_LIST, LBN_SELCHANGE),
        OnCommand<&CMachinesDialog::OnAdd>(IDC_MACHINES_ADD, BN_CLICKED),
        OnCommand<&CMachinesDialog::OnCopy>(IDC_MACHINES_COPY, BN_CLICKED),
        OnCommand<&CMachinesDialog::OnDelete>(IDC_MACHINES_DELETE, BN_CLICKED),
    };
    return kMap;
}

void CMachinesDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Each resource id is paired with its member so that one loop binds them all.
    const std::pair<int, CWnd*> controls[] = {
        {IDC_MACHINES_LBL_LIST, &m_listLabel},
        {IDC_MACHINES_LIST, &m_list},
        {IDC_MACHINES_ADD, &m_addButton},
        {IDC_MACHINES_COPY, &m_copyButton},
        {IDC_MACHINES_DELETE, &m_deleteButton},
        {IDC_MACHINES_LBL_NAME, &m_nameLabel},
        {IDC_MACHINES_NAME, &m_name},
        {IDC_MACHINES_LBL_INDEX, &m_indexLabel},
        {IDC_MACHINES_INDEX, &m_indexConstant},
        {IDC_MACHINES_LBL_DIFFERENTIAL, &m_differentialLabel},
        {IDC_MACHINES_DIFFERENTIAL, &m_differentialConstant},
        {IDC_MACHINES_LBL_LEADSCREW, &m_leadscrewLabel},
        {IDC_MACHINES_LEADSCREW, &m_leadscrew},
        {IDC_MACHINES_MM, &m_mmChoice},
        {IDC_MACHINES_TPI, &m_tpiChoice},
        {IDC_MACHINES_GRP_GEARS, &m_gearsGroup},
        {IDC_MACHINES_RANGE, &m_rangeChoice},
        {IDC_MACHINES_OWNED, &m_ownedChoice},
        {IDC_MACHINES_LBL_MIN, &m_fromLabel},
        {IDC_MACHINES_MIN, &m_lowest},
        {IDC_MACHINES_LBL_MAX, &m_toLabel},
        {IDC_MACHINES_MAX, &m_highest},
        {IDC_MACHINES_LBL_GEARS, &m_gearListLabel},
        {IDC_MACHINES_GEARS, &m_gearList},
        {IDC_MACHINES_LBL_PAIRS, &m_pairsLabel},
        {IDC_MACHINES_PAIRS, &m_pairs},
        {IDC_MACHINES_LBL_CLEARANCE, &m_clearanceLabel},
        {IDC_MACHINES_CLEARANCE, &m_clearance},
        {IDOK, &m_okButton},
        {IDCANCEL, &m_cancelButton},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
}

BOOL CMachinesDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowTexts();
    for (const Machine& machine : m_machines) m_list.InsertString(-1, machine.name);
    // ChooserEntryOf counts from the chooser's no-machine entry, one past the machine index: entry
    // 0 gives m_pickedAt -1, and entry 3 gives 2.
    const std::size_t entry = ChooserEntryOf(m_machines, m_pickedName);
    m_pickedAt = static_cast<int>(entry) - 1;
    // When no machine was picked, the first one is shown; an empty list shows blank, disabled
    // fields.
    ShowMachine(m_machines.empty() ? -1 : entry == 0 ? 0 : static_cast<int>(entry) - 1);
    return TRUE;  // the focus goes to the list
}

void CMachinesDialog::ShowTexts()
{
    SetWindowText(Text(MachinesTextId::Caption));
    const std::pair<CWnd*, MachinesTextId> labels[] = {
        {&m_listLabel, MachinesTextId::ListLabel},
        {&m_addButton, MachinesTextId::AddButton},
        {&m_copyButton, MachinesTextId::CopyButton},
        {&m_deleteButton, MachinesTextId::DeleteButton},
        {&m_nameLabel, MachinesTextId::NameLabel},
        {&m_indexLabel, MachinesTextId::IndexConstantLabel},
        {&m_differentialLabel, MachinesTextId::DifferentialConstantLabel},
        {&m_leadscrewLabel, MachinesTextId::LeadscrewLabel},
        {&m_mmChoice, MachinesTextId::LeadscrewMmChoice},
        {&m_tpiChoice, MachinesTextId::LeadscrewTpiChoice},
        {&m_gearsGroup, MachinesTextId::GearsGroup},
        {&m_rangeChoice, MachinesTextId::RangeChoice},
        {&m_fromLabel, MachinesTextId::FromLabel},
        {&m_toLabel, MachinesTextId::ToLabel},
        {&m_ownedChoice, MachinesTextId::OwnedChoice},
        {&m_gearListLabel, MachinesTextId::GearListLabel},
        {&m_pairsLabel, MachinesTextId::PairsLabel},
        {&m_clearanceLabel, MachinesTextId::ClearanceLabel},
        {&m_okButton, MachinesTextId::OkButton},
        {&m_cancelButton, MachinesTextId::CancelButton},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(Text(text));
}

void CMachinesDialog::ShowMachine(int index)
{
    // m_shown is set first, -1 for none, and the list selection follows it.
    m_shown = index;
    m_list.SetCurSel(index);
    const bool any = index >= 0;
    // A default Machine supplies the texts when no machine is shown.
    const Machine blank;
    const Machine& machine = any ? m_machines[static_cast<std::size_t>(index)] : blank;
    // Fields the machine leaves unset come back empty and show as empty boxes.
    const MachineFieldTexts texts = UserFieldTextsOf(machine);
    m_name.SetWindowText(machine.name);
    m_indexConstant.SetWindowText(texts.indexConstant.value_or(""));
    m_differentialConstant.SetWindowText(texts.differentialConstant.value_or(""));
    m_leadscrew.SetWindowText(texts.leadscrew.value_or(""));
    // Each pair of choices is set as exact opposites, so one of each is checked; with ownedGears
    // unset, the range choice is checked.
    m_mmChoice.SetCheck(!texts.leadscrewInTpi);
    m_tpiChoice.SetCheck(texts.leadscrewInTpi);
    const bool owned = texts.ownedGears.value_or(false);
    m_rangeChoice.SetCheck(!owned);
    m_ownedChoice.SetCheck(owned);
    m_lowest.SetWindowText(texts.lowest.value_or(""));
    m_highest.SetWindowText(texts.highest.value_or(""));
    m_gearList.SetWindowText(texts.gearList.value_or(""));
    m_pairs.SetWindowText(texts.pairs.value_or(""));
    m_clearance.SetWindowText(texts.clearance.value_or(""));
    // With no machine shown, every field and the Copy and Delete buttons are disabled; Add is not
    // among them, so a machine can still be added.
    for (CWnd* field : std::initializer_list<CWnd*>{&m_name, &m_indexConstant, &m_differentialConstant, &m_leadscrew,
                                                   &m_mmChoice, &m_tpiChoice, &m_rangeChoice, &m_ownedChoice, &m_lowest,
                                                   &m_highest, &m_gearList, &m_pairs, &m_clearance, &m_copyButton,
                                                   &m_deleteButton})
        field->EnableWindow(any);
}

CWnd& CMachinesDialog::FieldOf(MachineField field)
{
    // Maps the field a problem names to the control that takes the focus; Clearance falls out of
    // the switch to the last return, as would any value not listed.
    switch (field) {
    case MachineField::Name: return m_name;
    case MachineField::IndexConstant: return m_indexConstant;
    case MachineField::DifferentialConstant: return m_differentialConstant;
    case MachineField::Leadscrew: return m_leadscrew;
    case MachineField::Pairs: return m_pairs;
    case MachineField::Lowest: return m_lowest;
    case MachineField::Highest: return m_highest;
    case MachineField::GearList: return m_gearList;
    case MachineField::Clearance: break;
    }
    return m_clearance;
}

bool CMachinesDialog::KeepShown()
{
    // With no machine shown there is nothing to read, so picking, adding and OK go ahead.
    if (m_shown < 0) return true;
    MachineFieldTexts texts;
    texts.indexConstant = m_indexConstant.GetWindowText();
    texts.differentialConstant = m_differentialConstant.GetWindowText();
    texts.leadscrew = m_leadscrew.GetWindowText();
    // Only the TPI and owned choices are read; the other choice of each pair is their opposite.
    texts.leadscrewInTpi = m_tpiChoice.IsChecked();
    texts.ownedGears = m_ownedChoice.IsChecked();
    texts.lowest = m_lowest.GetWindowText();
    texts.highest = m_highest.GetWindowText();
    texts.gearList = m_gearList.GetWindowText();
    texts.pairs = m_pairs.GetWindowText();
    texts.clearance = m_clearance.GetWindowText();
    std::vector<std::string> otherNames;
    // The shown machine's own name is left out, so keeping its name does not clash with itself.
    for (std::size_t at = 0; at < m_machines.size(); ++at)
        if (static_cast<int>(at) != m_shown) otherNames.push_back(m_machines[at].name);
    auto read = ReadMachineFields(m_name.GetWindowText(), texts, otherNames, UserListLocale());
    if (const auto* problem = std::get_if<MachineFieldProblem>(&read)) {
        // The selection is put back on the shown machine, since a click on another entry has
        // already moved it.
        m_list.SetCurSel(m_shown);
        AfxMessageBox(MachineFieldMessage(*problem, WindowLanguage()), MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(FieldOf(problem->field));
        return false;
    }
    Machine& kept = m_machines[static_cast<std::size_t>(m_shown)];
    // On success, the shown machine is replaced whole by what the reader built.
    kept = std::move(std::get<Machine>(read));
    // The list shows the name as it now is.
    m_list.DeleteString(m_shown);
    m_list.InsertString(m_shown, kept.name);
    m_list.SetCurSel(m_shown);
    return true;
}

std::string CMachinesDialog::FreeName(const std::string& base) const
{
    std::string name = base;
    // Numbers start at 2 and climb until a name is free: with "Lathe" and "Lathe 2" taken, base
    // "Lathe" gives "Lathe 3".
    for (int number = 2; FindMachine(m_machines, name) != nullptr; ++number) name = base + " " + std::to_string(number);
    return name;
}

std::string CMachinesDialog::PickedNameNow() const
{
    // Insert and OnDelete keep m_pickedAt in step, so it indexes the picked machine directly.
    return m_pickedAt < 0 ? std::string() : m_machines[static_cast<std::size_t>(m_pickedAt)].name;
}

void CMachinesDialog::Insert(int index, Machine machine)
{
    // Inserting at or before the picked machine moves it one place down: picked at 2, an insert at
    // 2 leaves it at 3.
    if (index <= m_pickedAt) ++m_pickedAt;
    m_machines.insert(m_machines.begin() + index, std::move(machine));
    // The list entry goes in at the same index, so the list and m_machines stay aligned.
    m_list.InsertString(index, m_machines[static_cast<std::size_t>(index)].name);
    ShowMachine(index);
    // The new machine's name is the first thing to change.
    GotoDlgCtrl(m_name);
}

void CMachinesDialog::OnPick()
{
    const int picked = m_list.GetCurSel();
    // Reselecting the shown machine, or a selection cleared to -1, does nothing.
    if (picked == m_shown || picked < 0) return;
    // On a refusal the fields stay as typed, and KeepShown has already put the selection back.
    if (!KeepShown()) return;
    ShowMachine(picked);
}

void CMachinesDialog::OnAdd()
{
    // A refusal to keep the shown fields adds nothing.
    if (!KeepShown()) return;
    Machine machine;
    machine.name = FreeName(Text(MachinesTextId::NewMachineName));
    // A new machine goes at the end, with a free default name and default fields.
    Insert(static_cast<int>(m_machines.size()), std::move(machine));
}

void CMachinesDialog::OnCopy()
{
    // The copy is taken after KeepShown, so it carries the edits just made.
    if (m_shown < 0 || !KeepShown()) return;
    Machine copy = m_machines[static_cast<std::size_t>(m_shown)];
    // The copy's name is built from the source's name, made free, and the copy goes right after
    // its source.
    copy.name = FreeName(StringPrintf(Text(MachinesTextId::CopiedMachineName), copy.name.c_str()));
    Insert(m_shown + 1, std::move(copy));
}

void CMachinesDialog::OnDelete()
{
    // Delete does not read the fields first; edits to the shown machine go with it.
    if (m_shown < 0) return;
    // Deleting the picked machine leaves none picked; deleting one before it moves it up: picked
    // at 3, deleting at 1 leaves it at 2.
    if (m_shown == m_pickedAt) m_pickedAt = -1;
    else if (m_shown < m_pickedAt) --m_pickedAt;
    m_machines.erase(m_machines.begin() + m_shown);
    m_list.DeleteString(m_shown);
    const int count = static_cast<int>(m_machines.size());
    // The machine that slid into the deleted place is shown, or the new last one: of 4 machines,
    // deleting index 3 shows index 2.
    ShowMachine(count == 0 ? -1 : std::min(m_shown, count - 1));
    // With the list empty the fields are disabled, so the focus goes to Add.
    GotoDlgCtrl(count == 0 ? static_cast<CWnd&>(m_addButton) : static_cast<CWnd&>(m_list));
}

void CMachinesDialog::OnOK()
{
    // A refusal keeps the dialog open, with the focus in the field at fault.
    if (!KeepShown()) return;
    const MachinesSaveOutcome saved = SaveMachines(m_path, m_machines);
    using Result = MachinesSaveOutcome::Result;
    switch (saved.result) {
    case Result::Saved:
        // Only a successful save closes the dialog; every other outcome leaves it open with the
        // edits still in it.
        CDialog::OnOK();
        return;
    case Result::FileBroken:
    case Result::Refused:
        // Both outcomes carry a file problem, which is described the same way Load reports a
        // broken file.
        AfxMessageBox(StringPrintf(Text(MachinesTextId::FileBroken),
                                   DescribeMachineProblem(*saved.problem, m_path, WindowLanguage()).c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    case Result::NotWritten:
        break;
    }
    // A cause from the folder is shown in preference to the cause from replacing the file.
    const std::string& cause = saved.folderCause.empty() ? saved.replace.cause : saved.folderCause;
    AfxMessageBox(StringPrintf(Text(MachinesTextId::CannotSave), m_path.c_str(), cause.c_str()), MB_OK | MB_ICONERROR);
}
