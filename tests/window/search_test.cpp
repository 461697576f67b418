/*
 * Drives the main dialog through its search flow and checks what the controls and the shared
 * g_params hold afterwards. Most tests pass a lambda to the fixture's Run, which calls it with the
 * dialog handle. Helpers type the five fields, click or press keys, then pump messages until a
 * condition holds, because rows arrive from a worker while the dialog's own loop runs. Modal boxes
 * are handled by WhenModalOpens callbacks registered before the action that opens them. Several
 * tests start kFlood so a search can be watched and cancelled midway, and later searches in the
 * same window show which state carries over.
 */
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "interface_texts.h"
#include "locale_guard.h"
#include "main_window.h"
#include "resource.h"
#include "search_examples.h"
#include "search_params.h"
#include "user_actions.h"
#include "utf16.h"

namespace {

// Caption that every warning box raised by a rejected start must carry.
constexpr const wchar_t* kAppName = L"zembix_window_tests";

// Polish status line shown once a search has ended or been cancelled; for example, FoundText(3)
// ends in "3 zestawów" and is compared with IDC_STATUS.
std::wstring FoundText(int count)
{
    return L"Znaleziono " + std::to_wstring(count) + L" zestawów";
}

// Types the input, starts the search and pumps messages until it ends. An ASSERT inside a void
// helper returns only from the helper, so the caller's later checks still run and report any
// mismatch.
void RunSearch(HWND window, const SearchInput& input)
{
    TypeSearch(window, input);
    Click(window, IDC_BTN_START);
    ASSERT_TRUE(AwaitSearchEnd(window));
}

// Starts the search and returns once it has delivered some rows.
void StartLongSearch(HWND window, const SearchInput& input)
{
    TypeSearch(window, input);
    Click(window, IDC_BTN_START);
    // Twenty rows show that the worker is delivering results. With kFlood the search then lasts
    // many seconds, so it must still be running when the caller acts on it.
    ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) >= 20; }));
    ASSERT_TRUE(Searching(window));
}

bool Enabled(HWND window, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(window, id)) != FALSE;
}

bool Visible(HWND window, int id)
{
    return ::IsWindowVisible(::GetDlgItem(window, id)) != FALSE;
}

// The values a kThreeSets search leaves in g_params. The ratio is compared exactly with 30.0 /
// 71.0, the same double division. Tests call this after a failed or rejected start to show that
// the earlier search's parameters survived.
void ExpectThreeSetParams()
{
    EXPECT_EQ(g_params.numeratorL, 30.0);
    EXPECT_EQ(g_params.denominatorM, 71.0);
    EXPECT_EQ(g_params.minTeeth, 20);
    EXPECT_EQ(g_params.maxTeeth, 40);
    EXPECT_EQ(g_params.decimalPlaces, 4);
    EXPECT_EQ(g_params.targetRatio, 30.0 / 71.0);
    EXPECT_EQ(g_params.foundCount, 3);
}

}  // namespace

// Both cases run in one window, so the second case checks that a new search clears the eight-row
// table and numbers its rows from 1 again, instead of appending to the three rows already there.
TEST_F(MainWindowTest, EnterStartsTheSearchAndTheTableFillsWithTheSetsFound)
{
    struct Case {
        const char* name;
        SearchInput input;
        const Cells* cells;
    };
    const Case cases[] = {
        {"L 30, M 71, teeth 20 to 40, 4 places", kThreeSets, &kThreeSetCells},
        // A second search empties the table and numbers from 1 again.
        {"L = M = 1, teeth 20 to 21, 1 place", kEightSets, &kEightSetCells},
    };
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TypeSearch(window, c.input);
            ::SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(window, IDC_EDIT_DECIMALS)), TRUE);
            PressKey(VK_RETURN);
            // Both conditions are needed: every row can be present before the worker reports its
            // end, and the end can be reported before the table is checked.
            ASSERT_TRUE(HandleMessagesUntil([&] { return RowCount(window) == static_cast<int>(c.cells->size()) && !Searching(window); }));
            EXPECT_EQ(TableCells(window), *c.cells);
            const int count = static_cast<int>(c.cells->size());
            EXPECT_EQ(g_params.foundCount, count);
            // After a finished search, the button shows its start label again, the progress bar is
            // hidden, and the save button and all five edits are enabled again.
            EXPECT_EQ(ControlText(window, IDC_STATUS), FoundText(count));
            EXPECT_EQ(ControlText(window, IDC_BTN_START), L"Rozpocznij poszukiwanie zestawów");
            EXPECT_FALSE(Visible(window, IDC_PROGRESS));
            for (int id : {IDC_BTN_SAVE, IDC_EDIT_L, IDC_EDIT_M, IDC_EDIT_MIN, IDC_EDIT_MAX, IDC_EDIT_DECIMALS})
                EXPECT_TRUE(Enabled(window, id)) << id;
        }
    });
}

