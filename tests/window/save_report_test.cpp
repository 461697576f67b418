/*
 * Tests the main window's report saving by replacing the file dialog runner with ChooseFile, which
 * records each request in g_requests and answers with g_choice or a cancel. ShowsBox arms a modal
 * hook before acting, so any message box the action raises is read and closed with OK. Each test
 * first fills the table with a search, then saves and checks the bytes written, the dialog
 * requested and the boxes shown. One test keeps the real system dialog, and another runs only
 * under a locale with a decimal comma.
 */
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "example_reports.h"
#include "file_dialog.h"
#include "main_window.h"
#include "resource.h"
#include "search_examples.h"
#include "search_params.h"
#include "temp_folder.h"
#include "user_actions.h"
#include "utf16.h"

namespace {

// The caption every error box is expected to carry.
constexpr const wchar_t* kAppName = L"zembix_window_tests";


// What the window asked the save dialog for.
struct SaveRequest {
    HWND owner;
    std::wstring fileName;
    std::vector<std::wstring> filter;
    DWORD filterIndex;
    std::wstring defaultExtension;
    DWORD flags;
    DWORD capacity;

    bool operator==(const SaveRequest&) const = default;
};

std::vector<SaveRequest> g_requests;
std::wstring g_choice;  // empty: the user cancels

BOOL ChooseFile(OPENFILENAMEW* request)
{
    SaveRequest seen{request->hwndOwner, request->lpstrFile, {}, request->nFilterIndex,
                     request->lpstrDefExt != nullptr ? request->lpstrDefExt : L"", request->Flags, request->nMaxFile};
    // The filter is a run of null-terminated strings ending at an empty one, and each is copied
    // until that empty string.
    for (const wchar_t* entry = request->lpstrFilter; entry != nullptr && *entry != L'\0'; entry += wcslen(entry) + 1)
        seen.filter.emplace_back(entry);
    g_requests.push_back(seen);
    // A choice that cannot fit with its terminator in nMaxFile characters is answered as a cancel:
    // for nMaxFile 260, a 260-character path is refused and a 259-character one fits.
    if (g_choice.empty() || g_choice.size() >= request->nMaxFile) return FALSE;
    std::copy(g_choice.c_str(), g_choice.c_str() + g_choice.size() + 1, request->lpstrFile);
    return TRUE;
}

// Does something and returns the message box it showed, closed, or null when
// it showed none.
struct Box {
    std::wstring caption, text;
    HWND owner = nullptr;
    HICON icon = nullptr;
};
bool ShowsBox(HWND window, const std::function<void()>& act, Box* shown = nullptr)
{
    bool looked = false;
    bool boxShown = false;
    WhenModalOpens([&](HWND active) {
        looked = true;
        // The hook also fires when no box opens, with the main window itself active, which counts
        // as looked but not as shown.
        if (active == window) return;
        boxShown = true;
        if (shown != nullptr) *shown = Box{WindowText(active), MessageBoxText(active), ::GetWindow(active, GW_OWNER), MessageBoxIcon(active)};
        ::PostMessageW(active, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    act();
    // Pumps messages until the hook has run, so whether a box opened is settled before returning.
    EXPECT_TRUE(HandleMessagesUntil([&] { return looked; }));
    return boxShown;
}

class SaveReportTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        g_requests.clear();
        g_choice.clear();
        // Installed for each test and cleared in TearDown, so a later test starts with no runner
        // unless its own SetUp installs one.
        CFileDialog::SetRunner(&ChooseFile);
    }
    void TearDown() override { CFileDialog::SetRunner(nullptr); }

    void SearchThreeSets(HWND window)
    {
        TypeSearch(window, kThreeSets);
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
    }

    // A fresh folder for each test; Entries counts what is in it, so any leftover file from a save
    // shows up.
    TempFolder folder;
};

// Runs only under a Polish Wine (decimal comma); elsewhere it is skipped.
class PolishSaveReportTest : public SaveReportTest {};

}  // namespace

TEST_F(SaveReportTest, WritesTheReportOfTheTableInTheLanguageShown)
{
    Run([this](HWND window) {
        SearchThreeSets(window);
        ClickStatic(window, IDC_LANG_TEXT);
        // An existing, longer file is replaced whole.
        const std::string english = folder / "raport zębów.txt";
        WriteFileBytes(english, std::string(5000, 'x'));
        g_choice = Utf8ToUtf16(english);
        EXPECT_FALSE(ShowsBox(window, [&] { Click(window, IDC_BTN_SAVE); }));
        EXPECT_EQ(ReadFileBytes(english), EnglishThreeSetReport());

        ClickStatic(window, IDC_LANG_TEXT);
        const std::string polish = folder / "raport.txt";
        g_choice = Utf8ToUtf16(polish);
        EXPECT_FALSE(ShowsBox(window, [&] { Click(window, IDC_BTN_SAVE); }));
        const std::string report = ReadFileBytes(polish);
        // The Polish report is written in Windows-1250, so the expected lines are converted from
        // UTF-8 before searching.
        EXPECT_NE(report.find(Utf8ToCp1250("\r\nZnalezione zestawy:\r\n#1\ta=21\tb=34\tc=26\td=38\ti=0.42260061920")),
                  std::string::npos);
        EXPECT_NE(report.find(Utf8ToCp1250("\r\nLiczba znalezionych zestawów: 3\r\n")), std::string::npos);
        EXPECT_EQ(folder.Entries(), 2u) << "no temporary file is left";

        // The same dialog in both languages.
        const SaveRequest expected{window,
                                   L"zembix.txt",
                                   {L"Pliki tekstowe (*.txt)", L"*.txt", L"Wszystkie pliki (*.*)", L"*.*"},
                                   1,
                                   L"txt",
                                   OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_LONGNAMES | OFN_ENABLESIZING,
                                   g_requests.at(0).capacity};
        // Capacity is copied from the first request, so only its lower bound is checked here.
        EXPECT_GE(expected.capacity, static_cast<DWORD>(MAX_PATH));
        EXPECT_EQ(expected.flags, 0x00A80006u);
        // Two equal requests, one per save, show that the dialog's texts do not follow the
        // language shown.
        EXPECT_EQ(g_requests, (std::vector<SaveRequest>{expected, expected}));
    });
}

TEST_F(SaveReportTest, WritesTheRowsInTheOrderShown)
{
    Run([this](HWND window) {
        SearchThreeSets(window);
        // Two clicks on the first heading leave the table in the order #3, #2, #1, which the
        // report must follow.
        ClickHeading(window, IDC_LIST_RESULTS, 0);
        ClickHeading(window, IDC_LIST_RESULTS, 0);
        const std::string path = folder / "raport.txt";
        g_choice = Utf8ToUtf16(path);
        // From the context menu, as from the button.
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_BTN_SAVE, 0), 0);
        const std::string report = ReadFileBytes(path);
        const size_t third = report.find("\r\n#3\ta=26\tb=40\tc=26\td=40\t");
        const size_t second = report.find("\r\n#2\ta=22\tb=37\tc=27\td=38\t");
        const size_t first = report.find("\r\n#1\ta=21\tb=34\tc=26\td=38\t");
        // npos is the largest size_t, so the two comparisons alone would pass with #1 missing, and
        // the last check makes sure it is there.
        EXPECT_LT(third, second);
        EXPECT_LT(second, first);
        EXPECT_NE(first, std::string::npos);
    });
}

