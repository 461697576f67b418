/*
 * Exercises the results table's tools on the main dialog: sorting by heading clicks and by the
 * sort-by-deviation command, a heading click deferred while a search runs, copying to the
 * clipboard, select all, and the context menu's items and greyed state. Helpers send menu commands
 * as WM_COMMAND, set the selection with list-view messages, and build the tab-separated text
 * expected on the clipboard. Searches use the fixed example inputs, so row numbers and orders can
 * be compared exactly.
 */
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main_window.h"
#include "resource.h"
#include "search_examples.h"
#include "user_actions.h"

namespace {

using Numbers = std::vector<std::wstring>;

// Column indexes in the seven-column table (#, a, b, c, d, i, r), matching kHeadings.
constexpr int kIColumn = 5;
constexpr int kRColumn = 6;

void RunSearch(HWND window, const SearchInput& input)
{
    TypeSearch(window, input);
    Click(window, IDC_BTN_START);
    ASSERT_TRUE(AwaitSearchEnd(window));
}

// Expected SortArrows value: 1 ascending, -1 descending, 0 none, for seven columns. For example,
// ArrowOn(6, 1) gives {0,0,0,0,0,0,1}, and a column of -1 gives all zeros.
std::vector<int> ArrowOn(int column, int arrow)
{
    std::vector<int> arrows(7, 0);
    if (column >= 0) arrows[static_cast<size_t>(column)] = arrow;
    return arrows;
}

// Notification code 0 with no control handle is the form a menu choice takes, so this acts like
// picking the item from a menu.
void Command(HWND window, int id)
{
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

HWND Table(HWND window)
{
    return ::GetDlgItem(window, IDC_LIST_RESULTS);
}

// Item index -1 with state 0 clears the selection on every row. Each listed row is then selected,
// so an empty list leaves nothing selected.
void SelectRows(HWND window, std::initializer_list<int> rows)
{
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    ::SendMessageW(Table(window), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_SELECTED;
    for (int row : rows) ::SendMessageW(Table(window), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

int SelectedCount(HWND window)
{
    return static_cast<int>(::SendMessageW(Table(window), LVM_GETSELECTEDCOUNT, 0, 0));
}

// Cells joined by tabs and ended with CRLF; for example, {"1", "21"} gives "1\t21\r\n".
std::wstring Line(const std::vector<std::wstring>& cells)
{
    std::wstring line;
    for (const std::wstring& cell : cells) line += (line.empty() ? L"" : L"\t") + cell;
    return line + L"\r\n";
}

const std::wstring kHeadings = L"#\ta\tb\tc\td\ti\tr\r\n";

}  // namespace

TEST_F(MainWindowTest, AHeadingClickSortsAscendingThenDescendingAndHashRestoresTheSearchOrder)
{
    struct Step {
        const char* name;
        int column;  // clicked; -1: the sort-by-deviation command
        Numbers rows;
        std::vector<int> arrows;
    };
    // The eight sets' i: 1, .952, 1.05, 1, .907, .952, 1.05, 1; equal values keep the search order.
    const Step steps[] = {
        {"i ascending", kIColumn, {L"5", L"2", L"6", L"1", L"4", L"8", L"3", L"7"}, ArrowOn(kIColumn, 1)},
        {"i descending", kIColumn, {L"3", L"7", L"1", L"4", L"8", L"2", L"6", L"5"}, ArrowOn(kIColumn, -1)},
        {"# restores the search order", 0, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}, ArrowOn(0, 1)},
        {"# descending", 0, {L"8", L"7", L"6", L"5", L"4", L"3", L"2", L"1"}, ArrowOn(0, -1)},
        {"c ascending", 3, {L"1", L"2", L"5", L"3", L"4", L"6", L"7", L"8"}, ArrowOn(3, 1)},
        {"by deviation", -1, {L"1", L"4", L"8", L"2", L"6", L"3", L"7", L"5"}, ArrowOn(kRColumn, 1)},
        {"by deviation again stays ascending", -1, {L"1", L"4", L"8", L"2", L"6", L"3", L"7", L"5"},
         ArrowOn(kRColumn, 1)},
        {"r after the command turns round", kRColumn, {L"5", L"3", L"7", L"2", L"6", L"1", L"4", L"8"},
         ArrowOn(kRColumn, -1)},
    };
    Run([&](HWND window) {
        RunSearch(window, kEightSets);
        // A finished search shows its rows in search order with no arrow.
        EXPECT_EQ(SortArrows(window, IDC_LIST_RESULTS), ArrowOn(-1, 0));
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.column >= 0)
                ClickHeading(window, IDC_LIST_RESULTS, step.column);
            else
                Command(window, IDM_SORT_DEVIATION);
            // Ties keep search order in both directions. For example, the deviation r values 0,
            // .048, .05, 0, .093, .048, .05, 0 for sets 1 to 8 sort ascending to 1,4,8,2,6,3,7,5.
            // The command always sorts r ascending, and a click on r afterwards turns it
            // descending.
            EXPECT_EQ(RowNumbers(window), step.rows);
            EXPECT_EQ(SortArrows(window, IDC_LIST_RESULTS), step.arrows);
        }
        // The cells stay as they were, each row whole.
        ClickHeading(window, IDC_LIST_RESULTS, 0);
        // Sorting moves whole rows: back in search order, every cell matches the original table.
        EXPECT_EQ(TableCells(window), kEightSetCells);
    });
}

// A heading click during a search does not reorder the rows arriving; it is applied when the
// search ends, and stays in force for the next search.
TEST_F(MainWindowTest, AHeadingClickDuringASearchTakesEffectWhenItEnds)
{
    Run([](HWND window) {
        TypeSearch(window, kFlood);
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) >= 20; }));
        ClickHeading(window, IDC_LIST_RESULTS, kRColumn);
        ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) >= 200; }));
        ASSERT_TRUE(Searching(window));
        // Still in search order, without an arrow.
        Numbers numbers = RowNumbers(window);
        for (size_t row = 0; row < numbers.size(); ++row) ASSERT_EQ(numbers[row], std::to_wstring(row + 1));
        EXPECT_EQ(SortArrows(window, IDC_LIST_RESULTS), ArrowOn(-1, 0));

        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
        EXPECT_EQ(SortArrows(window, IDC_LIST_RESULTS), ArrowOn(kRColumn, 1));
        const auto cells = TableCells(window);
        // Ascending r, with equal r values kept in increasing set number, the same tie rule as the
        // sorted steps above.
        for (size_t row = 1; row < cells.size(); ++row) {
            const double before = std::stod(cells[row - 1][kRColumn]);
            const double here = std::stod(cells[row][kRColumn]);
            ASSERT_LE(before, here) << row;
            if (before == here) {
                ASSERT_LT(std::stoi(cells[row - 1][0]), std::stoi(cells[row][0])) << row;
            }
        }

        // The next search's rows arrive in search order and end in the chosen one.
        RunSearch(window, kEightSets);
        // Same order as the deviation sort of the eight sets, because the r-ascending choice is
        // applied when this search ends.
        EXPECT_EQ(RowNumbers(window), (Numbers{L"1", L"4", L"8", L"2", L"6", L"3", L"7", L"5"}));
        EXPECT_EQ(SortArrows(window, IDC_LIST_RESULTS), ArrowOn(kRColumn, 1));
    });
}

