/*
 * Drives the Machines dialog, opened from the chart window, and checks what it writes to the
 * machines file: adding, editing, copying and deleting machines, cancelling, refusing bad fields,
 * decimal commas, a broken file, help and access keys. MachinesDialogTest gives each test a
 * temporary folder holding a config folder, and deletes the user settings key before and after
 * each test, so a language or a chosen machine from one test cannot carry into the next. WithChart
 * opens the chart modally from the main window, and WithMachines clicks the chart's Machines
 * button; each callback runs inside those modal loops and must close its own dialog. The file is
 * then checked by loading it back, by running zembix-cli on it, or by comparing its raw bytes.
 */
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cli_run.h"
#include "config_folder.h"
#include "dialog_controls.h"
#include "exact_decimal_text.h"
#include "gear_list.h"
#include "machine_file.h"
#include "machine_file_writer.h"
#include "machine_sheet.h"
#include "main_window.h"
#include "resource.h"
#include "temp_folder.h"
#include "user_actions.h"
#include "user_settings.h"
#include "utf16.h"

namespace {

// The caption every message box raised by the dialog must carry, checked by the tests that expect
// a refusal or a report.
constexpr const wchar_t* kAppName = L"zembix_window_tests";

// Two machines of every kind of field, as a person writes the file by hand.
constexpr const char* kShopFile = R"({"machines":[
  {"name":"Hobber 1","indexConstant":24,"minTeeth":20,"maxTeeth":100,"clearance":15},
  {"name":"Lathe","leadscrewTpi":8,"gears":"20-24, 25x2, 127","pairs":2}
]})";

// Builds the number as the loader would hold it: the double and the exact decimal both come from
// the same text. The parse result is dereferenced without a check, so the text must be a valid
// decimal, written with a point as the file stores it.
TypedNumber Number(const char* typed)
{
    return TypedNumber{std::stod(typed), *ParseExactDecimal(typed)};
}

// A machine with only its name set and every other field at its default, so an expected machine
// states just the fields the test gave it.
Machine Named(const char* name)
{
    Machine machine;
    machine.name = name;
    return machine;
}

class MachinesDialogTest : public MainWindowTest {
protected:
    // Deleting the key both before and after means a test neither sees settings left by an earlier
    // one nor leaves its own for the next.
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserSettingsKey); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserSettingsKey); }

    std::string MachinesPath() const { return config.MachinesPath(); }
    void WriteMachines(const char* bytes) const { config.WriteMachines(bytes); }

    // Opens the chart window from the main window and runs whileOpen in it.
    static void WithChart(HWND window, const std::function<void(HWND chart)>& whileOpen)
    {
        // Fails the test when WithModal reports false, so a chart that never opened is not
        // mistaken for one that passed.
        EXPECT_TRUE(WithModal(window, IDM_CHART, whileOpen));
    }

    // Opens the Machines dialog from the chart window's button and runs
    // whileOpen in it; whileOpen ends it.
    static void WithMachines(HWND chart, const std::function<void(HWND machines)>& whileOpen)
    {
        // Stays false when the click opens no dialog, so that case is reported instead of passing
        // silently.
        bool opened = false;
        // Registered before the click because the dialog's modal loop runs inside Click; by the
        // time Click returns, whileOpen has already ended it.
        WhenModalOpens([&](HWND machines) {
            opened = true;
            whileOpen(machines);
        });
        Click(chart, IDC_CHART_MACHINES);
        EXPECT_TRUE(opened);
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after folder: members are initialised in
    // declaration order.
    ConfigFolder config{folder / "appdata"};
};

void ExpectSameMachines(const std::vector<Machine>& read, const std::vector<Machine>& expected)
{
    // The file's own text says it whole: every field the machines have.
    EXPECT_EQ(MachinesFileText(read), MachinesFileText(expected));
}

