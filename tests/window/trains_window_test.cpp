/*
 * Drives the gear-trains window the way a person does, opening it from the main window, and holds
 * what it shows, saves and remembers to the command-line tool's output for the same inputs. Choose
 * and Fill set radios, checkboxes, lists and texts. RunWork starts a job and pumps messages until
 * the status line changes and the pairs field is enabled again. ListAsText and ExpectRowsOfJson
 * then read the list back for comparison. The fixture deletes the user-settings registry key
 * around every test, and WithTrains clears the last job's Trains values unless asked to keep them.
 * A handler for a dialog or message box must be registered with WhenModalOpens before the click
 * that opens it.
 */
#include <windows.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_expected.h"
#include "cli_run.h"
#include "config_folder.h"
#include "dialog_controls.h"
#include "file_dialog_stand_in.h"
#include "main_window.h"
#include "menu_routes.h"
#include "modal_script.h"
#include "resource.h"
#include "temp_folder.h"
#include "user_actions.h"
#include "user_settings.h"
#include "utf16.h"

namespace {

using Cells = std::vector<std::vector<std::wstring>>;

// The title every message box raised by a refused input must carry; the tests compare each box's
// window text with it.
constexpr const wchar_t* kAppName = L"zembix_window_tests";
// Every fifth tooth count from 20 to 100, seventeen counts. The same list is spelled out in the
// command-line arguments further down, and the two must stay equal.
constexpr const wchar_t* kFives = L"20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100";

// The window's fields as a person sets them: the job, texts typed (by control
// id), the thread's kind and the leadscrew's unit (by their place in the
// lists, -1 leaves them), and the choices.
struct TrainsFields {
    // The job radio to check; the index job unless set otherwise.
    int job = IDC_TRAINS_INDEX;
    // Pasted in this order, so a later entry for the same control replaces an earlier one. The
    // places and bad-input tests rely on this to override a base set of texts.
    std::vector<std::pair<int, const wchar_t*>> texts;
    // A place in the thread-kind list. The cases pair place 0 with --pitch and place 2 with
    // --module.
    int kind = -1;
    // A place in the leadscrew-unit list. The cases pair 1 with --leadscrew-tpi and 0 with a
    // leadscrew in millimetres, as the machine test also shows.
    int unit = -1;
    // Checks the owned-gears radio instead of the tooth range.
    bool owned = false;
    // Searches for the closest sets instead of by places and best sets.
    bool useClosest = false;
    bool useClearance = false;
};

// Chooses the job, the gears and the closest sets or the places, as clicks do.
void Choose(HWND trains, int job, bool owned, bool useClosest)
{
    // The check states are set first, one job checked and the other two cleared, and only then is
    // the chosen radio clicked, so the window's handling of the click sees the group already as
    // intended. The gear radios and the closest checkbox below follow the same set-then-click
    // order.
    for (const int choice : {IDC_TRAINS_INDEX, IDC_TRAINS_THREAD, IDC_TRAINS_HELIX}) SetChecked(trains, choice, choice == job);
    Click(trains, job);
    SetChecked(trains, IDC_TRAINS_RANGE, !owned);
    SetChecked(trains, IDC_TRAINS_OWNED, owned);
    Click(trains, owned ? IDC_TRAINS_OWNED : IDC_TRAINS_RANGE);
    SetChecked(trains, IDC_TRAINS_USE_CLOSEST, useClosest);
    Click(trains, IDC_TRAINS_USE_CLOSEST);
}

// Fills the window in a fixed order: the job and modes first through Choose, then the pasted
// texts, then the list picks, then the clearance checkbox.
void Fill(HWND trains, const TrainsFields& fields)
{
    Choose(trains, fields.job, fields.owned, fields.useClosest);
    for (const auto& [id, text] : fields.texts) PasteInto(trains, id, text);
    // A kind or unit of -1 leaves that list as the window opened it.
    if (fields.kind >= 0) ::SendDlgItemMessageW(trains, IDC_TRAINS_KIND, CB_SETCURSEL, static_cast<WPARAM>(fields.kind), 0);
    if (fields.unit >= 0) ::SendDlgItemMessageW(trains, IDC_TRAINS_UNIT, CB_SETCURSEL, static_cast<WPARAM>(fields.unit), 0);
    // The clearance checkbox is only set; unlike the choices in Choose, no click is sent for it.
    SetChecked(trains, IDC_TRAINS_USE_CLEARANCE, fields.useClearance);
}

// A disabled pairs field is read as work in progress. The cancel test checks this reading while
// the start button shows its stop label.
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
    // The advice first asks what to buy: taken as it stands.
    if (button == IDC_TRAINS_ADVISE)
        WhenModalOpens([](HWND buying) { ::PostMessageW(buying, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
    // For Advise, the handler registered above answers the buying dialog with OK, so the work
    // starts with the dialog's defaults.
    Click(trains, button);
    // Waits until the pairs field is enabled and the status differs from the mark. An ASSERT in
    // this helper returns from RunWork only, so after a timeout the calling test goes on and its
    // later checks fail instead.
    ASSERT_TRUE(HandleMessagesUntil([trains] { return !Running(trains) && ControlText(trains, IDC_TRAINS_STATUS) != L"-"; }));
}

// The file's bytes are read as UTF-8 and widened, so headings such as β′ compare with the window's
// wide text.
std::wstring FileText(const std::string& path)
{
    return Utf8ToUtf16(ReadFileBytes(path));
}

// A line of zembix-cli's text for people split into its cells: they stand two
// blanks or more apart, and a cell left blank is not there.
std::vector<std::wstring> TextCells(const std::wstring& line)
{
    // Walks one place past the end, so the last cell is closed like the others. For L"M  70.5
    // yes" the cells are M, 70.5 and yes.
    std::vector<std::wstring> cells;
    std::wstring cell;
    for (std::size_t at = 0; at <= line.size(); ++at) {
        // A gap is a blank followed by another blank, or the end of the line. A single blank, as
        // in "lead [mm]" or "i = t", stays inside its cell.
        const bool gap = at == line.size() || (line[at] == L' ' && at + 1 < line.size() && line[at + 1] == L' ');
        if (!gap) {
            // Blanks before a cell has begun are dropped, which covers the later blanks of a wide
            // gap.
            if (!(cell.empty() && line[at] == L' ')) cell += line[at];
            continue;
        }
        while (!cell.empty() && cell.back() == L' ') cell.pop_back();
        // Empty cells are never pushed, so once a cell is blank a row's cells no longer line up
        // with its headings.
        if (!cell.empty()) cells.push_back(cell);
        cell.clear();
    }
    return cells;
}

// What zembix-cli's text shows: the headings, the lines of the table, the notes.
struct PeoplesText {
    // The table's column headings, split like any other line.
    std::vector<std::wstring> headings;
    // The table's lines, each split into its non-blank cells.
    Cells lines;
    // The notes' lines joined with \n, with none after the last.
    std::wstring notes;
};

PeoplesText ReadPeoplesText(const std::string& path)
{
    std::wistringstream text(FileText(path));
    std::vector<std::wstring> lines;
    for (std::wstring line; std::getline(text, line);) lines.push_back(line);
    PeoplesText read;
    // The table starts after the first empty line: the lines before it are skipped, and the line
    // right after it holds the headings. If the file has no empty line, lines.at throws
    // std::out_of_range.
    std::size_t at = std::find(lines.begin(), lines.end(), L"") - lines.begin() + 1;
    read.headings = TextCells(lines.at(at++));
    // Table lines run to the next empty line or to the end of the file.
    for (; at < lines.size() && !lines[at].empty(); ++at) read.lines.push_back(TextCells(lines[at]));
    // The ++at steps over the empty line that ends the table. The lines "t", "", "M  t", "70
    // 0.3", "", "a", "b" give the headings M and t, one table line, and the notes "a\nb".
    for (++at; at < lines.size(); ++at) read.notes += (read.notes.empty() ? L"" : L"\n") + lines[at];
    return read;
}

// The list as zembix-cli's text shows it: the cells left blank are not there.
PeoplesText ListAsText(HWND trains)
{
    PeoplesText shown;
    // LVM_GETHEADER gives the list view's header control, whose items are the column headings.
    const HWND header = reinterpret_cast<HWND>(::SendDlgItemMessageW(trains, IDC_TRAINS_LIST, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column) {
        // A fresh zeroed buffer of 128 characters per column; a longer heading would come back cut
        // short.
        wchar_t text[128] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = 128;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        shown.headings.push_back(text);
    }
    // Each row is taken by value so its blanks can be erased, matching TextCells, which never
    // yields a blank cell.
    for (std::vector<std::wstring> row : ListCells(trains, IDC_TRAINS_LIST)) {
        row.erase(std::remove(row.begin(), row.end(), L""), row.end());
        shown.lines.push_back(row);
    }
    // The edit control's lines end in \r\n. Dropping each \r leaves the \n joins that
    // ReadPeoplesText builds.
    for (const wchar_t letter : ControlText(trains, IDC_TRAINS_NOTES))
        if (letter != L'\r') shown.notes += letter;
    return shown;
}

// Half a unit of a number's last place as shown: what rounding it lost.
double HalfLastPlace(const std::string& shown)
{
    // "12.345" has three places and no exponent, giving 0.5·10^-3 = 0.0005. "1.5e-3" has one place
    // and exponent -3, giving 0.5·10^-4. "127" gives 0.5.
    const std::size_t exponentAt = shown.find_first_of("eE");
    const std::string mantissa = shown.substr(0, exponentAt);
    const std::size_t point = mantissa.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // The exponent is read from the text after the e, so "e+05" gives 5 and "e-3" gives -3.
    const int exponent = exponentAt == std::string::npos ? 0 : std::stoi(shown.substr(exponentAt + 1));
    return 0.5 * std::pow(10.0, exponent - places);
}

// Each row of the window's list against the set zembix-cli's JSON gives for
// it: teeth as mounted, counts, yes/no, and each number within the rounding
// of the place it is shown to.
void ExpectRowsOfJson(HWND trains, const nlohmann::json& written)
{
    // A job of its own per row of a chart; a helical job is the whole sheet.
    std::vector<std::pair<const nlohmann::json*, const nlohmann::json*>> sets;  // job, set
    // Chart output lists its jobs under "rows", each with its sets under "best". Other output
    // lists the sets under "sets", with the whole document as their job. The pairs keep the JSON's
    // order, one per list row.
    if (written.contains("rows")) {
        for (const nlohmann::json& job : written["rows"])
            for (const nlohmann::json& set : job["best"]) sets.emplace_back(&job, &set);
    } else {
        for (const nlohmann::json& set : written["sets"]) sets.emplace_back(&written, &set);
    }
    const PeoplesText shown = ListAsText(trains);
    // The raw cells keep their blanks, so rows[at][column] lines up with shown.headings[column].
    // Only the headings of shown are used here.
    const Cells rows = ListCells(trains, IDC_TRAINS_LIST);
    // Each set in the JSON must be one list row. In this void helper an ASSERT returns from the
    // helper only.
    ASSERT_EQ(rows.size(), sets.size());
    ASSERT_FALSE(rows.empty());
    // A shown number may differ from the JSON's by half a unit of its last shown place. The factor
    // 1 + 1e-9 lets a value lying exactly at the half pass despite floating-point error. For
    // example, "0.3429" against 0.34286 passes: the gap is 0.00004 and 0.00005 is allowed.
    const auto number = [](const std::wstring& cell, const nlohmann::json& value, const std::wstring& heading) {
        const std::string text = Utf16ToUtf8(cell);
        EXPECT_NEAR(std::stod(text), value.get<double>(), HalfLastPlace(text) * (1 + 1e-9)) << Utf16ToUtf8(heading);
    };
    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE("row " + std::to_string(at));
        const nlohmann::json& job = *sets[at].first;
        const nlohmann::json& set = *sets[at].second;
        // Sets of one job share the job pointer, so a change of pointer marks the job's first row.
        // The job's own columns (M, t, sets, exact) are filled only there and must be blank below
        // it.
        const bool jobsFirstRow = at == 0 || sets[at - 1].first != sets[at].first;
        // Counts the gear columns seen so far in this row; it indexes the mount array and chooses
        // the separator.
        std::size_t tooth = 0;
        std::wstring mounting;
        for (std::size_t column = 0; column < shown.headings.size(); ++column) {
            const std::wstring& heading = shown.headings[column];
            const std::wstring& cell = rows[at][column];
            const auto jobCell = [&](const char* key) {
                if (jobsFirstRow) number(cell, job[key], heading);
                else EXPECT_EQ(cell, L"") << Utf16ToUtf8(heading);
            };
            if (heading == L"M") jobCell("denominatorM");
            else if (heading == L"t") jobCell("targetRatio");
            else if (heading == L"sets") jobCell("foundCount");
            else if (heading == L"exact") jobCell("exactCount");
            else if (heading.size() == 1 && heading[0] >= L'a' && heading[0] <= L'f') {
                // With a non-null mount array, the teeth are taken in column order from it.
                // Otherwise they come from the key named like the heading letter, "a" to "f".
                const nlohmann::json& teeth = set.contains("mount") && !set["mount"].is_null()
                                                  ? set["mount"][tooth]
                                                  : set[std::string(1, static_cast<char>(heading[0]))];
                EXPECT_EQ(cell, std::to_wstring(teeth.get<int>())) << Utf16ToUtf8(heading);
                // Rebuilds the mounting text from the gear cells: ':' before each odd gear and ",
                // " before each even one after the first, so 20, 40, 30, 60 give "20:40, 30:60".
                // The mounting column must come after the gear columns for this text to be whole.
                mounting += std::wstring(tooth == 0 ? L"" : tooth % 2 == 0 ? L", " : L":") + cell;
                ++tooth;
            } else if (heading == L"i") number(cell, set["i"], heading);
            else if (heading == L"r") number(cell, set["r"], heading);
            else if (heading == L"lead [mm]") number(cell, set["leadCut"], heading);
            else if (heading == L"error [mm]") number(cell, set["leadError"], heading);
            else if (heading == L"\u03b2\u2032 [\u00b0]") number(cell, set["helixAngle"], heading);
            else if (heading == L"\u03b2 error [\u2033]") number(cell, set["angleError"], heading);
            else if (heading == L"i = t" || heading == L"i = L/M") EXPECT_EQ(cell, set["exact"].get<bool>() ? L"yes" : L"");
            else if (heading == L"mounting") EXPECT_EQ(cell, mounting);
            else if (heading != L"thread" && heading != L"\u03b2\u2032") ADD_FAILURE() << "a column not checked: " << Utf16ToUtf8(heading);
        }
    }
}

// The thread chart of the command-line cases: 1.5 and 1.75 mm on an 8 TPI
// leadscrew, gears 20-60 and 127, four places, two best sets, a clearance of 15.
const TrainsFields kThreads{IDC_TRAINS_THREAD,
                            {{IDC_TRAINS_SIZES, L"1.5,1.75"}, {IDC_TRAINS_LEADSCREW, L"8"}, {IDC_TRAINS_GEARS, L"20-60,127"},
                             {IDC_TRAINS_PLACES, L"4"}, {IDC_TRAINS_BEST, L"2"}, {IDC_TRAINS_CLEARANCE, L"15"}},
                            0, 1, true, false, true};
// zembix-cli thread --pitch 1.5 --leadscrew-tpi 8 --gears (every fifth count from 20 to 100) --closest 3 --pairs 3:
// no set is exact without a gear of 127, and three pairs come closer than two.
const TrainsFields kThreadThreePairs{IDC_TRAINS_THREAD,
                                     {{IDC_TRAINS_SIZES, L"1.5"}, {IDC_TRAINS_LEADSCREW, L"8"}, {IDC_TRAINS_GEARS, kFives},
                                      {IDC_TRAINS_PAIRS, L"3"}, {IDC_TRAINS_CLOSEST, L"3"}},
                                     0, 1, true, true, false};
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

// Forgets what the last job run left in the fields; the machine chosen stays.
void ForgetLastJob()
{
    // Opened for reading and deleting values. Without a settings key there is nothing to forget.
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kUserSettingsKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    // Names are gathered before anything is deleted, because deleting while enumerating by index
    // would shift the values still to come.
    std::vector<std::wstring> names;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        // The length is in characters and is overwritten by each call, so it is reset every time.
        // A name longer than the buffer also ends the loop, since any failure does.
        DWORD length = static_cast<DWORD>(std::size(name));
        if (::RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    // Only values whose names begin with Trains are deleted. TrainsMachine and the other windows'
    // values stay.
    for (const std::wstring& each : names)
        if (each.starts_with(L"Trains") && each != L"TrainsMachine") ::RegDeleteValueW(key, each.c_str());
    ::RegCloseKey(key);
}

class TrainsWindowTest : public MainWindowTest {
protected:
    // The whole settings key is deleted before and after each test, so no test starts with
    // remembered values or leaves any behind.
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserSettingsKey); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserSettingsKey); }

    // Opens the window from the main window's context menu, in the language
    // shown, and runs whileOpen in it; the window is closed afterwards. It
    // opens with zembix-cli's defaults unless the last job's inputs are to be
    // remembered (the machine chosen is remembered either way).
    void WithTrains(HWND window, bool english, const std::function<void(HWND trains)>& whileOpen,
                    bool rememberLastJob = false)
    {
        // A fresh opening shows the command-line defaults. ForgetLastJob keeps the machine, which
        // the machine test relies on at its next opening.
        if (!rememberLastJob) ForgetLastJob();
        // A g_english of 1 means English. Clicking the language label switches the language, so it
        // is clicked only when the other language shows.
        if ((g_english == 1) != english) ClickStatic(window, IDC_LANG_TEXT);
        bool opened = false;
        // The handler runs once the window is shown. It performs the test's steps and then posts
        // Cancel, so the window closes after they return.
        WhenShownOver(window, [&](HWND trains) {
            opened = true;
            whileOpen(trains);
            ::PostMessageW(trains, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_TRAINS, 0), 0);
        EXPECT_TRUE(opened);
    }

    // Holds the command-line output files and the files the window saves during one test.
    TempFolder folder;
    // Answers each save dialog with the path given to its Choose just before the save click.
    FileDialogStandIn fileDialog;
    // No machines file but the test's own.
    ConfigFolder config{folder / "appdata"};
};

// Under Polish regional settings: a decimal comma.
class PolishTrainsWindowTest : public TrainsWindowTest {};

}  // namespace

// TypeSearch fills the main window's search with L 24,5, M 71, the range 20 to 60 and 6 places.
// The trains window takes L, min, max and places from it, as the checks below show.
TEST_F(TrainsWindowTest, OpensFromBothMenusOverTheMainWindowWithItsInputsInTheLanguageShown)
{
    Run([&](HWND window) {
        TypeSearch(window, {L"24,5", L"71", L"20", L"60", L"6"});
        // The handler runs for each menu and language, and it must close the window itself, as it
        // does at its end.
        OpenByEachMenu(window, IDM_TRAINS, L'g', [&](HWND trains, bool english) {
            EXPECT_EQ(WindowText(trains), english ? L"Gear trains" : L"Przekładnie");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_L), L"24,5");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_MIN), L"20");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_MAX), L"60");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_PLACES), L"6");
            // zembix-cli's defaults.
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_FIXED, L"1"}, {IDC_TRAINS_LENGTH, L"100"},
                                           {IDC_TRAINS_STARTS, L"1"}, {IDC_TRAINS_PAIRS, L"2"},
                                           {IDC_TRAINS_BEST, L"1"}, {IDC_TRAINS_CLEARANCE, L"15"}})
                EXPECT_EQ(ControlText(trains, id), text) << id;
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_START), english ? L"&Run" : L"&Rozpocznij");
            // The index job is chosen: only its own fields take input.
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_INDEX, BM_GETCHECK, 0, 0), BST_CHECKED);
            // On opening, the focus is on the chosen job's radio.
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, IDC_TRAINS_INDEX));
            for (const int id : {IDC_TRAINS_L, IDC_TRAINS_M, IDC_TRAINS_STARTS})
                EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(trains, id))) << id;
            // The thread and helical fields stay disabled, and so do Copy and both saves while no
            // rows are shown.
            for (const int id : {IDC_TRAINS_SIZES, IDC_TRAINS_LEADSCREW, IDC_TRAINS_CONSTANT, IDC_TRAINS_ANGLE,
                                 IDC_TRAINS_COPY, IDC_TRAINS_SAVE_CSV, IDC_TRAINS_SAVE_HTML})
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(trains, id))) << id;
            ::PostMessageW(trains, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    });
}

