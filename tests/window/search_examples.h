#pragma once

#include <string>
#include <vector>

#include "user_actions.h"

using Cells = std::vector<std::vector<std::wstring>>;

// L 30, M 71, teeth 20 to 40, 4 places: three sets.
inline const SearchInput kThreeSets{L"30", L"71", L"20", L"40", L"4"};
inline const Cells kThreeSetCells{
    {L"1", L"21", L"34", L"26", L"38", L"0.42260061920", L"0.00006541"},
    {L"2", L"22", L"37", L"27", L"38", L"0.42247510669", L"0.00006010"},
    {L"3", L"26", L"40", L"26", L"40", L"0.42250000000", L"0.00003521"},
};

// L = M = 1, teeth 20 to 21, 1 place: eight sets.
inline const SearchInput kEightSets{L"1", L"1", L"20", L"21", L"1"};
inline const Cells kEightSetCells{
    {L"1", L"20", L"20", L"20", L"20", L"1.00000000000", L"0.00000000"},
    {L"2", L"20", L"20", L"20", L"21", L"0.95238095238", L"0.04761905"},
    {L"3", L"20", L"20", L"21", L"20", L"1.05000000000", L"0.05000000"},
    {L"4", L"20", L"20", L"21", L"21", L"1.00000000000", L"0.00000000"},
    {L"5", L"20", L"21", L"20", L"21", L"0.90702947846", L"0.09297052"},
    {L"6", L"20", L"21", L"21", L"21", L"0.95238095238", L"0.04761905"},
    {L"7", L"21", L"20", L"21", L"21", L"1.05000000000", L"0.05000000"},
    {L"8", L"21", L"21", L"21", L"21", L"1.00000000000", L"0.00000000"},
};

// A flood of rows: 90169 sets, each handed over on its own, so the search lasts
// many seconds in the window.
inline constexpr int kFloodSets = 90169;
inline const SearchInput kFlood{L"1", L"1", L"20", L"60", L"1"};