// Each case pastes five texts and clicks start. It expects exactly one warning box with the case's
// text, focus moved to the first offending field, and no search.
TEST_F(MainWindowTest, ARejectedStartTellsWhyPutsTheFocusInTheFieldAndChangesNothing)
{
    struct Case {
        const char* name;
        bool english;
        SearchInput input;  // pasted: the numbers-only fields take any text so
        const wchar_t* message;
        int field;
    };
    const wchar_t* const lRejected = L"Wprowadź wartość liczbową w pole 'Licznik L'";
    const wchar_t* const mRejected = L"Wprowadź wartość większą od 0,0 w pole 'Mianownik M'";
    const wchar_t* const lowestRejected =
        L"Wprowadź wartość całkowitą większą od 0 w pole 'min. liczba zębów koła zmianowego'";
    // The combined cases show the order of the checks: L before M, M before the lowest count, and
    // only the first failure is reported. Values that overflow a double or a 32-bit int are
    // rejected instead of being clamped.
    const Case cases[] = {
        {"the defaults", false, {L"0,0", L"0,0", L"0", L"0", L"0"}, mRejected, IDC_EDIT_M},
        {"negative M", false, {L"99", L"-71", L"10", L"50", L"5"}, mRejected, IDC_EDIT_M},
        {"M not a number", false, {L"99", L"nan", L"10", L"50", L"5"}, mRejected, IDC_EDIT_M},
        {"both wrong: only M is told", false, {L"99", L"0", L"0", L"50", L"5"}, mRejected, IDC_EDIT_M},
        {"lowest 0", false, {L"99", L"71", L"0", L"50", L"5"}, lowestRejected, IDC_EDIT_MIN},
        {"lowest empty", false, {L"99", L"71", L"", L"50", L"5"}, lowestRejected, IDC_EDIT_MIN},
        {"lowest negative", false, {L"99", L"71", L"-3", L"50", L"5"}, lowestRejected, IDC_EDIT_MIN},
        {"lowest text", false, {L"99", L"71", L"x", L"50", L"5"}, lowestRejected, IDC_EDIT_MIN},
        {"L text, M wrong too: only L is told", false, {L"abc", L"0", L"10", L"50", L"5"}, lRejected, IDC_EDIT_L},
        {"L empty", false, {L"", L"71", L"10", L"50", L"5"}, lRejected, IDC_EDIT_L},
        {"L beyond every double", false, {L"1e999", L"71", L"10", L"50", L"5"}, lRejected, IDC_EDIT_L},
        {"M beyond every double", false, {L"99", L"1e999", L"10", L"50", L"5"}, mRejected, IDC_EDIT_M},
        // Wrapped to 32 bits, these counts would search from 1215752191, or from 20 to 40.
        {"lowest beyond 32 bits", false, {L"99", L"71", L"99999999999", L"50", L"5"},
         L"Wprowadź wartość całkowitą nie większą od 2147483647 w pole 'min. liczba zębów koła zmianowego'",
         IDC_EDIT_MIN},
        {"highest beyond 32 bits", false, {L"99", L"71", L"20", L"4294967336", L"5"},
         L"Wprowadź wartość całkowitą nie większą od 2147483647 w pole 'max. liczba zębów koła zmianowego'",
         IDC_EDIT_MAX},
        {"highest below 32 bits", false, {L"99", L"71", L"20", L"-4294967336", L"5"},
         L"Wprowadź wartość całkowitą nie mniejszą od -2147483648 w pole 'max. liczba zębów koła zmianowego'",
         IDC_EDIT_MAX},
        {"L, in English", true, {L"x", L"71", L"10", L"50", L"5"}, L"Please enter numeric value into 'Numerator L'",
         IDC_EDIT_L},
        {"lowest beyond 32 bits, in English", true, {L"99", L"71", L"2147483648", L"50", L"5"},
         L"Please enter integer value not greater than 2147483647 into 'Lowest change gear'", IDC_EDIT_MIN},
        {"highest beyond 32 bits, in English", true, {L"99", L"71", L"20", L"2147483648", L"5"},
         L"Please enter integer value not greater than 2147483647 into 'Highest change gear'", IDC_EDIT_MAX},
        {"highest below 32 bits, in English", true, {L"99", L"71", L"20", L"-2147483649", L"5"},
         L"Please enter integer value not less than -2147483648 into 'Highest change gear'", IDC_EDIT_MAX},
        {"M, in English", true, {L"99", L"0", L"10", L"50", L"5"},
         L"Please enter value greater than 0,0 into 'Denominator M'", IDC_EDIT_M},
        {"lowest, in English", true, {L"99", L"71", L"0", L"50", L"5"},
         L"Please enter integer value greater than 0 into 'Lowest change gear'", IDC_EDIT_MIN},
    };
    // Reused for every case. It first sets the language the case expects, then fills the fields
    // and sets focus to the decimals edit. That edit is never a case's field, so a focus change
    // proves the rejection moved it.
    const auto reject = [](HWND window, const Case& c) {
        SCOPED_TRACE(c.name);
        // Clicking the language text toggles the language, so it is clicked only when the current
        // language (g_english == 1 meaning English) differs from the case's.
        if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
        for (auto [id, text] : {std::pair{IDC_EDIT_L, c.input.numerator}, {IDC_EDIT_M, c.input.denominator},
                                {IDC_EDIT_MIN, c.input.lowest}, {IDC_EDIT_MAX, c.input.highest},
                                {IDC_EDIT_DECIMALS, c.input.places}})
            PasteInto(window, id, text);
        ::SetFocus(::GetDlgItem(window, IDC_EDIT_DECIMALS));
        int boxes = 0;
        // Registered before the click, so the check runs while the box is open inside the dialog's
        // handling of that click. The box must be owned by the main window and show the warning
        // icon.
        WhenModalOpens([&](HWND box) {
            ++boxes;
            EXPECT_EQ(WindowText(box), kAppName);
            EXPECT_EQ(::GetWindow(box, GW_OWNER), window);
            EXPECT_EQ(MessageBoxText(box), c.message);
            EXPECT_EQ(MessageBoxIcon(box), ::LoadIconW(nullptr, IDI_WARNING));
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        Click(window, IDC_BTN_START);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, c.field));
        EXPECT_FALSE(Searching(window));
    };
    // The defaults case runs once on the idle window, then every case runs again after a real
    // search, to show that rejected starts leave the earlier results alone.
    Run([&](HWND window) {
        // Before any search: the window stays idle.
        reject(window, cases[0]);
        EXPECT_EQ(ControlText(window, IDC_STATUS), L"Wprowadź dane");
        EXPECT_EQ(RowCount(window), 0);
        EXPECT_FALSE(Enabled(window, IDC_BTN_SAVE));

        // After a search: its parameters, its rows and its state stay, so a later
        // report is that search's.
        RunSearch(window, kThreeSets);
        for (const Case& c : cases) {
            reject(window, c);
            ExpectThreeSetParams();
            EXPECT_EQ(TableCells(window), kThreeSetCells);
            // The status text follows the current language. English cases switch the window to
            // English, and it stays that way until a Polish case switches it back.
            EXPECT_EQ(ControlText(window, IDC_STATUS), c.english ? L"Found 3 sets" : FoundText(3));
            EXPECT_TRUE(Enabled(window, IDC_BTN_SAVE));
        }
    });
}