TEST_F(MainWindowTest, CopyPutsTheHeadingsAndTheSelectedRowsOrEveryRowOnTheClipboard)
{
    Run([](HWND window) {
        RunSearch(window, kThreeSets);
        const std::wstring all = kHeadings + Line(kThreeSetCells[0]) + Line(kThreeSetCells[1]) + Line(kThreeSetCells[2]);
        struct Case {
            const char* name;
            std::initializer_list<int> selected;
            void (*copy)(HWND window);
            std::wstring text;
        };
        // With no selection every row is copied; otherwise only the selected rows. Each copy
        // starts with the heading line.
        const Case cases[] = {
            {"nothing selected: every row", {}, [](HWND w) { Command(w, IDM_COPY); }, all},
            {"the selected rows", {0, 2}, [](HWND w) { Command(w, IDM_COPY); },
             kHeadings + Line(kThreeSetCells[0]) + Line(kThreeSetCells[2])},
            {"Ctrl+C in the table", {1},
             [](HWND w) {
                 ::SetFocus(Table(w));
                 HeldKeys control{VK_CONTROL};
                 PressKey('C');
                 HandleMessagesUntil([] { return !ClipboardText().empty(); });
             },
             kHeadings + Line(kThreeSetCells[1])},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SelectRows(window, c.selected);
            // The clipboard is emptied first, so waiting for it to become non-empty proves the
            // copy came from this case.
            ASSERT_TRUE(::OpenClipboard(nullptr));
            ::EmptyClipboard();
            ::CloseClipboard();
            c.copy(window);
            ASSERT_TRUE(HandleMessagesUntil([] { return !ClipboardText().empty(); }));
            EXPECT_EQ(ClipboardText(), c.text);
        }

        // In the order shown.
        SelectRows(window, {});
        ClickHeading(window, IDC_LIST_RESULTS, 0);
        ClickHeading(window, IDC_LIST_RESULTS, 0);
        Command(window, IDM_COPY);
        EXPECT_EQ(ClipboardText(), kHeadings + Line(kThreeSetCells[2]) + Line(kThreeSetCells[1]) + Line(kThreeSetCells[0]));
    });
}

