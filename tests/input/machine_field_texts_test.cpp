/*
 * Checks FieldTextsOf and ChooserEntryOf. FieldTextsOf turns a Machine read from the file back
 * into the texts its window fields show, writing decimals with the separator it is given.
 * ChooserEntryOf picks the chooser entry for a remembered machine name. Both run on the machines
 * parsed by Shop.
 */
#include <gtest/gtest.h>

#include <variant>

#include "machine_field_texts.h"
#include "machine_file.h"

namespace {

// Written as 24.50 and 0.75e1, the numbers check that the texts come from the value read and not
// from how the file spells it. On a failed parse the result is an empty vector, so the size
// assertion below stops the test.
std::vector<Machine> Shop()
{
    auto read = ParseMachines(R"({"machines":[
  {"name":"Hobber","indexConstant":24.50,"differentialConstant":9,"leadscrewTpi":8,"gears":"20-24, 25x2, 127","pairs":3,"clearance":15},
  {"name":"Lathe","leadscrewMm":0.75e1,"minTeeth":20,"maxTeeth":120,"clearance":0},
  {"name":"Bare"}
]})");
    EXPECT_TRUE(std::holds_alternative<std::vector<Machine>>(read));
    return std::holds_alternative<std::vector<Machine>>(read) ? std::get<std::vector<Machine>>(read) : std::vector<Machine>{};
}

}  // namespace

TEST(MachineFieldTexts, FillsTheFieldsTheMachineHasAsTheyAreTyped)
{
    const std::vector<Machine> shop = Shop();
    ASSERT_EQ(shop.size(), 3u);

    // The file's 24.50 comes back as "24.5": the trailing zero is not kept.
    const MachineFieldTexts hobber = FieldTextsOf(shop[0], '.');
    EXPECT_EQ(hobber.indexConstant, "24.5");
    EXPECT_EQ(hobber.differentialConstant, "9");
    EXPECT_EQ(hobber.leadscrew, "8");
    EXPECT_TRUE(hobber.leadscrewInTpi);
    EXPECT_EQ(hobber.ownedGears, true);
    EXPECT_EQ(hobber.gearList, "20-24, 25x2, 127");
    // A machine with a gear list leaves the range texts unset, not empty.
    EXPECT_FALSE(hobber.lowest || hobber.highest);
    EXPECT_EQ(hobber.pairs, "3");
    EXPECT_EQ(hobber.clearance, "15");

    // A window under a decimal comma writes the numbers with it.
    const MachineFieldTexts lathe = FieldTextsOf(shop[1], ',');
    EXPECT_FALSE(lathe.indexConstant || lathe.differentialConstant || lathe.pairs || lathe.gearList);
    EXPECT_EQ(lathe.leadscrew, "7,5");
    EXPECT_FALSE(lathe.leadscrewInTpi);
    EXPECT_EQ(lathe.ownedGears, false);
    EXPECT_EQ(lathe.lowest, "20");
    EXPECT_EQ(lathe.highest, "120");
    EXPECT_EQ(lathe.clearance, "0");

    const MachineFieldTexts bare = FieldTextsOf(shop[2], '.');
    EXPECT_FALSE(bare.indexConstant || bare.differentialConstant || bare.leadscrew || bare.ownedGears || bare.lowest ||
                 bare.highest || bare.gearList || bare.pairs || bare.clearance);
}

TEST(MachineFieldTexts, ShowsTheMachineRememberedOrNone)
{
    const std::vector<Machine> shop = Shop();
    struct Case {
        const char* remembered;
        std::size_t entry;
    } const cases[] = {{"Hobber", 1}, {"Bare", 3}, {"", 0}, {"hobber", 0}, {"Gone", 0}};
    for (const Case& c : cases) EXPECT_EQ(ChooserEntryOf(shop, c.remembered), c.entry) << c.remembered;
    EXPECT_EQ(ChooserEntryOf({}, "Hobber"), 0u);
}
