#include "list_items.h"

namespace {

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

}  // namespace

std::variant<std::vector<std::string_view>, ListSplitProblem> SplitListItems(std::string_view text)
{
    std::vector<std::string_view> items;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) ++at;
    };
    skipBlanks();
    if (at == text.size()) return ListSplitProblem::Empty;
    for (;;) {
        const std::size_t begin = at;
        while (at < text.size() && !IsBlank(text[at]) && text[at] != ',') ++at;
        if (at == begin) return ListSplitProblem::EmptyItem;
        items.push_back(text.substr(begin, at - begin));
        skipBlanks();
        if (at == text.size()) return items;
        if (text[at] == ',') {
            ++at;
            skipBlanks();
            if (at == text.size()) return ListSplitProblem::EmptyItem;
        }
    }
}