TEST_F(SaveReportTest, NothingIsSavedWhileASearchRuns)
{
    Run([this](HWND window) {
        TypeSearch(window, kFlood);
        Click(window, IDC_BTN_START);
        // Waits until rows are arriving, so the search is still running when the save is asked
        // for.
        ASSERT_TRUE(HandleMessagesUntil([window] { return RowCount(window) > 0; }));
        g_choice = Utf8ToUtf16(folder / "raport.txt");
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_BTN_SAVE, 0), 0);
        // Not even the dialog is requested while the search runs.
        EXPECT_TRUE(g_requests.empty());
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
        EXPECT_EQ(folder.Entries(), 0u);
    });
}

TEST_F(SaveReportTest, ACancelledSaveDialogWritesAndShowsNothing)
{
    Run([this](HWND window) {
        SearchThreeSets(window);
        // g_choice stays empty from SetUp, so ChooseFile answers with a cancel.
        EXPECT_FALSE(ShowsBox(window, [&] { Click(window, IDC_BTN_SAVE); }));
        EXPECT_EQ(g_requests.size(), 1u);
        EXPECT_EQ(folder.Entries(), 0u);
    });
}

TEST_F(SaveReportTest, AReportThatCannotBeWrittenIsToldInTheLanguageShown)
{
    struct Case {
        const char* name;
        bool english;
        const char* file;
        const wchar_t* before;  // the message around the path
        const wchar_t* after;
    };
    const Case cases[] = {
        {"missing folder", true, "brak\\zembix.txt", L"Cannot create file '", L"'!"},
        {"missing folder, in Polish", false, "brak\\zembix.txt", L"Nie można otworzyć pliku '", L"' do zapisu!"},
        // The new report is complete but cannot take the place of the old file,
        // which another program holds open.
        {"file held open", true, "otwarty.txt", L"Cannot write the whole file '", L"'! The file was left as it was."},
    };
    const std::string held = folder / "otwarty.txt";
    WriteFileBytes(held, "old report\r\n");
    // Sharing only reading, without write or delete sharing, keeps the file from being replaced
    // while holder is open.
    const HANDLE holder = ::CreateFileW(Utf8ToUtf16(held).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    Run([&](HWND window) {
        SearchThreeSets(window);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if ((g_english == 1) != c.english) ClickStatic(window, IDC_LANG_TEXT);
            g_choice = Utf8ToUtf16(folder / c.file);
            Box box;
            ASSERT_TRUE(ShowsBox(window, [&] { Click(window, IDC_BTN_SAVE); }, &box));
            // The expected text wraps the full path that was chosen.
            EXPECT_EQ(box.text, c.before + g_choice + c.after);
            EXPECT_EQ(box.caption, kAppName);
            EXPECT_EQ(box.owner, window);
            EXPECT_EQ(box.icon, ::LoadIconW(nullptr, IDI_ERROR));
            // A failed save must leave the table and the save button as they were.
            EXPECT_EQ(TableCells(window), kThreeSetCells);
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window, IDC_BTN_SAVE)));
        }
    });
    ::CloseHandle(holder);
    EXPECT_EQ(ReadFileBytes(held), "old report\r\n");
    // Only the held file remains, with nothing from the missing-folder case and no temporary file
    // from the held one.
    EXPECT_EQ(folder.Entries(), 1u);
}

