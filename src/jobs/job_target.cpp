/*
 * Builds the target ratio t of a job from exact decimals. FractionTarget and IrrationalTarget get
 * their double through FractionValue, so equal fractions typed in different ways give one t.
 * IrrationalTarget keeps no exact fraction, only the reason. IndexTarget multiplies L by the
 * starts exactly before it forms t.
 */
#include "job_target.h"

#include "decimal_product.h"
#include "gear_search.h"

namespace {

constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;

double FractionValue(const ExactDecimal& numerator, const ExactDecimal& denominator,
                     const std::optional<LowestTerms>& terms)
{
    // When both reduced terms are at most 2^53 they convert to doubles without rounding, so 3/2
    // and 1.5/1 give the same quotient. Larger terms fall back to dividing the decimals' own
    // doubles.
    if (terms && terms->numerator <= kExactInDouble && terms->denominator <= kExactInDouble)
        return static_cast<double>(terms->numerator) / static_cast<double>(terms->denominator);
    return DecimalToDouble(numerator) / DecimalToDouble(denominator);
}

}  // namespace

JobTarget FractionTarget(const ExactDecimal& numerator, const ExactDecimal& denominator)
{
    JobTarget target;
    target.exact = ExactRatio::Of(numerator, denominator);
    target.ratio = FractionValue(numerator, denominator, target.exact ? target.exact->InLowestTerms() : std::nullopt);
    return target;
}

JobTarget IrrationalTarget(double factor, const ExactDecimal& numerator, const ExactDecimal& denominator,
                           Irrational why)
{
    const std::optional<ExactRatio> fraction = ExactRatio::Of(numerator, denominator);
    JobTarget target;
    target.ratio = factor * FractionValue(numerator, denominator, fraction ? fraction->InLowestTerms() : std::nullopt);
    target.irrational = why;
    return target;
}

JobTarget IndexTarget(const TypedNumber& numeratorL, std::int64_t starts, const TypedNumber& denominatorM)
{
    const TypedNumber numerator = IndexNumerator(numeratorL, starts);
    JobTarget target;
    target.ratio = TargetRatio(numerator.value, denominatorM.value);
    target.exact = ExactRatio::Of(numerator.exact, denominatorM.exact);
    return target;
}

TypedNumber IndexNumerator(const TypedNumber& perStart, std::int64_t starts)
{
    // One start needs no product, so the number comes back as typed.
    if (starts == 1) return perStart;
    const ExactDecimal product = DecimalProduct(perStart.exact, WholeDecimal(static_cast<std::uint64_t>(starts)));
    return TypedNumber{DecimalToDouble(product), product};
}
