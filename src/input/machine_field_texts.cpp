/*
 * Turns a stored machine back into the texts its dialog fields would hold, leaving a field unset
 * where the machine gives nothing. It also finds which chooser entry a remembered machine name
 * selects.
 */
#include "machine_field_texts.h"

#include <algorithm>
#include <clocale>

#include "exact_decimal_text.h"

namespace {

std::string DecimalText(const ExactDecimal& number, char decimalPoint)
{
    std::string text = PlainDecimalText(number);
    // The exact decimal is written with a point, and each point becomes the caller's separator, so
    // 2.5 with ',' shows as 2,5.
    std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}

}  // namespace

MachineFieldTexts FieldTextsOf(const Machine& machine, char decimalPoint)
{
    MachineFieldTexts texts;
    if (machine.indexConstant) texts.indexConstant = DecimalText(machine.indexConstant->exact, decimalPoint);
    if (machine.differentialConstant)
        texts.differentialConstant = DecimalText(machine.differentialConstant->exact, decimalPoint);
    if (machine.leadscrew) {
        texts.leadscrew = DecimalText(machine.leadscrew->value.exact, decimalPoint);
        texts.leadscrewInTpi = machine.leadscrew->inTpi;
    }
    if (machine.gears) {
        // Set only when the machine has gears, so a machine without them leaves the dialog's
        // choice of range or list as it was.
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

MachineFieldTexts UserFieldTextsOf(const Machine& machine)
{
    // Only the first character of the locale's separator is taken.
    return FieldTextsOf(machine, *std::localeconv()->decimal_point);
}

std::size_t ChooserEntryOf(const std::vector<Machine>& machines, std::string_view rememberedName)
{
    for (std::size_t at = 0; at < machines.size(); ++at)
        if (machines[at].name == rememberedName) return at + 1;
    return 0;
}
