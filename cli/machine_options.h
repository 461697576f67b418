#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "command_line.h"
#include "language.h"
#include "machine_file.h"

// The machines file: --machines FILE, or the user's configuration folder.
std::optional<std::string> MachinesFilePath(const CommandLine& line);

// The machines of the file (none when it is missing), or what is wrong with it.
std::variant<std::vector<Machine>, UsageError> ReadMachinesFile(const CommandLine& line, Language language);

// What the machine has and the command line leaves out, added to its values as
// the options that would give it, the same texts a dialog's fields take from it:
// -L (the index constant, times starts for a search or chart, else 1),
// the differential constant, the leadscrew, the gears, the clearance and three
// pairs. Each command takes only its own.
void FillFromMachine(CommandLine& line, const Machine& machine, std::int32_t starts);

// The machine --machine names filling the command line (FillFromMachine); a
// search's or chart's --machines and --starts go with it.
std::optional<UsageError> TakeChosenMachine(CommandLine& line, Language language);
