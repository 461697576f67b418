/*
 * Loads and saves the gear-trains window's remembered inputs through the user-settings store.
 * Three tables drive it, each pairing a stored name with a member pointer into TrainsSettings:
 * free texts, bounded choices and on/off switches. Loading starts from the struct's defaults and
 * overwrites only the values that read back and pass their check. Saving writes every member of
 * all three tables.
 */
#include "trains_settings.h"

#include <cstddef>
#include <optional>

#include "user_settings.h"

namespace {

// Far longer than any list typed by hand.
constexpr std::size_t kLongestText = 4096;

struct TextSetting {
    const char* name;
    std::string TrainsSettings::*member;
};

constexpr TextSetting kTexts[] = {
    {"TrainsDenominators", &TrainsSettings::denominators},
    {"TrainsStarts", &TrainsSettings::starts},
    {"TrainsSizes", &TrainsSettings::sizes},
    {"TrainsLeadscrew", &TrainsSettings::leadscrew},
    {"TrainsFixedRatio", &TrainsSettings::fixed},
    {"TrainsLength", &TrainsSettings::length},
    {"TrainsConstant", &TrainsSettings::constant},
    {"TrainsModule", &TrainsSettings::module},
    {"TrainsAngle", &TrainsSettings::angle},
    {"TrainsTeeth", &TrainsSettings::teeth},
    {"TrainsOwnedGears", &TrainsSettings::gearList},
    {"TrainsPairs", &TrainsSettings::pairs},
    {"TrainsClosestCount", &TrainsSettings::closest},
    {"TrainsBestCount", &TrainsSettings::best},
    {"TrainsClearance", &TrainsSettings::clearance},
};

struct ChoiceSetting {
    const char* name;
    int TrainsSettings::*member;
    // The highest stored number accepted: job 0..2, thread kind 0..3, leadscrew unit 0..1,
    // matching the entries TrainsSettings lists for each.
    int most;
};

constexpr ChoiceSetting kChoices[] = {
    {"TrainsJob", &TrainsSettings::job, 2},
    {"TrainsThreadKind", &TrainsSettings::kind, 3},
    {"TrainsLeadscrewUnit", &TrainsSettings::unit, 1},
};

struct SwitchSetting {
    const char* name;
    bool TrainsSettings::*member;
};

constexpr SwitchSetting kSwitches[] = {
    {"TrainsGearMode", &TrainsSettings::ownedGears},
    {"TrainsUseClosest", &TrainsSettings::useClosest},
    {"TrainsUseClearance", &TrainsSettings::useClearance},
};

}  // namespace

TrainsSettings LoadTrainsSettings()
{
    TrainsSettings settings;
    // Texts are kept as stored, unchecked; the window's readers judge them later. A missing value
    // keeps the default, so starts stays "1".
    for (const TextSetting& text : kTexts)
        if (std::optional<std::string> value = ReadUserText(text.name, kLongestText)) settings.*text.member = std::move(*value);
    // A stored number above most, say 3 under TrainsJob, is skipped and the member keeps 0. DWORD
    // is unsigned, so there is no negative case to test.
    for (const ChoiceSetting& choice : kChoices)
        if (const std::optional<DWORD> value = ReadUserNumber(choice.name); value && *value <= static_cast<DWORD>(choice.most))
            settings.*choice.member = static_cast<int>(*value);
    // Only 0 and 1 are taken; any other stored number leaves the switch at its default false.
    for (const SwitchSetting& on : kSwitches)
        if (const std::optional<DWORD> value = ReadUserNumber(on.name); value && *value <= 1) settings.*on.member = *value == 1;
    return settings;
}

void SaveTrainsSettings(const TrainsSettings& settings)
{
    // Each value on its own: one that cannot be written leaves the others.
    for (const TextSetting& text : kTexts) WriteUserText(text.name, settings.*text.member);
    // The choices are stored as numbers, so a later load reads them back with the same bound
    // check.
    for (const ChoiceSetting& choice : kChoices) WriteUserNumber(choice.name, static_cast<DWORD>(settings.*choice.member));
    for (const SwitchSetting& on : kSwitches) WriteUserNumber(on.name, settings.*on.member ? 1 : 0);
}