// LoadMachines gives either the machines or a failure. On a failure the test is marked failed and
// an empty list is returned, so the comparison after it fails as well instead of std::get
// throwing.
std::vector<Machine> Loaded(const std::string& path)
{
    auto loaded = LoadMachines(path);
    EXPECT_TRUE(std::holds_alternative<std::vector<Machine>>(loaded));
    return std::holds_alternative<std::vector<Machine>>(loaded) ? std::get<std::vector<Machine>>(loaded) : std::vector<Machine>{};
}

}  // namespace

TEST_F(MachinesDialogTest, AddsEditsCopiesAndDeletesMachinesThatZembixCliThenReads)
{
    WriteMachines(kShopFile);
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            // The chooser puts its no-machine entry first and then lists the machines in file
            // order, so machine k of the file is at index k + 1.
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE),
                      (std::vector<std::wstring>{L"(bez maszyny)", L"Hobber 1", L"Lathe"}));
            WithMachines(chart, [&](HWND machines) {
                EXPECT_EQ(WindowText(machines), L"Maszyny");
                EXPECT_EQ(ItemTexts(machines, IDC_MACHINES_LIST), (std::vector<std::wstring>{L"Hobber 1", L"Lathe"}));
                // The first machine's fields, as the file gives them.
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_NAME), L"Hobber 1");
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_INDEX), L"24");
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_MIN), L"20");
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_MAX), L"100");
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_CLEARANCE), L"15");
                // The Hobber has no leadscrew in the file, so that field is empty and not 0.
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_LEADSCREW), L"");

                // Edited: a new name with Polish letters and a differential constant.
                PasteInto(machines, IDC_MACHINES_NAME, L"Frezarka \u017b\u00f3\u0142ta");
                // Typed with a comma; the saved machine below expects 9.5.
                PasteInto(machines, IDC_MACHINES_DIFFERENTIAL, L"9,5");
                // Moving to another machine keeps the edits made to the first, since the saved
                // Hobber below carries the new name and the constant.
                PickItem(machines, IDC_MACHINES_LIST, 1);
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_GEARS), L"20-24, 25x2, 127");
                // The Lathe's file entry uses leadscrewTpi, so the TPI choice is the one checked.
                EXPECT_EQ(::SendDlgItemMessageW(machines, IDC_MACHINES_TPI, BM_GETCHECK, 0, 0), BST_CHECKED);
                // Copied, the copy on a 6 mm leadscrew.
                Click(machines, IDC_MACHINES_COPY);
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_NAME), L"Lathe (kopia)");
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(machines, IDC_MACHINES_NAME));
                PasteInto(machines, IDC_MACHINES_LEADSCREW, L"6");
                SetChecked(machines, IDC_MACHINES_TPI, false);
                // Both choices are set by hand; the expected copy below has Leadscrew{false, 6}.
                SetChecked(machines, IDC_MACHINES_MM, true);
                // Added: a range and three pairs.
                Click(machines, IDC_MACHINES_ADD);
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_NAME), L"Nowa maszyna");
                PasteInto(machines, IDC_MACHINES_MIN, L"20");
                PasteInto(machines, IDC_MACHINES_MAX, L"120");
                PasteInto(machines, IDC_MACHINES_PAIRS, L"3");
                // Deleted: the Lathe that was copied.
                PickItem(machines, IDC_MACHINES_LIST, 1);
                Click(machines, IDC_MACHINES_DELETE);
                EXPECT_EQ(ItemTexts(machines, IDC_MACHINES_LIST),
                          (std::vector<std::wstring>{L"Frezarka \u017b\u00f3\u0142ta", L"Lathe (kopia)", L"Nowa maszyna"}));
                // Only OK writes the file; the chooser and the file are checked after it.
                Click(machines, IDOK);
            });
            // The chooser lists the machines as saved.
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE),
                      (std::vector<std::wstring>{L"(bez maszyny)", L"Frezarka \u017b\u00f3\u0142ta", L"Lathe (kopia)",
                                                 L"Nowa maszyna"}));
        });
    });

    Machine hobber = Named("Frezarka \u017b\u00f3\u0142ta");
    hobber.indexConstant = Number("24");
    hobber.differentialConstant = Number("9.5");
    // The Hobber's minTeeth and maxTeeth of 20 and 100 become a range of gears, which the edits
    // left as it was.
    hobber.gears = GearInventory::Range(20, 100);
    hobber.clearance = 15;
    Machine lathe = Named("Lathe (kopia)");
    lathe.leadscrew = Leadscrew{false, Number("6")};
    // The copy keeps the Lathe's gear list and its 2 pairs; only the leadscrew changed, to 6 mm.
    lathe.gears = std::get<GearInventory>(ParseGearList("20-24, 25x2, 127"));
    lathe.pairs = 2;
    Machine added = Named("Nowa maszyna");
    added.gears = GearInventory::Range(20, 120);
    added.pairs = 3;
    // In the dialog's list order, which is the order the file must keep.
    const std::vector<Machine> expected{hobber, lathe, added};
    ExpectSameMachines(Loaded(MachinesPath()), expected);

    // zembix-cli reads the file the window wrote.
    const CliRun run = RunCli(L"machines --machines \"" + Utf8ToUtf16(MachinesPath()) + L"\" --format json", folder / "cli.txt");
    EXPECT_EQ(run.exitCode, 0u) << run.out;
    // As zembix-cli.exe writes lines: with CR LF.
    std::string json = MachinesJson(expected, MachinesPath());
    // Only the last character gets a CR before it, so the expected text ends in CR LF as the tool
    // prints it.
    json.insert(json.size() - 1, "\r");
    EXPECT_EQ(run.out, json);
}

