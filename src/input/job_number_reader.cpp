/*
 * Reads the numbers of job inputs and builds JobInputProblem values. JobProblem fills only field,
 * kind and text. ReadFiniteNumber maps ParseDecimal's errors onto kinds and also requires an exact
 * decimal from the same text. ReadPositiveNumber and ReadWholeNumber add range checks on top, and
 * each writes its output only on success.
 */
#include "job_number_reader.h"

#include <cmath>

#include "exact_decimal_text.h"
#include "number_parsing.h"

using Kind = JobInputProblem::Kind;

JobInputProblem JobProblem(JobField field, Kind kind, const std::string& text)
{
    // Value-initialised, so every detail (least, most, counts, list, target) starts at its
    // default. Callers set only what their kind uses.
    JobInputProblem problem{};
    problem.field = field;
    problem.kind = kind;
    problem.text = text;
    return problem;
}

std::optional<JobInputProblem> ReadFiniteNumber(JobField field, const std::string& text, TypedNumber& number)
{
    double value = 0.0;
    switch (ParseDecimal(text, value)) {
    case NumberError::None: break;
    case NumberError::NotANumber: return JobProblem(field, Kind::NotANumber, text);
    case NumberError::TrailingGarbage: return JobProblem(field, Kind::TrailingGarbage, text);
    case NumberError::OutOfRange: return JobProblem(field, Kind::BeyondDouble, text);
    }
    // The text must parse both as a double and as an exact decimal. The pair is stored together so
    // that the two always describe the same input.
    const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
    // An infinity or NaN no exact set can realise.
    if (!exact || !std::isfinite(value)) return JobProblem(field, Kind::NotFinite, text);
    number = TypedNumber{value, *exact};
    return std::nullopt;
}

std::optional<JobInputProblem> ReadPositiveNumber(JobField field, const std::string& text, TypedNumber& number)
{
    // Read into a local so that number stays untouched when the check fails.
    TypedNumber read;
    if (auto problem = ReadFiniteNumber(field, text, read)) return problem;
    // Negated so that NaN fails too. "0" and "-2" both give NotPositive.
    if (!(read.value > 0.0)) return JobProblem(field, Kind::NotPositive, text);
    number = read;
    return std::nullopt;
}

std::optional<JobInputProblem> ReadWholeNumber(JobField field, const std::string& text, std::int32_t least,
                                               std::int32_t most, std::int32_t& value)
{
    std::int32_t read = 0;
    switch (ParseInt32(text, read)) {
    case NumberError::None: break;
    case NumberError::NotANumber: return JobProblem(field, Kind::NotANumber, text);
    case NumberError::TrailingGarbage: return JobProblem(field, Kind::TrailingGarbage, text);
    case NumberError::OutOfRange: return JobProblem(field, Kind::BeyondInt32, text);
    }
    // Inclusive at both ends. With least 2 and most 3, "1" and "4" are OutsideCounts and carry 2
    // and 3 for the message.
    if (read < least || read > most) {
        JobInputProblem problem = JobProblem(field, Kind::OutsideCounts, text);
        problem.least = least;
        problem.most = most;
        return problem;
    }
    value = read;
    return std::nullopt;
}
