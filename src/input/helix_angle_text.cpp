#include "helix_angle_text.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exact_decimal_text.h"
#include "number_parsing.h"

namespace {

enum class AngleUnit { Degrees, Minutes, Seconds, None };

// The mark at the start of text and the unit it stands for; length 0: no mark.
struct Mark {
    AngleUnit unit;
    std::size_t length;
};

Mark MarkAt(std::string_view text)
{
    // '' before ' so that two primes read as the mark of seconds.
    constexpr std::pair<const char*, AngleUnit> kMarks[] = {
        {"\u00b0", AngleUnit::Degrees}, {"\u00ba", AngleUnit::Degrees}, {"\u2032", AngleUnit::Minutes},
        {"\u2033", AngleUnit::Seconds}, {"''", AngleUnit::Seconds},     {"'", AngleUnit::Minutes},
        {"\"", AngleUnit::Seconds}};
    for (const auto& [sign, unit] : kMarks) {
        const std::size_t length = std::char_traits<char>::length(sign);
        if (text.substr(0, length) == sign) return Mark{unit, length};
    }
    return Mark{AngleUnit::None, 0};
}

AngleUnit After(AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? AngleUnit::Minutes : unit == AngleUnit::Minutes ? AngleUnit::Seconds : AngleUnit::None;
}

// One number of the angle and the unit it counts.
struct AnglePart {
    std::string text;
    AngleUnit unit;
};

// Splits degrees, minutes and seconds, each marked or else the one after the
// part before it, in that order and each at most once; nullopt otherwise.
std::optional<std::vector<AnglePart>> AngleParts(std::string_view text)
{
    std::vector<AnglePart> parts;
    AngleUnit next = AngleUnit::Degrees;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::string number;
        while (at < text.size() && text[at] != ' ' && MarkAt(text.substr(at)).length == 0) number += text[at++];
        const Mark mark = MarkAt(text.substr(at));
        if (number.empty()) return std::nullopt;  // a mark with no number, or a mark twice
        const AngleUnit unit = mark.length == 0 ? next : mark.unit;
        if (next == AngleUnit::None || unit < next) return std::nullopt;
        parts.push_back(AnglePart{std::move(number), unit});
        next = After(unit);
        at += mark.length;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// A part of the angle: whole, or a decimal when it is the last; never signed.
std::optional<double> PartValue(const AnglePart& part, bool last, bool& nonZero)
{
    if (part.text.front() == '-' || part.text.front() == '+') return std::nullopt;
    double value = 0.0;
    if (last) {
        const std::optional<ExactDecimal> exact = ParseExactDecimal(part.text);
        if (ParseDecimal(part.text, value) != NumberError::None || !exact || !std::isfinite(value)) return std::nullopt;
        nonZero = !exact->digits.empty();
    } else {
        std::int32_t whole = 0;
        if (ParseInt32(part.text, whole) != NumberError::None) return std::nullopt;
        value = whole;
        nonZero = whole != 0;
    }
    if (part.unit != AngleUnit::Degrees && value >= 60.0) return std::nullopt;
    return value;
}

bool IsThirty(const ExactDecimal& degrees)
{
    return degrees.negative == false && degrees.digits == "3" && degrees.exponent == 1;
}

}  // namespace

std::optional<HelixAngle> ParseHelixAngle(std::string_view text)
{
    double value = 0.0;
    switch (ParseDecimal(text, value)) {
    case NumberError::None: {
        const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
        if (!exact) return std::nullopt;
        return HelixAngle{value, IsThirty(*exact)};
    }
    case NumberError::OutOfRange:
        // Beyond any double, and so beyond 90° (or below 0°) whatever it is.
        return HelixAngle{text.substr(0, 1) == "-" ? -HUGE_VAL : HUGE_VAL, false};
    case NumberError::NotANumber:
    case NumberError::TrailingGarbage: break;
    }
    // A minus before degrees, minutes and seconds makes the whole angle negative.
    const bool negative = text.substr(0, 1) == "-";
    const std::optional<std::vector<AnglePart>> parts = AngleParts(negative ? text.substr(1) : text);
    if (!parts) return std::nullopt;
    double degrees = 0.0, minutes = 0.0, seconds = 0.0;
    bool thirty = true;
    for (std::size_t at = 0; at < parts->size(); ++at) {
        const AnglePart& part = (*parts)[at];
        bool nonZero = false;
        const std::optional<double> read = PartValue(part, at + 1 == parts->size(), nonZero);
        if (!read) return std::nullopt;
        switch (part.unit) {
        case AngleUnit::Degrees: {
            degrees = *read;
            const std::optional<ExactDecimal> exact = ParseExactDecimal(part.text);
            thirty = thirty && exact && IsThirty(*exact);
            break;
        }
        case AngleUnit::Minutes: minutes = *read; thirty = thirty && !nonZero; break;
        case AngleUnit::Seconds: seconds = *read; thirty = thirty && !nonZero; break;
        case AngleUnit::None: return std::nullopt;
        }
    }
    if ((*parts)[0].unit != AngleUnit::Degrees) thirty = false;
    const double total = degrees + minutes / 60.0 + seconds / 3600.0;
    return HelixAngle{negative ? -total : total, thirty && !negative};
}
