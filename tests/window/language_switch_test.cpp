/*
 * Checks that the language switch relabels the whole main window, in both directions, in each of
 * three states: idle, after a finished search, and while a search is running. kLabels holds each
 * relabelled control with its Polish and English text. Each StateLook says how to reach its state
 * and what the status line, start button, progress bar and save button should show there.
 * ExpectLanguage checks the window against one state in one language. The states are entered one
 * after another in the same window with no reset, so the last state's search is still running
 * after the loop; the test then checks it kept going and cancels it.
 */
#include <windows.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bitmap.h"
#include "interface_texts.h"
#include "main_window.h"
#include "resource.h"
#include "search_examples.h"
#include "user_actions.h"

namespace {

// One control's id with the text it must show in each language; the language text names the other
// language, so its English form is "Switch to Polish".
struct Label {
    int id;
    const wchar_t* polish;
    const wchar_t* english;
};

// The ten controls the switch relabels, and the About text.
const Label kLabels[] = {
    {IDOK, L"Koniec pracy", L"Close application"},
    {IDC_BTN_SAVE, L"Zapisz wyniki do pliku...", L"Save results to a file..."},
    {IDC_LBL_DECIMALS, L"Liczba miejsc znaczących po przecinku (1-10):", L"Number of decimal places of accuracy (1-10):"},
    {IDC_LANG_TEXT, L"Zmień język na angielski", L"Switch to Polish"},
    {IDC_LBL_M, L"Mianownik M (liczba zębów nacinanego koła):", L"Denominator M (number of teeth):"},
    {IDC_GRP_INPUT, L"Wprowadź dane", L"Enter data"},
    {IDC_LBL_L, L"Licznik L (stała maszyny):", L"Numerator L (machine constant):"},
    {IDC_GRP_MAIN, L"Obliczanie kół zmianowych przekładni o przełożeniu i  ", L"Converting a ratio to a set of gears  "},
    {IDC_LBL_MIN, L"min. liczba zębów koła zmianowego:", L"Lowest change gear:"},
    {IDC_LBL_MAX, L"max. liczba zębów koła zmianowego:", L"Highest change gear:"},
    {IDC_ABOUT_TEXT, L"Informacje o programie...", L"About Zembix application..."},
};

struct StateLook {
    const char* name;
    // Moves the window from the previous state into this one, because states are entered in array
    // order with no reset in between.
    std::function<void(HWND)> enter;
    const wchar_t* status[2];  // Polish, English; null: the count of rows
    const wchar_t* startButton[2];
    bool searching;
    bool saveEnabled;
};

// Gets the expected status for language index 0 (Polish) or 1 (English); when that entry is null
// it counts the rows at call time, so 3 rows give "Found 3 sets" or "Znaleziono 3 zestawów".
std::wstring Status(HWND window, const StateLook& state, int english)
{
    if (state.status[english] != nullptr) return state.status[english];
    const std::wstring count = std::to_wstring(RowCount(window));
    return english == 1 ? L"Found " + count + L" sets" : L"Znaleziono " + count + L" zestawów";
}

void ExpectLanguage(HWND window, const StateLook& state, int english)
{
    EXPECT_EQ(g_english, english);
    for (const Label& label : kLabels) EXPECT_EQ(ControlText(window, label.id), english == 1 ? label.english : label.polish);
    CBitmap flag;
    // The flag shows the language the user can switch to: English shown means the Polish flag. The
    // bitmaps are compared by pixels because the loaded handle is never the one the control holds.
    ASSERT_TRUE(flag.LoadBitmap(english == 1 ? IDB_FLAG_PL : IDB_FLAG_UK));
    const auto shown = reinterpret_cast<HBITMAP>(::SendDlgItemMessageW(window, IDC_LANG_FLAG, STM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_EQ(BitmapPixels(shown), BitmapPixels(flag));
    EXPECT_EQ(ControlText(window, IDC_STATUS), Status(window, state, english));
    EXPECT_EQ(ControlText(window, IDC_BTN_START), state.startButton[english]);
    // The state's enabling and the bar stay as they were.
    EXPECT_EQ(Searching(window), state.searching);
    // The progress bar is visible only while a search runs, and switching language must not show
    // or hide it.
    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(window, IDC_PROGRESS)) != FALSE, state.searching);
    EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(window, IDC_BTN_SAVE)) != FALSE, state.saveEnabled);
    EXPECT_EQ(WindowText(window), L"Zembix");
}

}  // namespace

TEST_F(MainWindowTest, TheLanguageSwitchesOnceForEachClickInEveryState)
{
    const StateLook states[] = {
        {"idle", [](HWND) {}, {L"Wprowadź dane", L"Enter data"},
         {L"Rozpocznij poszukiwanie zestawów", L"Start searching"}, false, false},
        {"done",
         [](HWND window) {
             TypeSearch(window, kThreeSets);
             Click(window, IDC_BTN_START);
             ASSERT_TRUE(AwaitSearchEnd(window));
         },
         {nullptr, nullptr}, {L"Rozpocznij poszukiwanie zestawów", L"Start searching"}, false, true},
        {"searching",
         [](HWND window) {
             TypeSearch(window, kFlood);
             Click(window, IDC_BTN_START);
             ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) > 0; }));
         },
         {L"Obliczenia w toku...", L"Calculations in progress..."},
         {L"Przerwij poszukiwanie zestawów", L"Cancel searching"}, true, false},
    };
    Run([&](HWND window) {
        for (const StateLook& state : states) {
            SCOPED_TRACE(state.name);
            state.enter(window);
            // Rows keep arriving during a search, so the table is captured only in the states
            // where it cannot change.
            const Cells before = state.searching ? Cells{} : TableCells(window);

            // A single click moves to English and the flag's double click moves back, so every
            // state starts and ends in Polish.
            ClickStatic(window, IDC_LANG_TEXT);
            ExpectLanguage(window, state, 1);
            // A double click is one click and a double-click notice, which
            // switches nothing.
            DoubleClickStatic(window, IDC_LANG_FLAG);
            ExpectLanguage(window, state, 0);
            if (!state.searching) {
                EXPECT_EQ(TableCells(window), before);
            }
        }
        // The search went on through both switches.
        const int rows = RowCount(window);
        // The last state entered was "searching", so its search must still be adding rows: it is
        // given time to add more than 50 beyond the count taken here.
        ASSERT_TRUE(HandleMessagesUntil([&] { return RowCount(window) > rows + 50; }));
        EXPECT_TRUE(Searching(window));
        // While searching, the start button reads "Cancel searching", so this click stops the
        // search, and the wait lets it end before Run returns.
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
    });
}
