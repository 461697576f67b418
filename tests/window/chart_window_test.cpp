#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "denominator_list.h"
#include "blocking_primes.h"
#include "cli_expected.h"
#include "config_folder.h"
#include "dialog_controls.h"
#include "exact_decimal_text.h"
#include "exact_ratio.h"
#include "file_dialog_stand_in.h"
#include "gear_chart.h"
#include "gear_list.h"
#include "main_window.h"
#include "menu_routes.h"
#include "number_text.h"
#include "resource.h"
#include "table_rows.h"
#include "temp_folder.h"
#include "toolkit_texts.h"
#include "user_actions.h"
#include "user_settings.h"
#include "utf16.h"

namespace {

using Cells = std::vector<std::vector<std::wstring>>;

// The module name, which the message-box captions must show.
constexpr const wchar_t* kAppName = L"zembix_window_tests";

// The chart window's fields as typed; null leaves a field as it is.
struct ChartFields {
    const wchar_t* numerator = nullptr;
    const wchar_t* denominators = nullptr;
    // Picks the owned-gears radio button instead of the tooth range. Unlike the text fields, this
    // and the two check flags below are always written by Fill.
    bool owned = false;
    const wchar_t* lowest = nullptr;
    const wchar_t* highest = nullptr;
    const wchar_t* gears = nullptr;
    const wchar_t* places = nullptr;
    const wchar_t* best = nullptr;
    bool useClearance = false;
    const wchar_t* clearance = nullptr;
    bool useClosest = false;
    const wchar_t* closest = nullptr;
};

// Pastes each non-null text into its field, then clicks the chosen gear mode so the window reacts
// to it. It then sets both radio buttons and both check boxes directly, so their states are
// exactly as given. The final click on IDC_CHART_USE_CLOSEST lets the window respond to that box's
// state, which greys places and best count when it is checked.
void Fill(HWND chart, const ChartFields& fields)
{
    // Only fields with non-null text are touched. A case can therefore leave a field as the window
    // filled it, for example L and places copied from the main window.
    for (auto [id, text] : {std::pair{IDC_CHART_L, fields.numerator}, {IDC_CHART_M, fields.denominators},
                            {IDC_CHART_MIN, fields.lowest}, {IDC_CHART_MAX, fields.highest},
                            {IDC_CHART_GEARS, fields.gears}, {IDC_CHART_PLACES, fields.places},
                            {IDC_CHART_BEST, fields.best}, {IDC_CHART_CLEARANCE, fields.clearance},
                            {IDC_CHART_CLOSEST, fields.closest}})
        if (text != nullptr) PasteInto(chart, id, text);
    Click(chart, fields.owned ? IDC_CHART_OWNED : IDC_CHART_RANGE);
    ::SendDlgItemMessageW(chart, IDC_CHART_RANGE, BM_SETCHECK, fields.owned ? BST_UNCHECKED : BST_CHECKED, 0);
    ::SendDlgItemMessageW(chart, IDC_CHART_OWNED, BM_SETCHECK, fields.owned ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendDlgItemMessageW(chart, IDC_CHART_USE_CLEARANCE, BM_SETCHECK, fields.useClearance ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendDlgItemMessageW(chart, IDC_CHART_USE_CLOSEST, BM_SETCHECK, fields.useClosest ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(chart, IDC_CHART_USE_CLOSEST);
}

// The window disables the L field while a chart is being made, so that state is read as "running".
bool ChartRunning(HWND chart)
{
    return !::IsWindowEnabled(::GetDlgItem(chart, IDC_CHART_L));
}

// Starts the chart with Enter, as a person does, and waits for its end.
void MakeChart(HWND chart)
{
    ::SendMessageW(chart, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(chart, IDC_CHART_L)), TRUE);
    // A chart may end before messages are next looked at: the status line is
    // marked first, and the start writes over the mark.
    ::SetDlgItemTextW(chart, IDC_CHART_STATUS, L"-");
    // Enter is pressed with the L field focused (moved there by WM_NEXTDLGCTL with lParam TRUE),
    // so the dialog's default button, Start, starts the chart.
    PressKey(VK_RETURN);
    // Both conditions are needed. Not running alone would also hold before the start had begun.
    // The changed mark alone could hold while rows are still being made.
    ASSERT_TRUE(HandleMessagesUntil([chart] { return !ChartRunning(chart) && ControlText(chart, IDC_CHART_STATUS) != L"-"; }));
}

// The same chart made by the toolkit itself, as the window's list shows it.
struct ToolkitChart {
    // The inputs as the window should read them from its fields.
    ChartInputs inputs;
    // BuildChart's result for those inputs, from which ListOf derives the list the window must
    // show.
    Chart chart;
};

// Parses the same inputs the toolkit way, but takes L with a decimal point where the window takes
// a comma. gears is either a from–to tooth range or an owned-gears list. std::get throws if a
// parse failed, so bad test data stops the case at once.
ToolkitChart Expected(const char* numerator, const char* denominators, const std::variant<std::pair<int, int>, const char*>& gears,
                      int places, int best, std::optional<std::int64_t> clearance)
{
    ToolkitChart made;
    // L is kept twice: atof gives the double, ParseExactDecimal the exact value used for the exact
    // ratio below.
    made.inputs.numeratorL = {std::atof(numerator), *ParseExactDecimal(numerator)};
    made.inputs.denominators = std::get<std::vector<TypedNumber>>(ParseDenominatorList(denominators));
    if (const auto* range = std::get_if<std::pair<int, int>>(&gears))
        made.inputs.inventory = GearInventory::Range(range->first, range->second);
    else
        made.inputs.inventory = std::get<GearInventory>(ParseGearList(std::get<const char*>(gears)));
    made.inputs.decimalPlaces = places;
    made.inputs.bestCount = best;
    made.inputs.clearance = clearance;
    made.chart = BuildChart(made.inputs);
    return made;
}

// The list's rows: M, the set (as mounted, with a clearance), i, r, the counts of
// the M on its first line, whether the set is exact, the mounting with a
// clearance, and why an M can have no exact set when one of them cannot.
Cells ListOf(const ToolkitChart& made, bool english)
{
    const Chart& chart = made.chart;
    const bool mounted = made.inputs.clearance.has_value();
    std::vector<std::wstring> notes;
    for (size_t row = 0; row < chart.rows.size(); ++row) {
        // An M gets a note only when L/M has an exact ratio and WhatBlocksExactSets finds primes
        // that the inventory cannot supply. In the list test, 24/127 gives the prime 127, which
        // divides no count of 20..60.
        const auto ratio = ExactRatio::Of(made.inputs.numeratorL.exact, made.inputs.denominators[row].exact);
        const auto primes = ratio ? WhatBlocksExactSets(*ratio, made.inputs.inventory).primes : std::vector<std::uint64_t>{};
        notes.push_back(primes.empty() ? L"" : Utf8ToUtf16(NoExactSetReason(primes, english ? Language::English : Language::Polish)));
    }
    // The notes column exists only when at least one M has a note. A chart with no notes has one
    // cell fewer per line.
    const bool withNotes = std::any_of(notes.begin(), notes.end(), [](const std::wstring& note) { return !note.empty(); });
    // En dash, shown in every cell after the counts for an M with no set.
    const std::wstring dash = L"\u2013";
    Cells rows;
    for (const ChartRow& row : chart.rows) {
        const std::wstring m = Utf8ToUtf16(ShortestNumber(row.denominatorM));
        const std::wstring sets = std::to_wstring(row.foundCount);
        const std::wstring exact = std::to_wstring(row.exactCount);
        // The row's index, found from its place in chart.rows, picks its note.
        const std::wstring& note = notes[static_cast<size_t>(&row - chart.rows.data())];
        std::vector<std::vector<std::wstring>> lines;
        // An M with no best set still gets one line: M, its counts and seven dashes, plus one more
        // dash for the mounting column when a clearance is used.
        if (row.best.empty()) {
            lines.push_back({m, sets, exact, dash, dash, dash, dash, dash, dash, dash});
            if (mounted) lines.back().push_back(dash);
        }
        for (const FoundSet& found : row.best) {
            // FormatRowCells gives the set's cells. Columns 1 to 4 hold the four gears, and
            // columns 5 and 6 hold the i and r that follow them in the list.
            const RowCells cells = FormatRowCells(0, found.set);
            const bool first = &found == &row.best.front();
            std::vector<std::wstring>& line = lines.emplace_back(1, m);
            // Counts appear only on an M's first line. Its other lines leave those two cells
            // empty, as the list test checks.
            line.push_back(first ? sets : L"");
            line.push_back(first ? exact : L"");
            if (mounted) {
                // With a clearance, the gears are shown in their mounted order, x1 y1 x2 y2,
                // instead of FormatRowCells' order. The line also ends with DescribeMounting's
                // text.
                const Mounting& way = *found.mount;
                for (const int teeth : {way.x1, way.y1, way.x2, way.y2}) line.push_back(std::to_wstring(teeth));
            } else {
                for (int column = 1; column <= 4; ++column) line.push_back(Utf8ToUtf16(cells[static_cast<size_t>(column)]));
            }
            for (int column = 5; column <= 6; ++column) line.push_back(Utf8ToUtf16(cells[static_cast<size_t>(column)]));
            line.push_back(found.exact ? (english ? L"yes" : L"tak") : (english ? L"no" : L"nie"));
            if (mounted) line.push_back(Utf8ToUtf16(DescribeMounting(*found.mount)));
        }
        for (auto& line : lines) {
            // The note goes on the M's first line only; later lines get an empty cell, so every
            // line has the same width.
            if (withNotes) line.push_back(&line == &lines.front() ? note : L"");
            rows.push_back(line);
        }
    }
    return rows;
}

class ChartWindowTest : public MainWindowTest {
protected:
    // Each test starts with no remembered chart settings, and TearDown removes whatever the test
    // stored.
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserSettingsKey);
    }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserSettingsKey); }

    // Opens the chart window from the main window's context menu and runs
    // whileOpen in it; the window is closed afterwards.
    static void WithChart(HWND window, const std::function<void(HWND chart)>& whileOpen)
    {
        // WithModal opens the chart window with IDM_CHART and runs whileOpen in it. A false result
        // fails the test.
        EXPECT_TRUE(WithModal(window, IDM_CHART, whileOpen));
    }

    // A per-test folder for saved files and for the config folder below.
    TempFolder folder;
    // Answers the window's save dialog with the path given to Choose and records the dialog's
    // owner.
    FileDialogStandIn fileDialog;
    // No machines file but the test's own.
    ConfigFolder config{folder / "appdata"};
};

