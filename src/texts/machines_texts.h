#pragma once

#include <cstddef>
#include <string>

#include "language.h"

// The texts of the machine chooser, the Machines dialog and what they say, in
// Polish and English (UTF-8, printf-style); '&' marks the access keys.
enum class MachinesTextId {
    // The chooser beside a window's inputs.
    ChooserLabel,
    ChooserButton,
    NoMachine,
    // The Machines dialog.
    Caption,
    ListLabel,
    AddButton,
    CopyButton,
    DeleteButton,
    NameLabel,
    IndexConstantLabel,
    DifferentialConstantLabel,
    LeadscrewLabel,
    LeadscrewMmChoice,
    LeadscrewTpiChoice,
    GearsGroup,
    RangeChoice,
    FromLabel,
    ToLabel,
    OwnedChoice,
    GearListLabel,
    PairsLabel,
    ClearanceLabel,
    OkButton,
    CancelButton,
    NewMachineName,
    CopiedMachineName,  // %s: the name copied
    // Refusals and failures.
    NameMissing,
    NameTaken,              // %s: the name
    IndexConstantRejected,
    DifferentialConstantRejected,
    LeadscrewRejected,
    PairsRejected,
    OwnedGearsEmpty,
    RangeEmpty,
    FileBroken,             // %s: what is wrong, where
    NoMachinesFolder,
    CannotSave,             // %s: the file; %s: the system's words
};
// Counted from the last identifier: a new one goes above it, or this follows it.
inline constexpr std::size_t kMachinesTextCount = static_cast<std::size_t>(MachinesTextId::CannotSave) + 1;

const char* MachinesText(MachinesTextId id, Language language);

struct MachineFieldProblem;

// What the Machines dialog says of a field it refuses, in a message box over it.
std::string MachineFieldMessage(const MachineFieldProblem& problem, Language language);
