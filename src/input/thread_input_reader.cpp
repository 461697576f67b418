/*
 * Reads a thread chart's texts into thread sizes, the lathe's drive, a length and the search
 * settings, and stops at the first problem it finds. ReadThreads takes the one list given among
 * pitch, TPI, module and DP and parses it. It then reads the starts, exactly one leadscrew (in mm
 * or TPI) and an optional fixed ratio written as a decimal or p/q. Last, it checks that the
 * doubles derived from these numbers stay usable. ReadThreadJob runs ReadThreads, then the length,
 * then ReadSearchSettings with places required.
 */
#include "thread_input_reader.h"

#include <cmath>
#include <utility>

#include "exact_decimal_text.h"
#include "job_number_reader.h"

namespace {

using Kind = JobInputProblem::Kind;

// Rejects NaN, both infinities, zero and negatives, so a quotient or product that overflowed to
// infinity or underflowed to 0 fails here.
bool FiniteAndPositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// Numbers each finite and positive can still make a lead, the leadscrew's lead,
// the fixed ratio or t that a double cannot hold: told at the input to blame,
// the leadscrew for t, which it divides.
std::optional<JobInputProblem> ArithmeticProblem(const ThreadTexts& texts, JobField sizeField, const std::string& sizeText,
                                                 const std::vector<ThreadSize>& sizes, const ThreadDrive& drive)
{
    const bool inTpi = drive.leadscrew.inTpi;
    const JobField leadscrewField = inTpi ? JobField::LeadscrewTpi : JobField::Leadscrew;
    const std::string leadscrewText = (inTpi ? texts.leadscrewTpi : texts.leadscrew).value_or(PlainDecimalText(drive.leadscrew.value.exact));
    if (!FiniteAndPositive(LeadscrewLead(drive.leadscrew))) return JobProblem(leadscrewField, Kind::BeyondArithmetic, leadscrewText);
    // When no fixed text was typed, a failure is still blamed on the Fixed field, with an empty
    // text.
    if (!FiniteAndPositive(drive.fixedNumerator.value / drive.fixedDenominator.value))
        return JobProblem(JobField::Fixed, Kind::BeyondArithmetic, texts.fixed.value_or(""));
    // Every size is checked, first its lead and then its target ratio, and the first size that
    // fails ends the check.
    for (const ThreadSize& size : sizes) {
        if (!FiniteAndPositive(ThreadLead(size, drive.starts))) return JobProblem(sizeField, Kind::BeyondArithmetic, sizeText);
        if (!FiniteAndPositive(ThreadTarget(size, drive).ratio))
            return JobProblem(leadscrewField, Kind::BeyondArithmetic, leadscrewText);
    }
    return std::nullopt;
}

}  // namespace

