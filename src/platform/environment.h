#pragma once

#include <optional>
#include <string>

// The value of an environment variable in UTF-8; nullopt when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);
