#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cwctype>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "file_dialog.h"
#include "main_window.h"
#include "modal_script.h"
#include "resource.h"
#include "temp_folder.h"
#include "user_actions.h"
#include "utf16.h"

namespace {

using Cells = std::vector<std::vector<std::wstring>>;

constexpr const wchar_t* kAppName = L"zembix_window_tests";
constexpr const wchar_t* kFives = L"20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100";

// The window's fields as a person sets them: the job, texts typed (by control
// id), the thread's kind and the leadscrew's unit (by their place in the
// lists, -1 leaves them), and the choices.
struct TrainsFields {
    int job = IDC_TRAINS_INDEX;
    std::vector<std::pair<int, const wchar_t*>> texts;
    int kind = -1;
    int unit = -1;
    bool owned = false;
    bool useClosest = false;
    bool useClearance = false;
};

void SetCheck(HWND trains, int id, bool checked)
{
    ::SendDlgItemMessageW(trains, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Fill(HWND trains, const TrainsFields& fields)
{
    for (const int job : {IDC_TRAINS_INDEX, IDC_TRAINS_THREAD, IDC_TRAINS_HELIX}) SetCheck(trains, job, job == fields.job);
    Click(trains, fields.job);
    for (const auto& [id, text] : fields.texts) PasteInto(trains, id, text);
    if (fields.kind >= 0) ::SendDlgItemMessageW(trains, IDC_TRAINS_KIND, CB_SETCURSEL, static_cast<WPARAM>(fields.kind), 0);
    if (fields.unit >= 0) ::SendDlgItemMessageW(trains, IDC_TRAINS_UNIT, CB_SETCURSEL, static_cast<WPARAM>(fields.unit), 0);
    SetCheck(trains, IDC_TRAINS_RANGE, !fields.owned);
    SetCheck(trains, IDC_TRAINS_OWNED, fields.owned);
    SetCheck(trains, IDC_TRAINS_USE_CLOSEST, fields.useClosest);
    SetCheck(trains, IDC_TRAINS_USE_CLEARANCE, fields.useClearance);
}

bool Running(HWND trains)
{
    return !::IsWindowEnabled(::GetDlgItem(trains, IDC_TRAINS_PAIRS));
}

// Clicks a button that starts work and waits for its end.
void RunWork(HWND trains, int button)
{
    // Work may end before messages are next looked at: the status line is
    // marked first, and the start writes over the mark.
    ::SetDlgItemTextW(trains, IDC_TRAINS_STATUS, L"-");
    Click(trains, button);
    ASSERT_TRUE(HandleMessagesUntil([trains] { return !Running(trains) && ControlText(trains, IDC_TRAINS_STATUS) != L"-"; }));
}

std::wstring FileText(const std::string& path)
{
    return Utf8ToUtf16(ReadFileBytes(path));
}

std::string Expected(const char* file)
{
    return std::string(ZEMBIX_CLI_EXPECTED) + file;
}

// A line of zembix-cli's text for people split into its cells: they stand two
// blanks or more apart, and a cell left blank is not there.
std::vector<std::wstring> TextCells(const std::wstring& line)
{
    std::vector<std::wstring> cells;
    std::wstring cell;
    for (std::size_t at = 0; at <= line.size(); ++at) {
        const bool gap = at == line.size() || (line[at] == L' ' && at + 1 < line.size() && line[at + 1] == L' ');
        if (!gap) {
            if (!(cell.empty() && line[at] == L' ')) cell += line[at];
            continue;
        }
        while (!cell.empty() && cell.back() == L' ') cell.pop_back();
        if (!cell.empty()) cells.push_back(cell);
        cell.clear();
    }
    return cells;
}

// What zembix-cli's text shows: the headings, the lines of the table, the notes.
struct PeoplesText {
    std::vector<std::wstring> headings;
    Cells lines;
    std::wstring notes;
};

PeoplesText ReadPeoplesText(const std::string& path)
{
    std::wistringstream text(FileText(path));
    std::vector<std::wstring> lines;
    for (std::wstring line; std::getline(text, line);) lines.push_back(line);
    PeoplesText read;
    std::size_t at = std::find(lines.begin(), lines.end(), L"") - lines.begin() + 1;
    read.headings = TextCells(lines.at(at++));
    for (; at < lines.size() && !lines[at].empty(); ++at) read.lines.push_back(TextCells(lines[at]));
    for (++at; at < lines.size(); ++at) read.notes += (read.notes.empty() ? L"" : L"\n") + lines[at];
    return read;
}

// The list as zembix-cli's text shows it: the cells left blank are not there.
PeoplesText ListAsText(HWND trains)
{
    PeoplesText shown;
    const HWND header = reinterpret_cast<HWND>(::SendDlgItemMessageW(trains, IDC_TRAINS_LIST, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column) {
        wchar_t text[128] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = 128;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        shown.headings.push_back(text);
    }
    for (std::vector<std::wstring> row : ListCells(trains, IDC_TRAINS_LIST)) {
        row.erase(std::remove(row.begin(), row.end(), L""), row.end());
        shown.lines.push_back(row);
    }
    shown.notes = ControlText(trains, IDC_TRAINS_NOTES);
    return shown;
}

std::string WithCrLf(const std::string& text)
{
    std::string windows;
    for (const char byte : text) windows += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    return windows;
}

std::wstring g_choice;  // the file the user picks; empty: the user cancels

BOOL ChooseFile(OPENFILENAMEW* request)
{
    if (g_choice.empty()) return FALSE;
    std::copy(g_choice.c_str(), g_choice.c_str() + g_choice.size() + 1, request->lpstrFile);
    return TRUE;
}

// The thread chart of the command-line cases: 1.5 and 1.75 mm on an 8 TPI
// leadscrew, gears 20-60 and 127, four places, two best sets, a clearance of 15.
const TrainsFields kThreads{IDC_TRAINS_THREAD,
                            {{IDC_TRAINS_SIZES, L"1.5,1.75"}, {IDC_TRAINS_LEADSCREW, L"8"}, {IDC_TRAINS_GEARS, L"20-60,127"},
                             {IDC_TRAINS_PLACES, L"4"}, {IDC_TRAINS_BEST, L"2"}, {IDC_TRAINS_CLEARANCE, L"15"}},
                            0, 1, true, false, true};
// C 9, MN 2.5, exactly 30°, gears 20..40, six places.
const TrainsFields kHelixAtThirty{IDC_TRAINS_HELIX,
                                  {{IDC_TRAINS_CONSTANT, L"9"}, {IDC_TRAINS_MODULE, L"2.5"}, {IDC_TRAINS_ANGLE, L"30"},
                                   {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"40"}, {IDC_TRAINS_PLACES, L"6"},
                                   {IDC_TRAINS_BEST, L"1"}}};
// C 9, MN 2.5, 20°, a gear of 30 teeth, gears 20..100, six places, two best sets.
const TrainsFields kHelix{IDC_TRAINS_HELIX,
                          {{IDC_TRAINS_CONSTANT, L"9"}, {IDC_TRAINS_MODULE, L"2.5"}, {IDC_TRAINS_ANGLE, L"20"},
                           {IDC_TRAINS_TEETH, L"30"}, {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"100"},
                           {IDC_TRAINS_PLACES, L"6"}, {IDC_TRAINS_BEST, L"2"}}};
// L 24 over 70..72 and 127, the closest two sets of 20..120, a clearance of 15.
const TrainsFields kClosestIndex{IDC_TRAINS_INDEX,
                                 {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"70..72, 127"}, {IDC_TRAINS_MIN, L"20"},
                                  {IDC_TRAINS_MAX, L"120"}, {IDC_TRAINS_CLOSEST, L"2"}, {IDC_TRAINS_CLEARANCE, L"15"}},
                                 -1, -1, false, true, true};
// zembix-cli table -L 24 -M "70..72, 127" --places 4 --best 2 --min 20 --max 60 --clearance 15.
const TrainsFields kIndex{IDC_TRAINS_INDEX,
                          {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"70..72, 127"}, {IDC_TRAINS_MIN, L"20"},
                           {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}, {IDC_TRAINS_BEST, L"2"},
                           {IDC_TRAINS_CLEARANCE, L"15"}},
                          -1, -1, false, false, true};
// Every ISO pitch from 0.5 to 3 mm on an 8 TPI leadscrew, with the gears of five teeth apart.
const TrainsFields kIsoPitches{IDC_TRAINS_THREAD,
                               {{IDC_TRAINS_SIZES, L"0.5,0.7,0.8,1,1.25,1.5,1.75,2,2.5,3"}, {IDC_TRAINS_LEADSCREW, L"8"},
                                {IDC_TRAINS_GEARS, kFives}, {IDC_TRAINS_PLACES, L"5"}, {IDC_TRAINS_BEST, L"1"}},
                               0, 1, true};

// Runs action in the gear-trains window once it shows over window: it takes
// longer to make than a timer's first tick, so the active window alone does not tell.
void WhenTrainsOpen(HWND window, std::function<void(HWND trains)> action)
{
    WhenTrue(
        [window] {
            const HWND active = ::GetActiveWindow();
            return active != nullptr && active != window && ::IsWindowVisible(active);
        },
        [action] { action(::GetActiveWindow()); });
}

class TrainsWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        CFileDialog::SetRunner(&ChooseFile);
        g_choice.clear();
    }
    void TearDown() override { CFileDialog::SetRunner(nullptr); }

