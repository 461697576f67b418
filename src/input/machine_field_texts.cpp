#include "machine_field_texts.h"

#include "exact_decimal_text.h"

MachineFieldTexts FieldTextsOf(const Machine& machine)
{
    MachineFieldTexts texts;
    if (machine.indexConstant) texts.indexConstant = PlainDecimalText(machine.indexConstant->exact);
    if (machine.differentialConstant) texts.differentialConstant = PlainDecimalText(machine.differentialConstant->exact);
    if (machine.leadscrew) {
        texts.leadscrew = PlainDecimalText(machine.leadscrew->value.exact);
        texts.leadscrewInTpi = machine.leadscrew->inTpi;
    }
    if (machine.gears) {
        texts.ownedGears = !machine.gears->IsRange();
        if (machine.gears->IsRange()) {
            texts.lowest = std::to_string(machine.gears->Lowest());
            texts.highest = std::to_string(machine.gears->Highest());
        } else {
            texts.gearList = machine.gears->Describe();
        }
    }
    if (machine.pairs) texts.pairs = std::to_string(*machine.pairs);
    if (machine.clearance) texts.clearance = std::to_string(*machine.clearance);
    return texts;
}

std::size_t ChooserEntryOf(const std::vector<Machine>& machines, std::string_view rememberedName)
{
    for (std::size_t at = 0; at < machines.size(); ++at)
        if (machines[at].name == rememberedName) return at + 1;
    return 0;
}
