/*
 * Checks MachinesFileText and SaveMachines. MachinesFileText lays machines out as the JSON text
 * that ParseMachines reads back. SaveMachines writes that text to a path and reports a
 * MachinesSaveOutcome. Shop builds machines using every field form, and ExpectSameMachines
 * compares a round trip field by field, down to each number's exact digits. Saving first checks
 * any file already on disk and the machines given. A hand-broken file, or machines the reader
 * would refuse, stop the save, and the file and its folder stay as they were.
 */
#include <gtest/gtest.h>

#include <variant>

#include "exact_decimal_text.h"
#include "gear_list.h"
#include "machine_file.h"
#include "machine_file_writer.h"
#include "temp_folder.h"

namespace {

using Result = MachinesSaveOutcome::Result;

// The value and the exact decimal both come from the same typed text, so a round trip must keep
// both. If the text does not parse, the exact part is a default ExactDecimal and the EXPECT
// records the failure.
TypedNumber Number(const char* typed)
{
    const std::optional<ExactDecimal> exact = ParseExactDecimal(typed);
    EXPECT_TRUE(exact.has_value()) << typed;
    return TypedNumber{std::stod(typed), exact.value_or(ExactDecimal{})};
}

GearInventory Gears(const char* list)
{
    auto read = ParseGearList(list);
    EXPECT_TRUE(std::holds_alternative<GearInventory>(read)) << list;
    // A list that fails to parse still yields an inventory, Range(20, 20), so Shop can go on after
    // the failure is recorded.
    return std::holds_alternative<GearInventory>(read) ? std::get<GearInventory>(read) : GearInventory::Range(20, 20);
}

Machine Named(const char* name)
{
    Machine machine;
    machine.name = name;
    return machine;
}

// Every field form the file knows, each at least once.
std::vector<Machine> Shop()
{
    Machine hobber = Named("Hobber 1");
    hobber.indexConstant = Number("24");
    hobber.differentialConstant = Number("9.5");
    hobber.leadscrew = Leadscrew{true, Number("8")};
    hobber.gears = Gears("20-24, 25x2, 127");
    hobber.pairs = 3;
    hobber.clearance = 15;
    Machine lathe = Named("Tokarka \u017b\u00f3\u0142ta \"TUJ\" \\ 2");  // Polish letters, a quote, a backslash
    lathe.leadscrew = Leadscrew{false, Number("6")};
    lathe.gears = GearInventory::Range(20, 120);
    lathe.pairs = 2;
    lathe.clearance = 0;
    Machine odd = Named("Decimals");
    odd.indexConstant = Number("0.001");
    odd.differentialConstant = Number("1200");
    odd.leadscrew = Leadscrew{false, Number("0.30000000000000001")};  // more digits than a double holds
    odd.gears = Gears("30x2 40x3");
    return {hobber, lathe, odd, Named("Bare")};
}

// Both the double and the exact digits and exponent must match. For "0.30000000000000001", writing
// the double alone would not give back those digits.
void ExpectSameNumber(const std::optional<TypedNumber>& read, const std::optional<TypedNumber>& written,
                      const std::string& what)
{
    ASSERT_EQ(read.has_value(), written.has_value()) << what;
    if (!read) return;
    EXPECT_EQ(read->value, written->value) << what;
    EXPECT_EQ(read->exact.digits, written->exact.digits) << what;
    EXPECT_EQ(read->exact.exponent, written->exact.exponent) << what;
}

// Gears are compared by their form, bounds and owned counts, not by their Describe text, so any
// layout the writer picks for a list passes if it reads back the same.
void ExpectSameMachines(const std::vector<Machine>& read, const std::vector<Machine>& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t at = 0; at < read.size(); ++at) {
        const Machine& back = read[at];
        const Machine& sent = written[at];
        EXPECT_EQ(back.name, sent.name);
        ExpectSameNumber(back.indexConstant, sent.indexConstant, sent.name + " index");
        ExpectSameNumber(back.differentialConstant, sent.differentialConstant, sent.name + " differential");
        ASSERT_EQ(back.leadscrew.has_value(), sent.leadscrew.has_value()) << sent.name;
        if (back.leadscrew) {
            EXPECT_EQ(back.leadscrew->inTpi, sent.leadscrew->inTpi) << sent.name;
            ExpectSameNumber(back.leadscrew->value, sent.leadscrew->value, sent.name + " leadscrew");
        }
        ASSERT_EQ(back.gears.has_value(), sent.gears.has_value()) << sent.name;
        if (back.gears) {
            EXPECT_EQ(back.gears->IsRange(), sent.gears->IsRange()) << sent.name;
            EXPECT_EQ(back.gears->Lowest(), sent.gears->Lowest()) << sent.name;
            EXPECT_EQ(back.gears->Highest(), sent.gears->Highest()) << sent.name;
            EXPECT_EQ(back.gears->Owned(), sent.gears->Owned()) << sent.name;
        }
        EXPECT_EQ(back.pairs, sent.pairs) << sent.name;
        EXPECT_EQ(back.clearance, sent.clearance) << sent.name;
    }
}

std::vector<Machine> Read(const std::string& text)
{
    auto read = ParseMachines(text);
    EXPECT_TRUE(std::holds_alternative<std::vector<Machine>>(read)) << text;
    return std::holds_alternative<std::vector<Machine>>(read) ? std::get<std::vector<Machine>>(read) : std::vector<Machine>{};
}

}  // namespace

