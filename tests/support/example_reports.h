#pragma once

#include <string>

// The report of the search L 30, M 71, teeth 20 to 40, 4 places, byte for byte:
// saved in English under a decimal point, and in Polish under Polish settings
// (Windows-1250, decimal commas).
std::string EnglishThreeSetReport();
std::string PolishThreeSetReport();
