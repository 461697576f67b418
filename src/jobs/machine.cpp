/*
 * Scans in order and returns the first machine whose name matches exactly, or nullptr.
 */
#include "machine.h"

const Machine* FindMachine(const std::vector<Machine>& machines, std::string_view name)
{
    for (const Machine& machine : machines)
        if (machine.name == name) return &machine;
    return nullptr;
}
