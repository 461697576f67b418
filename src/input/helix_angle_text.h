#pragma once

#include <optional>
#include <string_view>

#include "helix_job.h"

// A helix angle as typed: a decimal number of degrees, or degrees, minutes and
// seconds as 20°30'15" or "20 30 15" (minutes and seconds optional, degrees and
// minutes whole, minutes and seconds below 60). nullopt for anything else; the
// angle is not checked against (0°, 90°).
std::optional<HelixAngle> ParseHelixAngle(std::string_view text);