// The midpoint of the window's screen rectangle, rounded down.
POINT Centre(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace

TEST_F(ChartWindowTest, OpensFromBothMenusOverTheMainWindowWithItsInputsInTheLanguageShown)
{
    Run([&](HWND window) {
        // Sets the main window's search fields. The chart window takes L, lowest, highest and
        // places from them.
        TypeSearch(window, {L"24,5", L"71", L"20", L"60", L"6"});
        // Opens the chart from the system menu item and by the access key h, in each language,
        // passing the language shown.
        OpenByEachMenu(window, ID_SYSMENU_CHART, L'h', [&](HWND chart, bool english) {
            EXPECT_EQ(WindowText(chart), english ? L"Change-gear chart" : L"Tabela kół zmianowych");
            const POINT over = Centre(window);
            const POINT centre = Centre(chart);
            // Centred over the main window to within one pixel.
            EXPECT_LE(std::abs(over.x - centre.x), 1);
            EXPECT_LE(std::abs(over.y - centre.y), 1);
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"24,5");
            EXPECT_EQ(ControlText(chart, IDC_CHART_MIN), L"20");
            EXPECT_EQ(ControlText(chart, IDC_CHART_MAX), L"60");
            EXPECT_EQ(ControlText(chart, IDC_CHART_PLACES), L"6");
            // Best count and clearance show their defaults, 1 and 15, since the main window has
            // neither.
            EXPECT_EQ(ControlText(chart, IDC_CHART_BEST), L"1");
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLEARANCE), L"15");
            EXPECT_TRUE(Checked(chart, IDC_CHART_RANGE));
            EXPECT_FALSE(Checked(chart, IDC_CHART_OWNED));
            EXPECT_FALSE(Checked(chart, IDC_CHART_USE_CLEARANCE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_START), english ? L"&Start" : L"&Rozpocznij");
            EXPECT_EQ(ControlText(chart, IDCANCEL), english ? L"Cl&ose" : L"Za&mknij");
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(chart, IDC_CHART_L));
            // There is nothing to copy or save before a chart has been made.
            for (int id : {IDC_CHART_COPY, IDC_CHART_SAVE_CSV, IDC_CHART_SAVE_HTML})
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(chart, id))) << id;
            ::PostMessageW(chart, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    });
}

