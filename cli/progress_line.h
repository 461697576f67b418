#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

// One self-overwriting line on a terminal ("a = 57 of 20..119") for searches that
// take long enough for someone to wonder; quick ones never show it.
class ProgressLine {
public:
    static constexpr std::chrono::milliseconds kDelay{500};

    ProgressLine(std::ostream& terminal, std::int32_t minTeeth, std::int32_t maxTeeth)
        : m_terminal(terminal), m_minTeeth(minTeeth), m_maxTeeth(maxTeeth)
    {
    }
    // The search has reached a, elapsed after its start.
    void Update(std::int64_t a, std::chrono::steady_clock::duration elapsed);
    // Erases the line, so that other output starts on a clean line.
    void Clear();

private:
    std::ostream& m_terminal;
    std::int32_t m_minTeeth;
    std::int32_t m_maxTeeth;
    size_t m_shownWidth = 0;
};
