#include "progress_line.h"

#include <string>

void ProgressLine::Update(std::int64_t a, std::chrono::steady_clock::duration elapsed)
{
    if (elapsed < kDelay) return;
    const std::string text =
        "a = " + std::to_string(a) + " of " + std::to_string(minTeeth_) + ".." + std::to_string(maxTeeth_);
    // Blanks cover the rest of a longer line shown before.
    const size_t padding = shownWidth_ > text.size() ? shownWidth_ - text.size() : 0;
    terminal_ << '\r' << text << std::string(padding, ' ');
    terminal_.flush();
    shownWidth_ = text.size() + padding;
}

void ProgressLine::Clear()
{
    if (shownWidth_ == 0) return;
    terminal_ << '\r' << std::string(shownWidth_, ' ') << '\r';
    terminal_.flush();
    shownWidth_ = 0;
}