TEST_F(ChartWindowTest, ItsRowsAreTheToolkitsChartForTheSameInputs)
{
    struct Case {
        const char* name;
        ChartFields fields;
        ToolkitChart expected;
    };
    // Each case pairs the window's typed fields with the same inputs given to Expected. The
    // window's decimal comma is written there as a point, and owned gears are a string where a
    // range is a pair.
    const Case cases[] = {
        {"a range, one best set, an M without a set",
         {L"24", L"20..40, 127, 0.5", false, L"20", L"60", nullptr, L"5", L"1"},
         Expected("24", "20..40, 127, 0.5", std::pair{20, 60}, 5, 1, std::nullopt)},
        {"owned gears, three best sets",
         {L"24", L"71, 97, 127", true, nullptr, nullptr, L"20-24, 25x2, 30-40, 127", L"4", L"3"},
         Expected("24", "71, 97, 127", "20-24, 25x2, 30-40, 127", 4, 3, std::nullopt)},
        {"a clearance",
         {L"24,5", L"50..60", false, L"20", L"80", nullptr, L"5", L"2", true, L"15"},
         Expected("24.5", "50..60", std::pair{20, 80}, 5, 2, 15)},
        // Blanks around a number and a plus before it, as the window has always taken them.
        {"blanks and plus signs",
         {L" 24 ", L"71", false, L" +20", L"60 ", nullptr, L" 5", L"+2", true, L" 15 "},
         Expected("24", "71", std::pair{20, 60}, 5, 2, 15)},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            WithChart(window, [&](HWND chart) {
                Fill(chart, c.fields);
                MakeChart(chart);
                // The list must equal ListOf in Polish, the language the window starts in.
                EXPECT_EQ(ListCells(chart, IDC_CHART_LIST), ListOf(c.expected, false));
                // The status counts the chart's rows, one for each M.
                EXPECT_EQ(ControlText(chart, IDC_CHART_STATUS),
                          L"Gotowe: " + std::to_wstring(c.expected.chart.rows.size()) + L" M");
                for (int id : {IDC_CHART_COPY, IDC_CHART_SAVE_CSV, IDC_CHART_SAVE_HTML})
                    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(chart, id))) << id;
            });
        }
    });
}

TEST_F(ChartWindowTest, SavesTheBytesZembixCliTableWritesForTheSameInputsAndLanguage)
{
    // zembix-cli table -L 24 -M "70..72, 127" --places 4 --best 2, with --min 20 --max 60
    // --clearance 15 or with --gears "20-24, 25x2, 30-40, 127".
    const ChartFields range{L"24", L"70..72, 127", false, L"20", L"60", nullptr, L"4", L"2", true, L"15"};
    const ChartFields owned{L"24", L"70..72, 127", true, nullptr, nullptr, L"20-24, 25x2, 30-40, 127", L"4", L"2"};
    struct Case {
        const char* file;
        bool english;
        const ChartFields* fields;
        int button;
    };
    // Two HTML saves of the range inputs, one in each language, and one CSV of the owned gears.
    const Case cases[] = {
        {"chart_pl.html", false, &range, IDC_CHART_SAVE_HTML},
        {"chart_en.html", true, &range, IDC_CHART_SAVE_HTML},
        {"chart_owned.csv", false, &owned, IDC_CHART_SAVE_CSV},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            // g_english is 1 while English is shown. The language is switched only when it differs
            // from the case's.
            if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                Fill(chart, *c.fields);
                MakeChart(chart);
                const std::string saved = folder / c.file;
                fileDialog.Choose(saved);
                Click(chart, c.button);
                // The save dialog must be owned by the chart window, not the main window.
                EXPECT_EQ(fileDialog.Owner(), chart);
                // Compared byte for byte with the expected file in its Windows form.
                EXPECT_EQ(ReadFileBytes(saved), CliExpectedWindowsBytes(c.file));
            });
        }
    });
}

