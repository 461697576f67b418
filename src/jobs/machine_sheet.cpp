/*
 * Lists the shop's machines in two forms: an aligned table for people and a JSON document for
 * programs. A field that is absent shows as "-" in the table and is left out of the JSON. The
 * gears are written as their description, or in JSON as minTeeth and maxTeeth when they form a
 * range.
 */
#include "machine_sheet.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "grouped_table.h"
#include "number_text.h"
#include "string_printf.h"

namespace {

// A whole number as JSON writes whole numbers, anything else as the double.
nlohmann::ordered_json JsonNumber(const TypedNumber& number)
{
    const double value = number.value;
    // A whole value below 2^53 in magnitude converts to int64 without loss, so 24.0 is written as
    // 24. A fraction such as 2.5, or a larger value, stays a double.
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) return static_cast<std::int64_t>(value);
    return value;
}

std::string Optional(const std::optional<TypedNumber>& number, char point)
{
    return number ? ShortestNumber(number->value, point) : "-";
}

}  // namespace

std::string MachinesText(const std::vector<Machine>& machines, const std::string& path, const JobWords& words,
                         char decimalPoint)
{
    std::string text = StringPrintf(words.text(JobWord::MachinesTitle), path.c_str()) + "\n";
    // With no machines, the title is followed by the no-machines line and there is no table.
    if (machines.empty()) return text + words.text(JobWord::NoMachines) + "\n";
    GroupedTable table;
    table.headings = {words.text(JobWord::MachineHeading), words.text(JobWord::IndexConstantHeading),
                      words.text(JobWord::DifferentialConstantHeading), words.text(JobWord::LeadscrewHeading),
                      words.text(JobWord::PairsHeading), words.text(JobWord::ClearanceHeading), words.text(JobWord::GearsHeading)};
    // The name and the gears are words; the numbers between them.
    table.leadingWordColumns = 1;
    // Index 6 is the gears column, the seventh heading.
    table.firstWordColumn = 6;
    for (const Machine& machine : machines) {
        std::string leadscrew = "-";
        // A TPI leadscrew shows through the language's TPI label, and one given in mm shows as its
        // number followed by " mm".
        if (machine.leadscrew)
            leadscrew = machine.leadscrew->inTpi
                            ? StringPrintf(words.text(JobWord::TpiLabel), ShortestNumber(machine.leadscrew->value.value, decimalPoint).c_str())
                            : ShortestNumber(machine.leadscrew->value.value, decimalPoint) + " mm";
        // As in the thread chart, true and 1 make each machine a group of its own, one line long.
        table.lines.push_back(GroupedTable::Line{
            {machine.name, Optional(machine.indexConstant, decimalPoint), Optional(machine.differentialConstant, decimalPoint),
             leadscrew, machine.pairs ? std::to_string(*machine.pairs) : "-",
             machine.clearance ? std::to_string(*machine.clearance) : "-", machine.gears ? machine.gears->Describe() : "-"},
            true, 1});
    }
    return text + "\n" + GroupedTableText(table);
}

std::string MachinesJson(const std::vector<Machine>& machines, const std::string& path)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Machine& machine : machines) {
        nlohmann::ordered_json entry;
        entry["name"] = machine.name;
        if (machine.indexConstant) entry["indexConstant"] = JsonNumber(*machine.indexConstant);
        if (machine.differentialConstant) entry["differentialConstant"] = JsonNumber(*machine.differentialConstant);
        // The key carries the unit, as the label does in the table.
        if (machine.leadscrew) entry[machine.leadscrew->inTpi ? "leadscrewTpi" : "leadscrewMm"] = JsonNumber(machine.leadscrew->value);
        // A range is written as its lowest and highest teeth, and an owned list as its description
        // text.
        if (machine.gears && machine.gears->IsRange()) {
            entry["minTeeth"] = machine.gears->Lowest();
            entry["maxTeeth"] = machine.gears->Highest();
        } else if (machine.gears) {
            entry["gears"] = machine.gears->Describe();
        }
        if (machine.pairs) entry["pairs"] = *machine.pairs;
        if (machine.clearance) entry["clearance"] = *machine.clearance;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json document;
    document["file"] = path;
    document["machines"] = std::move(list);
    // ordered_json keeps keys in insertion order, so "file" comes before "machines" and "name"
    // comes first in each entry.
    return document.dump() + "\n";
}
