#include "machine_file_writer.h"

#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "exact_decimal_text.h"
#include "folder_create.h"

namespace {

// A text as a JSON string: quoted, escaped, letters beyond ASCII as they are.
std::string JsonText(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One field as the file holds it: "name": value.
std::string Field(std::string_view name, const std::string& value)
{
    // Appended piece by piece: GCC 12 takes "text" + a temporary for an overlapping copy.
    std::string field;
    field.reserve(name.size() + value.size() + 4);
    field.append(1, '"').append(name).append("\": ").append(value);
    return field;
}

// The fields a machine gives, in the reader's order.
std::vector<std::string> Fields(const Machine& machine)
{
    std::vector<std::string> fields{Field("name", JsonText(machine.name))};
    // The exact decimal, not the double: 0.1 stays 0.1, whatever its digits.
    auto number = [&](std::string_view name, const TypedNumber& value) {
        fields.push_back(Field(name, PlainDecimalText(value.exact)));
    };
    if (machine.indexConstant) number("indexConstant", *machine.indexConstant);
    if (machine.differentialConstant) number("differentialConstant", *machine.differentialConstant);
    if (machine.leadscrew) number(machine.leadscrew->inTpi ? "leadscrewTpi" : "leadscrewMm", machine.leadscrew->value);
    if (machine.gears && machine.gears->IsRange()) {
        fields.push_back(Field("minTeeth", std::to_string(machine.gears->Lowest())));
        fields.push_back(Field("maxTeeth", std::to_string(machine.gears->Highest())));
    } else if (machine.gears) {
        fields.push_back(Field("gears", JsonText(machine.gears->Describe())));
    }
    if (machine.pairs) fields.push_back(Field("pairs", std::to_string(*machine.pairs)));
    if (machine.clearance) fields.push_back(Field("clearance", std::to_string(*machine.clearance)));
    return fields;
}

}  // namespace

std::string MachinesFileText(const std::vector<Machine>& machines)
{
    // Laid out for a person who opens the file by hand, as JSON indents it.
    std::string text = "{\n  \"machines\": [";
    for (std::size_t at = 0; at < machines.size(); ++at) {
        text += at == 0 ? "\n    {" : ",\n    {";
        const std::vector<std::string> fields = Fields(machines[at]);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            text += field == 0 ? "\n      " : ",\n      ";
            text += fields[field];
        }
        text += "\n    }";
    }
    text += machines.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

MachinesSaveOutcome SaveMachines(const std::string& path, const std::vector<Machine>& machines)
{
    MachinesSaveOutcome outcome;
    auto onDisk = LoadMachines(path);
    if (auto* problem = std::get_if<MachineFileProblem>(&onDisk)) {
        outcome.result = MachinesSaveOutcome::Result::FileBroken;
        outcome.problem = std::move(*problem);
        return outcome;
    }
    const std::string text = MachinesFileText(machines);
    // What the CLI would refuse to read is not written.
    auto written = ParseMachines(text);
    if (auto* problem = std::get_if<MachineFileProblem>(&written)) {
        outcome.result = MachinesSaveOutcome::Result::Refused;
        outcome.problem = std::move(*problem);
        return outcome;
    }
    if (!CreateFolderOf(path, outcome.folderCause)) {
        outcome.result = MachinesSaveOutcome::Result::NotWritten;
        outcome.replace.result = FileReplaceResult::CannotCreate;
        return outcome;
    }
    outcome.replace = ReplaceFileContents(path, text);
    if (outcome.replace.result != FileReplaceResult::Written) outcome.result = MachinesSaveOutcome::Result::NotWritten;
    return outcome;
}
