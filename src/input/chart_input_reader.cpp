#include "chart_input_reader.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "closest_sets.h"
#include "exact_decimal_text.h"
#include "number_parsing.h"
#include "train_index.h"

namespace {

using Kind = InputProblem::Kind;

InputProblem Problem(InputField field, Kind kind, const std::string& text)
{
    return InputProblem{field, kind, text, {}, {}, 0};
}

std::optional<Kind> KindOf(NumberError error)
{
    switch (error) {
    case NumberError::None: return std::nullopt;
    case NumberError::NotANumber: return Kind::NotANumber;
    case NumberError::TrailingGarbage: return Kind::TrailingGarbage;
    case NumberError::OutOfRange: return Kind::OutOfRange;
    }
    return Kind::NotANumber;
}

// A whole number from least to most.
std::variant<std::int32_t, InputProblem> ReadCount(InputField field, const std::string& text, std::int32_t least,
                                                   std::int32_t most)
{
    std::int32_t count = 0;
    if (const auto kind = KindOf(ParseInt32(text, count))) return Problem(field, *kind, text);
    if (count < least) return Problem(field, Kind::BelowLeast, text);
    if (count > most) return Problem(field, Kind::AboveMost, text);
    return count;
}

// A list read by parse into read; its problem, with the list's own.
template <typename Read, typename ListProblem>
std::optional<InputProblem> ReadList(InputField field, const std::string& text, ListLocale locale,
                                     std::variant<Read, ListProblem> (*parse)(std::string_view, ListLocale), Read& read)
{
    auto list = parse(text, locale);
    if (auto* problem = std::get_if<ListProblem>(&list)) {
        InputProblem found = Problem(field, Kind::List, text);
        found.list = std::move(*problem);
        return found;
    }
    read = std::move(std::get<Read>(list));
    return std::nullopt;
}

constexpr std::int32_t kInt32Max = 2147483647;
constexpr std::int32_t kInt32Min = -kInt32Max - 1;

// Reads each given input into inputs; the first problem, if any.
std::optional<InputProblem> ReadGiven(const ChartInputTexts& texts, ChartInputs& inputs)
{
    if (texts.numeratorL) {
        const std::string& text = *texts.numeratorL;
        if (const auto kind = KindOf(ParseDecimal(text, inputs.numeratorL.value))) return Problem(InputField::L, *kind, text);
        const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
        if (!exact || !std::isfinite(inputs.numeratorL.value)) return Problem(InputField::L, Kind::NotFinite, text);
        inputs.numeratorL.exact = *exact;
    }
    if (texts.denominators)
        if (auto problem = ReadList(InputField::MList, *texts.denominators, texts.lists, ParseDenominatorList, inputs.denominators))
            return problem;
    if (texts.gearList) {
        if (auto problem = ReadList(InputField::GearList, *texts.gearList, texts.lists, ParseGearList, inputs.inventory)) return problem;
    } else {
        std::optional<std::int32_t> lowest;
        std::optional<std::int32_t> highest;
        if (texts.lowest) {
            auto count = ReadCount(InputField::Lowest, *texts.lowest, 1, kInt32Max);
            if (auto* problem = std::get_if<InputProblem>(&count)) return std::move(*problem);
            lowest = std::get<std::int32_t>(count);
        }
        if (texts.highest) {
            auto count = ReadCount(InputField::Highest, *texts.highest, kInt32Min, kInt32Max);
            if (auto* problem = std::get_if<InputProblem>(&count)) return std::move(*problem);
            highest = std::get<std::int32_t>(count);
        }
        if (lowest && highest) {
            if (*highest < *lowest) {
                InputProblem found = Problem(InputField::Highest, Kind::ReversedRange, *texts.highest);
                found.lowestText = *texts.lowest;
                return found;
            }
            // Every pair of counts is kept in memory.
            const std::int64_t counts = std::int64_t{*highest} - *lowest + 1;
            if (counts > GearInventory::kMaxDistinctTeeth) {
                InputProblem found = Problem(InputField::Highest, Kind::RangeTooLarge, *texts.highest);
                found.rangeCounts = counts;
                return found;
            }
            inputs.inventory = GearInventory::Range(*lowest, *highest);
        }
    }
    // Any count of places, brought into 1..10 as the search brings it.
    if (texts.places) {
        auto count = ReadCount(InputField::Places, *texts.places, kInt32Min, kInt32Max);
        if (auto* problem = std::get_if<InputProblem>(&count)) return std::move(*problem);
        inputs.decimalPlaces = std::get<std::int32_t>(count);
    }
    if (texts.closest) {
        auto count = ReadCount(InputField::Closest, *texts.closest, 1, kInt32Max);
        if (auto* problem = std::get_if<InputProblem>(&count)) return std::move(*problem);
        inputs.closest = std::get<std::int32_t>(count);
    }
    if (texts.best) {
        auto count = ReadCount(InputField::Best, *texts.best, 1, kMostBestSets);
        if (auto* problem = std::get_if<InputProblem>(&count)) return std::move(*problem);
        inputs.bestCount = std::get<std::int32_t>(count);
    }
    if (texts.clearance) {
        auto count = ReadCount(InputField::Clearance, *texts.clearance, 0, kInt32Max);
        if (auto* problem = std::get_if<InputProblem>(&count)) return std::move(*problem);
        inputs.clearance = std::get<std::int32_t>(count);
    }
    if (texts.pairs) {
        if (*texts.pairs != "2" && *texts.pairs != "3") return Problem(InputField::Pairs, Kind::NotTwoOrThree, *texts.pairs);
        inputs.pairs = *texts.pairs == "3" ? 3 : 2;
    }
    // The tables of three pairs grow as the cube of the counts.
    if (inputs.pairs == 3 && !TrainIndex::Fits(inputs.inventory)) {
        const bool listed = texts.gearList.has_value();
        InputProblem found = Problem(listed ? InputField::GearList : InputField::Highest, Kind::TablesTooLarge,
                                     listed ? *texts.gearList : *texts.highest);
        found.rangeCounts = inputs.inventory.DistinctTeethCount();
        return found;
    }
    if (inputs.closest && !ClosestSetsFit(*inputs.closest, inputs.pairs)) {
        InputProblem found = Problem(InputField::Closest, Kind::ClosestTooMany, *texts.closest);
        found.rangeCounts = *inputs.closest;
        found.pairs = inputs.pairs;
        return found;
    }
    return std::nullopt;
}

}  // namespace

std::variant<ChartInputs, InputProblem> ReadChartInputs(const ChartInputTexts& texts)
{
    ChartInputs inputs;
    if (auto problem = ReadGiven(texts, inputs)) return std::move(*problem);
    const std::pair<InputField, bool> required[] = {
        {InputField::L, texts.numeratorL.has_value()},
        {InputField::MList, texts.denominators.has_value()},
        {InputField::Lowest, texts.gearList || texts.lowest},
        {InputField::Highest, texts.gearList || texts.highest},
        {InputField::Places, texts.places || texts.closest},
    };
    for (const auto& [field, given] : required)
        if (!given) return Problem(field, Kind::Missing, {});
    return inputs;
}