// Under Polish regional settings: a decimal comma.
class PolishMachinesDialogTest : public MachinesDialogTest {};

// A number comes back as the user's settings write it, in the dialog and in
// the fields the machine fills, and reads as typed.
TEST_F(PolishMachinesDialogTest, ShowsTheNumbersWithTheUsersDecimalComma)
{
    WriteMachines(kShopFile);
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            WithMachines(chart, [&](HWND machines) {
                // Typed into the first machine, the Hobber; picking the Lathe next keeps it, and
                // coming back shows whether it reads back with the comma.
                PasteInto(machines, IDC_MACHINES_INDEX, L"24,5");
                PickItem(machines, IDC_MACHINES_LIST, 1);
                PasteInto(machines, IDC_MACHINES_LEADSCREW, L"7,25");
                PickItem(machines, IDC_MACHINES_LIST, 0);
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_INDEX), L"24,5");
                PickItem(machines, IDC_MACHINES_LIST, 1);
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_LEADSCREW), L"7,25");
                Click(machines, IDOK);
            });
            // Index 1 is the Hobber, because index 0 is the no-machine entry; choosing it fills L
            // from the machine's index constant.
            PickItem(chart, IDC_CHART_MACHINE, 1);
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"24,5");
            ::PostMessageW(chart, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        // Registered before the menu command is sent, because the gear trains window runs its own
        // loop inside SendMessageW.
        bool opened = false;
        WhenShownOver(window, [&](HWND trains) {
            opened = true;
            PickItem(trains, IDC_TRAINS_MACHINE, 1);
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_L), L"24,5");
            // Index 2 is the Lathe, whose leadscrew of 7,25 fills the trains window's leadscrew
            // field.
            PickItem(trains, IDC_TRAINS_MACHINE, 2);
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_LEADSCREW), L"7,25");
            ::PostMessageW(trains, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_TRAINS, 0), 0);
        EXPECT_TRUE(opened);
    });
    // The file keeps its points.
    EXPECT_NE(ReadFileBytes(MachinesPath()).find("\"indexConstant\": 24.5,"), std::string::npos);
    EXPECT_NE(ReadFileBytes(MachinesPath()).find("\"leadscrewTpi\": 7.25,"), std::string::npos);
}

