#include "helix_angle_text.h"

#include <cstdint>
#include <string>
#include <vector>

#include "exact_decimal_text.h"
#include "number_parsing.h"

std::optional<HelixAngle> ParseHelixAngle(std::string_view text)
{
    double value = 0.0;
    if (ParseDecimal(text, value) == NumberError::None) {
        const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
        if (!exact) return std::nullopt;
        return HelixAngle{value, exact->negative == false && exact->digits == "3" && exact->exponent == 1};
    }
    // Split into up to three numbers at the marks or blanks.
    std::vector<std::string> parts(1);
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        std::size_t mark = 0;
        for (const char* sign : {"\u00b0", "\u00ba", "\u2032", "\u2033", "'", "\"", " "})
            if (rest.substr(0, std::char_traits<char>::length(sign)) == sign) mark = std::char_traits<char>::length(sign);
        if (mark == 0) {
            parts.back() += text[at++];
            continue;
        }
        if (!parts.back().empty()) parts.emplace_back();
        at += mark;
    }
    if (parts.back().empty()) parts.pop_back();
    if (parts.empty() || parts.size() > 3) return std::nullopt;
    std::int32_t degrees = 0, minutes = 0;
    double seconds = 0.0;
    if (ParseInt32(parts[0], degrees) != NumberError::None) return std::nullopt;
    if (parts.size() > 1 && (ParseInt32(parts[1], minutes) != NumberError::None || minutes < 0 || minutes >= 60))
        return std::nullopt;
    std::optional<ExactDecimal> exactSeconds = ParseExactDecimal("0");
    if (parts.size() > 2) {
        exactSeconds = ParseExactDecimal(parts[2]);
        if (ParseDecimal(parts[2], seconds) != NumberError::None || !exactSeconds || !(seconds >= 0.0) || seconds >= 60.0)
            return std::nullopt;
    }
    const bool thirty = degrees == 30 && minutes == 0 && exactSeconds->digits.empty();
    return HelixAngle{degrees + minutes / 60.0 + seconds / 3600.0, thirty};
}
