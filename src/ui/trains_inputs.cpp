#include "trains_inputs.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "chart_input_reader.h"
#include "denominator_list.h"
#include "exact_decimal_text.h"
#include "input_problem_texts.h"
#include "number_parsing.h"
#include "string_printf.h"
#include "trains_window_texts.h"

namespace {

struct Reader {
    Language language;
    const FieldName& name;

    TrainsFieldProblem Problem(TrainsField field, const std::string& message) const { return {field, message}; }

    // A decimal greater than 0, with the exact value as typed.
    std::variant<TypedNumber, TrainsFieldProblem> Positive(TrainsField field, const std::string& text) const
    {
        double value = 0.0;
        const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
        if (ParseDecimal(text, value) != NumberError::None || !exact || !std::isfinite(value))
            return Problem(field, StringPrintf(TrainsWindowText(TrainsText::NotANumber, language), name(field).c_str(),
                                               text.c_str()));
        if (!(value > 0.0))
            return Problem(field, StringPrintf(TrainsWindowText(TrainsText::NotPositive, language), name(field).c_str(),
                                               text.c_str()));
        return TypedNumber{value, *exact};
    }

    // A whole number of at least least.
    std::variant<std::int32_t, TrainsFieldProblem> Whole(TrainsField field, const std::string& text, std::int32_t least) const
    {
        std::int32_t value = 0;
        if (ParseInt32(text, value) != NumberError::None || value < least)
            return Problem(field, StringPrintf(TrainsWindowText(TrainsText::NotWhole, language), name(field).c_str(),
                                               static_cast<int>(least), text.c_str()));
        return value;
    }

    // A list of values greater than 0, as a list of M reads.
    std::variant<std::vector<TypedNumber>, TrainsFieldProblem> List(TrainsField field, const std::string& text) const
    {
        auto list = ParseDenominatorList(text);
        if (const auto* problem = std::get_if<DenominatorListProblem>(&list)) {
            if (problem->kind == DenominatorListProblem::Kind::Empty)
                return Problem(field, StringPrintf(TrainsWindowText(TrainsText::EmptyList, language), name(field).c_str()));
            return Problem(field, StringPrintf(TrainsWindowText(TrainsText::ListItem, language), name(field).c_str(),
                                               problem->item.c_str()));
        }
        return std::get<std::vector<TypedNumber>>(std::move(list));
    }
};

TrainsField FieldOf(InputField field)
{
    switch (field) {
    case InputField::L: return TrainsField::L;
    case InputField::MList: return TrainsField::MList;
    case InputField::Lowest: return TrainsField::Lowest;
    case InputField::Highest: return TrainsField::Highest;
    case InputField::GearList: return TrainsField::GearList;
    case InputField::Places: return TrainsField::Places;
    case InputField::Closest: return TrainsField::Closest;
    case InputField::Best: return TrainsField::Best;
    case InputField::Clearance: break;
    }
    return TrainsField::Clearance;
}

// The search's settings through the chart's reader, with L and M given (an
// index chart's) or standing in (any other job's, whose targets are its own).
std::variant<ChartInputs, TrainsFieldProblem> ReadSettings(const SearchTexts& search, const std::string& numerator,
                                                           const std::string& denominators, bool closestAllowed,
                                                           const Reader& reader)
{
    const auto pairs = reader.Whole(TrainsField::Pairs, search.pairs, 2);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&pairs)) return *problem;
    // Three-pair trains come with their own search: until then two.
    if (std::get<std::int32_t>(pairs) != 2)
        return reader.Problem(TrainsField::Pairs, TrainsWindowText(TrainsText::ThreePairsRefused, reader.language));
    if (search.useClosest && !closestAllowed)
        return reader.Problem(TrainsField::Closest, TrainsWindowText(TrainsText::ClosestRefused, reader.language));
    ChartInputTexts texts;
    texts.numeratorL = numerator;
    texts.denominators = denominators;
    if (search.owned) {
        texts.gearList = search.gearList;
    } else {
        texts.lowest = search.lowest;
        texts.highest = search.highest;
    }
    if (search.useClosest) texts.closest = search.closest;
    else texts.places = search.places;
    texts.best = search.best;
    if (search.useClearance) texts.clearance = search.clearance;
    auto read = ReadChartInputs(texts);
    if (const auto* problem = std::get_if<InputProblem>(&read))
        return reader.Problem(FieldOf(problem->field), ChartFieldMessage(*problem, reader.language));
    return std::get<ChartInputs>(std::move(read));
}

JobSearchSettings JobSettings(const ChartInputs& inputs)
{
    return JobSearchSettings{inputs.inventory, inputs.decimalPlaces, inputs.bestCount, inputs.clearance};
}

}  // namespace