TEST_F(TrainsWindowTest, EachJobsListIsZembixClisTableWithItsNotes)
{
    struct Case {
        const char* file;  // zembix-cli's text for the same inputs, in English
        const TrainsFields* fields;
        // The count the status line reports when done: two pitches for kThreads, and four
        // denominators (70, 71, 72 and 127) for kClosestIndex.
        int jobs;
        // zembix-cli table has no notes; the window tells why an M has no exact set.
        const wchar_t* notes = nullptr;
    };
    const Case cases[] = {
        {"thread_en.txt", &kThreads, 2},
        {"thread_three_pairs_en.txt", &kThreadThreePairs, 1},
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
                // The tool's text is read after the run. Headings and table lines are compared
                // cell by cell, with blanks dropped on both sides.
                const PeoplesText expected = ReadPeoplesText(CliExpectedPath(c.file));
                const PeoplesText shown = ListAsText(trains);
                EXPECT_EQ(shown.headings, expected.headings);
                EXPECT_EQ(shown.lines, expected.lines);
                // A case's own notes replace the file's; the chart file has none.
                EXPECT_EQ(shown.notes, c.notes != nullptr ? std::wstring(c.notes) : expected.notes);
                // For example, "Done: 4" for the closest index chart.
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_STATUS), L"Done: " + std::to_wstring(c.jobs));
            });
        }
    });
}

