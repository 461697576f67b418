/*
 * Keeps a combo box of the machines read from the machines file, with the no-machine entry at
 * index 0, so entry i stands for m_machines[i - 1]. Init finds the file, loads it and selects the
 * remembered name. OnChosen remembers each choice. OnEditMachines reloads the file, runs the
 * Machines dialog over the machines read and refills the list from the outcome.
 */
#include "machine_chooser.h"

#include <variant>

#include "environment.h"
#include "interface_texts.h"
#include "job_texts.h"
#include "machine_field_texts.h"
#include "machines_dialog.h"
#include "machines_texts.h"
#include "string_printf.h"
#include "user_settings.h"
#include "win_app.h"

namespace {

// Longer than any name a person gives a machine.
constexpr std::size_t kLongestName = 4096;

}  // namespace

MachineChooser::MachineChooser(std::string settingName) : m_settingName(std::move(settingName)) {}

void MachineChooser::Bind(CDataExchange* pDX, int labelId, int listId, int buttonId)
{
    DDX_Control(pDX, labelId, m_label);
    DDX_Control(pDX, listId, m_list);
    DDX_Control(pDX, buttonId, m_button);
}

void MachineChooser::Init()
{
    // m_path stays empty when no machines folder is found; the button is then disabled, and
    // loading gives no machines.
    m_path = DefaultMachinesFile(EnvironmentVariable, true);
    Load();
    Fill(ReadUserText(m_settingName, kLongestName).value_or(""));
    ShowTexts();
}

void MachineChooser::ShowTexts()
{
    m_label.SetWindowText(MachinesText(MachinesTextId::ChooserLabel, WindowLanguage()));
    m_button.SetWindowText(MachinesText(MachinesTextId::ChooserButton, WindowLanguage()));
}

void MachineChooser::Enable(bool enable)
{
    m_list.EnableWindow(enable);
    // The button needs both the window enabled and a machines folder to edit.
    m_button.EnableWindow(enable && m_path.has_value());
}

const Machine* MachineChooser::Chosen() const
{
    const int entry = m_list.GetCurSel();
    // Entry 0, the no-machine entry, and -1, no selection, both give nullptr.
    if (entry <= 0 || static_cast<std::size_t>(entry) > m_machines.size()) return nullptr;
    return &m_machines[static_cast<std::size_t>(entry) - 1];
}

const Machine* MachineChooser::OnChosen()
{
    const Machine* chosen = Chosen();
    // Choosing no machine stores an empty name.
    WriteUserText(m_settingName, chosen != nullptr ? chosen->name : std::string());
    return chosen;
}

const Machine* MachineChooser::OnEditMachines(CWnd& owner)
{
    if (!m_path) {
        AfxMessageBox(MachinesText(MachinesTextId::NoMachinesFolder, WindowLanguage()), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    // The file may have been mended by hand meanwhile, or broken.
    const std::string chosenName = Chosen() != nullptr ? Chosen()->name : std::string();
    // On a broken file the list is refilled from the now empty machines, and the dialog is not
    // opened, so the file is not saved over.
    if (!Load()) {
        Fill(chosenName);
        return nullptr;
    }
    CMachinesDialog dialog(&owner, *m_path, m_machines, chosenName);
    if (dialog.DoModal() != IDOK) {
        // Cancel still refills the list, since Load has replaced m_machines with what the file now
        // holds.
        Fill(chosenName);
        return nullptr;
    }
    m_machines = dialog.Machines();
    // The machine chosen stays chosen under a new name, and is remembered so.
    const std::string nameNow = dialog.PickedNameNow();
    Fill(nameNow);
    // The setting is rewritten only when the name changed, by a rename or by deletion, which gives
    // an empty name.
    if (nameNow != chosenName) WriteUserText(m_settingName, nameNow);
    return Chosen();
}

bool MachineChooser::Load()
{
    m_machines.clear();
    // No folder is not a failure: the list then holds only the no-machine entry.
    if (!m_path) return true;
    auto loaded = LoadMachines(*m_path);
    if (auto* problem = std::get_if<MachineFileProblem>(&loaded)) {
        AfxMessageBox(StringPrintf(MachinesText(MachinesTextId::FileBroken, WindowLanguage()),
                                   DescribeMachineProblem(*problem, *m_path, WindowLanguage()).c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_machines = std::move(std::get<std::vector<Machine>>(loaded));
    return true;
}

void MachineChooser::Fill(const std::string& chosenName)
{
    m_list.ResetContent();
    m_list.AddString(MachinesText(MachinesTextId::NoMachine, WindowLanguage()));
    for (const Machine& machine : m_machines) m_list.AddString(machine.name);
    m_list.SetCurSel(static_cast<int>(ChooserEntryOf(m_machines, chosenName)));
    m_button.EnableWindow(m_path.has_value());
}
