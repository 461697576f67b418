#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The code units that continue a character: UTF-8 bytes 10xxxxxx, and UTF-16 low
// surrogates. A name is never cut before one of them.
inline bool ContinuesCharacter(char unit)
{
    return (static_cast<unsigned char>(unit) & 0xC0) == 0x80;
}
inline bool ContinuesCharacter(wchar_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The name of a temporary file beside a file called name: the name followed by
// suffix, with the name cut short at a character's start where the whole would be
// longer than limit code units. It is then no longer than limit, so it fits
// wherever the name itself fits.
template <typename Char>
std::basic_string<Char> TemporaryName(std::basic_string_view<Char> name, std::basic_string_view<Char> suffix,
                                      std::size_t limit)
{
    std::size_t kept = name.size();
    if (kept + suffix.size() > limit) {
        kept = limit > suffix.size() ? limit - suffix.size() : 0;
        while (kept > 0 && ContinuesCharacter(name[kept])) --kept;
    }
    std::basic_string<Char> temporary(name.substr(0, kept));
    temporary += suffix;
    return temporary;
}
