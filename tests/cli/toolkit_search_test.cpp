// zembix-cli's search with the toolkit's options: the sets the window's search
// finds, kept when the shop owns and can mount them, in the order asked for and
// numbered as printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "locale_guard.h"
#include "mounting.h"
#include "recording_hooks.h"
#include "search_command.h"
#include "search_inputs.h"
#include "table_rows.h"

namespace {

// Holds what Search read back from the JSON output, each vector in printed order; foundCount and
// exactCount stay at -1 and blockedBy stays empty when the summary is not found, so a count check
// then fails instead of matching a default of zero.
struct Listed {
    std::vector<GearSet> sets;  // as printed
    // exact[i] belongs to sets[i].
    std::vector<bool> exact;
    // Filled only for sets whose JSON carries a mount array, so its indices line up with sets only
    // when every printed set has one, as with --clearance.
    std::vector<std::vector<int>> mounts;
    int foundCount = -1;
    int exactCount = -1;
    // The raw text between the brackets of exactBlockedBy, such as "127", or empty when no prime
    // is listed.
    std::string blockedBy;
};

// Runs zembix-cli's search for the words given (as typed after the program's name)
// in JSON, and reads what it printed.
Listed Search(const std::string& line)
{
    // Appending --format json lets the regexes below read the output; the words are split on
    // whitespace, so no single argument can hold a space.
    std::istringstream words(line + " --format json");
    std::vector<std::string> arguments;
    for (std::string word; words >> word;) arguments.push_back(word);
    // The string_views point into arguments, which outlives parsed.
    const auto parsed = ParseCommandLine(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    EXPECT_TRUE(std::holds_alternative<CliOptions>(parsed)) << line;
    const CliOptions& options = std::get<CliOptions>(parsed);
    std::ostringstream out, err;
    EXPECT_EQ(RunSearchCommand(options, CommandStreams{out, err, false}), kExitSuccess) << err.str();
    const std::string text = out.str();
    Listed listed;
    // Keys must come in this order; groups 1 to 4 are the teeth, 5 is exact, 6 is the whole
    // optional mount part and 7 to 10 are its numbers, while the i and r values are skipped.
    const std::regex set("\"a\":(\\d+),\"b\":(\\d+),\"c\":(\\d+),\"d\":(\\d+),\"i\":[^,]+,\"r\":[^,]+,\"exact\":(\\w+)"
                         "(,\"mount\":\\[(\\d+),(\\d+),(\\d+),(\\d+)\\])?");
    // Every GearSet is rebuilt with the target of the parsed options, and the tests compare only
    // teeth through Teeth.
    const double target = TargetRatio(options.search.numeratorL, options.search.denominatorM);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), set); match != std::sregex_iterator(); ++match) {
        listed.sets.push_back(GearSet{std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3]),
                                      std::stod((*match)[4]), target});
        listed.exact.push_back((*match)[5] == "true");
        if ((*match)[6].matched)
            listed.mounts.push_back({std::stoi((*match)[7]), std::stoi((*match)[8]), std::stoi((*match)[9]),
                                     std::stoi((*match)[10])});
    }
    std::smatch end;
    // The three summary fields must stand next to each other in this order to be read at all.
    if (std::regex_search(text, end, std::regex("\"foundCount\":(\\d+),\"exactCount\":(\\d+),\"exactBlockedBy\":\\[([\\d,]*)\\]"))) {
        listed.foundCount = std::stoi(end[1]);
        listed.exactCount = std::stoi(end[2]);
        listed.blockedBy = end[3];
    }
    return listed;
}

// The window's search over a range, as the engine reports it.
std::vector<GearSet> EngineSets(double l, double m, int lo, int hi, int places)
{
    // Runs the engine directly; RecordingHooks collects the sets in the order the engine reports
    // them.
    SearchParams params = SearchInputs(l, m, lo, hi, places);
    RecordingHooks hooks(params);
    RunGearSetSearch(params, hooks);
    return hooks.found;
}

// Reduces each set to its four teeth, so comparisons ignore every other field of GearSet.
std::vector<std::vector<double>> Teeth(const std::vector<GearSet>& sets)
{
    std::vector<std::vector<double>> teeth;
    for (const GearSet& set : sets) teeth.push_back({set.a, set.b, set.c, set.d});
    return teeth;
}

}  // namespace