TEST_F(MachinesDialogTest, CancelLeavesTheFileAsItWas)
{
    WriteMachines(kShopFile);
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            WithMachines(chart, [&](HWND machines) {
                PasteInto(machines, IDC_MACHINES_NAME, L"Renamed");
                Click(machines, IDC_MACHINES_ADD);
                // The first delete removes the machine just added and the second removes the
                // renamed Hobber, so the list differs in every way before Cancel.
                Click(machines, IDC_MACHINES_DELETE);
                Click(machines, IDC_MACHINES_DELETE);
                Click(machines, IDCANCEL);
            });
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE),
                      (std::vector<std::wstring>{L"(bez maszyny)", L"Hobber 1", L"Lathe"}));
        });
    });
    // Byte for byte the hand-written text, so Cancel did not rewrite the file even in the file's
    // own format.
    EXPECT_EQ(ReadFileBytes(MachinesPath()), kShopFile);
}

TEST_F(MachinesDialogTest, TheMachineChosenStaysChosenWhenRenamedAndIsLetGoWhenDeleted)
{
    WriteMachines(kShopFile);
    // The chooser's selected index, where 0 means no machine.
    const auto chosen = [](HWND chart) { return ::SendDlgItemMessageW(chart, IDC_CHART_MACHINE, CB_GETCURSEL, 0, 0); };
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            // Index 2 is the Lathe; the dialog opens at the machine chosen in the chart.
            PickItem(chart, IDC_CHART_MACHINE, 2);
            WithMachines(chart, [&](HWND machines) {
                // The Lathe is picked; the machine before it goes, then the Lathe is renamed.
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_NAME), L"Lathe");
                // The Hobber goes; after the add the list is Lathe, Nowa maszyna, so index 0 picks
                // the Lathe again for renaming.
                PickItem(machines, IDC_MACHINES_LIST, 0);
                Click(machines, IDC_MACHINES_DELETE);
                Click(machines, IDC_MACHINES_ADD);
                PickItem(machines, IDC_MACHINES_LIST, 0);
                PasteInto(machines, IDC_MACHINES_NAME, L"Tokarka \u0142");
                PasteInto(machines, IDC_MACHINES_LEADSCREW, L"6");
                Click(machines, IDOK);
            });
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE),
                      (std::vector<std::wstring>{L"(bez maszyny)", L"Tokarka \u0142", L"Nowa maszyna"}));
            // The choice follows the renamed Lathe from index 2 to index 1, because the Hobber
            // before it was deleted.
            EXPECT_EQ(chosen(chart), 1);
        });
        // Remembered under its new name.
        WithChart(window, [&](HWND chart) {
            // A reopened chart still selects the machine, now under its new name, so the
            // remembered choice was updated by the rename.
            EXPECT_EQ(chosen(chart), 1);
            WithMachines(chart, [&](HWND machines) {
                // The dialog opens at the chosen machine, so this deletes the renamed Lathe
                // itself.
                Click(machines, IDC_MACHINES_DELETE);
                Click(machines, IDOK);
            });
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE), (std::vector<std::wstring>{L"(bez maszyny)", L"Nowa maszyna"}));
            // With its machine gone, the choice falls back to index 0, no machine, and stays so in
            // the next chart opened.
            EXPECT_EQ(chosen(chart), 0);
        });
        WithChart(window, [&](HWND chart) { EXPECT_EQ(chosen(chart), 0); });
    });
}

