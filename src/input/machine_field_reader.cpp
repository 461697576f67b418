/*
 * Builds a Machine from the texts of a machine's fields, returning the first problem. Texts are
 * trimmed, and blank ones count as not given. The name must not be in takenNames, each given
 * constant must be a positive decimal, and pairs must be exactly 2 or 3. The gears and the
 * clearance pass through ReadChartInputs with placeholder chart inputs. A chart problem is wrapped
 * in a MachineFieldProblem whose field FieldOf maps back onto the machine's own fields.
 */
#include "machine_field_reader.h"

#include <algorithm>
#include <cmath>

#include "exact_decimal_text.h"
#include "number_parsing.h"

namespace {

using Kind = MachineFieldProblem::Kind;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Only spaces and tabs are trimmed: "  A b\t" becomes "A b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text, trimmed, when there is one.
std::optional<std::string> Given(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    std::string trimmed = Trimmed(*text);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

MachineFieldProblem Problem(MachineField field, Kind kind, std::string text)
{
    return MachineFieldProblem{field, kind, std::move(text), std::nullopt};
}

// A decimal greater than 0, held exactly too, as the file holds it.
std::optional<TypedNumber> PositiveNumber(const std::string& text)
{
    const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
    double value = 0.0;
    // Both parses must succeed, and the double must also be finite and above 0. Otherwise there is
    // no number, with no reason kept.
    if (!exact || ParseDecimal(text, value) != NumberError::None || !std::isfinite(value) || !(value > 0.0)) return std::nullopt;
    return TypedNumber{value, *exact};
}

MachineField FieldOf(JobField field)
{
    switch (field) {
    case JobField::Lowest: return MachineField::Lowest;
    case JobField::Highest: return MachineField::Highest;
    case JobField::Gears: return MachineField::GearList;
    default: break;
    }
    // Any job field other than the three gear fields maps to Clearance.
    return MachineField::Clearance;
}

}  // namespace

std::variant<Machine, MachineFieldProblem> ReadMachineFields(const std::string& name, const MachineFieldTexts& texts,
                                                             const std::vector<std::string>& takenNames, ListLocale lists)
{
    Machine machine;
    machine.name = Trimmed(name);
    if (machine.name.empty()) return Problem(MachineField::Name, Kind::NameMissing, name);
    // The trimmed name is compared, so " A" clashes with a taken "A".
    if (std::find(takenNames.begin(), takenNames.end(), machine.name) != takenNames.end())
        return Problem(MachineField::Name, Kind::NameTaken, machine.name);
    const std::pair<MachineField, const std::optional<std::string>*> numbers[] = {
        {MachineField::IndexConstant, &texts.indexConstant},
        {MachineField::DifferentialConstant, &texts.differentialConstant},
        {MachineField::Leadscrew, &texts.leadscrew},
    };
    // Blank texts leave their constant unset. The first bad text, in the array's order, stops the
    // reading.
    for (const auto& [field, text] : numbers) {
        const std::optional<std::string> given = Given(*text);
        if (!given) continue;
        const std::optional<TypedNumber> number = PositiveNumber(*given);
        if (!number) return Problem(field, Kind::NotPositiveNumber, *given);
        if (field == MachineField::IndexConstant) machine.indexConstant = number;
        else if (field == MachineField::DifferentialConstant) machine.differentialConstant = number;
        else machine.leadscrew = Leadscrew{texts.leadscrewInTpi, *number};
    }
    if (const std::optional<std::string> pairs = Given(texts.pairs)) {
        // An exact match after trimming: "02" or "2.0" is NotPairs.
        if (*pairs != "2" && *pairs != "3") return Problem(MachineField::Pairs, Kind::NotPairs, *pairs);
        machine.pairs = *pairs == "2" ? 2 : 3;
    }

    // The gears and the clearance by the chart's own reader, around inputs it
    // needs and a machine has not.
    ChartInputTexts chart;
    // Placeholders of "1" satisfy the chart reader's other fields, so any problem it returns comes
    // from the gears or the clearance.
    chart.numeratorL = "1";
    chart.denominators = "1";
    chart.places = "1";
    chart.lists = lists;
    const bool owned = texts.ownedGears.value_or(false);
    const std::optional<std::string> lowest = Given(texts.lowest), highest = Given(texts.highest), list = Given(texts.gearList);
    // ownedGears picks which texts count: the list when owned, else the range. Giving only the
    // other kind is ChosenGearsEmpty; for example, owned gears with only lowest set.
    const bool gears = owned ? list.has_value() : lowest || highest;
    if (!gears && (owned ? lowest || highest : list.has_value()))
        return Problem(owned ? MachineField::GearList : MachineField::Lowest, Kind::ChosenGearsEmpty, "");
    if (gears && owned) {
        chart.gearList = list;
    } else if (gears) {
        chart.lowest = lowest.value_or("");
        chart.highest = highest.value_or("");
    } else {
        // With no gears chosen, a one-gear list gives the chart reader an inventory to read, and
        // that inventory is not stored in the machine.
        chart.gearList = "1";
    }
    // A blank clearance stays unset rather than reaching the chart reader as an empty text.
    chart.clearance = Given(texts.clearance);
    auto read = ReadChartInputs(chart);
    if (auto* problem = std::get_if<JobInputProblem>(&read)) {
        MachineFieldProblem found = Problem(FieldOf(problem->field), Kind::Chart, problem->text);
        found.chart = std::move(*problem);
        return found;
    }
    const ChartInputs& inputs = std::get<ChartInputs>(read);
    // machine.gears stays unset when no gears were chosen. The clearance is copied in either case.
    if (gears) machine.gears = inputs.inventory;
    machine.clearance = inputs.clearance;
    return machine;
}