TEST_F(ChartWindowTest, BadInputsAreRefusedWithAMessageAndTheFocusInTheField)
{
    struct Case {
        const char* name;
        bool english;
        ChartFields fields;
        const wchar_t* message;
        int field;
    };
    // Each case gives the typed fields, the exact message expected, and the field that must get
    // the focus back. 1..2001 is refused as 2001 numbers, one more than 2000. 60 up to 20, and 21
    // up to 20, are both refused as reversed.
    const Case cases[] = {
        {"L not a number", false, {L"24x", L"71"}, L"Wprowadź wartość liczbową w pole 'Licznik L'", IDC_CHART_L},
        {"L empty, in English", true, {L"", L"71"}, L"Please enter numeric value into 'Numerator L'", IDC_CHART_L},
        {"no M", false, {L"24", L"  "}, L"Wprowadź listę M, np. 10..100, 127", IDC_CHART_M},
        {"an empty item", true, {L"24", L"71,,72"},
         L"The list of M has an empty item (two commas in a row, or one at an end)", IDC_CHART_M},
        {"M not a number", false, {L"24", L"71, x"}, L"'x' na liście M nie jest liczbą ani zakresem A..B", IDC_CHART_M},
        {"M of 0", true, {L"24", L"71 0"}, L"Each M must be greater than 0, not '0'", IDC_CHART_M},
        {"a reversed range of M", false, {L"24", L"90..80"}, L"Zakres '90..80' na liście M jest odwrócony", IDC_CHART_M},
        {"lowest 0", false, {L"24", L"71", false, L"0", L"60"}, L"Wprowadź w pole 'od' liczbę całkowitą od 1 do 2147483647",
         IDC_CHART_MIN},
        {"highest beyond 32 bits", true, {L"24", L"71", false, L"20", L"4294967336"},
         L"Please enter a whole number up to 2147483647 into 'up to'", IDC_CHART_MAX},
        {"up to below from", false, {L"24", L"71", false, L"60", L"20"},
         L"Liczba w polu 'do' nie może być mniejsza od liczby w polu 'od'", IDC_CHART_MAX},
        {"up to below from, in English", true, {L"24", L"71", false, L"21", L"20"},
         L"The number in 'up to' must not be less than the one in 'from'", IDC_CHART_MAX},
        {"a range too wide", false, {L"24", L"71", false, L"1", L"2001"}, L"Zakres zębów może mieć najwyżej 2000 liczb",
         IDC_CHART_MAX},
        {"no gears owned", false, {L"24", L"71", true, nullptr, nullptr, L""},
         L"Wprowadź posiadane koła, np. 20-24, 25x2, 30-40, 127", IDC_CHART_GEARS},
        {"a malformed gear", true, {L"24", L"71", true, nullptr, nullptr, L"20-24, 25y2"},
         L"'25y2' in the list of gears is not N, NxK or A-B", IDC_CHART_GEARS},
        {"no gears of a count", false, {L"24", L"71", true, nullptr, nullptr, L"25x0"},
         L"Liczba kół w '25x0' musi być większa od 0", IDC_CHART_GEARS},
        {"a reversed range of gears", true, {L"24", L"71", true, nullptr, nullptr, L"40-30"},
         L"The range '40-30' in the list of gears is reversed", IDC_CHART_GEARS},
        {"places not a number", false, {L"24", L"71", false, L"20", L"60", nullptr, L"5,5"},
         L"Wprowadź liczbę całkowitą w pole 'Miejsca po przecinku'", IDC_CHART_PLACES},
        {"best 0", true, {L"24", L"71", false, L"20", L"60", nullptr, L"5", L"0"},
         L"Please enter a whole number from 1 to 10 into 'Best sets per M'", IDC_CHART_BEST},
        {"best 11", false, {L"24", L"71", false, L"20", L"60", nullptr, L"5", L"11"},
         L"Wprowadź liczbę całkowitą od 1 do 10 w pole 'Najlepszych zestawów na M'", IDC_CHART_BEST},
        {"a negative clearance", true, {L"24", L"71", false, L"20", L"60", nullptr, L"5", L"1", true, L"-1"},
         L"Please enter the mounting clearance: a whole number of teeth from 0 to 2147483647", IDC_CHART_CLEARANCE},
        // Places and best count are not read in place of the closest count.
        {"no closest sets", true, {L"24", L"71", false, L"20", L"60", nullptr, L"x", L"0", false, nullptr, true, L"0"},
         L"Please enter a whole number greater than 0 into 'Closest sets'", IDC_CHART_CLOSEST},
        {"closest sets not a number", false, {L"24", L"71", false, L"20", L"60", nullptr, nullptr, nullptr, false, nullptr, true, L"2x"},
         L"Wprowadź liczbę całkowitą większą od 0 w pole 'Najbliższych zestawów'", IDC_CHART_CLOSEST},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                Fill(chart, c.fields);
                ::SetFocus(::GetDlgItem(chart, IDC_CHART_START));
                int boxes = 0;
                // Counts the message boxes. Exactly one must open for a refused input, captioned
                // with the module name and owned by the chart window.
                WhenModalOpens([&](HWND box) {
                    ++boxes;
                    EXPECT_EQ(WindowText(box), kAppName);
                    EXPECT_EQ(::GetWindow(box, GW_OWNER), chart);
                    EXPECT_EQ(MessageBoxText(box), c.message);
                    // The warning icon, the one the system gives for IDI_WARNING.
                    EXPECT_EQ(MessageBoxIcon(box), ::LoadIconW(nullptr, IDI_WARNING));
                    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
                Click(chart, IDC_CHART_START);
                EXPECT_EQ(boxes, 1);
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(chart, c.field));
                EXPECT_FALSE(ChartRunning(chart));
                // A refused input leaves no chart running and the list empty.
                EXPECT_EQ(ListCells(chart, IDC_CHART_LIST).size(), 0u);
            });
        }
    });
}

TEST_F(ChartWindowTest, RemembersTheMTheGearsTheBestCountAndTheClearanceOfTheLastChart)
{
    Run([&](HWND window) {
        // This chart stores its M, gears, best count and clearance. L and places come from the
        // main window, so they are not checked afterwards.
        WithChart(window, [](HWND chart) {
            Fill(chart, {L"24", L"71, 97..99", true, nullptr, nullptr, L"20-24, 25x2, 127", L"5", L"3", true, L"18"});
            MakeChart(chart);
        });
        // A second opening must show what the first chart stored, including the owned-gears mode.
        WithChart(window, [](HWND chart) {
            EXPECT_EQ(ControlText(chart, IDC_CHART_M), L"71, 97..99");
            EXPECT_TRUE(Checked(chart, IDC_CHART_OWNED));
            EXPECT_FALSE(Checked(chart, IDC_CHART_RANGE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_GEARS), L"20-24, 25x2, 127");
            EXPECT_EQ(ControlText(chart, IDC_CHART_BEST), L"3");
            EXPECT_TRUE(Checked(chart, IDC_CHART_USE_CLEARANCE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLEARANCE), L"18");
        });
    });
}

// A user's chart remembered before stays remembered: each value under the key
// and of the type it was stored with.
TEST_F(ChartWindowTest, ShowsTheChartRememberedUnderTheKeysAlreadyStored)
{
    // Texts are stored as REG_SZ, with the terminating null counted in the byte size.
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"ChartDenominators", L"71, 97..99"}, {L"ChartOwnedGears", L"20-24, 25x2, 127"}};
    for (const auto& [name, text] : texts)
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserSettingsKey, name, REG_SZ, text,
                          static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t)));
    // Numbers are stored as REG_DWORD. ChartGearMode 1 shows as owned gears, and ChartPairs 3 as
    // IDC_CHART_PAIRS_3.
    const std::pair<const wchar_t*, DWORD> numbers[] = {
        {L"ChartGearMode", 1}, {L"ChartBestCount", 4},  {L"ChartUseClosest", 1},   {L"ChartClosestCount", 6},
        {L"ChartPairs", 3},    {L"ChartUseClearance", 1}, {L"ChartClearance", 18},
    };
    for (const auto& [name, number] : numbers)
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserSettingsKey, name, REG_DWORD, &number, sizeof number);
    Run([&](HWND window) {
        WithChart(window, [](HWND chart) {
            EXPECT_EQ(ControlText(chart, IDC_CHART_M), L"71, 97..99");
            EXPECT_TRUE(Checked(chart, IDC_CHART_OWNED));
            EXPECT_EQ(ControlText(chart, IDC_CHART_GEARS), L"20-24, 25x2, 127");
            EXPECT_EQ(ControlText(chart, IDC_CHART_BEST), L"4");
            EXPECT_TRUE(Checked(chart, IDC_CHART_USE_CLOSEST));
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLOSEST), L"6");
            EXPECT_TRUE(Checked(chart, IDC_CHART_PAIRS_3));
            EXPECT_TRUE(Checked(chart, IDC_CHART_USE_CLEARANCE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLEARANCE), L"18");
        });
    });
}

