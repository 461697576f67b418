/*
 * Tests that BuildReport turns a finished search's parameters and table into report text. The
 * English and Polish reports must match stored examples byte for byte under matching locale
 * settings, with CRLF line ends, Windows-1250 bytes for Polish, the clamped decimal places, and a
 * frame of 17 lines plus one line per found set. FinishedSearch runs RunGearSetSearch into a
 * MemoryTable through hooks that write each found set as the next row and can cancel at a chosen
 * poll. The last test checks Utf8ToCp1250 directly.
 */
#include "report.h"

#include <gtest/gtest.h>

#include <string>

#include "cp1250.h"
#include "example_reports.h"
#include "gear_search.h"
#include "locale_guard.h"
#include "memory_table.h"
#include "search_inputs.h"

namespace {

// A search written into a table, as the window holds it when the report is saved.
struct FinishedSearch {
    // Filled by SearchInputs and then updated by the search, which is where the tests read
    // foundCount from.
    SearchParams params;
    MemoryTable table;

    // With cancelAtPoll 0 the search is never cancelled, because the poll count starts at 1 and
    // only grows.
    FinishedSearch(double l, double m, int lo, int hi, int places, long long cancelAtPoll = 0)
    {
        params = SearchInputs(l, m, lo, hi, places);
        Hooks hooks(table, cancelAtPoll);
        RunGearSetSearch(params, hooks);
    }

private:
    class Hooks final : public SearchHooks {
    public:
        Hooks(TableWriter& table, long long cancelAtPoll) : m_writer(table), m_cancelAtPoll(cancelAtPoll) {}
        void ReportProgress(double) override {}
        // Rows are numbered from 0 in the order the sets are found.
        void ReportFound(const GearSet& set) override { m_writer.WriteRow(m_rows++, set); }
        // The pre-increment makes the first poll number 1, so cancelAtPoll 5 cancels on the fifth
        // poll.
        bool CancelRequested() override { return ++m_polls == m_cancelAtPoll; }

    private:
        TableRowWriter m_writer;
        long long m_cancelAtPoll;
        long long m_polls = 0;
        int m_rows = 0;
    };
};

// Counts CRLF pairs, so a last line without a CRLF is not counted. Each search resumes 2 bytes
// past the previous match.
int CountLines(const std::string& text)
{
    int lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    return lines;
}

}  // namespace

TEST(Report, EnglishExampleByteForByte)
{
    LocaleGuard locale(LocaleGuard::Kind::DecimalPoint);
    FinishedSearch search(30, 71, 20, 40, 4);
    const std::string expected = EnglishThreeSetReport();
    const std::string report = BuildReport(search.params, Language::English, search.table);
    EXPECT_EQ(report, expected);
    // 20 lines are the 17-line frame plus the three found sets.
    EXPECT_EQ(CountLines(report), 20);
}

TEST(Report, PolishExampleUnderPolishSettings)
{
    LocaleGuard locale(LocaleGuard::Kind::Polish);
    // ASSERT stops the test if the Polish locale could not be set, since the expected text depends
    // on it.
    ASSERT_TRUE(locale.Active());
    FinishedSearch search(30, 71, 20, 40, 4);
    const std::string expected = PolishThreeSetReport();
    const std::string report = BuildReport(search.params, Language::Polish, search.table);
    EXPECT_EQ(report, expected);
    // Windows-1250 bytes, not UTF-8: "kół" is k, 0xF3, 0xB3.
    EXPECT_NE(report.find("k\xF3\xB3 zmianowych"), std::string::npos);
    // 0xC3 leads the UTF-8 form of ó, so its absence shows that no UTF-8 text reached the report.
    EXPECT_EQ(report.find('\xC3'), std::string::npos);
}

TEST(Report, EmptyAndCancelledSearches)
{
    LocaleGuard locale(LocaleGuard::Kind::DecimalPoint);
    // A range from 40 down to 20 finds nothing, and 12 decimal places are reported as 10.
    FinishedSearch empty(30, 71, 40, 20, 12);
    const std::string english = BuildReport(empty.params, Language::English, empty.table);
    EXPECT_EQ(CountLines(english), 17);
    EXPECT_NE(english.find("- Number of decimal places of accuracy: \t10\r\n"), std::string::npos)
        << "the clamped value is reported";
    EXPECT_NE(english.find("Sets found:\r\n\r\n\r\nNumber of sets found: 0\r\n"), std::string::npos);
    const std::string polish = BuildReport(empty.params, Language::Polish, empty.table);
    EXPECT_NE(polish.find("Znalezione zestawy:\r\n\r\n\r\nLiczba znalezionych zestaw\xF3w: 0\r\n"), std::string::npos);

    // A ratio of 1 finds sets quickly, and the cancel at the fifth poll must still leave some sets
    // found.
    FinishedSearch cancelled(1, 1, 20, 30, 1, 5);
    ASSERT_GT(cancelled.params.foundCount, 0);
    const std::string report = BuildReport(cancelled.params, Language::English, cancelled.table);
    EXPECT_EQ(CountLines(report), 17 + cancelled.params.foundCount);
    EXPECT_NE(report.find("Number of sets found: " + std::to_string(cancelled.params.foundCount) + "\r\n"),
              std::string::npos);
}

TEST(Report, RowLinesAreTheSameInBothLanguages)
{
    LocaleGuard locale(LocaleGuard::Kind::DecimalPoint);
    FinishedSearch search(24, 71, 20, 40, 3);
    // Cuts out the set lines: from the line starting "#1\t" up to the triple CRLF that closes the
    // list.
    auto rows = [](const std::string& report) {
        const size_t from = report.find("\r\n#1\t") + 2;
        return report.substr(from, report.rfind("\r\n\r\n\r\n") - from);
    };
    EXPECT_EQ(rows(BuildReport(search.params, Language::English, search.table)),
              rows(BuildReport(search.params, Language::Polish, search.table)));
}

// Unmappable characters and malformed UTF-8 each become "?". An invalid lead byte uses up only
// itself, so the following "A" survives.
TEST(Cp1250, PolishLettersAndUnmappableCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
        {"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
        {"plain ASCII\t\r\n", "plain ASCII\t\r\n"},
        {"€ – „x”", "\x80 \x96 \x84x\x94"},
        {"中", "?"},
        {"\xC3", "?"},          // truncated sequence
        {"\xFF\x41", "?A"},     // invalid lead byte
    };
    for (auto [utf8, cp1250] : cases) EXPECT_EQ(Utf8ToCp1250(utf8), cp1250) << utf8;
}