    // Opens the window from the main window's context menu, in the language
    // shown, and runs whileOpen in it; the window is closed afterwards.
    void WithTrains(HWND window, bool english, const std::function<void(HWND trains)>& whileOpen)
    {
        if ((g_english == 1) != english) ClickStatic(window, IDC_LANG_TEXT);
        bool opened = false;
        WhenTrainsOpen(window, [&](HWND trains) {
            opened = true;
            whileOpen(trains);
            ::PostMessageW(trains, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_TRAINS, 0), 0);
        EXPECT_TRUE(opened);
    }

    TempFolder folder;
};

}  // namespace

TEST_F(TrainsWindowTest, OpensFromBothMenusOverTheMainWindowWithItsInputsInTheLanguageShown)
{
    struct Route {
        const char* name;
        bool english;
        std::function<void(HWND window)> open;
    };
    const Route routes[] = {
        {"the system menu", false, [](HWND w) { ::SendMessageW(w, WM_SYSCOMMAND, IDM_TRAINS, 0); }},
        {"the table's context menu", true,
         [](HWND w) { ShownMenu([w] { ClickAt(::GetDlgItem(w, IDC_LIST_RESULTS), {30, 40}, true); }, L'g'); }},
    };
    Run([&](HWND window) {
        TypeSearch(window, {L"24,5", L"71", L"20", L"60", L"6"});
        for (const Route& route : routes) {
            SCOPED_TRACE(route.name);
            if ((g_english == 1) != route.english) ClickStatic(window, IDC_LANG_TEXT);
            bool opened = false;
            WhenTrainsOpen(window, [&](HWND trains) {
                opened = true;
                EXPECT_EQ(WindowText(trains), route.english ? L"Gear trains" : L"Przekładnie");
                EXPECT_EQ(::GetWindow(trains, GW_OWNER), window);
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_L), L"24,5");
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_MIN), L"20");
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_MAX), L"60");
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_PLACES), L"6");
                // zembix-cli's defaults.
                for (const auto& [id, text] : {std::pair{IDC_TRAINS_FIXED, L"1"}, {IDC_TRAINS_LENGTH, L"100"},
                                               {IDC_TRAINS_STARTS, L"1"}, {IDC_TRAINS_PAIRS, L"2"},
                                               {IDC_TRAINS_BEST, L"1"}, {IDC_TRAINS_CLEARANCE, L"15"}})
                    EXPECT_EQ(ControlText(trains, id), text) << id;
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_START), route.english ? L"Ru&n" : L"Rozpo&cznij");
                // The index job is chosen: only its own fields take input.
                EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_INDEX, BM_GETCHECK, 0, 0), BST_CHECKED);
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, IDC_TRAINS_INDEX));
                for (const int id : {IDC_TRAINS_L, IDC_TRAINS_M, IDC_TRAINS_STARTS})
                    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(trains, id))) << id;
                for (const int id : {IDC_TRAINS_SIZES, IDC_TRAINS_LEADSCREW, IDC_TRAINS_CONSTANT, IDC_TRAINS_ANGLE,
                                     IDC_TRAINS_COPY, IDC_TRAINS_SAVE_CSV, IDC_TRAINS_SAVE_HTML})
                    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(trains, id))) << id;
                ::PostMessageW(trains, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
            route.open(window);
            EXPECT_TRUE(HandleMessagesUntil([&] { return opened && ::GetActiveWindow() == window; }));
        }
    });
}