// Under a locale using either separator, both "." and "," are read as the decimal point. The guard
// covers one pass of the outer loop, and Active confirms that the locale really took effect.
TEST_F(MainWindowTest, EitherDecimalSeparatorReadsTheSameUnderEveryLocale)
{
    struct Case {
        const wchar_t* numerator;
        const wchar_t* denominator;
    };
    // The third case adds a leading space and trailing words, which must be ignored rather than
    // causing a rejection.
    const Case cases[] = {{L"24.5", L"71,25"}, {L"24,5", L"71.25"}, {L" 24.5 L", L"71,25 zębów"}};
    Run([&](HWND window) {
        for (LocaleGuard::Kind kind : {LocaleGuard::Kind::DecimalPoint, LocaleGuard::Kind::Polish}) {
            LocaleGuard locale(kind);
            ASSERT_TRUE(locale.Active());
            for (const Case& c : cases) {
                SCOPED_TRACE(Utf16ToUtf8(c.numerator) + " / " + Utf16ToUtf8(c.denominator));
                RunSearch(window, {c.numerator, c.denominator, L"20", L"21", L"1"});
                EXPECT_EQ(g_params.numeratorL, 24.5);
                EXPECT_EQ(g_params.denominatorM, 71.25);
            }
        }
    });
}