TEST_F(ChartWindowTest, BrokenRememberedValuesFallBackToTheDefaults)
{
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kUserSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Each value is wrong in its own way. Mode 7 is neither choice, and "0..5" includes an M of 0.
    // "20-x" is not a gear list, the best count is text where a number is read, and the clearance
    // flag is binary.
    const DWORD mode = 7;
    // 2147483648, one more than the highest clearance the window accepts, 2147483647. The byte
    // sizes below include the null, so "0..5" is five wide characters, 10 bytes.
    const DWORD clearance = 0x80000000u;
    ::RegSetValueExW(key, L"ChartGearMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), sizeof mode);
    ::RegSetValueExW(key, L"ChartDenominators", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"0..5"), 10);
    ::RegSetValueExW(key, L"ChartOwnedGears", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"20-x"), 10);
    ::RegSetValueExW(key, L"ChartBestCount", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"3"), 4);
    ::RegSetValueExW(key, L"ChartUseClearance", 0, REG_BINARY, reinterpret_cast<const BYTE*>("\1"), 1);
    ::RegSetValueExW(key, L"ChartClearance", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&clearance), sizeof clearance);
    ::RegCloseKey(key);
    Run([&](HWND window) {
        WithChart(window, [](HWND chart) {
            // Each value falls back on its own: an empty M and empty gears, the range mode, best
            // 1, and clearance 15 left unchecked.
            EXPECT_EQ(ControlText(chart, IDC_CHART_M), L"");
            EXPECT_TRUE(Checked(chart, IDC_CHART_RANGE));
            EXPECT_FALSE(Checked(chart, IDC_CHART_OWNED));
            EXPECT_EQ(ControlText(chart, IDC_CHART_GEARS), L"");
            EXPECT_EQ(ControlText(chart, IDC_CHART_BEST), L"1");
            EXPECT_FALSE(Checked(chart, IDC_CHART_USE_CLEARANCE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLEARANCE), L"15");
        });
    });
}

// A long chart shows each M's rows as they are done, in the order of the
// chart, which the whole chart then keeps.
TEST_F(ChartWindowTest, ShowsTheRowsOfEachMWhileTheChartIsMade)
{
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            // Two places: each M has thousands of sets, some 7 s for the 200 M.
            Fill(chart, {L"24", L"1..200", false, L"20", L"200", nullptr, L"2", L"2"});
            // Started by a click, without MakeChart, so the test can look at the list while the
            // chart is still running.
            Click(chart, IDC_CHART_START);
            // Waits until at least four lines show or the chart ends. The ASSERT after it fails if
            // the chart ended first, so early is read in mid-chart.
            ASSERT_TRUE(HandleMessagesUntil([chart] { return ListCells(chart, IDC_CHART_LIST).size() >= 4 || !ChartRunning(chart); }));
            ASSERT_TRUE(ChartRunning(chart));
            const Cells early = ListCells(chart, IDC_CHART_LIST);
            // The first M of 1..200 comes first.
            EXPECT_EQ(early[0][0], L"1");
            // Enter now acts on Start, which cancels a running chart. The rows done so far stay in
            // the list.
            PressKey(VK_RETURN);
            ASSERT_TRUE(HandleMessagesUntil([chart] { return !ChartRunning(chart); }));
            const Cells kept = ListCells(chart, IDC_CHART_LIST);
            // The kept list must start with every early line.
            ASSERT_GE(kept.size(), early.size());
            for (size_t line = 0; line < early.size(); ++line) {
                // The notes come with the whole chart.
                ASSERT_LE(early[line].size(), kept[line].size());
                // Each early line is compared with as many leading cells of the kept line, since a
                // notes column may be added at the end once the chart ends.
                EXPECT_EQ(early[line], Cells::value_type(kept[line].begin(), kept[line].begin() + early[line].size())) << line;
            }
        });
    });
}

TEST_F(ChartWindowTest, TheStartButtonCancelsAChartAndClosingAwaitsIt)
{
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            // 100000 M keep the chart running long enough to cancel it midway.
            Fill(chart, {L"24", L"1..100000", false, L"20", L"200", nullptr, L"5", L"1"});
            Click(chart, IDC_CHART_START);
            ASSERT_TRUE(ChartRunning(chart));
            // While a chart runs, Start shows the cancel text and holds the focus, so Enter
            // cancels.
            EXPECT_EQ(ControlText(chart, IDC_CHART_START), L"P&rzerwij");
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(chart, IDC_CHART_START));
            // Waits for progress past zero M, so at least one row is done before the cancel.
            ASSERT_TRUE(HandleMessagesUntil([chart] { return ControlText(chart, IDC_CHART_STATUS) != L"Obliczanie: 0 z 100000 M..."; }));
            PressKey(VK_RETURN);
            ASSERT_TRUE(HandleMessagesUntil([chart] { return !ChartRunning(chart); }));
            const size_t rows = ListCells(chart, IDC_CHART_LIST).size();
            EXPECT_GT(rows, 0u);
            EXPECT_LT(rows, 100000u);
            // The status gives the rows done out of the 100000 asked for.
            EXPECT_EQ(ControlText(chart, IDC_CHART_STATUS), L"Przerwano: " + std::to_wstring(rows) + L" z 100000 M");
            EXPECT_EQ(ControlText(chart, IDC_CHART_START), L"&Rozpocznij");
            // The saves of the rows done say that the chart is not whole.
            const std::string csv = folder / "cancelled.csv";
            fileDialog.Choose(csv);
            Click(chart, IDC_CHART_SAVE_CSV);
            const std::string csvBytes = ReadFileBytes(csv);
            // The last 13 bytes are CRLF, "cancelled" and CRLF: 2 + 9 + 2.
            EXPECT_EQ(csvBytes.substr(csvBytes.size() - 13), "\r\ncancelled\r\n");
            const std::string html = folder / "cancelled.html";
            fileDialog.Choose(html);
            Click(chart, IDC_CHART_SAVE_HTML);
            EXPECT_NE(ReadFileBytes(html).find("<p class=\"cancelled\">Przerwano: tabela nie obejmuje wszystkich M</p>\r\n"),
                      std::string::npos);
            // Closed in the middle of the next one.
            Click(chart, IDC_CHART_START);
            // The window is closed by WithChart while this second chart runs.
            ASSERT_TRUE(ChartRunning(chart));
        });
        // The main window is active again, which needs the chart window gone before WithChart
        // returns.
        EXPECT_EQ(::GetActiveWindow(), window);
    });
}