TEST_F(TrainsWindowTest, EachJobsListIsZembixClisTableWithItsNotes)
{
    struct Case {
        const char* file;  // zembix-cli's text for the same inputs, in English
        const TrainsFields* fields;
        int jobs;
        // zembix-cli table has no notes; the window tells why an M has no exact set.
        const wchar_t* notes = nullptr;
    };
    const Case cases[] = {
        {"thread_en.txt", &kThreads, 2},
        {"helix_en.txt", &kHelixAtThirty, 1},
        {"chart_closest.txt", &kClosestIndex, 4,
         L"M 127: no set can be exact: the prime 127 divides none of the available tooth counts"},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            WithTrains(window, true, [&](HWND trains) {
                Fill(trains, *c.fields);
                RunWork(trains, IDC_TRAINS_START);
                const PeoplesText expected = ReadPeoplesText(Expected(c.file));
                const PeoplesText shown = ListAsText(trains);
                EXPECT_EQ(shown.headings, expected.headings);
                EXPECT_EQ(shown.lines, expected.lines);
                EXPECT_EQ(shown.notes, c.notes != nullptr ? std::wstring(c.notes) : expected.notes);
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_STATUS), L"Done: " + std::to_wstring(c.jobs));
            });
        }
    });
}

TEST_F(TrainsWindowTest, SavesTheBytesZembixCliWritesForTheSameInputsAndLanguage)
{
    struct Case {
        const char* file;
        bool english;
        const TrainsFields* fields;
        int work;  // the button that makes what is saved
        int save;
    };
    const Case cases[] = {
        {"chart_en.html", true, &kIndex, IDC_TRAINS_START, IDC_TRAINS_SAVE_HTML},
        {"thread.csv", false, &kThreads, IDC_TRAINS_START, IDC_TRAINS_SAVE_CSV},
        {"thread_pl.html", false, &kThreads, IDC_TRAINS_START, IDC_TRAINS_SAVE_HTML},
        {"helix.csv", true, &kHelix, IDC_TRAINS_START, IDC_TRAINS_SAVE_CSV},
        {"helix_en.html", true, &kHelix, IDC_TRAINS_START, IDC_TRAINS_SAVE_HTML},
        {"advise.csv", true, &kIsoPitches, IDC_TRAINS_ADVISE, IDC_TRAINS_SAVE_CSV},
        {"advise_pl.html", false, &kIsoPitches, IDC_TRAINS_ADVISE, IDC_TRAINS_SAVE_HTML},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            WithTrains(window, c.english, [&](HWND trains) {
                Fill(trains, *c.fields);
                RunWork(trains, c.work);
                const std::string saved = folder / c.file;
                g_choice = Utf8ToUtf16(saved);
                Click(trains, c.save);
                // As zembix-cli.exe writes them into a file: with CR LF.
                EXPECT_EQ(ReadFileBytes(saved), WithCrLf(ReadFileBytes(Expected(c.file))));
            });
        }
    });
}

