/*
 * Checks the machines file layer. ParseMachines turns JSON text into machines, or into a
 * MachineFileProblem giving the kind, line, field, what the field takes and a detail. LoadMachines
 * reads a path, and a missing file counts as no machines. FindMachine looks a machine up by its
 * exact name. DefaultMachinesFile builds the file's place from an environment lookup and a Windows
 * flag. ProblemOf is shared by the tests that expect a failed parse. The last test checks that a
 * very long file is read in one pass and that the callback given to ParseMachines can stop it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "machine_file.h"
#include "temp_folder.h"

namespace {

// The folder's paths are UTF-8, with letters beyond any ANSI code page.
std::filesystem::path Native(const std::string& utf8)
{
    // Copying the bytes into a std::u8string makes the path constructor read them as UTF-8 rather
    // than in the narrow native encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

using Kind = MachineFileProblem::Kind;
using Takes = MachineFileProblem::Takes;

// If the text parses, the problem returned has the field "none", so the caller's field check fails
// as well and shows the text.
MachineFileProblem ProblemOf(const std::string& text)
{
    auto parsed = ParseMachines(text);
    EXPECT_TRUE(std::holds_alternative<MachineFileProblem>(parsed)) << text;
    if (auto* problem = std::get_if<MachineFileProblem>(&parsed)) return *problem;
    MachineFileProblem none;
    none.field = "none";
    return none;
}

}  // namespace

TEST(MachineFile, ReadsEveryField)
{
    const std::string text = R"({"machines":[
  {"name":"Hobber 1","indexConstant":24,"differentialConstant":9.5,"leadscrewTpi":8,
   "gears":"20-24, 25x2, 127","pairs":2,"clearance":15},
  {"name":"Lathe","leadscrewMm":6,"minTeeth":20,"maxTeeth":120},
  {"name":"Bare"}
]})";
    auto parsed = ParseMachines(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<Machine>>(parsed));
    const auto& machines = std::get<std::vector<Machine>>(parsed);
    ASSERT_EQ(machines.size(), 3u);
    const Machine& hobber = machines[0];
    EXPECT_EQ(hobber.name, "Hobber 1");
    // The exact digits follow the number as written: 24 keeps "24", and 9.5 becomes the digits
    // "95" with exponent -1, that is 95 × 10^-1.
    EXPECT_EQ(hobber.indexConstant->value, 24.0);
    EXPECT_EQ(hobber.indexConstant->exact.digits, "24");
    EXPECT_EQ(hobber.differentialConstant->exact.digits, "95");
    EXPECT_EQ(hobber.differentialConstant->exact.exponent, -1);
    EXPECT_TRUE(hobber.leadscrew->inTpi);
    EXPECT_EQ(hobber.leadscrew->value.value, 8.0);
    EXPECT_EQ(hobber.gears->Describe(), "20-24, 25x2, 127");
    EXPECT_EQ(hobber.pairs, 2);
    EXPECT_EQ(hobber.clearance, 15);
    const Machine& lathe = machines[1];
    EXPECT_FALSE(lathe.leadscrew->inTpi);
    EXPECT_TRUE(lathe.gears->IsRange());
    EXPECT_EQ(lathe.gears->Lowest(), 20);
    EXPECT_EQ(lathe.gears->Highest(), 120);
    // A clearance left out of the file stays empty; it is not read as 0.
    EXPECT_FALSE(lathe.clearance.has_value());
    const Machine& bare = machines[2];
    EXPECT_FALSE(bare.indexConstant || bare.differentialConstant || bare.leadscrew || bare.gears || bare.pairs ||
                 bare.clearance);
    // FindMachine returns a pointer into the vector it was given, and it matches case exactly, so
    // "lathe" finds nothing.
    EXPECT_EQ(FindMachine(machines, "Lathe"), &machines[1]);
    EXPECT_EQ(FindMachine(machines, "lathe"), nullptr);

    // An empty machines array is a valid file with no machines, not a problem.
    auto empty = ParseMachines(R"({"machines":[]})");
    ASSERT_TRUE(std::holds_alternative<std::vector<Machine>>(empty));
    EXPECT_TRUE(std::get<std::vector<Machine>>(empty).empty());
}

TEST(MachineFile, NamesTheLineAndFieldAtFault)
{
    struct Case {
        const char* text;
        Kind kind;
        std::size_t line;
        const char* field;
        Takes takes;
        const char* detail;
    } const cases[] = {
        {"{\"machines\":[\n{\"name\":\"A\",\n\"clearance\":15,,\n}]}", Kind::Syntax, 3, "clearance", Takes::Nothing, ""},
        {"{\"machines\":[\n{\"name\":\"A\"}\n", Kind::Syntax, 3, "name", Takes::Nothing, ""},
        {"", Kind::Syntax, 1, "", Takes::Nothing, ""},
        {"[1]", Kind::NotMachines, 1, "", Takes::Nothing, ""},
        {"{\"machine\":[]}", Kind::UnknownField, 1, "machine", Takes::Nothing, ""},
        {"{}", Kind::NotMachines, 0, "", Takes::Nothing, ""},
        {"{\"machines\":[{\"name\":\"A\",\n\"leadscrewMM\":6}]}", Kind::UnknownField, 2, "leadscrewMM", Takes::Nothing, ""},
        {"{\"machines\":[{\"name\":\"A\",\n\n\"indexConstant\":\"24\"}]}", Kind::WrongType, 3, "indexConstant",
         Takes::PositiveNumber, ""},
        {"{\"machines\":[{\"name\":\"A\",\"differentialConstant\":-9}]}", Kind::BadValue, 1, "differentialConstant",
         Takes::PositiveNumber, ""},
        {"{\"machines\":[{\"name\":\"A\",\"leadscrewMm\":0}]}", Kind::BadValue, 1, "leadscrewMm", Takes::PositiveNumber, ""},
        {"{\"machines\":[{\"name\":\"A\",\n\"gears\":[20,30]}]}", Kind::WrongType, 2, "gears", Takes::Nothing, ""},
        {"{\"machines\":[{\"name\":\"A\",\n\"gears\":\"20-x\"}]}", Kind::BadValue, 2, "gears", Takes::GearList, ""},
        {"{\"machines\":[{\"name\":\"A\",\"minTeeth\":20}]}", Kind::WithoutPartner, 1, "minTeeth", Takes::Nothing, "maxTeeth"},
        {"{\"machines\":[{\"name\":\"A\",\"maxTeeth\":20}]}", Kind::WithoutPartner, 1, "maxTeeth", Takes::Nothing, "minTeeth"},
        {"{\"machines\":[{\"name\":\"A\",\"minTeeth\":20,\n\"maxTeeth\":10}]}", Kind::BadValue, 2, "maxTeeth",
         Takes::AtLeastMinTeeth, ""},
        {"{\"machines\":[{\"name\":\"A\",\"minTeeth\":1,\"maxTeeth\":5000}]}", Kind::BadValue, 1, "maxTeeth",
         Takes::FewTeethCounts, ""},
        {"{\"machines\":[{\"name\":\"A\",\"minTeeth\":20.5,\"maxTeeth\":30}]}", Kind::BadValue, 1, "minTeeth",
         Takes::WholeNumber, ""},
        {"{\"machines\":[{\"name\":\"A\",\"minTeeth\":20,\"maxTeeth\":2147483648}]}", Kind::BadValue, 1, "maxTeeth",
         Takes::TeethCount, ""},
        {"{\"machines\":[{\"name\":\"A\",\"gears\":\"20\",\n\"minTeeth\":20,\"maxTeeth\":30}]}", Kind::Conflict, 2,
         "minTeeth", Takes::Nothing, "gears"},
        {"{\"machines\":[{\"name\":\"A\",\"leadscrewMm\":6,\n\"leadscrewTpi\":4}]}", Kind::Conflict, 2, "leadscrewTpi",
         Takes::Nothing, "leadscrewMm"},
        {"{\"machines\":[{\"name\":\"A\",\"pairs\":4}]}", Kind::BadValue, 1, "pairs", Takes::Pairs, ""},
        {"{\"machines\":[{\"name\":\"A\",\"clearance\":-1}]}", Kind::BadValue, 1, "clearance", Takes::Clearance, ""},
        {"{\"machines\":[{\"name\":\"A\",\"clearance\":true}]}", Kind::WrongType, 1, "clearance", Takes::Clearance, ""},
        {"{\"machines\":[{\"name\":\"A\",\"clearance\":15.0}]}", Kind::BadValue, 1, "clearance", Takes::WholeNumber, ""},
        {"{\"machines\":[{\"name\":\"A\",\"clearance\":2147483648}]}", Kind::BadValue, 1, "clearance",
         Takes::AtMostLargest, ""},
        {"{\"machines\":[{\"name\":\"A\",\"pairs\":2.0}]}", Kind::BadValue, 1, "pairs", Takes::WholeNumber, ""},
        {"{\"machines\":[\n{\"indexConstant\":24}]}", Kind::NoName, 2, "name", Takes::Nothing, ""},
        {"{\"machines\":[{\"name\":\"\"}]}", Kind::NoName, 1, "name", Takes::Text, ""},
        {"{\"machines\":[{\"name\":7}]}", Kind::WrongType, 1, "name", Takes::Text, ""},
        {"{\"machines\":[{\"name\":\"A\"},\n{\"name\":\"A\"}]}", Kind::SameName, 2, "name", Takes::Nothing, "A"},
        {"{\"machines\":[{\"name\":\"A\",\n\"name\":\"B\"}]}", Kind::Repeated, 2, "name", Takes::Nothing, ""},
    };
    for (const Case& c : cases) {
        const MachineFileProblem problem = ProblemOf(c.text);
        EXPECT_EQ(problem.kind, c.kind) << c.text;
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_EQ(problem.field, c.field) << c.text;
        EXPECT_EQ(problem.takes, c.takes) << c.text;
        EXPECT_EQ(problem.detail, c.detail) << c.text;
    }
}

TEST(MachineFile, ReadsTheFileOnlyAndAMissingOneIsEmpty)
{
    // TempFolder's operator/ joins a name onto the folder, and the result is used here as a UTF-8
    // string.
    TempFolder folder;
    const std::string missing = folder / "machines.json";
    // A file that does not exist yet gives an empty list, not a problem.
    auto none = LoadMachines(missing);
    ASSERT_TRUE(std::holds_alternative<std::vector<Machine>>(none));
    EXPECT_TRUE(std::get<std::vector<Machine>>(none).empty());

    const std::string broken = "{\"machines\":[{\"name\":\"A\",}]}";
    std::ofstream(Native(missing), std::ios::binary) << broken;
    auto problem = LoadMachines(missing);
    ASSERT_TRUE(std::holds_alternative<MachineFileProblem>(problem));
    EXPECT_EQ(std::get<MachineFileProblem>(problem).kind, Kind::Syntax);
    // Reading the bytes back shows that a failed load leaves the broken file exactly as it was.
    std::ifstream kept(Native(missing), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), broken);

    // A folder where the file should be is no empty list: it cannot be read.
    std::filesystem::create_directory(Native(folder / "folder.json"));
    // A directory at the file's path is reported as Unreadable with a non-empty detail, unlike the
    // missing file above.
    auto folderItself = LoadMachines(folder / "folder.json");
    ASSERT_TRUE(std::holds_alternative<MachineFileProblem>(folderItself));
    EXPECT_EQ(std::get<MachineFileProblem>(folderItself).kind, Kind::Unreadable);
    EXPECT_FALSE(std::get<MachineFileProblem>(folderItself).detail.empty());
}

// Under Windows only APPDATA counts, so HOME alone gives no place. Elsewhere XDG_CONFIG_HOME is
// used only when it is absolute; when it is empty or relative the place falls back to HOME plus
// ".config". With no usable variable the result is nullopt.
TEST(MachineFile, TheDefaultPlaceFollowsTheEnvironment)
{
    struct Case {
        std::map<std::string, std::string> environment;
        bool windows;
        std::optional<std::string> path;
    } const cases[] = {
        {{{"APPDATA", "C:\\Users\\Łukasz\\AppData\\Roaming"}}, true,
         "C:\\Users\\Łukasz\\AppData\\Roaming\\Zembix\\machines.json"},
        {{{"HOME", "/home/a"}}, true, std::nullopt},
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/a"}}, false, "/cfg/zembix/machines.json"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/a"}}, false, "/home/a/.config/zembix/machines.json"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/a"}}, false, "/home/a/.config/zembix/machines.json"},
        {{}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // An unset name gives nullopt, which is kept apart from a name set to "", as the empty
        // XDG_CONFIG_HOME case needs.
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(DefaultMachinesFile(lookup, c.windows), c.path);
    }
}

// A shop's file of many machines is read in one pass: a name given twice is
// found at its line at the end of 60,000 machines (counting lines and names from
// the start for each field took minutes), and the reading stops when asked.
TEST(MachineFile, ManyMachinesAreReadInOnePassAndTheReadingStopsWhenAsked)
{
    constexpr std::size_t kMachines = 60000;
    std::string machines;
    for (std::size_t at = 0; at < kMachines; ++at)
        machines += "{\n\"name\": \"M" + std::to_string(at) + "\",\n\"minTeeth\": 20,\n\"maxTeeth\": 120\n},\n";
    const std::string text = "{\"machines\":[\n" + machines + "{\n\"name\": \"M7\"\n}\n]}\n";
    const std::string distinct = "{\"machines\":[\n" + machines + "{\n\"name\": \"Last\"\n}\n]}\n";
    const MachineFileProblem twice = ProblemOf(text);
    EXPECT_EQ(twice.kind, Kind::SameName);
    EXPECT_EQ(twice.line, 2 + 5 * kMachines + 1);
    EXPECT_EQ(twice.detail, "M7");

    std::size_t asked = 0;
    // The callback always answers true, so the reading continues, while it counts its calls.
    // Between 12 and 60 calls for 60,000 machines means it is asked every few thousand machines,
    // not once per machine.
    auto whole = ParseMachines(distinct, [&] { return ++asked > 0; });
    ASSERT_TRUE(std::holds_alternative<std::vector<Machine>>(whole));
    EXPECT_EQ(std::get<std::vector<Machine>>(whole).size(), kMachines + 1);
    EXPECT_GT(asked, kMachines / 5000);
    EXPECT_LT(asked, kMachines / 1000);

    std::size_t answered = 0;
    // The third call answers false. The reading then ends as Stopped, and the count of exactly 3
    // shows the callback is not asked again after that.
    auto stopped = ParseMachines(text, [&] { return ++answered < 3; });
    ASSERT_TRUE(std::holds_alternative<MachineFileProblem>(stopped));
    EXPECT_EQ(std::get<MachineFileProblem>(stopped).kind, Kind::Stopped);
    EXPECT_EQ(answered, 3u);
}