// As the main window and the chart window: places outside 1..10 are searched
// at the nearest, and the field says so.
TEST_F(TrainsWindowTest, ThePlacesFieldShowsThePlacesTheJobIsSearchedAt)
{
    Run([&](HWND window) {
        WithTrains(window, true, [&](HWND trains) {
            // Places typed as 0 are searched at 1, and 12 at 10. The typed value is appended after
            // kThreads' own places, so it is pasted last and wins.
            for (const auto& [typed, used] : {std::pair{L"0", L"1"}, std::pair{L"12", L"10"}, std::pair{L"4", L"4"}}) {
                TrainsFields fields = kThreads;
                fields.texts.emplace_back(IDC_TRAINS_PLACES, typed);
                Fill(trains, fields);
                RunWork(trains, IDC_TRAINS_START);
                // After the run, the field shows the places the job was actually searched at.
                EXPECT_EQ(ControlText(trains, IDC_TRAINS_PLACES), used) << typed;
            }
        });
    });
}

TEST_F(TrainsWindowTest, EachJobsRowsAreTheSetsZembixClisJsonGivesForTheSameInputs)
{
    TrainsFields threePairIndex = kClosestIndex;
    // Appended after kClosestIndex's texts, so the pairs field ends at 3.
    threePairIndex.texts.emplace_back(IDC_TRAINS_PAIRS, L"3");
    // Module 1.25 on a 3 mm leadscrew: π makes every set inexact.
    const TrainsFields moduleThread{IDC_TRAINS_THREAD,
                                    {{IDC_TRAINS_SIZES, L"1.25"}, {IDC_TRAINS_LEADSCREW, L"3"}, {IDC_TRAINS_MIN, L"20"},
                                     {IDC_TRAINS_MAX, L"100"}, {IDC_TRAINS_CLOSEST, L"2"}},
                                    2, 0, false, true, false};
    struct Case {
        const wchar_t* arguments;  // zembix-cli's for the same inputs
        const TrainsFields* fields;
    };
    const Case cases[] = {
        {L"table -L 24 -M \"70..72, 127\" --places 4 --best 2 --min 20 --max 60 --clearance 15", &kIndex},
        {L"table -L 24 -M \"70..72, 127\" --min 20 --max 120 --closest 2 --clearance 15 --pairs 3", &threePairIndex},
        {L"thread --pitch 1.5,1.75 --leadscrew-tpi 8 --gears 20-60,127 --places 4 --best 2 --clearance 15", &kThreads},
        {L"thread --pitch 1.5 --leadscrew-tpi 8 --gears 20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100 --closest 3 "
         L"--pairs 3",
         &kThreadThreePairs},
        {L"thread --module 1.25 --leadscrew 3 --min 20 --max 100 --closest 2", &moduleThread},
        {L"helix --constant 9 --module 2.5 --angle 20 --teeth 30 --min 20 --max 100 --places 6 --best 2", &kHelix},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Utf16ToUtf8(c.arguments));
            // Each case's tool run writes JSON, which is parsed as a whole before the window
            // repeats the job.
            const CliRun run = RunCli(std::wstring(c.arguments) + L" --format json", folder / "cli.json");
            ASSERT_EQ(run.exitCode, 0u) << run.out;
            const nlohmann::json written = nlohmann::json::parse(run.out);
            WithTrains(window, true, [&](HWND trains) {
                Fill(trains, *c.fields);
                RunWork(trains, IDC_TRAINS_START);
                // The window's list is then held to the JSON row by row, column by column.
                ExpectRowsOfJson(trains, written);
            });
        }
    });
}