TEST_F(MainWindowTest, SelectAllSelectsEveryRowByCommandAndByCtrlA)
{
    Run([](HWND window) {
        RunSearch(window, kEightSets);
        // The command selects all eight rows. After a single row is selected, Ctrl+A with focus in
        // the table must select all eight again.
        Command(window, IDM_SELECT_ALL);
        EXPECT_EQ(SelectedCount(window), 8);
        SelectRows(window, {3});
        ::SetFocus(Table(window));
        HeldKeys control{VK_CONTROL};
        PressKey('A');
        EXPECT_TRUE(HandleMessagesUntil([window] { return SelectedCount(window) == 8; }));
    });
}

// Copy, select all and sort by deviation are enabled only when the table has rows, even during a
// search. Saving is enabled only after a search has ended. The chart and trains items are always
// enabled, and the item texts follow the language shown.
TEST_F(MainWindowTest, TheTablesContextMenuGreysWhatCannotActInTheLanguageShown)
{
    const auto menu = [](bool english, bool rows, bool save) {
        return std::vector<MenuItemLook>{
            {IDM_COPY, english ? L"&Copy\tCtrl+C" : L"&Kopiuj\tCtrl+C", rows},
            {IDM_SELECT_ALL, english ? L"Select &all\tCtrl+A" : L"&Zaznacz wszystko\tCtrl+A", rows},
            {0, L"", false},
            {IDM_SORT_DEVIATION, english ? L"Sort by &deviation" : L"Sortuj według &odchylenia", rows},
            {0, L"", false},
            {IDM_CHART, english ? L"Change-gear c&hart..." : L"&Tabela kół zmianowych...", true},
            {IDM_TRAINS, english ? L"&Gear trains..." : L"Przekła&dnie...", true},
            {IDC_BTN_SAVE, english ? L"&Save results to a file..." : L"Zapisz &wyniki do pliku...", save},
        };
    };
    // ShownMenu returns the items of the menu opened by the action; the right click lands inside
    // the table's client area.
    const auto rightClick = [](HWND window) { return ShownMenu([window] { ClickAt(Table(window), {30, 40}, true); }); };
    Run([&](HWND window) {
        EXPECT_EQ(rightClick(window), menu(false, false, false)) << "no rows";
        TypeSearch(window, kFlood);
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) > 0; }));
        EXPECT_EQ(rightClick(window), menu(false, true, false)) << "during a search";
        ClickStatic(window, IDC_LANG_TEXT);
        EXPECT_EQ(rightClick(window), menu(true, true, false)) << "during a search, in English";
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
        EXPECT_EQ(rightClick(window), menu(true, true, true)) << "after a search";
    });
}

TEST_F(MainWindowTest, TheContextMenuOpensFromTheKeyboardAndSendsTheChosenCommand)
{
    Run([](HWND window) {
        RunSearch(window, kEightSets);
        ::SetFocus(Table(window));
        {
            HeldKeys shift{VK_SHIFT};
            // Shift+F10 is sent as a system key. Eight items, separators included, show that the
            // table's context menu opened.
            EXPECT_EQ(ShownMenu([] { PressSystemKey(VK_F10); }).size(), 8u) << "Shift+F10";
        }
        // Its access key chooses Sort by deviation.
        EXPECT_EQ(ShownMenu([] { PressKey(VK_APPS); }, L'o').size(), 8u) << "the context-menu key";
        // The window is in Polish, so 'o' is the access key of the deviation sort item. The
        // command must arrive and sort r ascending, giving the same row order as the command.
        EXPECT_TRUE(HandleMessagesUntil([window] { return SortArrows(window, IDC_LIST_RESULTS) == ArrowOn(kRColumn, 1); }));
        EXPECT_EQ(RowNumbers(window), (Numbers{L"1", L"4", L"8", L"2", L"6", L"3", L"7", L"5"}));
    });
}
