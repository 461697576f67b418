#pragma once

#include <string>

// The texts the main window's fields show when it opens: with a comma whatever
// the locale, as both separators read "0,0" as 0.
inline constexpr const char* kStartRatioText = "0,0";  // L and M
inline constexpr const char* kStartCountText = "0";    // the tooth counts and the places

// What the chart and gear-trains windows take from the main window: its fields as typed.
struct MainWindowFields {
    std::string numerator;
    std::string lowest;
    std::string highest;
    std::string places;

    // Whether they are the texts the main window opened with: nothing typed.
    bool AtStart() const
    {
        return numerator == kStartRatioText && lowest == kStartCountText && highest == kStartCountText &&
               places == kStartCountText;
    }
};
