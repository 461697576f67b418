/*
 * Checks ReadMachineFields and MachineFieldMessage. ReadMachineFields turns the texts of a
 * machine's window fields into a Machine, or into a MachineFieldProblem that names the field and
 * kind. MachineFieldMessage words that problem in English or Polish. Every case starts from Blank
 * and changes only the fields it needs. The third argument to ReadMachineFields lists names
 * already taken. ownedGears decides whether the gears come from the list or from the 'from'/'up
 * to' range: the other pair of fields is ignored, but a chosen side left empty while the other
 * holds text is refused.
 */
#include <gtest/gtest.h>

#include <variant>

#include "machine_field_reader.h"
#include "machines_texts.h"

namespace {

using Kind = MachineFieldProblem::Kind;

// Sets every text field to an empty string and turns owned gears off, so a field a case does not
// touch reads as blank and leaves its part of the Machine empty.
MachineFieldTexts Blank()
{
    MachineFieldTexts texts;
    for (auto* field : {&texts.indexConstant, &texts.differentialConstant, &texts.leadscrew, &texts.lowest, &texts.highest,
                        &texts.gearList, &texts.pairs, &texts.clearance})
        *field = "";
    texts.ownedGears = false;
    return texts;
}

}  // namespace

TEST(MachineFieldReader, ReadsEveryFieldAndLeavesBlankOnesOut)
{
    MachineFieldTexts texts = Blank();
    // Spaces around the number are trimmed, and a lone number field takes a decimal comma: " 24,5
    // " reads as 24.5, with the exact digits "245".
    texts.indexConstant = " 24,5 ";
    texts.differentialConstant = "9";
    texts.leadscrew = "8";
    texts.leadscrewInTpi = true;
    texts.ownedGears = true;
    // With owned gears chosen, the range fields are not read at all, so this text raises no
    // problem.
    texts.lowest = "abc";  // not used with the gears owned
    texts.gearList = "20-24, 25x2, 127";
    texts.pairs = "3";
    texts.clearance = "0";
    // The name is trimmed before it is checked against the taken names; "Frezarka ł" differs from
    // "Lathe", so it is accepted.
    auto read = ReadMachineFields("  Frezarka \u0142 ", texts, {"Lathe"});
    ASSERT_TRUE(std::holds_alternative<Machine>(read));
    const Machine& machine = std::get<Machine>(read);
    EXPECT_EQ(machine.name, "Frezarka \u0142");
    EXPECT_EQ(machine.indexConstant->value, 24.5);
    EXPECT_EQ(machine.indexConstant->exact.digits, "245");
    EXPECT_EQ(machine.differentialConstant->value, 9.0);
    EXPECT_TRUE(machine.leadscrew->inTpi);
    EXPECT_EQ(machine.leadscrew->value.value, 8.0);
    EXPECT_EQ(machine.gears->Describe(), "20-24, 25x2, 127");
    EXPECT_EQ(machine.pairs, 3);
    EXPECT_EQ(machine.clearance, 0);

    // The range side is the chosen one here, so the list text "not used" is ignored, and " 120" is
    // trimmed to 120.
    texts = Blank();
    texts.lowest = "20";
    texts.highest = " 120";
    texts.gearList = "not used";
    auto range = ReadMachineFields("Lathe", texts, {});
    ASSERT_TRUE(std::holds_alternative<Machine>(range));
    EXPECT_TRUE(std::get<Machine>(range).gears->IsRange());
    EXPECT_EQ(std::get<Machine>(range).gears->Highest(), 120);

    // All fields blank gives a machine whose optional parts (constants, leadscrew, gears, pairs,
    // clearance) are all empty.
    auto bare = ReadMachineFields("Bare", Blank(), {"Lathe"});
    ASSERT_TRUE(std::holds_alternative<Machine>(bare));
    const Machine& nothing = std::get<Machine>(bare);
    EXPECT_FALSE(nothing.indexConstant || nothing.differentialConstant || nothing.leadscrew || nothing.gears ||
                 nothing.pairs || nothing.clearance);
    // Owned gears chosen with nothing typed anywhere: no gears, nothing lost.
    MachineFieldTexts owned = Blank();
    owned.ownedGears = true;
    auto ownedNone = ReadMachineFields("Bare", owned, {});
    ASSERT_TRUE(std::holds_alternative<Machine>(ownedNone));
    EXPECT_FALSE(std::get<Machine>(ownedNone).gears.has_value());
}

