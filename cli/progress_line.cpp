/*
 * Draws and erases one progress line by returning the cursor with '\r' and overwriting it.
 * m_shownWidth tracks how many columns are covered, so a shorter text and Clear can blank out the
 * rest.
 */
#include "progress_line.h"

#include <string>

void ProgressLine::Update(std::int64_t a, std::chrono::steady_clock::duration elapsed)
{
    // Updates before the delay draw nothing, so a quick search leaves no trace.
    if (elapsed < kDelay) return;
    const std::string text =
        "a = " + std::to_string(a) + " of " + std::to_string(m_minTeeth) + ".." + std::to_string(m_maxTeeth);
    // Blanks cover the rest of a longer line shown before.
    const size_t padding = m_shownWidth > text.size() ? m_shownWidth - text.size() : 0;
    m_terminal << '\r' << text << std::string(padding, ' ');
    m_terminal.flush();
    m_shownWidth = text.size() + padding;
}

void ProgressLine::Clear()
{
    // Nothing shown means there is nothing to erase and nothing is written.
    if (m_shownWidth == 0) return;
    m_terminal << '\r' << std::string(m_shownWidth, ' ') << '\r';
    m_terminal.flush();
    m_shownWidth = 0;
}