TEST_F(TrainsWindowTest, TheNotesOfManyJobsScrollToTheirLastLine)
{
    Run([&](HWND window) {
        WithTrains(window, true, [&](HWND trains) {
            // Ten pitches, none exact without a gear of 127: a note for each.
            Fill(trains, kIsoPitches);
            // Ten ISO pitches with the gears 20 to 100 in fives: a note is expected for each
            // pitch.
            RunWork(trains, IDC_TRAINS_START);
            const HWND notes = ::GetDlgItem(trains, IDC_TRAINS_NOTES);
            // One line per pitch: ten lines.
            EXPECT_EQ(::SendMessageW(notes, EM_GETLINECOUNT, 0, 0), 10);
            EXPECT_NE(::GetWindowLongW(notes, GWL_STYLE) & WS_VSCROLL, 0);
            ::SendMessageW(notes, EM_LINESCROLL, 0, 10);
            // Scrolling ten lines must move the first visible line off 0, so the notes box really
            // scrolls and does not show every line at once.
            EXPECT_GT(::SendMessageW(notes, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
            const std::wstring text = ControlText(trains, IDC_TRAINS_NOTES);
            // Ten lines joined by nine newlines, with none after the last line.
            EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 9);
        });
    });
}

TEST_F(TrainsWindowTest, SavesTheBytesZembixCliWritesForTheSameInputsAndLanguage)
{
    struct Case {
        const char* file;
        bool english;
        const TrainsFields* fields;
        // For the advice cases, RunWork accepts the buying dialog as it opens.
        int work;  // the button that makes what is saved
        // The button that writes the file, CSV or page.
        int save;
    };
    const Case cases[] = {
        {"chart_en.html", true, &kIndex, IDC_TRAINS_START, IDC_TRAINS_SAVE_HTML},
        {"thread.csv", false, &kThreads, IDC_TRAINS_START, IDC_TRAINS_SAVE_CSV},
        {"thread_pl.html", false, &kThreads, IDC_TRAINS_START, IDC_TRAINS_SAVE_HTML},
        {"thread_three_pairs.csv", true, &kThreadThreePairs, IDC_TRAINS_START, IDC_TRAINS_SAVE_CSV},
        {"thread_three_pairs_en.html", true, &kThreadThreePairs, IDC_TRAINS_START, IDC_TRAINS_SAVE_HTML},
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
                fileDialog.Choose(saved);
                Click(trains, c.save);
                // Compared with the expected file's bytes in the Windows form the tests keep.
                EXPECT_EQ(ReadFileBytes(saved), CliExpectedWindowsBytes(c.file));
            });
        }
    });
}

TEST_F(TrainsWindowTest, RemembersTheLastJobsInputsForTheNextStart)
{
    Run([&](HWND window) {
        // The main window's search: L 30, M 71, the range 25 to 50 and 6 places.
        TypeSearch(window, {L"30", L"71", L"25", L"50", L"6"});
        // Opened for the first time: zembix-cli's defaults, the index job.
        WithTrains(window, true, [&](HWND trains) {
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_INDEX));
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_PAIRS), L"2");
            // kThreadThreePairs is filled first. Then the helical constant, thread kind 2 and
            // sizes 1.25 are put on top of it, the sizes replacing its 1.5.
            Fill(trains, kThreadThreePairs);
            PasteInto(trains, IDC_TRAINS_CONSTANT, L"9");
            ::SendDlgItemMessageW(trains, IDC_TRAINS_KIND, CB_SETCURSEL, 2, 0);
            PasteInto(trains, IDC_TRAINS_SIZES, L"1.25");
            // The job is run, after which every field set above must come back at the next
            // opening.
            RunWork(trains, IDC_TRAINS_START);
        }, true);
        // Reopened in Polish, with the Trains values kept.
        WithTrains(window, false, [&](HWND trains) {
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_THREAD));
            EXPECT_FALSE(Checked(trains, IDC_TRAINS_INDEX));
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, IDC_TRAINS_THREAD));
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(trains, IDC_TRAINS_SIZES)));
            // The thread kind and leadscrew unit come back at the places they were left.
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_KIND, CB_GETCURSEL, 0, 0), 2);
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_UNIT, CB_GETCURSEL, 0, 0), 1);
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_SIZES, L"1.25"}, {IDC_TRAINS_LEADSCREW, L"8"},
                                           {IDC_TRAINS_GEARS, kFives}, {IDC_TRAINS_PAIRS, L"3"},
                                           {IDC_TRAINS_CLOSEST, L"3"}, {IDC_TRAINS_CONSTANT, L"9"}})
                EXPECT_EQ(ControlText(trains, id), text) << id;
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_OWNED));
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_USE_CLOSEST));
            EXPECT_FALSE(Checked(trains, IDC_TRAINS_USE_CLEARANCE));
            // The main window's inputs stay the main window's.
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_L), L"30");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_MIN), L"25");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_PLACES), L"6");
        }, true);
    });
    // Values out of their ranges are the defaults'.
    for (const wchar_t* name : {L"TrainsJob", L"TrainsThreadKind", L"TrainsLeadscrewUnit", L"TrainsGearMode"}) {
        // Nine is out of range for the job, the thread kind, the leadscrew unit and the gear mode
        // alike. Each must fall back to its default.
        const DWORD broken = 9;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserSettingsKey, name, REG_DWORD, &broken, sizeof broken);
    }
    Run([&](HWND window) {
        WithTrains(window, true, [&](HWND trains) {
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_INDEX));
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_KIND, CB_GETCURSEL, 0, 0), 0);
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_UNIT, CB_GETCURSEL, 0, 0), 0);
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_RANGE));
            // Stored texts other than the four broken numbers are still read: the sizes keep 1.25.
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_SIZES), L"1.25");
            // The main window shows its start values: the last job's own are of use, not they.
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_L, L"30"}, {IDC_TRAINS_MIN, L"25"},
                                           {IDC_TRAINS_MAX, L"50"}, {IDC_TRAINS_PLACES, L"6"}})
                EXPECT_EQ(ControlText(trains, id), text) << id;
        }, true);
        // Once the main window has values of its own, they come first again.
        TypeSearch(window, {L"24", L"71", L"20", L"0", L"0"});
        // Values typed into the main window during this run come first again.
        WithTrains(window, true, [&](HWND trains) {
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_MIN, L"20"},
                                           {IDC_TRAINS_MAX, L"0"}, {IDC_TRAINS_PLACES, L"0"}})
                EXPECT_EQ(ControlText(trains, id), text) << id;
        }, true);
    });
    // Never run: the main window's start values.
    Run([&](HWND window) {
        // A false last argument deletes the Trains values before opening, in a fresh run of the
        // main window.
        WithTrains(window, true, [&](HWND trains) {
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_L, L"0,0"}, {IDC_TRAINS_MIN, L"0"},
                                           {IDC_TRAINS_MAX, L"0"}, {IDC_TRAINS_PLACES, L"0"}})
                EXPECT_EQ(ControlText(trains, id), text) << id;
        }, false);
    });
}