TEST(ToolkitSearch, OwnedGearsKeepTheWindowsSetsTheShopOwnsInTheWindowsOrder)
{
    // One gear of 20 and of 22, two of 21: a = c = 20 is out, a = c = 21 in.
    const Listed owned = Search("-L 1 -M 1 --gears 20,21x2,22 --places 1");
    std::vector<GearSet> expected;
    // Filtering the engine's list keeps its order, so the equality below checks order as well as
    // membership.
    for (const GearSet& set : EngineSets(1, 1, 20, 22, 1))
        if (GearInventory::Owned({{20, 1}, {21, 2}, {22, 1}}).Permits(set)) expected.push_back(set);
    // Guards against the comparison passing on two empty lists.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Teeth(owned.sets), Teeth(expected));
    EXPECT_EQ(owned.foundCount, static_cast<int>(expected.size()));
    // Counts how many of a, b, c, d equal the given teeth; two or more means the set needs two
    // gears of that count, which one gear of 20 cannot give but two of 21 can.
    const auto usesTwice = [](double teeth) {
        return [teeth](const GearSet& set) { return (set.a == teeth) + (set.b == teeth) + (set.c == teeth) + (set.d == teeth) >= 2; };
    };
    EXPECT_TRUE(std::none_of(owned.sets.begin(), owned.sets.end(), usesTwice(20)));
    EXPECT_TRUE(std::any_of(owned.sets.begin(), owned.sets.end(), usesTwice(21)));
    // A gap in the owned counts: the counts between are never used.
    const Listed gap = Search("-L 24 -M 71 --gears 20-30,50-60 --places 3");
    for (const GearSet& set : gap.sets)
        for (const double teeth : {set.a, set.b, set.c, set.d}) EXPECT_TRUE(teeth <= 30 || teeth >= 50);
}

TEST(ToolkitSearch, ClearanceKeepsTheSetsThatMountAndNumbersThemAsPrinted)
{
    const Listed all = Search("-L 30 -M 71 --min 20 --max 60 --places 3");
    const Listed mounted = Search("-L 30 -M 71 --min 20 --max 60 --places 3 --clearance 40");
    std::vector<GearSet> expected;
    for (const GearSet& set : all.sets)
        if (FindMounting(set, 40)) expected.push_back(set);
    // Makes sure --clearance 40 removes at least one set, so the filter is really tested.
    ASSERT_LT(expected.size(), all.sets.size());
    EXPECT_EQ(Teeth(mounted.sets), Teeth(expected));
    EXPECT_EQ(mounted.foundCount, static_cast<int>(expected.size()));
    // The mounts are numbered as printed: mounts[at] must be the mounting of expected[at].
    ASSERT_EQ(mounted.mounts.size(), expected.size());
    for (size_t at = 0; at < expected.size(); ++at) {
        // FindMounting succeeded for every set in expected, as the loop above kept only those.
        const Mounting way = *FindMounting(expected[at], 40);
        EXPECT_EQ(mounted.mounts[at], (std::vector<int>{way.x1, way.y1, way.x2, way.y2}));
    }
    EXPECT_TRUE(all.mounts.empty()) << "no mount without --clearance";
}

TEST(ToolkitSearch, DeviationOrderAndTheBestK)
{
    const std::vector<GearSet> window = EngineSets(1, 1, 20, 26, 2);
    std::vector<GearSet> byDeviation = window;
    // stable_sort keeps the engine's order among equal deviations, so the CLI must break ties the
    // same way.
    std::stable_sort(byDeviation.begin(), byDeviation.end(), [](const GearSet& x, const GearSet& y) {
        return ComputeRowValues(x).deviation < ComputeRowValues(y).deviation;
    });
    const Listed sorted = Search("-L 1 -M 1 --min 20 --max 26 --places 2 --sort deviation");
    EXPECT_EQ(Teeth(sorted.sets), Teeth(byDeviation));
    EXPECT_EQ(sorted.foundCount, static_cast<int>(window.size()));
    // 1000000 is far more than the window finds, so kept falls back to the whole list.
    for (const int k : {1, 5, 1000000}) {
        const Listed best = Search("-L 1 -M 1 --min 20 --max 26 --places 2 --best " + std::to_string(k));
        const size_t kept = std::min(byDeviation.size(), static_cast<size_t>(k));
        EXPECT_EQ(Teeth(best.sets), Teeth({byDeviation.begin(), byDeviation.begin() + static_cast<std::ptrdiff_t>(kept)})) << k;
        EXPECT_EQ(best.foundCount, static_cast<int>(window.size())) << "counted before --best cuts the list";
    }
}

TEST(ToolkitSearch, ExactSetsAndThePrimesThatRuleThemOut)
{
    const Listed one = Search("-L 1 -M 1 --min 20 --max 22 --places 1");
    EXPECT_EQ(one.exactCount, static_cast<int>(std::count(one.exact.begin(), one.exact.end(), true)));
    EXPECT_EQ(one.exactCount, 6);  // a = b with c = d, and (20, 21, 21, 20)'s like are not listed
    EXPECT_EQ(one.blockedBy, "");
    // M = 127 is prime and above --max 120, so no gear can carry that factor and no set can be
    // exact.
    const Listed classic = Search("-L 24 -M 127 --min 20 --max 120 --places 4 --best 3");
    EXPECT_EQ(classic.exactCount, 0);
    EXPECT_EQ(classic.blockedBy, "127");
    // Owning a 127-tooth gear lifts the block.
    const Listed owned = Search("-L 24 -M 127 --gears 20-60,127 --places 4 --best 3");
    EXPECT_EQ(owned.blockedBy, "");
    EXPECT_GT(owned.exactCount, 0);
    EXPECT_TRUE(owned.exact.front()) << "the best set is an exact one";
}