std::optional<JobInputProblem> ReadThreads(const ThreadTexts& texts, std::vector<ThreadSize>& sizes, ThreadDrive& drive)
{
    // The order of this table decides the report when two kinds are given: the first one given
    // becomes chosen, and the next one is reported as TwoThreadKinds with other set to the chosen
    // field. For example, pitch and tpi both given blames Tpi, with other Pitch.
    const std::pair<JobField, const std::optional<std::string>*> kinds[] = {
        {JobField::Pitch, &texts.pitch}, {JobField::Tpi, &texts.tpi}, {JobField::Module, &texts.module}, {JobField::Dp, &texts.dp}};
    // Indexed in parallel with kinds, so the two arrays must keep the same order.
    constexpr ThreadKind kThreadKinds[] = {ThreadKind::Pitch, ThreadKind::Tpi, ThreadKind::Module, ThreadKind::DiametralPitch};
    std::optional<std::size_t> chosen;
    for (std::size_t at = 0; at < std::size(kinds); ++at) {
        if (!*kinds[at].second) continue;
        if (chosen) {
            JobInputProblem problem = JobProblem(kinds[at].first, Kind::TwoThreadKinds, **kinds[at].second);
            problem.other = kinds[*chosen].first;
            return problem;
        }
        chosen = at;
    }
    // When none of the four lists is given, the problem is reported on Pitch.
    if (!chosen) return JobProblem(JobField::Pitch, Kind::Missing);
    const JobField field = kinds[*chosen].first;
    const std::string& listText = **kinds[*chosen].second;
    auto list = ParseDenominatorList(listText, texts.lists);
    // A list that fails to parse carries its DenominatorListProblem into the problem's list field,
    // together with the whole list text.
    if (auto* problem = std::get_if<DenominatorListProblem>(&list)) {
        JobInputProblem found = JobProblem(field, Kind::List, listText);
        found.list = std::move(*problem);
        return found;
    }
    // Appends to sizes without clearing it; every size shares the one chosen kind.
    for (const TypedNumber& value : std::get<std::vector<TypedNumber>>(list))
        sizes.push_back(ThreadSize{kThreadKinds[*chosen], value});

    if (texts.starts) {
        std::int32_t starts = 1;
        // Starts must be a whole number from 1 to INT32_MAX; drive.starts is only changed when the
        // text is given.
        if (auto problem = ReadWholeNumber(JobField::Starts, *texts.starts, 1, INT32_MAX, starts)) return problem;
        drive.starts = starts;
    }
    // Both leadscrew units given is an error, blamed on the TPI text.
    if (texts.leadscrew && texts.leadscrewTpi) return JobProblem(JobField::LeadscrewTpi, Kind::TwoLeadscrews, *texts.leadscrewTpi);
    if (texts.leadscrew || texts.leadscrewTpi) {
        // inTpi is set before the value is read, because ArithmeticProblem uses it to pick which
        // leadscrew field and text to blame.
        const bool inTpi = texts.leadscrewTpi.has_value();
        drive.leadscrew.inTpi = inTpi;
        if (auto problem = ReadPositiveNumber(inTpi ? JobField::LeadscrewTpi : JobField::Leadscrew,
                                        inTpi ? *texts.leadscrewTpi : *texts.leadscrew, drive.leadscrew.value))
            return problem;
    } else {
        return JobProblem(JobField::Leadscrew, Kind::Missing);
    }
    if (texts.fixed) {
        // The text before the slash is the numerator. Without a slash, substr(0, npos) takes the
        // whole text and the denominator is left as it was. For example, "3/2" reads 3 and 2, and
        // "1.5" reads only the numerator.
        const std::size_t slash = texts.fixed->find('/');
        if (auto problem = ReadPositiveNumber(JobField::Fixed, texts.fixed->substr(0, slash), drive.fixedNumerator)) return problem;
        if (slash != std::string::npos)
            if (auto problem = ReadPositiveNumber(JobField::Fixed, texts.fixed->substr(slash + 1), drive.fixedDenominator)) {
                // A denominator that is not positive, as in "3/0", is reported as FixedDenominator
                // over the whole fixed text; other denominator problems pass through unchanged.
                if (problem->kind == Kind::NotPositive) return JobProblem(JobField::Fixed, Kind::FixedDenominator, *texts.fixed);
                return problem;
            }
    }
    // The arithmetic check runs last, so that every number has already been read and checked on
    // its own.
    return ArithmeticProblem(texts, kinds[*chosen].first, listText, sizes, drive);
}

std::variant<ThreadChartInputs, JobInputProblem> ReadThreadJob(const ThreadJobTexts& texts)
{
    ThreadChartInputs inputs;
    // The checks run in a fixed order: threads, then length, then search settings. Only the first
    // failure is returned.
    if (auto problem = ReadThreads(texts.threads, inputs.sizes, inputs.drive)) return std::move(*problem);
    if (texts.length) {
        TypedNumber length;
        if (auto problem = ReadPositiveNumber(JobField::Length, *texts.length, length)) return std::move(*problem);
        // Only the double value of the length is kept; when no length is given, inputs.length
        // keeps its default.
        inputs.length = length.value;
    }
    if (auto problem = ReadSearchSettings(texts.search, inputs.search, true)) return std::move(*problem);
    return inputs;
}
