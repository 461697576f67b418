#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combo_box.h"
#include "controls.h"
#include "dialog.h"
#include "machine_file.h"

// A window's machine chooser: a drop-down list of the machines in the user's
// machines.json, "no machine" first, and a "Machines..." button beside it that
// opens the Machines dialog. The window remembers the machine chosen for its
// next start under a setting of its own; a machines file that does not read is
// reported once, when the window opens, and is never written over.
//
// The window binds the three controls in DoDataExchange, calls Init in
// OnInitDialog, and passes on the list's CBN_SELCHANGE and the button's
// BN_CLICKED; each returns the machine whose fields the window is to fill.
class MachineChooser {
public:
    explicit MachineChooser(std::string settingName);

    void Bind(CDataExchange* pDX, int labelId, int listId, int buttonId);
    // The texts, the machines, the machine remembered chosen (its fields are
    // the window's to fill, or not: the window's own remembered inputs may say
    // more).
    void Init();
    void ShowTexts();
    void Enable(bool enable);
    // The machine chosen, nullptr for none.
    const Machine* Chosen() const;
    // The list's choice: remembered; the machine now chosen, nullptr for none.
    const Machine* OnChosen();
    // The button: the Machines dialog over owner. After OK the list is read
    // anew and the machine chosen before stays chosen by name; returns it when
    // its fields are to be filled anew, nullptr when there is none or the
    // dialog was cancelled.
    const Machine* OnEditMachines(CWnd& owner);

private:
    // Reads the file; a problem is reported and leaves no machines.
    bool Load();
    void Fill(const std::string& chosenName);

    std::string m_settingName;
    std::optional<std::string> m_path;  // none when the environment names no folder
    std::vector<Machine> m_machines;
    CStatic m_label;
    CComboBox m_list;
    CButton m_button;
};