// A user's fields remembered before stay remembered: each under the key and
// of the type it was stored with.
TEST_F(TrainsWindowTest, ShowsTheFieldsRememberedUnderTheKeysAlreadyStored)
{
    struct StoredText {
        const wchar_t* name;
        int control;
        const wchar_t* text;
    };
    const StoredText texts[] = {
        {L"TrainsDenominators", IDC_TRAINS_M, L"40;50"}, {L"TrainsStarts", IDC_TRAINS_STARTS, L"2"},
        {L"TrainsSizes", IDC_TRAINS_SIZES, L"1.5"},      {L"TrainsLeadscrew", IDC_TRAINS_LEADSCREW, L"6"},
        {L"TrainsFixedRatio", IDC_TRAINS_FIXED, L"2"},   {L"TrainsLength", IDC_TRAINS_LENGTH, L"80"},
        {L"TrainsConstant", IDC_TRAINS_CONSTANT, L"7"},  {L"TrainsModule", IDC_TRAINS_MODULE, L"3"},
        {L"TrainsAngle", IDC_TRAINS_ANGLE, L"20"},       {L"TrainsTeeth", IDC_TRAINS_TEETH, L"40"},
        {L"TrainsOwnedGears", IDC_TRAINS_GEARS, L"20-60"}, {L"TrainsPairs", IDC_TRAINS_PAIRS, L"3"},
        {L"TrainsClosestCount", IDC_TRAINS_CLOSEST, L"4"}, {L"TrainsBestCount", IDC_TRAINS_BEST, L"2"},
        {L"TrainsClearance", IDC_TRAINS_CLEARANCE, L"12"},
    };
    // Each string is written as REG_SZ with a size in bytes that counts the terminating null:
    // "40;50" is six characters, twelve bytes.
    for (const StoredText& stored : texts)
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserSettingsKey, stored.name, REG_SZ, stored.text,
                          static_cast<DWORD>((std::wcslen(stored.text) + 1) * sizeof(wchar_t)));
    // The job value 2 must show as the helical job, thread kind 3 and unit 1 as the lists' places,
    // gear mode 1 as owned gears, and both flags as checked boxes.
    const std::pair<const wchar_t*, DWORD> numbers[] = {
        {L"TrainsJob", 2},      {L"TrainsThreadKind", 3}, {L"TrainsLeadscrewUnit", 1},
        {L"TrainsGearMode", 1}, {L"TrainsUseClosest", 1}, {L"TrainsUseClearance", 1},
    };
    for (const auto& [name, number] : numbers)
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserSettingsKey, name, REG_DWORD, &number, sizeof number);
    Run([&](HWND window) {
        // Opened with the stored values kept, since remembering is asked for.
        WithTrains(window, true, [&](HWND trains) {
            for (const StoredText& stored : texts) EXPECT_EQ(ControlText(trains, stored.control), stored.text) << stored.control;
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_HELIX));
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_KIND, CB_GETCURSEL, 0, 0), 3);
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_UNIT, CB_GETCURSEL, 0, 0), 1);
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_OWNED));
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_USE_CLOSEST));
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_USE_CLEARANCE));
        }, true);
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
            // The top row must name the 127-tooth gear, with 10 and 10 in the cells after it.
            EXPECT_EQ(std::vector<std::wstring>(rows[0].begin(), rows[0].begin() + 4),
                      (std::vector<std::wstring>{L"1", L"127", L"10", L"10"}));
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_NOTES), L"With the gears owned: 0 jobs exact, 0 acceptable, of 10");
            // The status counts the gears listed.
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_STATUS), L"Gears to buy: " + std::to_wstring(rows.size()));
            // A helical gear's ratio is irrational: there is nothing to buy for it.
            Fill(trains, kHelix);
            // Filling the helical fields disables Advise at once, without any run.
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(trains, IDC_TRAINS_ADVISE)));
        });
    });
}

