#include "remembered_values.h"

#include "user_settings.h"

namespace {

// Far longer than any shop's list, or than any list typed by hand.
constexpr std::size_t kLongestText = 4096;

}  // namespace

std::optional<std::string> RememberedText(std::string_view key)
{
    return ReadUserText(key, kLongestText);
}

std::optional<DWORD> RememberedNumber(std::string_view key, DWORD lowest, DWORD highest)
{
    const std::optional<DWORD> value = ReadUserNumber(key);
    if (value && *value >= lowest && *value <= highest) return value;
    return std::nullopt;
}