TEST_F(SaveReportTest, TheSystemSaveDialogWritesToTheNameTypedIntoIt)
{
    // Clears the runner SetUp installed, so the window's save dialog is driven through its own
    // controls.
    CFileDialog::SetRunner(nullptr);
    Run([this](HWND window) {
        SearchThreeSets(window);
        ClickStatic(window, IDC_LANG_TEXT);
        const std::wstring path = Utf8ToUtf16(folder / "wybór łódź.txt");
        bool typed = false;
        WhenModalOpens([&](HWND dialog) {
            EXPECT_EQ(::GetWindow(dialog, GW_OWNER), window);
            const HWND fileName = ::GetDlgItem(dialog, 0x47c);  // the file-name box
            ASSERT_NE(fileName, nullptr);
            typed = true;
            ::SendMessageW(fileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        Click(window, IDC_BTN_SAVE);
        // typed shows that the hook ran in the save dialog and found its file-name box.
        EXPECT_TRUE(typed);
        // The non-ASCII name checks that the path reaches the file intact and reads back through
        // UTF-8.
        EXPECT_EQ(ReadFileBytes(Utf16ToUtf8(path)), EnglishThreeSetReport());
    });
}

TEST_F(PolishSaveReportTest, TheTableAndTheReportUseDecimalCommasAndWindows1250)
{
    // Any decimal point other than a comma in the C library's locale skips the test.
    if (std::localeconv()->decimal_point[0] != ',') GTEST_SKIP() << "needs Polish regional settings";
    Run([this](HWND window) {
        TypeSearch(window, kThreeSets);
        Click(window, IDC_BTN_START);
        ASSERT_TRUE(AwaitSearchEnd(window));
        Cells withCommas = kThreeSetCells;
        for (auto& row : withCommas)
            for (int column : {5, 6}) row[static_cast<size_t>(column)][1] = L',';
        EXPECT_EQ(TableCells(window), withCommas);

        const std::string path = folder / "raport.txt";
        g_choice = Utf8ToUtf16(path);
        Click(window, IDC_BTN_SAVE);
        const std::string report = ReadFileBytes(path);
        EXPECT_EQ(report, PolishThreeSetReport());
        EXPECT_NE(report.find("k\xF3\xB3"), std::string::npos) << "\"kół\" in Windows-1250";
    });
}