// Each case must fail at the expected field with the expected kind, and both messages must contain
// the given part.
TEST(MachineFieldReader, RefusesEachBadFieldAndSaysSoInBothLanguages)
{
    struct Case {
        const char* name;
        MachineFieldTexts texts;
        MachineField field;
        Kind kind;
        // The parts are looked up with find, so the empty parts in the gear list case only check
        // the field and kind.
        const char* english;  // a part of the message
        const char* polish;
    };
    // Builds a Blank texts object and applies one case's change to it, so each case states only
    // what differs.
    auto with = [](auto change) {
        MachineFieldTexts texts = Blank();
        change(texts);
        return texts;
    };
    // Numbers that are not positive, text after a number, and "1e400", which is too large for a
    // double, are all NotPositiveNumber. A range with only 'up to' filled, or with 'from' set to
    // 0, is blamed on Lowest. Only 'from' filled, or 'from' above 'up to', is blamed on Highest. A
    // range from 1 to 3000 is refused with a message that mentions 2000.
    const Case cases[] = {
        {" ", Blank(), MachineField::Name, Kind::NameMissing, "machine's name", "nazwę maszyny"},
        {"Lathe", Blank(), MachineField::Name, Kind::NameTaken, "\"Lathe\" is there already", "\"Lathe\" już jest"},
        {"A", with([](MachineFieldTexts& t) { t.indexConstant = "0"; }), MachineField::IndexConstant,
         Kind::NotPositiveNumber, "'Index constant'", "'Stała podziałowa'"},
        {"A", with([](MachineFieldTexts& t) { t.differentialConstant = "-9"; }), MachineField::DifferentialConstant,
         Kind::NotPositiveNumber, "'Differential constant'", "'Stała różnicowa'"},
        {"A", with([](MachineFieldTexts& t) { t.leadscrew = "6 mm"; }), MachineField::Leadscrew, Kind::NotPositiveNumber,
         "'Leadscrew'", "'Śruba pociągowa'"},
        {"A", with([](MachineFieldTexts& t) { t.leadscrew = "1e400"; }), MachineField::Leadscrew, Kind::NotPositiveNumber,
         "'Leadscrew'", "'Śruba pociągowa'"},
        {"A", with([](MachineFieldTexts& t) { t.pairs = "4"; }), MachineField::Pairs, Kind::NotPairs, "2 or 3", "2 albo 3"},
        {"A", with([](MachineFieldTexts& t) { t.highest = "60"; }), MachineField::Lowest, Kind::Chart, "'from'", "'od'"},
        {"A", with([](MachineFieldTexts& t) { t.lowest = "0"; t.highest = "60"; }), MachineField::Lowest, Kind::Chart,
         "'from'", "'od'"},
        {"A", with([](MachineFieldTexts& t) { t.lowest = "20"; }), MachineField::Highest, Kind::Chart, "'up to'", "'do'"},
        {"A", with([](MachineFieldTexts& t) { t.lowest = "60"; t.highest = "20"; }), MachineField::Highest, Kind::Chart,
         "'up to'", "'do'"},
        {"A", with([](MachineFieldTexts& t) { t.lowest = "1"; t.highest = "3000"; }), MachineField::Highest, Kind::Chart,
         "2000", "2000"},
        {"A", with([](MachineFieldTexts& t) { t.ownedGears = true; t.gearList = "20, , 30"; }), MachineField::GearList,
         Kind::Chart, "", ""},
        {"A", with([](MachineFieldTexts& t) { t.ownedGears = true; t.gearList = "30-20"; }), MachineField::GearList,
         Kind::Chart, "30-20", "30-20"},
        {"A", with([](MachineFieldTexts& t) { t.clearance = "-1"; }), MachineField::Clearance, Kind::Chart,
         "mounting clearance", "luz montażowy"},
        // The gears chosen left blank while the others hold a range or a list, which the machine would lose.
        {"A", with([](MachineFieldTexts& t) { t.ownedGears = true; t.lowest = "20"; t.highest = "120"; }),
         MachineField::GearList, Kind::ChosenGearsEmpty, "'Owned gears' is chosen, but 'List' is empty",
         "Wybrano 'Posiadane koła', a pole 'Lista' jest puste"},
        {"A", with([](MachineFieldTexts& t) { t.ownedGears = true; t.gearList = " "; t.highest = "120"; }),
         MachineField::GearList, Kind::ChosenGearsEmpty, "'Owned gears'", "'Posiadane koła'"},
        {"A", with([](MachineFieldTexts& t) { t.gearList = "20-24, 127"; }), MachineField::Lowest,
         Kind::ChosenGearsEmpty, "'Range of teeth' is chosen, but 'from' and 'up to' are empty",
         "Wybrano 'Zakres zębów', a pola 'od' i 'do' są puste"},
    };
    for (const Case& c : cases) {
        // The taken names are "Lathe" and "Hobber", so the name " " trims to empty (NameMissing)
        // and "Lathe" is NameTaken.
        auto read = ReadMachineFields(c.name, c.texts, {"Lathe", "Hobber"});
        // The English part labels the case in the failure output, because Case holds no separate
        // label.
        ASSERT_TRUE(std::holds_alternative<MachineFieldProblem>(read)) << c.english;
        const MachineFieldProblem& problem = std::get<MachineFieldProblem>(read);
        EXPECT_EQ(problem.field, c.field) << c.english;
        EXPECT_EQ(problem.kind, c.kind) << c.english;
        EXPECT_NE(MachineFieldMessage(problem, Language::English).find(c.english), std::string::npos)
            << MachineFieldMessage(problem, Language::English);
        EXPECT_NE(MachineFieldMessage(problem, Language::Polish).find(c.polish), std::string::npos)
            << MachineFieldMessage(problem, Language::Polish);
    }
}
