#pragma once

#include <cstddef>
#include <string_view>

// The length of the longest start of text that ends with a whole UTF-8 sequence:
// what can be converted now, while the rest waits for the bytes that complete it.
// Bytes that cannot start or continue a sequence count as whole.
inline std::size_t WholeUtf8Length(std::string_view text)
{
    std::size_t start = text.size();
    // A sequence has at most three bytes after its first.
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        start = text.size() - back;
        const std::size_t length = byte >= 0xF0 && byte <= 0xF7 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return byte >= 0xC0 && byte <= 0xF7 && back < length ? start : text.size();
    }
    return text.size();
}