TEST_F(MachinesDialogTest, AFirstMachineMakesTheFileAndItsFolder)
{
    // No file is written first, so the dialog starts with an empty list and saving must create the
    // file and its folder.
    Run([&](HWND window) {
        ClickStatic(window, IDC_LANG_TEXT);  // in English
        WithChart(window, [&](HWND chart) {
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE), std::vector<std::wstring>{L"(no machine)"});
            WithMachines(chart, [&](HWND machines) {
                EXPECT_EQ(WindowText(machines), L"Machines");
                // With no machine in the list, there is nothing to name or delete.
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(machines, IDC_MACHINES_NAME)));
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(machines, IDC_MACHINES_DELETE)));
                Click(machines, IDC_MACHINES_ADD);
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_NAME), L"New machine");
                Click(machines, IDC_MACHINES_ADD);
                // A second new machine takes the next free default name, with " 2" added.
                EXPECT_EQ(ControlText(machines, IDC_MACHINES_NAME), L"New machine 2");
                Click(machines, IDOK);
            });
        });
    });
    ExpectSameMachines(Loaded(MachinesPath()), {Named("New machine"), Named("New machine 2")});
}

TEST_F(MachinesDialogTest, BadFieldsAreRefusedWithTheFocusInTheFieldAndNothingLost)
{
    struct Case {
        const char* name;
        bool english;
        int field;
        const wchar_t* text;
        const wchar_t* message;
    };
    // One case per field, in alternating languages, so each message is checked in the language it
    // is shown in. "up to below from" relies on the Hobber's from of 20: an up to of 10 is less.
    // "a name taken" uses the Lathe, which is already in the file.
    const Case cases[] = {
        {"no name", false, IDC_MACHINES_NAME, L"  ", L"Wprowadź nazwę maszyny"},
        {"a name taken", true, IDC_MACHINES_NAME, L"Lathe", L"A machine named \"Lathe\" is there already: please give another name"},
        {"an index constant of 0", false, IDC_MACHINES_INDEX, L"0",
         L"Wprowadź w pole 'Stała podziałowa' liczbę większą od 0 albo zostaw je puste"},
        {"a differential constant not a number", true, IDC_MACHINES_DIFFERENTIAL, L"9x",
         L"Please enter a number greater than 0 into 'Differential constant', or leave it empty"},
        {"a negative leadscrew", false, IDC_MACHINES_LEADSCREW, L"-6",
         L"Wprowadź w pole 'Śruba pociągowa' liczbę większą od 0 albo zostaw je puste"},
        {"four pairs", true, IDC_MACHINES_PAIRS, L"4", L"Please enter 2 or 3 into 'Pairs of gears', or leave it empty"},
        {"from of 0", false, IDC_MACHINES_MIN, L"0", L"Wprowadź w pole 'od' liczbę całkowitą od 1 do 2147483647"},
        {"up to below from", true, IDC_MACHINES_MAX, L"10", L"The number in 'up to' must not be less than the one in 'from'"},
        {"a negative clearance", false, IDC_MACHINES_CLEARANCE, L"-1",
         L"Wprowadź luz montażowy: liczbę całkowitą zębów od 0 do 2147483647"},
    };
    WriteMachines(kShopFile);
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // g_english lasts across the cases within one Run, so the language is switched only
            // when the case needs the other one.
            if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                WithMachines(chart, [&](HWND machines) {
                    // The bad text goes into the first machine, the Hobber, which is picked when
                    // the dialog opens.
                    PasteInto(machines, c.field, c.text);
                    // Refused at OK, and on the way to another machine.
                    for (const auto& leave : {std::function<void()>([&] { Click(machines, IDOK); }),
                                              std::function<void()>([&] { PickItem(machines, IDC_MACHINES_LIST, 1); })}) {
                        ::SetFocus(::GetDlgItem(machines, IDC_MACHINES_LIST));
                        // Counts the boxes so that a refusal shown twice, or not at all, fails the
                        // test.
                        int boxes = 0;
                        WhenModalOpens([&](HWND box) {
                            ++boxes;
                            EXPECT_EQ(WindowText(box), kAppName);
                            // The box must be owned by the Machines dialog, not by the chart or
                            // the main window.
                            EXPECT_EQ(::GetWindow(box, GW_OWNER), machines);
                            EXPECT_EQ(MessageBoxText(box), c.message);
                            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                        });
                        // Focus was put on the list first, so the check that follows shows the
                        // refusal moving focus back to the bad field.
                        leave();
                        EXPECT_EQ(boxes, 1);
                        EXPECT_EQ(::GetFocus(), ::GetDlgItem(machines, c.field));
                        EXPECT_EQ(ControlText(machines, c.field), c.text);
                        // The list selection stays on the Hobber: the move to machine 1 was
                        // refused and not carried out.
                        EXPECT_EQ(::SendDlgItemMessageW(machines, IDC_MACHINES_LIST, LB_GETCURSEL, 0, 0), 0);
                    }
                    // Cancel after each case keeps the bad text out of the file.
                    Click(machines, IDCANCEL);
                });
            });
        }
    });
    EXPECT_EQ(ReadFileBytes(MachinesPath()), kShopFile);
}

