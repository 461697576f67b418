#pragma once

#include <string>
#include <string_view>

// The user's word between quotes, with control characters shown as \xNN so that
// a message stays on one line whatever the argument holds.
std::string Quoted(std::string_view text);
