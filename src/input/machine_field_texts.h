#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine_file.h"

// What a dialog's fields take from a machine, as a person would type them;
// unset where the machine says nothing, so that the field keeps its own text.
struct MachineFieldTexts {
    std::optional<std::string> indexConstant;         // L per hob start
    std::optional<std::string> differentialConstant;
    std::optional<std::string> leadscrew;             // in mm, or threads per inch when leadscrewInTpi
    bool leadscrewInTpi = false;
    std::optional<bool> ownedGears;                   // the gears owned (gearList), else a range (lowest, highest)
    std::optional<std::string> lowest;
    std::optional<std::string> highest;
    std::optional<std::string> gearList;
    std::optional<std::string> pairs;
    std::optional<std::string> clearance;             // teeth
};

// The texts of the fields the machine fills, as --machine fills the options,
// its decimal numbers written with decimalPoint (a window's: the user's).
MachineFieldTexts FieldTextsOf(const Machine& machine, char decimalPoint);

// As a window shows them: with the decimal separator of the C locale, which
// the program sets from the user's settings.
MachineFieldTexts UserFieldTextsOf(const Machine& machine);

// The entry a machine chooser shows: 0 is "no machine", each machine follows
// in the file's order. A name remembered that the file no longer holds is no
// machine.
std::size_t ChooserEntryOf(const std::vector<Machine>& machines, std::string_view rememberedName);