TEST_F(TrainsWindowTest, WhichGearToBuyRanksTheGearsForTheJobsShown)
{
    Run([&](HWND window) {
        WithTrains(window, true, [&](HWND trains) {
            // No ISO pitch is exact on an 8 TPI leadscrew with these gears; 127 makes all ten exact.
            Fill(trains, kIsoPitches);
            RunWork(trains, IDC_TRAINS_ADVISE);
            const Cells rows = ListCells(trains, IDC_TRAINS_LIST);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(std::vector<std::wstring>(rows[0].begin(), rows[0].begin() + 4),
                      (std::vector<std::wstring>{L"1", L"127", L"10", L"10"}));
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_NOTES), L"With the gears owned: 0 jobs exact, 0 acceptable, of 10");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_STATUS), L"Gears to buy: " + std::to_wstring(rows.size()));
            // A helical gear's ratio is irrational: there is nothing to buy for it.
            Fill(trains, kHelix);
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(trains, IDC_TRAINS_ADVISE)));
        });
    });
}

TEST_F(TrainsWindowTest, BadInputsAreRefusedWithAMessageTheFocusInTheFieldAndNothingLost)
{
    struct Case {
        const char* name;
        bool english;
        TrainsFields fields;
        const wchar_t* message;
        int field;
    };
    const auto thread = [](std::vector<std::pair<int, const wchar_t*>> texts) {
        texts.insert(texts.begin(), {{IDC_TRAINS_SIZES, L"1.5"}, {IDC_TRAINS_LEADSCREW, L"6"}, {IDC_TRAINS_MIN, L"20"},
                                     {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}});
        return TrainsFields{IDC_TRAINS_THREAD, texts, 0, 0};
    };
    const auto helix = [](std::vector<std::pair<int, const wchar_t*>> texts) {
        texts.insert(texts.begin(), {{IDC_TRAINS_CONSTANT, L"9"}, {IDC_TRAINS_MODULE, L"2"}, {IDC_TRAINS_ANGLE, L"20"},
                                     {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}});
        return TrainsFields{IDC_TRAINS_HELIX, texts};
    };
    const Case cases[] = {
        {"no thread", true, thread({{IDC_TRAINS_SIZES, L" "}}), L"the list is empty",
         IDC_TRAINS_SIZES},
        {"a pitch of 0", false, thread({{IDC_TRAINS_SIZES, L"1.5, 0"}}),
         L"każda wartość musi być większa od 0, a podano '0'", IDC_TRAINS_SIZES},
        {"no leadscrew", true, thread({{IDC_TRAINS_LEADSCREW, L""}}), L"'' is not a number",
         IDC_TRAINS_LEADSCREW},
        {"a fixed ratio over 0", false, thread({{IDC_TRAINS_FIXED, L"2/0"}}),
         L"musi być większe od 0, a podano '0'", IDC_TRAINS_FIXED},
        {"a length of -1", true, thread({{IDC_TRAINS_LENGTH, L"-1"}}),
         L"must be greater than 0, got '-1'", IDC_TRAINS_LENGTH},
        {"no starts", false, thread({{IDC_TRAINS_STARTS, L"0"}}),
         L"musi wynosić co najmniej 1, a podano '0'", IDC_TRAINS_STARTS},
        {"four pairs", true, thread({{IDC_TRAINS_PAIRS, L"4"}}), L"must be from 2 to 3, got '4'", IDC_TRAINS_PAIRS},
        {"a reversed range of the index job", false,
         {IDC_TRAINS_INDEX, {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"71"}, {IDC_TRAINS_MIN, L"60"}, {IDC_TRAINS_MAX, L"20"},
                             {IDC_TRAINS_PLACES, L"4"}}},
         L"Liczba w polu 'do' nie może być mniejsza od liczby w polu 'od'", IDC_TRAINS_MAX},
        {"an angle of 90", true, helix({{IDC_TRAINS_ANGLE, L"90"}}),
         L"must lie between 0 and 90 degrees (both excluded), got '90'", IDC_TRAINS_ANGLE},
        {"a constant of 0", false, helix({{IDC_TRAINS_CONSTANT, L"0"}}),
         L"musi być większe od 0, a podano '0'", IDC_TRAINS_CONSTANT},
        {"teeth not a number", true, helix({{IDC_TRAINS_TEETH, L"3o"}}),
         L"'3o' has characters after the number", IDC_TRAINS_TEETH},
        {"L of the index job", false,
         {IDC_TRAINS_INDEX, {{IDC_TRAINS_L, L"24x"}, {IDC_TRAINS_M, L"71"}, {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"60"},
                             {IDC_TRAINS_PLACES, L"4"}}},
         L"Wprowadź wartość liczbową w pole 'Licznik L'", IDC_TRAINS_L},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            WithTrains(window, c.english, [&](HWND trains) {
                Fill(trains, c.fields);
                const std::wstring typed = ControlText(trains, c.field);
                int boxes = 0;
                WhenModalOpens([&](HWND box) {
                    ++boxes;
                    EXPECT_EQ(WindowText(box), kAppName);
                    EXPECT_EQ(::GetWindow(box, GW_OWNER), trains);
                    EXPECT_EQ(MessageBoxText(box), c.message);
                    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
                Click(trains, IDC_TRAINS_START);
                EXPECT_EQ(boxes, 1);
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, c.field));
                EXPECT_EQ(ControlText(trains, c.field), typed);
                EXPECT_FALSE(Running(trains));
                EXPECT_EQ(ListCells(trains, IDC_TRAINS_LIST).size(), 0u);
            });
        }
    });
}

