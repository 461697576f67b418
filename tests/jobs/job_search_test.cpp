/*
 * Tests FindJobSets, which searches the inventory for gear sets a/b · c/d near each job's target
 * ratio. It returns one chart row per job, holding the best sets kept and the counts of found and
 * exact sets. Settings bundles the inventory, the decimal places a set must match and how many
 * best sets to keep. Setting closest instead keeps that many nearest sets, whatever their
 * accuracy. ExpectSets compares a row's kept sets, in order, with the expected a, b, c, d.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "blocking_primes.h"
#include "helix_job.h"
#include "job_search.h"
#include "job_test_numbers.h"
#include "thread_job.h"

namespace {

// 20, 25, ..., 100: one gear of each.
GearInventory FivesFrom20To100()
{
    std::vector<OwnedGears> gears;
    for (std::int32_t teeth = 20; teeth <= 100; teeth += 5) gears.push_back(OwnedGears{teeth, 1});
    return GearInventory::Owned(gears);
}

// bestCount limits how many sets a row keeps; decimalPlaces is the accuracy a set must reach.
JobSearchSettings Settings(GearInventory inventory, std::int32_t places, std::int32_t best)
{
    JobSearchSettings settings;
    settings.inventory = std::move(inventory);
    settings.decimalPlaces = places;
    settings.bestCount = best;
    return settings;
}

void ExpectSets(const ChartRow& row, const std::vector<std::array<double, 4>>& sets)
{
    // Asserted so that the loop below never indexes past best. Each set is compared as an array of
    // four doubles.
    ASSERT_EQ(row.best.size(), sets.size());
    for (std::size_t at = 0; at < sets.size(); ++at) {
        const GearSet& set = row.best[at].set;
        EXPECT_EQ((std::array<double, 4>{set.a, set.b, set.c, set.d}), sets[at]) << "set " << at;
    }
}

}  // namespace

TEST(JobSearch, TheShopsCasesFindTheirClosestSets)
{
    ThreadDrive inchLeadscrew;
    inchLeadscrew.leadscrew = Leadscrew{true, Typed("8")};
    const JobTarget metricOnInch = ThreadTarget(ThreadSize{ThreadKind::Pitch, Typed("1.5")}, inchLeadscrew);
    // Three places, one kept set. No set is exact, because the fives lack 127, and
    // WhatBlocksExactSets names 127 as the only blocking prime.
    const Chart metric = FindJobSets(Settings(FivesFrom20To100(), 3, 1), {metricOnInch});
    ASSERT_EQ(metric.rows.size(), 1u);
    EXPECT_EQ(metric.rows[0].exactCount, 0);
    ExpectSets(metric.rows[0], {{25, 60, 85, 75}});
    EXPECT_EQ(WhatBlocksExactSets(*metricOnInch.exact, FivesFrom20To100()).primes, std::vector<std::uint64_t>{127});

    ThreadDrive metricLeadscrew;
    metricLeadscrew.leadscrew = Leadscrew{false, Typed("3")};
    const JobTarget module = ThreadTarget(ThreadSize{ThreadKind::Module, Typed("1.25")}, metricLeadscrew);
    // The module thread can only be approximated. The two best sets of the full 20 to 100 range
    // are kept, closest first.
    const Chart worm = FindJobSets(Settings(GearInventory::Range(20, 100), 6, 2), {module});
    ExpectSets(worm.rows[0], {{92, 71, 99, 98}, {46, 49, 99, 71}});

    const JobTarget helix = HelixTarget(HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, std::nullopt});
    const Chart differential = FindJobSets(Settings(GearInventory::Range(20, 100), 6, 1), {helix});
    ExpectSets(differential.rows[0], {{31, 39, 79, 51}});
    const GearSet& best = differential.rows[0].best[0].set;
    // The best differential set misses the helix ratio by about 5e-7, checked to within a tenth of
    // that.
    EXPECT_NEAR(std::fabs(RealisedRatio(best.a, best.b, best.c, best.d) - helix.ratio), 5.0e-7, 0.5e-7);
    EXPECT_EQ(differential.rows[0].exactCount, 0);
}

TEST(JobSearch, ExactSetsOfAFractionAreCounted)
{
    // 1.5 mm on 3 mm is 1/2: with 20..40 every a/b · c/d = 1/2 is exact.
    ThreadDrive drive;
    drive.leadscrew = Leadscrew{false, Typed("3")};
    const JobTarget half = ThreadTarget(ThreadSize{ThreadKind::Pitch, Typed("1.5")}, drive);
    // The same target passed twice gives two rows with equal counts: there is one row per job,
    // with no merging.
    const Chart chart = FindJobSets(Settings(GearInventory::Range(20, 40), 8, 3), {half, half});
    ASSERT_EQ(chart.rows.size(), 2u);
    EXPECT_GT(chart.rows[0].foundCount, 0);
    // Every found set is exact here, since many pairs in 20 to 40 reach 1/2 exactly.
    EXPECT_EQ(chart.rows[0].exactCount, chart.rows[0].foundCount);
    EXPECT_EQ(chart.rows[1].foundCount, chart.rows[0].foundCount);
    for (const FoundSet& found : chart.rows[0].best) EXPECT_TRUE(found.exact);
}

// The closest K sets, whatever their accuracy, in place of the places: the
// shop's cases keep their closest first.
TEST(JobSearch, TheClosestSetsInPlaceOfThePlaces)
{
    ThreadDrive inchLeadscrew;
    inchLeadscrew.leadscrew = Leadscrew{true, Typed("8")};
    JobSearchSettings fives = Settings(FivesFrom20To100(), 1, 1);
    // One place would accept many sets. closest = 3 keeps exactly three instead, and foundCount
    // reports those three.
    fives.closest = 3;
    const Chart metric = FindJobSets(fives, {ThreadTarget(ThreadSize{ThreadKind::Pitch, Typed("1.5")}, inchLeadscrew)});
    ASSERT_EQ(metric.rows[0].best.size(), 3u);
    EXPECT_EQ(metric.rows[0].foundCount, 3);
    // The first set is the same one the three-place search kept.
    ExpectSets(metric.rows[0], {{25, 60, 85, 75}, {20, 40, 85, 90}, {20, 45, 85, 80}});

    ThreadDrive metricLeadscrew;
    metricLeadscrew.leadscrew = Leadscrew{false, Typed("3")};
    JobSearchSettings range = Settings(GearInventory::Range(20, 100), 1, 1);
    range.closest = 2;
    const Chart worm = FindJobSets(range, {ThreadTarget(ThreadSize{ThreadKind::Module, Typed("1.25")}, metricLeadscrew)});
    ExpectSets(worm.rows[0], {{92, 71, 99, 98}, {46, 49, 99, 71}});

    // Reusing range with closest = 1 keeps only the single nearest helix set, the same one the
    // six-place search found.
    range.closest = 1;
    const Chart differential =
        FindJobSets(range, {HelixTarget(HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, std::nullopt})});
    ExpectSets(differential.rows[0], {{31, 39, 79, 51}});
}
