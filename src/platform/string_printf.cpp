/*
 * Formats printf-style into a std::string in two passes: a measuring vsnprintf, then the real one
 * into exactly that length plus the terminator.
 */
#include "string_printf.h"

#include <cstdio>

std::string StringVPrintf(const char* format, std::va_list arguments)
{
    std::va_list measuring;
    // Each pass consumes its list, so the measuring pass works on a copy.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // An encoding error (negative) and an empty text both give "".
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string StringPrintf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = StringVPrintf(format, arguments);
    va_end(arguments);
    return text;
}