TEST_F(ChartWindowTest, TheListSortsByAHeadingAndCopiesWithItsHeadings)
{
    Run([&](HWND window) {
        WithChart(window, [](HWND chart) {
            Fill(chart, {L"24", L"71, 97", false, L"20", L"60", nullptr, L"3", L"2"});
            MakeChart(chart);
            const Cells made = ListCells(chart, IDC_CHART_LIST);
            // Two M with two best sets each give four lines, two for each M.
            ASSERT_EQ(made.size(), 4u);
            ClickHeading(chart, IDC_CHART_LIST, 0);
            // After the second click on the M heading, the list is sorted by M descending.
            ClickHeading(chart, IDC_CHART_LIST, 0);
            // M descending; the two rows of each M keep their order.
            EXPECT_EQ(ListCells(chart, IDC_CHART_LIST), (Cells{made[2], made[3], made[0], made[1]}));
            // One arrow among the eleven columns: -1 on M, and 0 elsewhere.
            EXPECT_EQ(SortArrows(chart, IDC_CHART_LIST), (std::vector<int>{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
            Click(chart, IDC_CHART_COPY);
            // Neither 71 nor 97 divides a count of 20..60: the notes say so.
            std::wstring text = L"M\tZestawy\tDokładnych\ta\tb\tc\td\ti\tr\tDokładny\tUwagi\r\n";
            // The copy follows the sorted order. After the Polish headings, each line is
            // tab-separated and ends in CRLF.
            for (const size_t row : {2, 3, 0, 1}) {
                for (size_t column = 0; column < made[row].size(); ++column) text += (column > 0 ? L"\t" : L"") + made[row][column];
                text += L"\r\n";
            }
            EXPECT_EQ(ClipboardText(), text);
        });
    });
}

TEST_F(ChartWindowTest, TheListPicksWholeRowsShowsTheCountsOfAnMOnceAndWhyAnMCannotBeExact)
{
    Run([&](HWND window) {
        // The main window's table keeps its own way.
        EXPECT_EQ(::SendDlgItemMessageW(window, IDC_LIST_RESULTS, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT, 0);
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english);
            if ((g_english == 1) != english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                // Places 0 is typed; the window accepts it and shows the places it used.
                Fill(chart, {L"24", L"70, 127", false, L"20", L"60", nullptr, L"0", L"2"});
                MakeChart(chart);
                // The places used, as the main window shows them.
                EXPECT_EQ(ControlText(chart, IDC_CHART_PLACES), L"1");
                const Cells cells = ListCells(chart, IDC_CHART_LIST);
                ASSERT_EQ(cells.size(), 4u);
                for (const size_t second : {1, 3}) {
                    EXPECT_EQ(cells[second][0], cells[second - 1][0]);
                    EXPECT_EQ(cells[second][1], L"");
                    EXPECT_EQ(cells[second][2], L"");
                    EXPECT_NE(cells[second - 1][1], L"");
                    EXPECT_NE(cells[second - 1][2], L"");
                }
                // 24/70 is 12/35, whose primes divide 20..60; 127 divides none.
                EXPECT_EQ(cells[0].back(), L"");
                EXPECT_EQ(cells[2].back(), english ? L"No set can be exact: the prime 127 divides none of the available tooth counts"
                                                   : L"Żaden zestaw nie może być dokładny: liczba pierwsza 127 nie dzieli żadnej z "
                                                     L"dostępnych liczb zębów");
                Click(chart, IDC_CHART_COPY);
                // In the order of the CSV and of zembix-cli's table.
                const std::wstring headings = english ? L"M\tSets\tExact sets\ta\tb\tc\td\ti\tr\tExact\tNotes\r\n"
                                                      : L"M\tZestawy\tDokładnych\ta\tb\tc\td\ti\tr\tDokładny\tUwagi\r\n";
                EXPECT_EQ(ClipboardText().substr(0, headings.size()), headings);
                // A click on the row's last cell picks the row.
                const HWND list = ::GetDlgItem(chart, IDC_CHART_LIST);
                // LVM_GETSUBITEMRECT reads the subitem from top and the rectangle kind from left.
                // Here that is subitem 6 of row 3, whose index goes in wParam.
                RECT cell{LVIR_BOUNDS, 6, 0, 0};
                ::SendMessageW(list, LVM_GETSUBITEMRECT, 3, reinterpret_cast<LPARAM>(&cell));
                // A click 4 pixels inside that cell, away from the M column, must select row 3.
                ClickAt(list, {cell.left + 4, (cell.top + cell.bottom) / 2});
                // Lets the click be handled before the selection is read.
                HandleMessagesUntil([list] { return ::SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) > 0; });
                EXPECT_EQ(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 3);
            });
        }
    });
}

// However many primes a note names, and in either language, it shows whole.
TEST_F(ChartWindowTest, TheNotesColumnIsAsWideAsItsLongestNote)
{
    Run([&](HWND window) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english);
            if ((g_english == 1) != english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                // 127 · 131 · 137 · 139: four primes no count of 20..60 has.
                Fill(chart, {L"24", L"70, 316818391", false, L"20", L"60", nullptr, L"2", L"1"});
                MakeChart(chart);
                const Cells cells = ListCells(chart, IDC_CHART_LIST);
                ASSERT_EQ(cells.size(), 2u);
                const HWND list = ::GetDlgItem(chart, IDC_CHART_LIST);
                // The notes column is the last one of the second M's line.
                const int notes = static_cast<int>(cells[1].size()) - 1;
                const auto textWidth = ::SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(cells[1].back().c_str()));
                // The column must be wider than the note's text as the list measures it, so the
                // whole note shows.
                EXPECT_GT(::SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(notes), 0), textWidth) << cells[1].back();
            });
        }
    });
}

TEST_F(ChartWindowTest, WithAClearanceTheListCopyAndSavesShowTheSetAsItIsMounted)
{
    // 20, 20, 36, 105 (a <= c, b <= d) fits only as 36:20, 20:105:
    // zembix-cli table -L 24 -M 70 --gears "20x2, 36, 105" --places 5 --clearance 15.
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            Fill(chart, {L"24", L"70", true, nullptr, nullptr, L"20x2, 36, 105", L"5", L"1", true, L"15"});
            MakeChart(chart);
            const Cells cells = ListCells(chart, IDC_CHART_LIST);
            ASSERT_EQ(cells.size(), 1u);
            // Eleven cells: M, two counts, four gears, i, r, exact and mounting. There is no notes
            // column, since this M has no note.
            ASSERT_EQ(cells[0].size(), 11u);
            // Cells 3 to 6 are the set in its mounted order, 36 20 20 105, not sorted.
            EXPECT_EQ((std::vector<std::wstring>(cells[0].begin() + 3, cells[0].begin() + 7)),
                      (std::vector<std::wstring>{L"36", L"20", L"20", L"105"}));
            // The mounting text pairs the gears as they mesh.
            EXPECT_EQ(cells[0][10], L"36:20, 20:105");
            Click(chart, IDC_CHART_COPY);
            const std::wstring copied = ClipboardText();
            EXPECT_NE(copied.find(L"\tMontaż\r\n"), std::wstring::npos);
            // The copy has M 70, one set, one exact, and then the gears in mounted order.
            EXPECT_NE(copied.find(L"70\t1\t1\t36\t20\t20\t105\t"), std::wstring::npos);
            EXPECT_NE(copied.find(L"\t36:20, 20:105\r\n"), std::wstring::npos);
            const std::string csv = folder / "mounted.csv";
            fileDialog.Choose(csv);
            Click(chart, IDC_CHART_SAVE_CSV);
            // The CSV must match the expected mounted chart byte for byte.
            EXPECT_EQ(ReadFileBytes(csv), CliExpectedWindowsBytes("chart_mounted.csv"));
            const std::string html = folder / "mounted.html";
            fileDialog.Choose(html);
            Click(chart, IDC_CHART_SAVE_HTML);
            EXPECT_NE(ReadFileBytes(html).find("<td>36</td><td>20</td><td>20</td><td>105</td>"), std::string::npos);
            EXPECT_NE(ReadFileBytes(html).find("<td class=\"word\">36:20, 20:105</td>"), std::string::npos);
        });
    });
}

