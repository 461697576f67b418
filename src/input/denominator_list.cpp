#include "denominator_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "exact_decimal_text.h"
#include "plain_whole.h"

namespace {

using Kind = DenominatorListProblem::Kind;

// A decimal as the command line reads its numbers, with '.' only.
std::variant<TypedNumber, Kind> Number(std::string_view text)
{
    const std::optional<ExactDecimal> exact = ParseExactDecimal(text);
    if (!exact) return Kind::NotANumber;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size()) return Kind::OutOfRange;
    if (!(value > 0.0)) return Kind::NotPositive;
    return TypedNumber{value, *exact};
}

// An end of a range: plain digits.
std::variant<std::int64_t, Kind> Whole(std::string_view text)
{
    const auto read = ReadPlainWhole(text, INT64_MAX);
    if (const auto* problem = std::get_if<PlainWholeProblem>(&read))
        return *problem == PlainWholeProblem::NotDigits ? Kind::NotANumber : Kind::OutOfRange;
    return std::get<std::int64_t>(read);
}

// Where a range's first number ends and how long its separator is: ".." or, as
// the list of gears writes ranges, '-' after the first character (a leading one
// is a minus). Nothing for a number, which may have a minus in its exponent.
std::optional<std::pair<std::size_t, std::size_t>> RangeSeparator(std::string_view item)
{
    if (const std::size_t dots = item.find(".."); dots != std::string_view::npos) return std::pair{dots, std::size_t{2}};
    if (ParseExactDecimal(item)) return std::nullopt;
    if (const std::size_t dash = item.find('-', 1); dash != std::string_view::npos) return std::pair{dash, std::size_t{1}};
    return std::nullopt;
}

// An item is split from its list at separators other than ',', so a comma in it
// is a decimal comma, read as the point it stands for.
std::optional<Kind> AddItem(std::string_view typed, std::vector<TypedNumber>& denominators)
{
    std::string pointed(typed);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const std::string_view item = pointed;
    const auto separator = RangeSeparator(item);
    if (!separator) {
        const auto number = Number(item);
        if (const auto* problem = std::get_if<Kind>(&number)) return *problem;
        denominators.push_back(std::get<TypedNumber>(number));
    } else {
        const auto [end, length] = *separator;
        const auto first = Whole(item.substr(0, end));
        const auto last = Whole(item.substr(end + length));
        if (const auto* problem = std::get_if<Kind>(&first)) return *problem;
        if (const auto* problem = std::get_if<Kind>(&last)) return *problem;
        const std::int64_t from = std::get<std::int64_t>(first);
        const std::int64_t to = std::get<std::int64_t>(last);
        if (from < 1) return Kind::NotPositive;
        if (to < from) return Kind::ReversedRange;
        if (to - from >= static_cast<std::int64_t>(kMaxDenominators - denominators.size())) return Kind::TooMany;
        for (std::int64_t m = from; m <= to; ++m)
            denominators.push_back(TypedNumber{static_cast<double>(m), *ParseExactDecimal(std::to_string(m))});
    }
    if (denominators.size() > kMaxDenominators) return Kind::TooMany;
    return std::nullopt;
}

}  // namespace

std::variant<std::vector<TypedNumber>, DenominatorListProblem> ParseDenominatorList(std::string_view text,
                                                                                    ListLocale locale)
{
    if (const std::string_view ambiguous = AmbiguousComma(text, locale); !ambiguous.empty())
        return DenominatorListProblem{Kind::AmbiguousComma, std::string(ambiguous)};
    const auto items = SplitListItems(text, locale);
    if (const auto* problem = std::get_if<ListSplitProblem>(&items))
        return DenominatorListProblem{*problem == ListSplitProblem::Empty ? Kind::Empty : Kind::EmptyItem, std::string(text)};
    std::vector<TypedNumber> denominators;
    for (const std::string_view item : std::get<std::vector<std::string_view>>(items))
        if (const auto problem = AddItem(item, denominators)) return DenominatorListProblem{*problem, std::string(item)};
    return denominators;
}