// The decimal places are clamped to 1 to 10, and anything unreadable or non-positive becomes 1.
// For example, "99" and an 11-digit value become 10, and "04" becomes 4. The clamped value is
// written back into the field and used by the search.
TEST_F(MainWindowTest, ThePlacesFieldShowsThePlacesTheSearchUses)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {{L"0", L"1"},   {L"99", L"10"}, {L"", L"1"},        {L"x", L"1"},
                          {L"-7", L"1"},  {L"04", L"4"},  {L"99999999999", L"10"}, {L"4", L"4"}};
    Run([&](HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Utf16ToUtf8(c.typed));
            TypeSearch(window, kEightSets);
            PasteInto(window, IDC_EDIT_DECIMALS, c.typed);
            Click(window, IDC_BTN_START);
            // Checked right after the click, before the worker ends: the field is rewritten when
            // the search starts, not when it finishes.
            EXPECT_EQ(ControlText(window, IDC_EDIT_DECIMALS), c.shown);
            ASSERT_TRUE(AwaitSearchEnd(window));
            EXPECT_EQ(ControlText(window, IDC_EDIT_DECIMALS), c.shown);
            EXPECT_EQ(std::to_wstring(g_params.decimalPlaces), c.shown);
        }
    });
}

// Enter starts the search and moves focus to the start button. Enter again then cancels it, since
// the button now cancels. Focus stays there afterwards, Tab still reaches the table, and Escape
// ends the dialog with IDCANCEL.
TEST_F(MainWindowTest, TheKeyboardWorksDuringAndAfterASearchStartedWithEnter)
{
    const INT_PTR result = Run(
        [](HWND window) {
            const HWND start = ::GetDlgItem(window, IDC_BTN_START);
            TypeSearch(window, kFlood);
            ::SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(window, IDC_EDIT_DECIMALS)), TRUE);
            PressKey(VK_RETURN);
            ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) >= 20; }));
            EXPECT_EQ(::GetFocus(), start);
            // Enter again cancels.
            PressKey(VK_RETURN);
            ASSERT_TRUE(AwaitSearchEnd(window));
            // Fewer rows than the full kFlood count shows that the second Enter cut the search
            // short rather than waiting for it to finish.
            EXPECT_LT(RowCount(window), kFloodSets);
            EXPECT_EQ(::GetFocus(), start);
            // Tab goes on to the table; Escape still closes the window.
            PressKey(VK_TAB);
            EXPECT_TRUE(HandleMessagesUntil([window] { return ::GetFocus() == ::GetDlgItem(window, IDC_LIST_RESULTS); }));
            PressKey(VK_ESCAPE);
        },
        false);
    EXPECT_EQ(result, IDCANCEL);
}