TEST_F(ChartWindowTest, F1OpensTheHelpAtTheChartWindowsSection)
{
    const auto asked =
        HelpSectionsAsked([](HWND window) { WithChart(window, [](HWND chart) { ::SendMessageW(chart, WM_HELP, 0, 0); }); });
    // The chart window's section must be asked for, once.
    EXPECT_EQ(asked, std::vector<std::wstring>{L"context-0x20067"});
}

TEST_F(ChartWindowTest, EveryControlThatTakesTheFocusHasAnAccessKeyOfItsOwnInBothLanguages)
{
    Run([&](HWND window) {
        for (int english : {0, 1}) {
            SCOPED_TRACE(english);
            if (g_english != english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                // The two radio buttons are passed to AccessKeys separately from the rest.
                const std::vector<wchar_t> keys = AccessKeys(chart, {IDC_CHART_OWNED, IDC_CHART_PAIRS_3});
                // 23 keys, none missing (no L'\0') and none used twice.
                EXPECT_EQ(keys.size(), 23u);
                EXPECT_EQ(std::count(keys.begin(), keys.end(), L'\0'), 0);
                EXPECT_FALSE(AnyKeyTwice(keys)) << "an access key used twice";
            });
        }
    });
}

// As in the gear-trains window: the gears' choice greys what it does not read,
// with its label, whether chosen by a click or by a machine.
TEST_F(ChartWindowTest, TheGearsChoiceGreysTheFieldsItDoesNotRead)
{
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            // Owned, then range, then owned again, so both directions of the switch are checked.
            for (const bool owned : {true, false, true}) {
                // The radio buttons are set directly, as a machine's choice sets them; the click
                // then lets the window react.
                SetChecked(chart, IDC_CHART_RANGE, !owned);
                SetChecked(chart, IDC_CHART_OWNED, owned);
                // Both the fields and their labels must follow the choice.
                Click(chart, owned ? IDC_CHART_OWNED : IDC_CHART_RANGE);
                for (const int id : {IDC_CHART_MIN, IDC_CHART_LBL_MIN, IDC_CHART_MAX, IDC_CHART_LBL_MAX})
                    EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(chart, id)) != FALSE, !owned) << id << " owned " << owned;
                for (const int id : {IDC_CHART_GEARS, IDC_CHART_LBL_GEARS})
                    EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(chart, id)) != FALSE, owned) << id << " owned " << owned;
            }
        });
    });
}

TEST_F(ChartWindowTest, TheClosestSetsAreWhatZembixCliTableWritesForTheSameInputs)
{
    // zembix-cli table -L 24 -M "70..72, 127" --min 20 --max 120 --closest 2 --clearance 15.
    const ChartFields closest{L"24", L"70..72, 127", false, L"20", L"120", nullptr, L"x", L"x", true, L"15", true, L"2"};
    struct Case {
        const char* file;
        bool english;
        int button;
    };
    const Case cases[] = {
        {"chart_closest.csv", false, IDC_CHART_SAVE_CSV},
        {"chart_closest_en.html", true, IDC_CHART_SAVE_HTML},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
            WithChart(window, [&](HWND chart) {
                Fill(chart, closest);
                // Places and best count give way to the closest count.
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(chart, IDC_CHART_PLACES)));
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(chart, IDC_CHART_BEST)));
                EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(chart, IDC_CHART_CLOSEST)));
                MakeChart(chart);
                const Cells rows = ListCells(chart, IDC_CHART_LIST);
                ASSERT_EQ(rows.size(), 8u);
                EXPECT_EQ(rows[6][0], L"127");
                const std::string saved = folder / c.file;
                fileDialog.Choose(saved);
                Click(chart, c.button);
                EXPECT_EQ(ReadFileBytes(saved), CliExpectedWindowsBytes(c.file));
            });
        }
        // The choice and the count are there at the next start.
        WithChart(window, [&](HWND chart) {
            EXPECT_TRUE(Checked(chart, IDC_CHART_USE_CLOSEST));
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLOSEST), L"2");
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(chart, IDC_CHART_PLACES)));
        });
    });
}

