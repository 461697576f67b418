#pragma once

#include <optional>
#include <string_view>

#include "helix_job.h"

// A helix angle as typed: a decimal number of degrees, or degrees, minutes and
// seconds as 20°30'15" or "20 30 15". Each number is marked (° or º, ′ or ',
// ″ or " or '') or else counts the unit after the number before it; the units
// come in that order, each at most once, all but the last whole, minutes and
// seconds below 60. A minus before them all makes the angle negative. nullopt
// for anything else; the angle is not checked against (0°, 90°): a decimal no
// double holds comes back infinite.
std::optional<HelixAngle> ParseHelixAngle(std::string_view text);
