/*
 * Reads and writes the chart window's remembered settings, one named value per member of
 * ChartSettings. Loading starts from the struct's defaults. It replaces a number only when one is
 * stored within its range, and a list only when one is stored and parses as the window would parse
 * it. Saving writes every member, each with its own call.
 */
#include "chart_settings.h"

#include <limits>
#include <optional>
#include <variant>

#include "denominator_list.h"
#include "gear_inventory.h"
#include "gear_list.h"
#include "list_items.h"
#include "remembered_values.h"
#include "user_settings.h"

namespace {

constexpr const char* kDenominators = "ChartDenominators";
constexpr const char* kGearMode = "ChartGearMode";  // 0 a range, 1 the gears owned
constexpr const char* kGearList = "ChartOwnedGears";
constexpr const char* kBestCount = "ChartBestCount";
constexpr const char* kUseClosest = "ChartUseClosest";  // 0 or 1
constexpr const char* kClosestCount = "ChartClosestCount";
constexpr const char* kPairs = "ChartPairs";  // 2 or 3
constexpr const char* kUseClearance = "ChartUseClearance";  // 0 or 1
constexpr const char* kClearance = "ChartClearance";
}  // namespace

ChartSettings LoadChartSettings()
{
    ChartSettings settings;
    // The mode is asked for within 0..1 only; with nothing returned the default, a range of teeth,
    // stays.
    if (const auto mode = RememberedNumber(kGearMode, 0, 1)) settings.ownedGears = *mode == 1;
    // A list the window would refuse is no list to start from.
    if (const auto list = RememberedText(kDenominators))
        if (std::holds_alternative<std::vector<TypedNumber>>(ParseDenominatorList(*list, UserListLocale()))) settings.denominators = *list;
    if (const auto list = RememberedText(kGearList))
        if (std::holds_alternative<GearInventory>(ParseGearList(*list, UserListLocale()))) settings.gearList = *list;
    // The same bounds and fallback as the best-count row of the chart form: 1..10, default 1.
    if (const auto best = RememberedNumber(kBestCount, 1, 10)) settings.bestCount = static_cast<std::int32_t>(*best);
    if (const auto use = RememberedNumber(kUseClosest, 0, 1)) settings.useClosest = *use == 1;
    // The upper bound is the int32 maximum, so the narrowing cast below cannot wrap.
    if (const auto count = RememberedNumber(kClosestCount, 1, std::numeric_limits<std::int32_t>::max()))
        settings.closestCount = static_cast<std::int32_t>(*count);
    // Only 2 or 3 pairs are taken; anything else leaves the default 2.
    if (const auto pairs = RememberedNumber(kPairs, 2, 3)) settings.pairs = static_cast<std::int32_t>(*pairs);
    if (const auto use = RememberedNumber(kUseClearance, 0, 1)) settings.useClearance = *use == 1;
    if (const auto teeth = RememberedNumber(kClearance, 0, std::numeric_limits<std::int32_t>::max()))
        settings.clearance = static_cast<std::int32_t>(*teeth);
    return settings;
}

void SaveChartSettings(const ChartSettings& settings)
{
    // Each value on its own: one that cannot be written leaves the others.
    WriteUserText(kDenominators, settings.denominators);
    WriteUserNumber(kGearMode, settings.ownedGears ? 1 : 0);
    WriteUserText(kGearList, settings.gearList);
    // Counts are stored as DWORD; on loading, the ranges passed to RememberedNumber keep what
    // comes back within int32.
    WriteUserNumber(kBestCount, static_cast<DWORD>(settings.bestCount));
    WriteUserNumber(kUseClosest, settings.useClosest ? 1 : 0);
    WriteUserNumber(kClosestCount, static_cast<DWORD>(settings.closestCount));
    WriteUserNumber(kPairs, static_cast<DWORD>(settings.pairs));
    WriteUserNumber(kUseClearance, settings.useClearance ? 1 : 0);
    WriteUserNumber(kClearance, static_cast<DWORD>(settings.clearance));
}