TEST_F(TrainsWindowTest, WhichGearToBuyAsksForOneOrTwoGearsFromTheCandidatesAndKeepsTheChoice)
{
    // The same jobs as kIsoPitches, with the gear list spelled out.
    const std::wstring isoPitches = L"advise --pitch 0.5,0.7,0.8,1,1.25,1.5,1.75,2,2.5,3 --leadscrew-tpi 8 --gears "
                                    L"20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100 --places 5";
    // The tool's advice for two gears bought from 100..130, written as CSV before the window
    // repeats it.
    const CliRun cli = RunCli(isoPitches + L" --buy 2 --candidates 100..130 --format csv", folder / "cli.csv");
    ASSERT_EQ(cli.exitCode, 0u) << cli.out;
    Run([&](HWND window) {
        WithTrains(window, false, [&](HWND trains) {
            Fill(trains, kIsoPitches);
            // Two gears from 100 to 130.
            bool asked = false;
            // Registered before the click. It checks the Polish dialog's defaults (one gear,
            // candidates 20..150, owned by the trains window), then picks two gears.
            WhenModalOpens([&](HWND buying) {
                asked = true;
                EXPECT_EQ(WindowText(buying), L"Które koło dokupić?");
                EXPECT_EQ(::GetWindow(buying, GW_OWNER), trains);
                EXPECT_TRUE(Checked(buying, IDC_ADVICE_ONE));
                EXPECT_EQ(ControlText(buying, IDC_ADVICE_CANDIDATES), L"20..150");
                SetChecked(buying, IDC_ADVICE_ONE, false);
                SetChecked(buying, IDC_ADVICE_TWO, true);
                // A range as the lists of gears write one.
                PasteInto(buying, IDC_ADVICE_CANDIDATES, L"100-130");
                ::PostMessageW(buying, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
            ::SetDlgItemTextW(trains, IDC_TRAINS_STATUS, L"-");
            // These steps repeat RunWork by hand, because RunWork would register its own handler
            // that accepts the dialog as it stands.
            Click(trains, IDC_TRAINS_ADVISE);
            // The dialog has run by the time Click returns.
            ASSERT_TRUE(asked);
            ASSERT_TRUE(HandleMessagesUntil([trains] { return !Running(trains) && ControlText(trains, IDC_TRAINS_STATUS) != L"-"; }));
            const std::string saved = folder / "advise.csv";
            fileDialog.Choose(saved);
            Click(trains, IDC_TRAINS_SAVE_CSV);
            // Compared with the tool's output as it is, with no line-end conversion.
            EXPECT_EQ(ReadFileBytes(saved), cli.out);
            // Kept to show that the refused and cancelled asks below leave the list untouched.
            const Cells shown = ListCells(trains, IDC_TRAINS_LIST);

            // Asked again with the last choice; candidates from high to low are refused there, and Cancel runs nothing.
            int boxes = 0;
            WhenModalOpens([&](HWND buying) {
                EXPECT_TRUE(Checked(buying, IDC_ADVICE_TWO));
                EXPECT_EQ(ControlText(buying, IDC_ADVICE_CANDIDATES), L"100-130");
                PasteInto(buying, IDC_ADVICE_CANDIDATES, L"130..100");
                // A nested handler for the message box the reversed range raises. It is registered
                // inside the dialog's handler, so it catches the box and not the dialog.
                WhenModalOpens([&](HWND box) {
                    ++boxes;
                    EXPECT_EQ(WindowText(box), kAppName);
                    EXPECT_EQ(MessageBoxText(box), L"Pole 'Koła do wyboru (od..do)': zakres '130..100' biegnie od większej do mniejszej liczby");
                    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
                ::SendMessageW(buying, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                // SendMessageW returns only after the box has been handled, so one box has been
                // counted by now.
                EXPECT_EQ(boxes, 1);
                // After the box, the focus is back in the candidates field and the reversed text
                // is kept for correcting.
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(buying, IDC_ADVICE_CANDIDATES));
                EXPECT_EQ(ControlText(buying, IDC_ADVICE_CANDIDATES), L"130..100");
                ::PostMessageW(buying, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
            Click(trains, IDC_TRAINS_ADVISE);
            // Cancel starts nothing: no second box, no running work, and the same rows.
            EXPECT_EQ(boxes, 1);
            EXPECT_FALSE(Running(trains));
            EXPECT_EQ(ListCells(trains, IDC_TRAINS_LIST), shown);

            // A fault in the jobs is told before anything is asked, with the focus in its field.
            PasteInto(trains, IDC_TRAINS_LEADSCREW, L"0");
            WhenModalOpens([&](HWND box) {
                ++boxes;
                EXPECT_EQ(WindowText(box), kAppName);
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
            // Leadscrew 0 is refused when Advise is clicked, with a box of its own.
            Click(trains, IDC_TRAINS_ADVISE);
            EXPECT_EQ(boxes, 2);
            // The focus goes to the leadscrew field whose value was refused.
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, IDC_TRAINS_LEADSCREW));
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
    // The base thread texts are put first, so the case's texts, pasted later, replace them; for
    // example, sizes "1.5" is followed by " ". The thread kind is 0 and the leadscrew unit 0.
    const auto thread = [](std::vector<std::pair<int, const wchar_t*>> texts) {
        texts.insert(texts.begin(), {{IDC_TRAINS_SIZES, L"1.5"}, {IDC_TRAINS_LEADSCREW, L"6"}, {IDC_TRAINS_MIN, L"20"},
                                     {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}});
        return TrainsFields{IDC_TRAINS_THREAD, texts, 0, 0};
    };
    // The helical base texts, inserted first in the same way; the kind and unit lists are left as
    // they are.
    const auto helix = [](std::vector<std::pair<int, const wchar_t*>> texts) {
        texts.insert(texts.begin(), {{IDC_TRAINS_CONSTANT, L"9"}, {IDC_TRAINS_MODULE, L"2"}, {IDC_TRAINS_ANGLE, L"20"},
                                     {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}});
        return TrainsFields{IDC_TRAINS_HELIX, texts};
    };
    const Case cases[] = {
        {"no thread", true, thread({{IDC_TRAINS_SIZES, L" "}}), L"Field 'Values': the list is empty",
         IDC_TRAINS_SIZES},
        {"a pitch of 0", false, thread({{IDC_TRAINS_SIZES, L"1.5, 0"}}),
         L"Pole 'Wartości': każda wartość musi być większa od 0, a podano '0'", IDC_TRAINS_SIZES},
        {"no leadscrew", true, thread({{IDC_TRAINS_LEADSCREW, L""}}), L"Field 'Leadscrew': '' is not a number",
         IDC_TRAINS_LEADSCREW},
        {"a fixed ratio over 0", false, thread({{IDC_TRAINS_FIXED, L"2/0"}}),
         L"Pole 'Przełożenie stałe': mianownik musi być większy od 0, a podano '2/0'", IDC_TRAINS_FIXED},
        {"a length of -1", true, thread({{IDC_TRAINS_LENGTH, L"-1"}}),
         L"Field 'Error over [mm]': must be greater than 0, got '-1'", IDC_TRAINS_LENGTH},
        {"no starts", false, thread({{IDC_TRAINS_STARTS, L"0"}}),
         L"Pole 'Zwoje': musi wynosić co najmniej 1, a podano '0'", IDC_TRAINS_STARTS},
        {"four pairs", true, thread({{IDC_TRAINS_PAIRS, L"4"}}), L"Field 'Pairs (2-3)': must be 2 or 3, got '4'", IDC_TRAINS_PAIRS},
        {"a reversed range of the index job", false,
         {IDC_TRAINS_INDEX, {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"71"}, {IDC_TRAINS_MIN, L"60"}, {IDC_TRAINS_MAX, L"20"},
                             {IDC_TRAINS_PLACES, L"4"}}},
         L"Pole 'do': '20' jest mniejsze od 'od' '60': podaj zakres od mniejszej do większej liczby zębów", IDC_TRAINS_MAX},
        {"an angle of 90", true, helix({{IDC_TRAINS_ANGLE, L"90"}}),
         L"Field 'Angle β (degrees)': must lie between 0 and 90 degrees (both excluded), got '90'", IDC_TRAINS_ANGLE},
        {"a constant of 0", false, helix({{IDC_TRAINS_CONSTANT, L"0"}}),
         L"Pole 'Stała C': musi być większe od 0, a podano '0'", IDC_TRAINS_CONSTANT},
        {"teeth not a number", true, helix({{IDC_TRAINS_TEETH, L"3o"}}),
         L"Field 'Teeth z': '3o' has characters after the number", IDC_TRAINS_TEETH},
        // Refused before any search, as zembix-cli helix refuses it.
        {"a target out of reach", false, helix({{IDC_TRAINS_CONSTANT, L"1000"}, {IDC_TRAINS_ANGLE, L"30"}}),
         L"Pole 'Stała C': daje t = 250.00000000000, do którego nie zbliży się żaden zestaw dwóch par: koła dają przełożenia od "
         L"0.11111111111 do 9.00000000000",
         IDC_TRAINS_CONSTANT},
        {"L of the index job", false,
         {IDC_TRAINS_INDEX, {{IDC_TRAINS_L, L"24x"}, {IDC_TRAINS_M, L"71"}, {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"60"},
                             {IDC_TRAINS_PLACES, L"4"}}},
         L"Pole 'Licznik L': '24x' ma znaki po liczbie", IDC_TRAINS_L},
        // The index job's starts read as a thread's.
        {"starts of the index job", true,
         {IDC_TRAINS_INDEX, {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"71"}, {IDC_TRAINS_MIN, L"20"}, {IDC_TRAINS_MAX, L"60"},
                             {IDC_TRAINS_PLACES, L"4"}, {IDC_TRAINS_STARTS, L"2x"}}},
         L"Field 'Starts': '2x' has characters after the number", IDC_TRAINS_STARTS},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            WithTrains(window, c.english, [&](HWND trains) {
                Fill(trains, c.fields);
                // The field's text is taken before the click, to show that the refusal keeps it.
                const std::wstring typed = ControlText(trains, c.field);
                int boxes = 0;
                WhenModalOpens([&](HWND box) {
                    ++boxes;
                    EXPECT_EQ(WindowText(box), kAppName);
                    // The box is owned by the trains window.
                    EXPECT_EQ(::GetWindow(box, GW_OWNER), trains);
                    EXPECT_EQ(MessageBoxText(box), c.message);
                    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
                Click(trains, IDC_TRAINS_START);
                EXPECT_EQ(boxes, 1);
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, c.field));
                EXPECT_EQ(ControlText(trains, c.field), typed);
                // Nothing runs after a refusal, and the list stays empty.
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
            // The denominators 1..100000 make 100000 jobs, enough that the work is still running
            // when the test presses Enter.
            Fill(trains, {IDC_TRAINS_INDEX,
                          {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, L"1..100000"}, {IDC_TRAINS_MIN, L"20"},
                           {IDC_TRAINS_MAX, L"200"}, {IDC_TRAINS_PLACES, L"5"}}});
            Click(trains, IDC_TRAINS_START);
            ASSERT_TRUE(Running(trains));
            // While the work runs, the start button is relabelled and holds the focus, so Enter
            // presses it.
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_START), L"P&rzerwij");
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, IDC_TRAINS_START));
            // Waits until the status has moved past 0 of 100000, so some rows are done before the
            // cancel.
            ASSERT_TRUE(HandleMessagesUntil(
                [trains] { return ControlText(trains, IDC_TRAINS_STATUS) != L"Obliczanie: 0 z 100000..."; }));
            // Enter reaches the focused start button and stops the work.
            PressKey(VK_RETURN);
            ASSERT_TRUE(HandleMessagesUntil([trains] { return !Running(trains); }));
            const size_t rows = ListCells(trains, IDC_TRAINS_LIST).size();
            EXPECT_GT(rows, 0u);
            // Some rows but not all were done before the stop.
            EXPECT_LT(rows, 100000u);
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_STATUS), L"Przerwano: " + std::to_wstring(rows) + L" z 100000");
            EXPECT_EQ(ControlText(trains, IDC_TRAINS_START), L"&Rozpocznij");
            // The save of the rows done says that the chart is not whole.
            const std::string csv = folder / "cancelled.csv";
            fileDialog.Choose(csv);
            Click(trains, IDC_TRAINS_SAVE_CSV);
            const std::string csvBytes = ReadFileBytes(csv);
            // The last 13 bytes are \r\n, the 9 letters of cancelled, and \r\n again.
            EXPECT_EQ(csvBytes.substr(csvBytes.size() - 13), "\r\ncancelled\r\n");
            // Closed in the middle of the next one.
            Click(trains, IDC_TRAINS_START);
            ASSERT_TRUE(Running(trains));
        });
        // Once the window has closed over running work, the main window must be active again.
        EXPECT_EQ(::GetActiveWindow(), window);
    });
}

TEST_F(TrainsWindowTest, F1OpensTheHelpAtTheGearTrainsSection)
{
    // HelpSectionsAsked collects the help sections asked for while the function runs.
    const auto asked = HelpSectionsAsked(
        [&](HWND window) { WithTrains(window, true, [](HWND trains) { ::SendMessageW(trains, WM_HELP, 0, 0); }); });
    EXPECT_EQ(asked, std::vector<std::wstring>{L"context-0x20068"});
}

TEST_F(TrainsWindowTest, WhatToBuyIsAskedWithAnAccessKeyForEachControlAndF1OpensItsSection)
{
    const auto asked = HelpSectionsAsked([&](HWND window) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "Polish");
            WithTrains(window, english, [&](HWND trains) {
                Fill(trains, kIsoPitches);
                bool opened = false;
                WhenModalOpens([&](HWND buying) {
                    opened = true;
                    EXPECT_EQ(WindowText(buying), english ? L"Which gear to buy?" : L"Które koło dokupić?");
                    // Three keys are expected for the buying dialog, none of them zero and none
                    // used twice.
                    const std::vector<wchar_t> keys = AccessKeys(buying, {IDC_ADVICE_TWO}, {IDOK, IDCANCEL});
                    EXPECT_EQ(keys.size(), 3u);
                    EXPECT_EQ(std::count(keys.begin(), keys.end(), L'\0'), 0);
                    EXPECT_FALSE(AnyKeyTwice(keys)) << "an access key used twice";
                    // Only the English pass sends WM_HELP, so exactly one section is asked for
                    // over both passes.
                    if (english) ::SendMessageW(buying, WM_HELP, 0, 0);
                    ::PostMessageW(buying, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                });
                Click(trains, IDC_TRAINS_ADVISE);
                EXPECT_TRUE(opened);
            });
        }
    });
    EXPECT_EQ(asked, std::vector<std::wstring>{L"context-0x2006a"});
}

