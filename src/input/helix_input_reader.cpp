#include "helix_input_reader.h"

#include <utility>

#include "helix_angle_text.h"
#include "job_number_reader.h"

std::variant<HelixChartInputs, JobInputProblem> ReadHelixJob(const HelixJobTexts& texts, const Machine* machine)
{
    using Kind = JobInputProblem::Kind;
    HelixChartInputs inputs;
    HelixJob& job = inputs.job;
    if (texts.constant) {
        if (auto problem = ReadPositiveNumber(JobField::Constant, *texts.constant, job.constant)) return std::move(*problem);
    } else if (machine && machine->differentialConstant) {
        job.constant = *machine->differentialConstant;
    } else {
        return JobProblem(JobField::Constant, Kind::Missing);
    }
    if (!texts.module) return JobProblem(JobField::Module, Kind::Missing);
    if (auto problem = ReadPositiveNumber(JobField::Module, *texts.module, job.normalModule)) return std::move(*problem);
    if (!texts.angle) return JobProblem(JobField::Angle, Kind::Missing);
    const std::optional<HelixAngle> beta = ParseHelixAngle(*texts.angle);
    if (!beta) return JobProblem(JobField::Angle, Kind::AngleMalformed, *texts.angle);
    if (!(beta->degrees > 0.0 && beta->degrees < 90.0)) return JobProblem(JobField::Angle, Kind::AngleOutside, *texts.angle);
    job.angle = *beta;
    if (texts.starts) {
        std::int32_t starts = 1;
        if (auto problem = ReadWholeNumber(JobField::Starts, *texts.starts, 1, INT32_MAX, starts)) return std::move(*problem);
        job.starts = starts;
    }
    if (texts.teeth) {
        std::int32_t teeth = 1;
        if (auto problem = ReadWholeNumber(JobField::Teeth, *texts.teeth, 1, INT32_MAX, teeth)) return std::move(*problem);
        job.teeth = teeth;
    }
    if (auto problem = ReadJobSearch(texts.search, machine, inputs.search, true)) return std::move(*problem);
    return inputs;
}