// The empty vector round-trips too, as a file with an empty machines array.
TEST(MachineFileWriter, WritesWhatTheReaderReadsBack)
{
    const std::vector<Machine> shop = Shop();
    ExpectSameMachines(Read(MachinesFileText(shop)), shop);
    EXPECT_TRUE(Read(MachinesFileText({})).empty());
}

TEST(MachineFileWriter, LaysTheFileOutForAPerson)
{
    Machine lathe = Named("Tokarka \u0142");
    lathe.leadscrew = Leadscrew{true, Number("8")};
    lathe.gears = GearInventory::Range(20, 100);
    // Two-space indents and one field per line, with unset fields left out and a newline at the
    // end. "ł" is written as it is, not escaped.
    EXPECT_EQ(MachinesFileText({lathe, Named("Bare")}),
              "{\n  \"machines\": [\n    {\n      \"name\": \"Tokarka \u0142\",\n      \"leadscrewTpi\": 8,\n"
              "      \"minTeeth\": 20,\n      \"maxTeeth\": 100\n    },\n    {\n      \"name\": \"Bare\"\n    }\n  ]\n}\n");
    EXPECT_EQ(MachinesFileText({}), "{\n  \"machines\": []\n}\n");
}

TEST(MachineFileWriter, SavesIntoAFolderItMakes)
{
    TempFolder folder;
    const std::string path = folder / "config/zembix/machines.json";
    const MachinesSaveOutcome saved = SaveMachines(path, Shop());
    // The cause texts are printed only if the save fails, to say why.
    ASSERT_EQ(saved.result, Result::Saved) << saved.replace.cause << saved.folderCause;
    auto loaded = LoadMachines(path);
    ASSERT_TRUE(std::holds_alternative<std::vector<Machine>>(loaded));
    ExpectSameMachines(std::get<std::vector<Machine>>(loaded), Shop());

    // A second save replaces the first whole.
    ASSERT_EQ(SaveMachines(path, {Named("Only")}).result, Result::Saved);
    EXPECT_EQ(ReadFileBytes(path), MachinesFileText({Named("Only")}));
}

TEST(MachineFileWriter, LeavesTheFileAsItWasWhenItCannotSave)
{
    struct Case {
        const char* onDisk;  // nullptr: no file
        std::vector<Machine> machines;
        Result result;
        MachineFileProblem::Kind kind;
        std::size_t line;
        const char* field;
    } const cases[] = {
        // A file broken by hand is reported and never written over.
        {"{\"machines\":[\n{\"name\":\"A\",\n\"pairs\":4}]}", {Named("B")}, Result::FileBroken,
         MachineFileProblem::Kind::BadValue, 3, "pairs"},
        {"{\"machines\":[{\"name\":\"A\",}]}", {Named("B")}, Result::FileBroken, MachineFileProblem::Kind::Syntax, 1, "name"},
        {"{\"machines\":[{\"name\":\"A\",\"spindle\":1}]}", {Named("B")}, Result::FileBroken,
         MachineFileProblem::Kind::UnknownField, 1, "spindle"},
        // Machines the reader would refuse are not written.
        {"{\"machines\":[{\"name\":\"A\"}]}", {Named("A"), Named("A")}, Result::Refused, MachineFileProblem::Kind::SameName,
         7, "name"},
        {nullptr, {Named("")}, Result::Refused, MachineFileProblem::Kind::NoName, 4, "name"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder / "machines.json";
        if (c.onDisk != nullptr) WriteFileBytes(path, c.onDisk);
        const MachinesSaveOutcome outcome = SaveMachines(path, c.machines);
        EXPECT_EQ(outcome.result, c.result) << (c.onDisk ? c.onDisk : "no file");
        ASSERT_TRUE(outcome.problem.has_value());
        EXPECT_EQ(outcome.problem->kind, c.kind) << (c.onDisk ? c.onDisk : "no file");
        EXPECT_EQ(outcome.problem->line, c.line) << (c.onDisk ? c.onDisk : "no file");
        EXPECT_EQ(outcome.problem->field, c.field) << (c.onDisk ? c.onDisk : "no file");
        if (c.onDisk != nullptr) {
            // After a refused save the file must still hold its bytes from before.
            EXPECT_EQ(ReadFileBytes(path), c.onDisk);
        }
        // Exactly one entry where a file stood, and none where none did, shows the save left no
        // temporary or new files behind.
        EXPECT_EQ(folder.Entries(), c.onDisk != nullptr ? 1u : 0u);
    }
}

TEST(MachineFileWriter, SaysWhenTheFileCannotBeWritten)
{
    TempFolder folder;
    // A file stands where the machines file's folder should be.
    WriteFileBytes(folder / "zembix", "not a folder");
    const MachinesSaveOutcome outcome = SaveMachines(folder / "zembix/machines.json", {Named("A")});
    EXPECT_EQ(outcome.result, Result::NotWritten);
    // With a file where the folder should be, the save is NotWritten and the replace step does not
    // report Written.
    EXPECT_NE(outcome.replace.result, FileReplaceResult::Written);
    // The file blocking the folder's place keeps its contents.
    EXPECT_EQ(ReadFileBytes(folder / "zembix"), "not a folder");
}