TEST_F(MachinesDialogTest, TheGearsChosenLeftEmptyAreRefusedAtOkAndTheOthersKept)
{
    struct Case {
        const char* name;
        bool english;
        // Which machine of the list to pick.
        int machine;  // in the list: the Hobber has a range, the Lathe a list
        int chosen;
        int other;
        int field;
        const wchar_t* message;
    };
    // Each case switches a machine to the gear choice it does not use: the Hobber, which has a
    // range, to owned gears with an empty list, and the Lathe, which has a list, to a range with
    // empty ends.
    const Case cases[] = {
        {"owned gears with no list", false, 0, IDC_MACHINES_OWNED, IDC_MACHINES_RANGE, IDC_MACHINES_GEARS,
         L"Wybrano 'Posiadane koła', a pole 'Lista' jest puste: wpisz w nie koła albo wybierz 'Zakres zębów'"},
        {"a range with no ends", true, 1, IDC_MACHINES_RANGE, IDC_MACHINES_OWNED, IDC_MACHINES_MIN,
         L"'Range of teeth' is chosen, but 'from' and 'up to' are empty: please enter the range there, or choose "
         L"'Owned gears'"},
    };
    WriteMachines(kShopFile);
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                WithMachines(chart, [&](HWND machines) {
                    PickItem(machines, IDC_MACHINES_LIST, c.machine);
                    // The other choice is cleared first, so only the chosen one ends up checked.
                    SetChecked(machines, c.other, false);
                    SetChecked(machines, c.chosen, true);
                    const int fields[] = {IDC_MACHINES_MIN, IDC_MACHINES_MAX, IDC_MACHINES_GEARS};
                    std::vector<std::wstring> typed;
                    // A snapshot of all three gear fields, to show the refusal clears none of
                    // them, the unchosen side included.
                    for (const int field : fields) typed.push_back(ControlText(machines, field));
                    int boxes = 0;
                    WhenModalOpens([&](HWND box) {
                        ++boxes;
                        EXPECT_EQ(WindowText(box), kAppName);
                        EXPECT_EQ(MessageBoxText(box), c.message);
                        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                    });
                    Click(machines, IDOK);
                    EXPECT_EQ(boxes, 1);
                    // An assertion, because if OK closed the dialog, the checks and the Cancel
                    // after it would act on a closed window.
                    ASSERT_TRUE(::IsWindowVisible(machines));
                    // Focus goes to the field the message names: the list for owned gears, from
                    // for a range.
                    EXPECT_EQ(::GetFocus(), ::GetDlgItem(machines, c.field));
                    EXPECT_TRUE(Checked(machines, c.chosen));
                    for (std::size_t at = 0; at < typed.size(); ++at) EXPECT_EQ(ControlText(machines, fields[at]), typed[at]);
                    Click(machines, IDCANCEL);
                });
            });
        }
    });
    EXPECT_EQ(ReadFileBytes(MachinesPath()), kShopFile);
}