TEST_F(ChartWindowTest, AMachineChosenFillsItsFieldsAndIsChosenAgainAtTheNextStart)
{
    // Two machines. The first has L, a tooth range and three pairs. The second has L, owned gears,
    // two pairs and a clearance.
    config.WriteMachines(R"({"machines":[
  {"name":"Hobber 1","indexConstant":30,"minTeeth":20,"maxTeeth":100,"pairs":3},
  {"name":"Szlifierka \u0142","indexConstant":24,"gears":"20-24, 25x2, 30-40, 127","pairs":2,"clearance":15}
]})");
    // The first entry stands for no machine.
    const std::vector<std::wstring> entries{L"(bez maszyny)", L"Hobber 1", L"Szlifierka \u0142"};
    const auto chosen = [](HWND chart) { return ::SendDlgItemMessageW(chart, IDC_CHART_MACHINE, CB_GETCURSEL, 0, 0); };
    Run([&](HWND window) {
        // The main window's L is 12, its range 25..50 and its places 6.
        TypeSearch(window, {L"12", L"71", L"25", L"50", L"6"});
        WithChart(window, [&](HWND chart) {
            EXPECT_EQ(ItemTexts(chart, IDC_CHART_MACHINE), entries);
            EXPECT_EQ(chosen(chart), 0);
            // No machine: the main window's inputs.
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"12");
            // The first machine fills L with 30, the range 20..100 and three pairs. It leaves the
            // clearance unchecked.
            PickItem(chart, IDC_CHART_MACHINE, 1);
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"30");
            EXPECT_TRUE(Checked(chart, IDC_CHART_RANGE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_MIN), L"20");
            EXPECT_EQ(ControlText(chart, IDC_CHART_MAX), L"100");
            EXPECT_TRUE(Checked(chart, IDC_CHART_PAIRS_3));
            EXPECT_FALSE(Checked(chart, IDC_CHART_USE_CLEARANCE));
            // A lowest count typed now must survive the second machine, which gives no tooth
            // range.
            PasteInto(chart, IDC_CHART_MIN, L"25");
            PickItem(chart, IDC_CHART_MACHINE, 2);
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"24");
            EXPECT_TRUE(Checked(chart, IDC_CHART_PAIRS_2));
            EXPECT_FALSE(Checked(chart, IDC_CHART_PAIRS_3));
            EXPECT_TRUE(Checked(chart, IDC_CHART_OWNED));
            EXPECT_FALSE(Checked(chart, IDC_CHART_RANGE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_GEARS), L"20-24, 25x2, 30-40, 127");
            EXPECT_TRUE(Checked(chart, IDC_CHART_USE_CLEARANCE));
            EXPECT_EQ(ControlText(chart, IDC_CHART_CLEARANCE), L"15");
            // What the machine does not say stays as it was.
            EXPECT_EQ(ControlText(chart, IDC_CHART_MIN), L"25");
            EXPECT_EQ(ControlText(chart, IDC_CHART_PLACES), L"6");
            // M, places and best are typed after the machine is picked.
            PasteInto(chart, IDC_CHART_M, L"71, 97, 127");
            PasteInto(chart, IDC_CHART_PLACES, L"4");
            PasteInto(chart, IDC_CHART_BEST, L"3");
            MakeChart(chart);
            // zembix-cli table --machine "Szlifierka ł" -M "71, 97, 127" --places 4 --best 3
            EXPECT_EQ(ListCells(chart, IDC_CHART_LIST),
                      ListOf(Expected("24", "71, 97, 127", "20-24, 25x2, 30-40, 127", 4, 3, 15), false));
        });
        // Restarted: the machine chosen, its fields over the main window's.
        WithChart(window, [&](HWND chart) {
            // The machine chosen last is chosen again, and its fields win over the main window's.
            EXPECT_EQ(chosen(chart), 2);
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"24");
            EXPECT_EQ(ControlText(chart, IDC_CHART_GEARS), L"20-24, 25x2, 30-40, 127");
            EXPECT_TRUE(Checked(chart, IDC_CHART_OWNED));
            // Back to no machine, remembered as well.
            PickItem(chart, IDC_CHART_MACHINE, 0);
        });
        WithChart(window, [&](HWND chart) {
            EXPECT_EQ(chosen(chart), 0);
            // With no machine, L comes again from the main window's 12.
            EXPECT_EQ(ControlText(chart, IDC_CHART_L), L"12");
        });
    });
}

TEST_F(ChartWindowTest, ThreePairsShowTheTrainsWithEAndFAndSaveWhatZembixCliTableWrites)
{
    // zembix-cli table -L 12 -M "300, 301" --min 24 --max 80 --places 5 --pairs 3 --best 2 --clearance 15.
    const ChartFields fields{L"12", L"300, 301", false, L"24", L"80", nullptr, L"5", L"2", true, L"15"};
    Run([&](HWND window) {
        WithChart(window, [&](HWND chart) {
            // Fill leaves the pairs buttons alone, so they are set directly after it.
            Fill(chart, fields);
            ::SendDlgItemMessageW(chart, IDC_CHART_PAIRS_2, BM_SETCHECK, BST_UNCHECKED, 0);
            ::SendDlgItemMessageW(chart, IDC_CHART_PAIRS_3, BM_SETCHECK, BST_CHECKED, 0);
            MakeChart(chart);
            // Each line as the CSV has it: M, the counts (on an M's first line), the train as mounted, i, r.
            std::vector<std::vector<std::wstring>> csv;
            // The expected CSV is read as bytes. The loop below skips its heading line by starting
            // after the first '\n'.
            const std::string expected = ReadFileBytes(CliExpectedPath("chart_window_three_pairs.csv"));
            for (std::size_t start = expected.find('\n') + 1; start < expected.size();) {
                const std::size_t end = expected.find('\n', start);
                std::vector<std::wstring> cells;
                std::wstring cell;
                // Appending a comma flushes the last cell. Each byte becomes one wide character,
                // which is enough for the numeric cells compared.
                for (const char byte : expected.substr(start, end - start) + ",") {
                    if (byte != ',') {
                        cell += static_cast<wchar_t>(byte);
                        continue;
                    }
                    cells.push_back(cell);
                    cell.clear();
                }
                csv.push_back(cells);
                // Moves just past this line's '\n' to the next line.
                start = end + 1;
            }
            const Cells rows = ListCells(chart, IDC_CHART_LIST);
            ASSERT_EQ(rows.size(), csv.size());
            for (std::size_t row = 0; row < rows.size(); ++row) {
                SCOPED_TRACE(row);
                // M, the counts, a to f, i, r, exact, the mounting (and the notes).
                ASSERT_GE(rows[row].size(), 13u);
                EXPECT_EQ(rows[row][0], csv[row][0]);
                // The list's a to f, cells 3 to 8, must match CSV columns 12 to 17, which hold the
                // train as mounted.
                for (std::size_t teeth = 0; teeth < 6; ++teeth) EXPECT_EQ(rows[row][3 + teeth], csv[row][12 + teeth]);
                // i and r are at 9 and 10 in both the list and the CSV.
                EXPECT_EQ(rows[row][9], csv[row][9]);
                EXPECT_EQ(rows[row][10], csv[row][10]);
            }
            // Both saves must match the expected files byte for byte.
            const std::pair<const char*, int> saves[] = {{"chart_window_three_pairs.csv", IDC_CHART_SAVE_CSV},
                                                         {"chart_window_three_pairs_pl.html", IDC_CHART_SAVE_HTML}};
            for (const auto& [file, button] : saves) {
                const std::string saved = folder / file;
                fileDialog.Choose(saved);
                Click(chart, button);
                EXPECT_EQ(ReadFileBytes(saved), CliExpectedWindowsBytes(file)) << file;
            }
        });
        // Three pairs again at the next start.
        WithChart(window, [&](HWND chart) { EXPECT_TRUE(Checked(chart, IDC_CHART_PAIRS_3)); });
    });
}
