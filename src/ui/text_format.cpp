/*
 * Fills a printf-style format with one int or one string: the first snprintf only measures the
 * text, and the second writes it into a string sized to fit.
 */
#include "text_format.h"

#include <cstdio>

namespace {

template <class Value>
std::string Format(const char* format, Value value)
{
    const int length = std::snprintf(nullptr, 0, format, value);
    if (length <= 0) return {};
    // One byte more for the null that snprintf always writes; the resize below drops it again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

std::string FormatText(const char* format, int value)
{
    return Format(format, value);
}

std::string FormatText(const char* format, const std::string& value)
{
    return Format(format, value.c_str());
}