TEST_F(MachinesDialogTest, ABrokenFileIsReportedOnceAndLeftUntouched)
{
    // The only fault is pairs of 4 on the file's third line, which the expected report names by
    // line and field.
    constexpr const char* kBroken = "{\"machines\":[\n  {\"name\":\"Lathe\",\n   \"pairs\":4}\n]}\n";
    WriteMachines(kBroken);
    Run([&](HWND window) {
        ClickStatic(window, IDC_LANG_TEXT);  // in English
        std::vector<std::wstring> messages;
        // Each call arms one handler for the next modal box, recording its text and closing it
        // with OK.
        const auto noteBox = [&messages] {
            WhenModalOpens([&messages](HWND box) {
                messages.push_back(MessageBoxText(box));
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
        };
        // Armed before the chart opens, because the chart reports the broken file as it opens.
        noteBox();
        bool opened = false;
        // The chart is told apart from the report boxes by their kAppName caption, since both are
        // modal windows that become active over the main window.
        WhenTrue(
            [&] {
                const HWND active = ::GetActiveWindow();
                return active != nullptr && active != window && ::IsWindowVisible(active) && WindowText(active) != kAppName;
            },
            [&] {
                const HWND chart = ::GetActiveWindow();
                opened = true;
                EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE), std::vector<std::wstring>{L"(no machine)"});
                // The button reports the file again and opens nothing over it.
                noteBox();
                Click(chart, IDC_CHART_MACHINES);
                ::PostMessageW(chart, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_CHART, 0), 0);
        // Waits until the chart has been seen and has closed, with the main window active again.
        EXPECT_TRUE(HandleMessagesUntil([&] { return opened && ::GetActiveWindow() == window; }));
        const std::wstring said = L"The machines file cannot be read, so it is left as it is: " + Utf8ToUtf16(MachinesPath()) +
                                  L", line 3, field \"pairs\": must be 2 or 3";
        // Exactly two reports with the same text: one when the chart opens, one for the button.
        EXPECT_EQ(messages, (std::vector<std::wstring>{said, said}));
    });
    // Left untouched: the broken bytes are still there after both reports.
    EXPECT_EQ(ReadFileBytes(MachinesPath()), kBroken);
}

TEST_F(MachinesDialogTest, F1OpensTheHelpAtTheMachinesSection)
{
    // Runs the window and returns the help sections requested while it ran.
    const auto asked = HelpSectionsAsked([](HWND window) {
        WithChart(window, [](HWND chart) {
            WithMachines(chart, [](HWND machines) {
                ::SendMessageW(machines, WM_HELP, 0, 0);
                Click(machines, IDCANCEL);
            });
        });
    });
    // Exactly one help request is made.
    EXPECT_EQ(asked, std::vector<std::wstring>{L"context-0x20069"});
}

TEST_F(MachinesDialogTest, EveryControlThatTakesTheFocusHasAnAccessKeyOfItsOwnInBothLanguages)
{
    WriteMachines(kShopFile);
    Run([&](HWND window) {
        // Checked in both languages, because each language has its own labels and so its own
        // access keys.
        for (int english : {0, 1}) {
            SCOPED_TRACE(english);
            if (g_english != english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                WithMachines(chart, [&](HWND machines) {
                    // OK and Cancel are Enter and Esc.
                    const std::vector<wchar_t> keys =
                        AccessKeys(machines, {IDC_MACHINES_OWNED, IDC_MACHINES_TPI}, {IDOK, IDCANCEL});
                    // The same count of keys in both languages, with none missing and none
                    // repeated.
                    EXPECT_EQ(keys.size(), 17u);
                    EXPECT_EQ(std::count(keys.begin(), keys.end(), L'\0'), 0);
                    EXPECT_FALSE(AnyKeyTwice(keys)) << "an access key used twice";
                    Click(machines, IDCANCEL);
                });
            });
        }
    });
}
