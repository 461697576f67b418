/*
 * Turns a job kind and the texts of its fields into the work to run, or into the first input
 * problem found. An index job is read here, with an extra starts field that multiplies L. The
 * thread, helix and advice readers' results are wrapped into their work types through WorkOf, and
 * each result part starts out empty until the work is run.
 */
#include "job_reading.h"

#include <cstdint>
#include <utility>

#include "job_number_reader.h"
#include "job_target.h"

namespace {

template <class Inputs>
using Read = std::variant<Inputs, JobInputProblem>;

// L as read is kept as perStart. The inputs' L is then replaced by IndexNumerator(perStart,
// starts). Starts defaults to 1; a given starts value must be a whole number from 1 to INT32_MAX,
// or its problem is returned.
std::variant<JobWork, JobInputProblem> ReadIndex(const FieldTexts& texts)
{
    Read<ChartInputs> read = ReadChartInputs(ChartTextsOf(texts));
    if (auto* problem = std::get_if<JobInputProblem>(&read)) return std::move(*problem);
    IndexWork work;
    work.inputs = std::get<ChartInputs>(std::move(read));
    work.perStart = work.inputs.numeratorL;
    std::int32_t starts = 1;
    if (const std::optional<std::string>& text = texts.Text(JobField::Starts))
        if (auto problem = ReadWholeNumber(JobField::Starts, *text, 1, INT32_MAX, starts)) return std::move(*problem);
    work.starts = starts;
    work.inputs.numeratorL = IndexNumerator(work.perStart, work.starts);
    return work;
}

// The work of a reader's inputs, or its problem.
template <class Inputs, class Make>
std::variant<JobWork, JobInputProblem> WorkOf(Read<Inputs> read, Make make)
{
    // A reader's problem is passed on as it is; otherwise make builds the work from the moved
    // inputs.
    if (auto* problem = std::get_if<JobInputProblem>(&read)) return std::move(*problem);
    return make(std::get<Inputs>(std::move(read)));
}

}  // namespace

std::variant<JobWork, JobInputProblem> ReadWork(JobKind kind, const FieldTexts& texts)
{
    switch (kind) {
    case JobKind::Index:
        return ReadIndex(texts);
    case JobKind::Thread:
        return WorkOf(ReadThreadJob(ThreadJobTextsOf(texts)),
                      [](ThreadChartInputs inputs) { return JobWork{ThreadWork{std::move(inputs), {}}}; });
    case JobKind::Helix:
        return WorkOf(ReadHelixJob(HelixJobTextsOf(texts)),
                      [](HelixChartInputs inputs) { return JobWork{HelixWork{std::move(inputs), {}}}; });
    case JobKind::Advice:
        // Advice leaves the switch, so the return below handles it, along with any value outside
        // the enum.
        break;
    }
    return WorkOf(ReadAdviceJob(AdviceJobTextsOf(texts)), [](AdviceRequest request) {
        return JobWork{AdviceWork{std::move(request.inputs), std::move(request.denominators),
                                  std::move(request.threads), {}}};
    });
}