ReadWork<IndexWork> ReadIndexWork(const IndexTexts& job, const SearchTexts& search, Language language, const FieldName& name)
{
    const Reader reader{language, name};
    auto settings = ReadSettings(search, job.numerator, job.denominators, true, reader);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&settings)) return *problem;
    const auto starts = reader.Whole(TrainsField::Starts, job.starts, 1);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&starts)) return *problem;
    IndexWork work;
    work.inputs = std::get<ChartInputs>(std::move(settings));
    work.perStart = work.inputs.numeratorL;
    work.starts = std::get<std::int32_t>(starts);
    work.inputs.numeratorL = IndexNumerator(work.perStart, work.starts);
    return work;
}

ReadWork<ThreadWork> ReadThreadWork(const ThreadTexts& job, const SearchTexts& search, Language language,
                                    const FieldName& name)
{
    const Reader reader{language, name};
    ThreadWork work;
    ThreadChartInputs& inputs = work.inputs;
    const auto sizes = reader.List(TrainsField::Sizes, job.sizes);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&sizes)) return *problem;
    for (const TypedNumber& value : std::get<std::vector<TypedNumber>>(sizes)) inputs.sizes.push_back(ThreadSize{job.kind, value});
    const auto starts = reader.Whole(TrainsField::Starts, job.starts, 1);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&starts)) return *problem;
    inputs.drive.starts = std::get<std::int32_t>(starts);
    const auto lead = reader.Positive(TrainsField::Leadscrew, job.leadscrew);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&lead)) return *problem;
    inputs.drive.leadscrew = Leadscrew{job.leadscrewTpi, std::get<TypedNumber>(lead)};
    // A decimal, or p/q.
    const std::size_t slash = job.fixed.find('/');
    const auto top = reader.Positive(TrainsField::Fixed, job.fixed.substr(0, slash));
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&top)) return *problem;
    inputs.drive.fixedNumerator = std::get<TypedNumber>(top);
    if (slash != std::string::npos) {
        const auto bottom = reader.Positive(TrainsField::Fixed, job.fixed.substr(slash + 1));
        if (const auto* problem = std::get_if<TrainsFieldProblem>(&bottom)) return *problem;
        inputs.drive.fixedDenominator = std::get<TypedNumber>(bottom);
    }
    const auto length = reader.Positive(TrainsField::Length, job.length);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&length)) return *problem;
    inputs.length = std::get<TypedNumber>(length).value;
    auto settings = ReadSettings(search, "1", "1", false, reader);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&settings)) return *problem;
    inputs.search = JobSettings(std::get<ChartInputs>(settings));
    return work;
}

ReadWork<HelixWork> ReadHelixWork(const HelixTexts& job, const SearchTexts& search, Language language,
                                  const FieldName& name)
{
    const Reader reader{language, name};
    HelixWork work;
    HelixJob& helix = work.inputs.job;
    const auto constant = reader.Positive(TrainsField::Constant, job.constant);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&constant)) return *problem;
    helix.constant = std::get<TypedNumber>(constant);
    const auto module = reader.Positive(TrainsField::Module, job.module);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&module)) return *problem;
    helix.normalModule = std::get<TypedNumber>(module);
    // Degrees as a decimal; exactly 30 is the one angle with a rational sine.
    double degrees = 0.0;
    const std::optional<ExactDecimal> exact = ParseExactDecimal(job.angle);
    if (ParseDecimal(job.angle, degrees) != NumberError::None || !exact || !(degrees > 0.0 && degrees < 90.0))
        return reader.Problem(TrainsField::Angle,
                              StringPrintf(TrainsWindowText(TrainsText::AngleRejected, language), job.angle.c_str()));
    helix.angle = HelixAngle{degrees, !exact->negative && exact->digits == "3" && exact->exponent == 1};
    const auto starts = reader.Whole(TrainsField::Starts, job.starts, 1);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&starts)) return *problem;
    helix.starts = std::get<std::int32_t>(starts);
    if (!job.teeth.empty()) {
        const auto teeth = reader.Whole(TrainsField::Teeth, job.teeth, 1);
        if (const auto* problem = std::get_if<TrainsFieldProblem>(&teeth)) return *problem;
        helix.teeth = std::get<std::int32_t>(teeth);
    }
    auto settings = ReadSettings(search, "1", "1", false, reader);
    if (const auto* problem = std::get_if<TrainsFieldProblem>(&settings)) return *problem;
    work.inputs.search = JobSettings(std::get<ChartInputs>(settings));
    return work;
}
