#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Reads a fuzzer's bytes as a stream of small decisions. Past the end every read
// yields zero, so any input, the empty one included, decodes to something.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    std::uint64_t Bits(int bytes)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
        return value;
    }

    // A whole number in lo..hi (hi - lo below 2^32).
    std::int64_t Int(std::int64_t lo, std::int64_t hi)
    {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        const int bytes = span <= 0x100 ? 1 : span <= 0x10000 ? 2 : 4;
        return lo + static_cast<std::int64_t>(Bits(bytes) % span);
    }

    // Any double, NaNs and infinities included, from its eight bytes.
    double RawDouble()
    {
        const std::uint64_t bits = Bits(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The rest of the input, up to maxLength bytes.
    std::string Text(std::size_t maxLength)
    {
        const std::size_t length = Byte() % (maxLength + 1);
        std::string text;
        while (text.size() < length && m_at < m_size) text += static_cast<char>(m_data[m_at++]);
        return text;
    }

    bool Exhausted() const { return m_at >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};
