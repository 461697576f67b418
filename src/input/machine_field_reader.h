#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "chart_input_reader.h"
#include "machine_field_texts.h"
#include "machine_file.h"

// The fields of one machine as a dialog shows them.
enum class MachineField { Name, IndexConstant, DifferentialConstant, Leadscrew, Pairs, Lowest, Highest, GearList, Clearance };

// What is wrong with one of them; the front end says it in the user's language.
struct MachineFieldProblem {
    enum class Kind {
        NameMissing,
        NameTaken,           // another machine has the name
        NotPositiveNumber,   // a constant or the leadscrew
        NotPairs,            // neither 2 nor 3
        ChosenGearsEmpty,    // the gears chosen (range or list) blank while the others are typed
        Chart,               // the gears or the clearance, refused as the chart refuses them: chart
    };
    MachineField field;
    Kind kind;
    std::string text;  // the field as typed
    std::optional<JobInputProblem> chart;
};

// Reads a machine from its fields: the name not blank and not among
// takenNames; the constants and the leadscrew decimals greater than 0; the
// gears (a range, or the list owned when ownedGears) and the clearance checked
// as the chart checks them, so that machines.json takes what the chart takes;
// pairs 2 or 3. A blank field (a range with both ends blank) is not given; the
// blanks around a text are not part of it, but the gears chosen blank while the
// others are typed are refused, as the machine would lose them. One field at
// fault is the problem. The list of gears separates its items as lists does.
std::variant<Machine, MachineFieldProblem> ReadMachineFields(const std::string& name, const MachineFieldTexts& texts,
                                                             const std::vector<std::string>& takenNames,
                                                             ListLocale lists = ListLocale::Point);