TEST_F(TrainsWindowTest, TheStartButtonCancelsTheWorkAndClosingAwaitsIt)
{
    Run([&](HWND window) {
        WithTrains(window, false, [&](HWND trains) {
            Fill(trains, {IDC_TRAINS_INDEX,
                          {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"1..100000"}, {IDC_TRAINS_MIN, L"20"},
                           {IDC_TRAINS_MAX, L"200"}, {IDC_TRAINS_PLACES, L"5"}}});
            Click(trains, IDC_TRAINS_START);
            ASSERT_TRUE(Running(trains));
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_START), L"Przerwij");
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, IDC_TRAINS_START));
            ASSERT_TRUE(HandleMessagesUntil(
                [trains] { return ControlText(trains, IDC_TRAINS_STATUS) != L"Obliczanie: 0 z 100000..."; }));
            PressKey(VK_RETURN);
            ASSERT_TRUE(HandleMessagesUntil([trains] { return !Running(trains); }));
            const size_t rows = ListCells(trains, IDC_TRAINS_LIST).size();
            EXPECT_GT(rows, 0u);
            EXPECT_LT(rows, 100000u);
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_STATUS), L"Przerwano: " + std::to_wstring(rows) + L" z 100000");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_START), L"Rozpo&cznij");
            // The save of the rows done says that the chart is not whole.
            const std::string csv = folder / "cancelled.csv";
            g_choice = Utf8ToUtf16(csv);
            Click(trains, IDC_TRAINS_SAVE_CSV);
            const std::string csvBytes = ReadFileBytes(csv);
            EXPECT_EQ(csvBytes.substr(csvBytes.size() - 13), "\r\ncancelled\r\n");
            // Closed in the middle of the next one.
            Click(trains, IDC_TRAINS_START);
            ASSERT_TRUE(Running(trains));
        });
        EXPECT_EQ(::GetActiveWindow(), window);
    });
}

TEST_F(TrainsWindowTest, EveryAccessKeyIsTheWindowsOnlyOneInBothLanguages)
{
    Run([&](HWND window) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "Polish");
            WithTrains(window, english, [&](HWND trains) {
                std::set<wchar_t> keys;
                for (const HWND child : Children(trains)) {
                    const std::wstring text = WindowText(child);
                    const std::size_t mark = text.find(L'&');
                    if (mark == std::wstring::npos || mark + 1 >= text.size()) continue;
                    const wchar_t key = static_cast<wchar_t>(std::towlower(text[mark + 1]));
                    EXPECT_TRUE(keys.insert(key).second) << "'" << static_cast<char>(key) << "' twice";
                }
                EXPECT_GE(keys.size(), 20u);
                // The access key of the thread's choice chooses it, and its fields take input.
                ::PostMessageW(::GetFocus(), WM_SYSCHAR, english ? L't' : L'g', 0x20000000);
                EXPECT_TRUE(HandleMessagesUntil([trains] { return ::IsWindowEnabled(::GetDlgItem(trains, IDC_TRAINS_SIZES)) != FALSE; }));
            });
        }
    });
}
