#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "gear_inventory.h"
#include "list_items.h"

// What is wrong with a list of gears; item is the part at fault, as typed.
struct GearListProblem {
    enum class Kind {
        Empty,          // no item at all
        EmptyItem,      // two commas in a row, or one at an end
        Malformed,      // not N, NxK, A-B or A..B of whole numbers
        TooLarge,       // a number beyond 2147483647
        BelowOne,       // a tooth count of 0
        NoGears,        // NxK with K = 0
        ReversedRange,  // A-B or A..B with A > B
        TooMany,        // beyond kMaxDistinctTeeth counts or kMaxGears gears
    };
    Kind kind;
    std::string item;
};

// Reads the gears a shop owns: items separated by commas and/or blanks, each N
// (one gear of N teeth), NxK (K gears of N teeth) or A-B or A..B (one gear of
// each count from A to B); repeated counts add up. Under ListLocale::Comma a
// list with ';' is split there; tooth counts being whole, a comma never makes a
// decimal of one.
std::variant<GearInventory, GearListProblem> ParseGearList(std::string_view text, ListLocale locale = ListLocale::Point);
