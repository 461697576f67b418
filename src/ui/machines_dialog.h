#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "controls.h"
#include "dialog.h"
#include "list_box.h"
#include "machine_field_reader.h"
#include "machine_file.h"

// The Machines dialog: the machines of machines.json in a list, each with
// every field of the file beside it, to add, edit, copy and delete. The fields
// shown belong to the machine picked; they are read (as the file's reader and
// the chart check them) when another machine is picked, added, copied and at
// OK, and a refusal keeps the machine picked, with the focus in the field at
// fault. OK writes the file through SaveMachines; Cancel changes nothing on
// disk.
class CMachinesDialog : public CDialog {
public:
    CMachinesDialog(CWnd* parent, std::string path, std::vector<Machine> machines, std::string pickedName);

    // The machines as saved, after OK.
    const std::vector<Machine>& Machines() const { return m_machines; }
    // The name the machine picked at the start has now, renamed or not; empty
    // when it was deleted or none was picked.
    std::string PickedNameNow() const;

protected:
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowTexts();
    void ShowMachine(int index);
    // Reads the fields into the machine shown; false after telling the user
    // what is wrong, with the focus in the field at fault.
    bool KeepShown();
    CWnd& FieldOf(MachineField field);
    // A name no machine has: base, else base with a number after it.
    std::string FreeName(const std::string& base) const;
    void Insert(int index, Machine machine);

    void OnPick();
    void OnAdd();
    void OnCopy();
    void OnDelete();

    std::string m_path;
    std::vector<Machine> m_machines;
    std::string m_pickedName;
    int m_shown = -1;  // the machine whose fields are shown; -1 for none
    int m_pickedAt = -1;  // where the machine picked at the start now is; -1 for none
    CStatic m_listLabel, m_nameLabel, m_indexLabel, m_differentialLabel, m_leadscrewLabel;
    CStatic m_fromLabel, m_toLabel, m_gearListLabel, m_pairsLabel, m_clearanceLabel;
    CListBox m_list;
    CButton m_addButton, m_copyButton, m_deleteButton, m_mmChoice, m_tpiChoice, m_gearsGroup, m_rangeChoice, m_ownedChoice;
    CButton m_okButton, m_cancelButton;
    CEdit m_name, m_indexConstant, m_differentialConstant, m_leadscrew, m_lowest, m_highest, m_gearList, m_pairs, m_clearance;
};
