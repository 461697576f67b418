/*
 * Splits lists typed by hand into items and finds decimal commas that could also be separators.
 * The separator is ';' only under the Comma locale and only when the text contains one; otherwise
 * it is ','. Blanks separate too. AmbiguousComma uses the same test, so it searches only texts
 * that SplitListItems would split at commas.
 */
#include "list_items.h"

#include <clocale>

namespace {

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool SplitsAtSemicolons(std::string_view text, ListLocale locale)
{
    return locale == ListLocale::Comma && text.find(';') != std::string_view::npos;
}

}  // namespace

ListLocale ListLocaleOf(char decimalSeparator)
{
    return decimalSeparator == ',' ? ListLocale::Comma : ListLocale::Point;
}

ListLocale UserListLocale()
{
    // The first character of the current C locale's decimal_point decides the locale.
    return ListLocaleOf(*std::localeconv()->decimal_point);
}

std::variant<std::vector<std::string_view>, ListSplitProblem> SplitListItems(std::string_view text, ListLocale locale)
{
    const char separator = SplitsAtSemicolons(text, locale) ? ';' : ',';
    std::vector<std::string_view> items;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) ++at;
    };
    skipBlanks();
    // Text of blanks alone is Empty, not EmptyItem.
    if (at == text.size()) return ListSplitProblem::Empty;
    for (;;) {
        const std::size_t begin = at;
        while (at < text.size() && !IsBlank(text[at]) && text[at] != separator) ++at;
        if (at == begin) return ListSplitProblem::EmptyItem;
        items.push_back(text.substr(begin, at - begin));
        skipBlanks();
        if (at == text.size()) return items;
        // When no separator follows the blanks, the loop reads the next item directly, which is
        // how blanks alone separate items.
        if (text[at] == separator) {
            ++at;
            skipBlanks();
            // A trailing separator, as in "20, ", is EmptyItem. Two in a row, as in "20,,25", fail
            // one step later when the next item is empty.
            if (at == text.size()) return ListSplitProblem::EmptyItem;
        }
    }
}

std::string_view AmbiguousComma(std::string_view text, ListLocale locale)
{
    if (locale != ListLocale::Comma || SplitsAtSemicolons(text, locale)) return {};
    // Starting at 1 and stopping before the last character keeps both neighbours of the comma
    // inside the text.
    for (std::size_t comma = 1; comma + 1 < text.size(); ++comma) {
        if (text[comma] != ',' || !IsDigit(text[comma - 1]) || !IsDigit(text[comma + 1])) continue;
        std::size_t begin = comma - 1;
        while (begin > 0 && IsDigit(text[begin - 1])) --begin;
        std::size_t end = comma + 2;
        while (end < text.size() && IsDigit(text[end])) ++end;
        return text.substr(begin, end - begin);
    }
    return {};
}
