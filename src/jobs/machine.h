#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gear_inventory.h"
#include "thread_job.h"

// A machine of the shop, as the user describes it in machines.json; every field
// but the name may be left out.
struct Machine {
    std::string name;
    std::optional<TypedNumber> indexConstant;         // L per hob start
    std::optional<TypedNumber> differentialConstant;  // C of the helix train
    std::optional<Leadscrew> leadscrew;
    std::optional<GearInventory> gears;               // an owned list or a range
    std::optional<std::int32_t> pairs;                // 2 or 3
    std::optional<std::int64_t> clearance;            // in teeth
};

// The machine of that name (names compare exactly), or nullptr.
const Machine* FindMachine(const std::vector<Machine>& machines, std::string_view name);