// While kFlood runs, the status, button label and progress bar show a search in progress. The
// progress range matches the teeth range (20 to 60), the five edits and save are disabled, and the
// controls needed to cancel, quit, look or switch language stay enabled.
TEST_F(MainWindowTest, ACancelledSearchKeepsItsRowsAndShowsTheirCount)
{
    Run([](HWND window) {
        StartLongSearch(window, kFlood);
        EXPECT_EQ(ControlText(window, IDC_STATUS), L"Obliczenia w toku...");
        EXPECT_EQ(ControlText(window, IDC_BTN_START), L"Przerwij poszukiwanie zestawów");
        EXPECT_TRUE(Visible(window, IDC_PROGRESS));
        PBRANGE range{};
        ::SendMessageW(::GetDlgItem(window, IDC_PROGRESS), PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(range.iLow, 20);
        EXPECT_EQ(range.iHigh, 60);
        for (int id : {IDC_BTN_SAVE, IDC_EDIT_L, IDC_EDIT_M, IDC_EDIT_MIN, IDC_EDIT_MAX, IDC_EDIT_DECIMALS})
            EXPECT_FALSE(Enabled(window, id)) << id;
        for (int id : {IDC_BTN_START, IDOK, IDC_LIST_RESULTS, IDC_LANG_TEXT, IDC_LANG_FLAG, IDC_ABOUT_TEXT})
            EXPECT_TRUE(Enabled(window, id)) << id;

        Click(window, IDC_BTN_START);
        // Until the worker reports its end, the button still cancels.
        EXPECT_EQ(ControlText(window, IDC_BTN_START), L"Przerwij poszukiwanie zestawów");
        ASSERT_TRUE(AwaitSearchEnd(window));
        const int rows = RowCount(window);
        EXPECT_LT(rows, kFloodSets);
        // The kept rows are the search's result: the stored count, the status and the table agree.
        EXPECT_EQ(g_params.foundCount, rows);
        EXPECT_EQ(ControlText(window, IDC_STATUS), FoundText(rows));
        EXPECT_EQ(ControlText(window, IDC_BTN_START), L"Rozpocznij poszukiwanie zestawów");
        EXPECT_FALSE(Visible(window, IDC_PROGRESS));
        const Cells cells = TableCells(window);
        // kFlood and kEightSets both have L = M = 1, 1 place and a lowest count of 20, so the
        // first set found is the same row. The last row's number equals the row count, which shows
        // the rows are numbered without gaps.
        EXPECT_EQ(cells.front(), kEightSetCells.front());
        EXPECT_EQ(cells.back().front(), std::to_wstring(rows));
    });
}

// With lowest 40 above highest 20, the worker ends with zero sets and never looks at the cancel
// request from the second click. The following kThreeSets search must not pick up that leftover
// request; its three rows prove it ran to the end.
TEST_F(MainWindowTest, ACancelRequestTooLateForItsSearchDoesNotCancelTheNext)
{
    Run([](HWND window) {
        // A search over an empty range never looks for a cancel request: the
        // click stays pending when the search ends.
        TypeSearch(window, {L"1", L"1", L"40", L"20", L"1"});
        Click(window, IDC_BTN_START);
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
        EXPECT_EQ(ControlText(window, IDC_STATUS), FoundText(0));

        RunSearch(window, kThreeSets);
        EXPECT_EQ(TableCells(window), kThreeSetCells);
        EXPECT_EQ(ControlText(window, IDC_STATUS), FoundText(3));
    });
}

TEST_F(MainWindowTest, TheSearchGoesOnWhileTheAboutBoxIsOpen)
{
    Run([](HWND window) {
        StartLongSearch(window, kFlood);
        int rowsAtOpening = 0;
        int rowsWhileOpen = 0;
        bool openAtTheEnd = false;
        // Runs when the About box opens. WhenTrue is polled from that box's modal loop, so rows
        // keep arriving from the worker while the box is open. The box is closed after 100 more
        // rows, or earlier if the search ends.
        WhenModalOpens([&](HWND about) {
            rowsAtOpening = RowCount(window);
            // Checked from the About box's own modal loop.
            WhenTrue([&] { return RowCount(window) >= rowsAtOpening + 100 || !Searching(window); },
                     [&, about] {
                         rowsWhileOpen = RowCount(window) - rowsAtOpening;
                         // Visible About box and a disabled main window show that the box was
                         // still modal when the rows were counted.
                         openAtTheEnd = ::IsWindowVisible(about) && !::IsWindowEnabled(window);
                         ::EndDialog(about, IDOK);
                     });
        });
        ClickStatic(window, IDC_ABOUT_TEXT);
        EXPECT_TRUE(openAtTheEnd);
        EXPECT_GE(rowsWhileOpen, 100);
        // The search must outlive the About box; the test then cancels it so the window is idle
        // before Run ends.
        EXPECT_TRUE(Searching(window));
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
    });
}

TEST_F(MainWindowTest, AWorkerThatCannotStartLeavesTheWindowAsItWas)
{
    // The destructor restores the default worker starter even if an assertion leaves the test
    // early, so later tests start real threads.
    struct StarterReset {
        ~StarterReset() { CGearCalcDialog::SetWorkerStarter(nullptr); }
    } reset;
    Run([](HWND window) {
        RunSearch(window, kThreeSets);
        // A starter that returns false makes the start fail. The window must keep everything from
        // the kThreeSets search: status, button label, hidden progress bar, enabled save, rows and
        // g_params.
        CGearCalcDialog::SetWorkerStarter([](SearchWorkerThread&, SearchWorkerEvents&) { return false; });
        TypeSearch(window, kEightSets);
        Click(window, IDC_BTN_START);
        EXPECT_FALSE(Searching(window));
        EXPECT_EQ(ControlText(window, IDC_STATUS), FoundText(3));
        EXPECT_EQ(ControlText(window, IDC_BTN_START), L"Rozpocznij poszukiwanie zestawów");
        EXPECT_FALSE(Visible(window, IDC_PROGRESS));
        EXPECT_TRUE(Enabled(window, IDC_BTN_SAVE));
        EXPECT_EQ(TableCells(window), kThreeSetCells);
        ExpectThreeSetParams();

        // Once threads start again, so does the search.
        CGearCalcDialog::SetWorkerStarter(nullptr);
        // The eight-set input is still in the fields, so clicking again with the default starter
        // restored gives the eight sets.
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
        EXPECT_EQ(TableCells(window), kEightSetCells);
    });
}

// Each route closes the dialog during a long search. DoModal must return the route's result and
// the scope must end, which the object's destruction allows only once the worker has stopped.
TEST_F(MainWindowTest, ClosingDuringASearchCancelsTheSearchAndAwaitsItsWorker)
{
    // L = M = 1 over 20 to 300 teeth with 5 places: over a hundred thousand sets,
    // far more than arrive before the window is closed.
    const SearchInput longSearch{L"1", L"1", L"20", L"300", L"5"};
    // Total number of sets for longSearch; a count below it shows the close cut the search short.
    constexpr int kLongSearchSets = 112863;
    struct Route {
        const char* name;
        void (*close)(HWND window);
        INT_PTR result;
    };
    const Route routes[] = {
        {"quit button", [](HWND w) { Click(w, IDOK); }, IDOK},
        {"Escape", [](HWND) { PressKey(VK_ESCAPE); }, IDCANCEL},
        {"close box", [](HWND w) { ::SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        {
            // The window object goes when the dialog has ended; its worker must be
            // gone by then, or the object's end waits for it for ever.
            CGearCalcDialog window;
            app.m_pMainWnd = &window;
            // Starts the search on the dialog's own handle as soon as it opens, then closes it the
            // route's way while rows are still arriving.
            WhenModalOpens([&](HWND handle) {
                StartLongSearch(handle, longSearch);
                route.close(handle);
            });
            EXPECT_EQ(window.DoModal(), route.result);
        }
        // The search had found some sets and was cancelled before the end, and the stored count
        // reflects the rows delivered up to the close.
        EXPECT_GT(g_params.foundCount, 0);
        EXPECT_LT(g_params.foundCount, kLongSearchSets);
    }
    // The result slot and the cancel signal are left in order for the next window.
    Run([](HWND window) {
        RunSearch(window, kThreeSets);
        EXPECT_EQ(TableCells(window), kThreeSetCells);
    });
}