TEST_F(TrainsWindowTest, AMachineChosenFillsWhatItHasAndIsChosenAgainAtTheNextStart)
{
    // Hobber gives the index and differential constants, a tooth range and pairs. Lathe gives a
    // TPI leadscrew, owned gears, pairs and a clearance. Metric lathe gives only a leadscrew in
    // millimetres.
    config.WriteMachines(R"({"machines":[
  {"name":"Hobber","indexConstant":30,"differentialConstant":9,"minTeeth":20,"maxTeeth":100,"pairs":3},
  {"name":"Lathe","leadscrewTpi":8,"gears":"20-60, 127","pairs":2,"clearance":15},
  {"name":"Metric lathe","leadscrewMm":6}
]})");
    const auto unit = [](HWND trains) { return ::SendDlgItemMessageW(trains, IDC_TRAINS_UNIT, CB_GETCURSEL, 0, 0); };
    const auto expectTexts = [](HWND trains, std::initializer_list<std::pair<int, const wchar_t*>> texts) {
        for (const auto& [id, text] : texts) EXPECT_EQ(ControlText(trains, id), text) << id;
    };
    Run([&](HWND window) {
        TypeSearch(window, {L"12", L"71", L"25", L"50", L"6"});
        WithTrains(window, true, [&](HWND trains) {
            // The machine list opens with an entry for no machine, followed by the machines in
            // file order.
            EXPECT_EQ(ItemTexts(trains, IDC_TRAINS_MACHINE),
                      (std::vector<std::wstring>{L"(no machine)", L"Hobber", L"Lathe", L"Metric lathe"}));
            // No machine: the main window's inputs.
            expectTexts(trains, {{IDC_TRAINS_L, L"12"}, {IDC_TRAINS_MIN, L"25"}});
            // The index constant is L per hob start; the differential constant is C.
            PickItem(trains, IDC_TRAINS_MACHINE, 1);
            // Hobber: 30 as L, 9 as C, the range 20 to 100, and 3 pairs.
            expectTexts(trains, {{IDC_TRAINS_L, L"30"}, {IDC_TRAINS_CONSTANT, L"9"}, {IDC_TRAINS_MIN, L"20"},
                                 {IDC_TRAINS_MAX, L"100"}, {IDC_TRAINS_PAIRS, L"3"}});
            // Hobber's entry names no owned gears and no clearance, so the range stays chosen and
            // the clearance stays off.
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_RANGE));
            EXPECT_FALSE(Checked(trains, IDC_TRAINS_USE_CLEARANCE));
            // Metric lathe: a leadscrew of 6 in millimetres, unit place 0.
            PickItem(trains, IDC_TRAINS_MACHINE, 3);
            expectTexts(trains, {{IDC_TRAINS_LEADSCREW, L"6"}});
            EXPECT_EQ(unit(trains), 0);
            PickItem(trains, IDC_TRAINS_MACHINE, 2);
            expectTexts(trains, {{IDC_TRAINS_LEADSCREW, L"8"}, {IDC_TRAINS_GEARS, L"20-60, 127"}, {IDC_TRAINS_PAIRS, L"2"},
                                 {IDC_TRAINS_CLEARANCE, L"15"}});
            // Lathe: unit place 1 for TPI, the owned-gears radio, and the clearance on.
            EXPECT_EQ(unit(trains), 1);
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_OWNED));
            EXPECT_FALSE(Checked(trains, IDC_TRAINS_RANGE));
            EXPECT_TRUE(Checked(trains, IDC_TRAINS_USE_CLEARANCE));
            // What the lathe does not say stays as it was.
            expectTexts(trains, {{IDC_TRAINS_L, L"30"}, {IDC_TRAINS_CONSTANT, L"9"}, {IDC_TRAINS_PLACES, L"6"}});
            // zembix-cli thread --machine Lathe --pitch 1.5,1.75 --places 4 --best 2
            SetChecked(trains, IDC_TRAINS_INDEX, false);
            // The thread job is chosen by hand, set and then clicked, as Choose does.
            SetChecked(trains, IDC_TRAINS_THREAD, true);
            Click(trains, IDC_TRAINS_THREAD);
            for (const auto& [id, text] : {std::pair{IDC_TRAINS_SIZES, L"1.5,1.75"}, {IDC_TRAINS_PLACES, L"4"},
                                           {IDC_TRAINS_BEST, L"2"}})
                PasteInto(trains, id, text);
            RunWork(trains, IDC_TRAINS_START);
            const PeoplesText expected = ReadPeoplesText(CliExpectedPath("thread_en.txt"));
            // With the lathe's gears, pairs and clearance, the chart must match the one the
            // kThreads inputs give.
            EXPECT_EQ(ListAsText(trains).lines, expected.lines);
        });
        // The lathe again at the next start, its fields filled.
        WithTrains(window, false, [&](HWND trains) {
            // TrainsMachine survives ForgetLastJob, so the lathe comes back at place 2 with its
            // fields filled.
            EXPECT_EQ(::SendDlgItemMessageW(trains, IDC_TRAINS_MACHINE, CB_GETCURSEL, 0, 0), 2);
            expectTexts(trains, {{IDC_TRAINS_LEADSCREW, L"8"}, {IDC_TRAINS_GEARS, L"20-60, 127"}});
            EXPECT_EQ(unit(trains), 1);
        });
    });
}

// Whoever learns a key in one results window has it in the other: the
// controls the two windows share, labelled alike, take the same key.
TEST_F(TrainsWindowTest, TheChartWindowGivesTheControlsBothHaveTheSameKeys)
{
    // Pairs of control ids, the chart window's first and the trains window's second.
    const std::pair<int, int> shared[] = {
        {IDC_CHART_L, IDC_TRAINS_L},           {IDC_CHART_M, IDC_TRAINS_M},
        {IDC_CHART_OWNED, IDC_TRAINS_OWNED},   {IDC_CHART_MIN, IDC_TRAINS_MIN},
        {IDC_CHART_MAX, IDC_TRAINS_MAX},       {IDC_CHART_PLACES, IDC_TRAINS_PLACES},
        {IDC_CHART_BEST, IDC_TRAINS_BEST},     {IDC_CHART_USE_CLOSEST, IDC_TRAINS_USE_CLOSEST},
        {IDC_CHART_USE_CLEARANCE, IDC_TRAINS_USE_CLEARANCE}, {IDC_CHART_CLEARANCE, IDC_TRAINS_CLEARANCE},
        {IDC_CHART_LIST, IDC_TRAINS_LIST},     {IDC_CHART_COPY, IDC_TRAINS_COPY},
        {IDC_CHART_SAVE_CSV, IDC_TRAINS_SAVE_CSV}, {IDC_CHART_SAVE_HTML, IDC_TRAINS_SAVE_HTML},
        {IDCANCEL, IDCANCEL},
    };
    // Maps each control id to its key in lower case, so the two windows are compared letter for
    // letter whatever the case.
    const auto keysOf = [](HWND dialog, std::initializer_list<int> laterRadios) {
        std::map<int, wchar_t> keys;
        for (const AccessKey& key : AccessKeysOf(dialog, laterRadios, false))
            keys[::GetDlgCtrlID(key.control)] = static_cast<wchar_t>(std::towlower(key.key));
        return keys;
    };
    Run([&](HWND window) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "Polish");
            std::map<int, wchar_t> trainsKeys;
            // Keys are read while the trains window is open; the chart window is opened after it
            // closes.
            WithTrains(window, english, [&](HWND trains) { trainsKeys = keysOf(trains, {IDC_TRAINS_OWNED}); });
            EXPECT_TRUE(WithModal(window, IDM_CHART, [&](HWND chart) {
                const std::map<int, wchar_t> chartKeys = keysOf(chart, {IDC_CHART_OWNED});
                for (const auto& [inChart, inTrains] : shared) {
                    SCOPED_TRACE(inTrains);
                    // Every shared control must have a key in both windows.
                    ASSERT_TRUE(chartKeys.count(inChart) && trainsKeys.count(inTrains));
                    EXPECT_EQ(chartKeys.at(inChart), trainsKeys.at(inTrains));
                }
                ::PostMessageW(chart, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }));
        }
    });
}

