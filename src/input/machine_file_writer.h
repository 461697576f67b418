#pragma once

#include <optional>
#include <string>
#include <vector>

#include "file_replace.h"
#include "machine_file.h"

// The machines as machines.json holds them: UTF-8, one field a line, numbers
// as their exact decimals, the gears as a list or as minTeeth and maxTeeth.
// ParseMachines reads the same machines back.
std::string MachinesFileText(const std::vector<Machine>& machines);

// How a save of the machines went.
struct MachinesSaveOutcome {
    enum class Result {
        Saved,
        FileBroken,  // the file on disk does not read: problem says why; it is left untouched
        Refused,     // the machines would not read back (no name, a name twice): problem
        NotWritten,  // the folder or the file could not be written: replace, folderCause
    };
    Result result = Result::Saved;
    std::optional<MachineFileProblem> problem;
    FileReplaceOutcome replace;
    std::string folderCause;  // the system's words when the file's folder could not be made
};

// Writes the machines to the machines file at path, making its folder when it
// is missing. The file is replaced only once the new one is complete, and only
// when what is there reads as machines (or there is none): a file the user
// broke by hand is never written over. The reader takes no field it does not
// know, so a file that reads holds nothing the machines do not.
MachinesSaveOutcome SaveMachines(const std::string& path, const std::vector<Machine>& machines);
