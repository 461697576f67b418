#pragma once

// The machines file, machines.json: where it is, and reading it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gear_list.h"
#include "machine.h"

// What is wrong with a machines file, where: line (from 1; 0 when the whole
// file is at fault) and field (empty when none can be named).
struct MachineFileProblem {
    enum class Kind {
        Unreadable,     // detail: the system's words
        Syntax,         // not JSON
        NotMachines,    // JSON, but not {"machines":[{...}, ...]}
        UnknownField,
        WrongType,      // takes: what the field takes
        BadValue,       // takes: what the field takes; list: a list's problem
        Repeated,       // a field given twice in one machine
        NoName,         // a machine without a name
        SameName,       // detail: the name given to two machines
        Conflict,       // detail: the other field, which cannot go with this one
        WithoutPartner, // detail: the field that must come with this one
        Stopped,        // the reading was stopped before its end
    };
    // What a field takes.
    enum class Takes {
        Nothing,
        PositiveNumber,
        Text,
        GearList,
        TeethCount,       // 1 to 2147483647
        AtLeastMinTeeth,  // maxTeeth
        FewTeethCounts,   // maxTeeth: at most GearInventory::kMaxDistinctTeeth counts
        Pairs,            // 2 or 3
        Clearance,        // 0 or more
        WholeNumber,      // a number with a fraction where a whole one belongs
        AtMostLargest,    // clearance: at most 2147483647
    };
    Kind kind;
    std::size_t line = 0;
    std::string field;
    Takes takes = Takes::Nothing;
    std::string detail;
    std::optional<GearListProblem> list;
};

// Asked now and then while a file is read; false stops the reading (Kind::Stopped).
using KeepReading = std::function<bool()>;

// Reads a machines file's bytes (UTF-8 JSON): the machines in the file's order,
// in time that grows as the file.
std::variant<std::vector<Machine>, MachineFileProblem> ParseMachines(std::string_view bytes,
                                                                     const KeepReading& keepReading = {});

// Where the machines file is by default: %APPDATA%\Zembix\machines.json on
// Windows; $XDG_CONFIG_HOME/zembix/machines.json, else
// $HOME/.config/zembix/machines.json elsewhere. nullopt when the environment
// names no folder.
std::optional<std::string> DefaultMachinesFile(const std::function<std::optional<std::string>(const char*)>& environment,
                                               bool windows);

// Reads the machines file at path (UTF-8); a missing file is no machines. The
// file is only read, never written.
std::variant<std::vector<Machine>, MachineFileProblem> LoadMachines(const std::string& path,
                                                                    const KeepReading& keepReading = {});