TEST_F(TrainsWindowTest, EveryControlThatTakesTheFocusHasAnAccessKeyThatReachesItAmongThoseEnabledWithIt)
{
    // The fields of one job: only they may share a key with another field
    // enabled with them, as there are more such controls than letters.
    const std::set<int> jobFields{IDC_TRAINS_L,     IDC_TRAINS_M,        IDC_TRAINS_KIND,     IDC_TRAINS_SIZES,
                                  IDC_TRAINS_LEADSCREW, IDC_TRAINS_UNIT, IDC_TRAINS_FIXED,    IDC_TRAINS_LENGTH,
                                  IDC_TRAINS_CONSTANT, IDC_TRAINS_MODULE, IDC_TRAINS_ANGLE, IDC_TRAINS_TEETH};
    const auto id = [](HWND control) { return ::GetDlgCtrlID(control); };
    const std::initializer_list<int> laterRadios{IDC_TRAINS_THREAD, IDC_TRAINS_HELIX, IDC_TRAINS_OWNED};
    Run([&](HWND window) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "Polish");
            WithTrains(window, english, [&](HWND trains) {
                // Rows shown: Copy and the saves take the focus too.
                Fill(trains, kIndex);
                // A run makes rows, so Copy and both saves are enabled and take the focus too.
                RunWork(trains, IDC_TRAINS_START);
                // Every job with each gear mode and each search mode: twelve states, each checked
                // afresh.
                for (const int job : {IDC_TRAINS_INDEX, IDC_TRAINS_THREAD, IDC_TRAINS_HELIX})
                    for (const bool owned : {false, true})
                        for (const bool useClosest : {false, true}) {
                            SCOPED_TRACE(testing::Message() << "job " << job << (owned ? ", owned" : ", range")
                                                            << (useClosest ? ", closest" : ", places"));
                            Choose(trains, job, owned, useClosest);
                            // A label's key reaches its field only with the field: the
                            // dialog manager skips disabled labels, not fields.
                            for (const AccessKey& key : AccessKeysOf(trains, laterRadios, false)) {
                                // Keys that belong to a control's own text, with no separate
                                // label, have no label state to compare.
                                if (key.label == nullptr) continue;
                                EXPECT_EQ(::IsWindowEnabled(key.label), ::IsWindowEnabled(key.control)) << id(key.control);
                            }
                            std::map<wchar_t, std::vector<AccessKey>> reaching;
                            for (const AccessKey& key : AccessKeysOf(trains, laterRadios, true)) {
                                // A plain letter or digit: Alt with a Polish letter cannot be typed.
                                EXPECT_TRUE(key.key < 0x80 && std::iswalnum(key.key)) << id(key.control);
                                // Keys are grouped by letter to find the controls that share one.
                                reaching[key.key].push_back(key);
                            }
                            for (const auto& [key, controls] : reaching) {
                                SCOPED_TRACE(testing::Message() << "key " << static_cast<char>(key));
                                // A key that reaches only one control.
                                if (controls.size() == 1) {
                                    // A field's key puts the focus in it, wherever the focus was.
                                    if (controls[0].label == nullptr) continue;
                                    ::SendMessageW(trains, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(trains, IDCANCEL)), TRUE);
                                    // The focus was first moved to Cancel with WM_NEXTDLGCTL,
                                    // whose TRUE lParam takes wParam as the control itself, so
                                    // this press must carry the focus to the field.
                                    PressAccessKey(key);
                                    EXPECT_EQ(::GetFocus(), controls[0].control) << id(controls[0].control);
                                    continue;
                                }
                                // Two fields, one of them a job's: each press reaches the next.
                                ASSERT_EQ(controls.size(), 2u);
                                // Both controls sharing a key must be labelled fields.
                                EXPECT_TRUE(controls[0].label != nullptr && controls[1].label != nullptr);
                                // At least one of the two must be a job's field.
                                EXPECT_TRUE(jobFields.count(id(controls[0].control)) + jobFields.count(id(controls[1].control)) > 0);
                                std::set<HWND> reached;
                                // Two presses must visit both controls, in either order.
                                for (int press = 0; press < 2; ++press) {
                                    PressAccessKey(key);
                                    reached.insert(::GetFocus());
                                }
                                EXPECT_EQ(reached, (std::set<HWND>{controls[0].control, controls[1].control}));
                            }
                        }
            });
        }
    });
}

TEST_F(PolishTrainsWindowTest, ListsTakeDecimalCommasBetweenSemicolonsAndRefuseACommaBetweenDigits)
{
    // localeconv reads the C library's current locale, so this runs only when the process has a
    // locale with a decimal comma in effect.
    if (std::localeconv()->decimal_point[0] != ',') GTEST_SKIP() << "needs Polish regional settings";
    // Thread texts with the thread kind at place 0 and a leadscrew of 6 at unit place 0.
    const auto thread = [](const wchar_t* sizes) {
        return TrainsFields{IDC_TRAINS_THREAD,
                            {{IDC_TRAINS_SIZES, sizes}, {IDC_TRAINS_LEADSCREW, L"6"}, {IDC_TRAINS_MIN, L"20"},
                             {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}},
                            0, 0};
    };
    const auto index = [](const wchar_t* denominators) {
        return TrainsFields{IDC_TRAINS_INDEX,
                            {{IDC_TRAINS_L, L"24"}, {IDC_TRAINS_M, denominators}, {IDC_TRAINS_MIN, L"20"},
                             {IDC_TRAINS_MAX, L"60"}, {IDC_TRAINS_PLACES, L"4"}}};
    };
    struct Refused {
        bool english;
        TrainsFields fields;
        int field;
        const wchar_t* message;
    };
    // A comma between digits with a decimal comma in use is refused as ambiguous, in either
    // language.
    const Refused refused[] = {
        {false, thread(L"1, 1,25, 1,5"), IDC_TRAINS_SIZES, L"Pole 'Wartości': '1,25' może oznaczać 1,25 albo 1 i 25: rozdziel liczby znakiem ';'"},
        {true, index(L"61,5"), IDC_TRAINS_M, L"Field 'Denominators M': '61,5' could be 61.5 or 61 and 5: separate the numbers with ';'"},
    };
    struct Read {
        TrainsFields fields;
        const wchar_t* arguments;  // zembix-cli's for the numbers read
    };
    // Semicolons split numbers that have decimal commas, so "61;5" is 61 and 5. A comma followed
    // by a blank still splits, so "1, 2, 3" is 1, 2 and 3.
    const Read read[] = {
        {thread(L"1; 1,25; 1,5"), L"thread --pitch 1,1.25,1.5 --leadscrew 6 --min 20 --max 60 --places 4"},
        {index(L"61;5"), L"table -L 24 -M 61,5 --min 20 --max 60 --places 4"},
        {index(L"1, 2, 3"), L"table -L 24 -M 1,2,3 --min 20 --max 60 --places 4"},
    };
    Run([&](HWND window) {
        for (const Refused& c : refused) {
            SCOPED_TRACE(Utf16ToUtf8(c.message));
            WithTrains(window, c.english, [&](HWND trains) {
                Fill(trains, c.fields);
                int boxes = 0;
                WhenModalOpens([&](HWND box) {
                    ++boxes;
                    EXPECT_EQ(MessageBoxText(box), c.message);
                    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
                // The field's text is taken before the click, to show that the refusal keeps it.
                const std::wstring typed = ControlText(trains, c.field);
                Click(trains, IDC_TRAINS_START);
                EXPECT_EQ(boxes, 1);
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(trains, c.field));
                EXPECT_EQ(ControlText(trains, c.field), typed);
                EXPECT_EQ(ListCells(trains, IDC_TRAINS_LIST).size(), 0u);
            });
        }
        for (const Read& c : read) {
            SCOPED_TRACE(Utf16ToUtf8(c.arguments));
            // The tool is run with the numbers as the window should read them.
            const CliRun cli = RunCli(std::wstring(c.arguments) + L" --format csv", folder / "cli.csv");
            ASSERT_EQ(cli.exitCode, 0u) << cli.out;
            WithTrains(window, true, [&](HWND trains) {
                Fill(trains, c.fields);
                RunWork(trains, IDC_TRAINS_START);
                const std::string saved = folder / "trains.csv";
                fileDialog.Choose(saved);
                Click(trains, IDC_TRAINS_SAVE_CSV);
                // The window's saved CSV must equal the tool's output byte for byte.
                EXPECT_EQ(ReadFileBytes(saved), cli.out);
            });
        }
    });
}
