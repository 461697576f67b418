/*
 * Tests the result printers (table, delimited and JSON) by calling them in the order they need:
 * Begin, then SetLayout when the printer asks for one, then Row once per set, then End. Each test
 * compares the text left in an ostringstream. The Print helper runs a real search to get the sets
 * and then feeds them in that order. Other tests call single printer methods with hand-built cells
 * and summaries to pin down one behaviour each. Locale guards switch the locale so the tests show
 * which output follows it (table cells and messages) and which keeps a decimal point (delimited
 * and JSON numbers).
 */
#include "search_printers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "locale_guard.h"
#include "recording_hooks.h"
#include "search_inputs.h"

namespace {

// Prints a whole search through a printer, the sets as the search reports them
// and the cells as the window formats them under the current locale; none exact,
// for the primes given.
std::string Print(ResultPrinter& printer, std::ostringstream& out, SearchParams params,
                  std::vector<std::uint64_t> blockedBy = {})
{
    // The hooks collect every set the search finds into hooks.found. The search runs to its end
    // before any printer call, so the printer sees the sets in the order the search reported them.
    RecordingHooks hooks(params);
    RunGearSetSearch(params, hooks);
    // Begin must come first. It gets the parameters and the tooth counts on offer, which here is
    // the plain range from minTeeth to maxTeeth.
    printer.Begin(params, GearInventory::Range(params.minTeeth, params.maxTeeth));
    // Only printers that align columns ask for a layout. It is built from all sets at once and has
    // to be set before the first Row, which is why the whole search runs before printing starts.
    if (printer.NeedsLayout()) {
        TableLayout layout;
        for (const GearSet& set : hooks.found) layout.Add(set);
        printer.SetLayout(layout);
    }
    // Rows are passed their 0-based index. The expected tables show index 0 printed as 1.
    for (size_t row = 0; row < hooks.found.size(); ++row)
        printer.Row(FormatRowCells(static_cast<int>(row), hooks.found[row]), FoundSet{hooks.found[row], false, std::nullopt});
    // The found count is params.foundCount as the search left it, and the exact count is 0. End
    // therefore writes either an exact count of 0 or, when primes are given, the line naming them.
    printer.End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{params.foundCount, 0, std::move(blockedBy)});
    return out.str();
}

// Splits on newlines with getline. A trailing newline adds no empty last element, so back() is the
// last line written, while blank lines inside the text stay as empty strings.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// L = 30, M = 71, teeth 20 to 40, four places, and 71 passed as the blocking prime. The cells use
// a decimal comma, and the heading words, the count and the closing line are in Polish.
TEST(TablePrinter, ShowsTheWindowsCellsAndCountInTheUsersLocaleAndLanguage)
{
    LocaleGuard polish(LocaleGuard::Kind::Polish);
    // Stops the test if the Polish locale is not installed, instead of comparing against output
    // formatted in another locale.
    ASSERT_TRUE(polish.Active());
    std::ostringstream out;
    const auto printer = MakePrinter(OutputFormat::Table, out, Language::Polish);
    EXPECT_EQ(Print(*printer, out, SearchInputs(30, 71, 20, 40, 4), {71}),
              "    #    a    b    c    d              i           r\n"
              "    1   21   34   26   38  0,42260061920  0,00006541\n"
              "    2   22   37   27   38  0,42247510669  0,00006010\n"
              "    3   26   40   26   40  0,42250000000  0,00003521\n"
              "\n"
              "Znaleziono 3 zestawów\n"
              "Żaden zestaw nie może być dokładny: liczba pierwsza 71 nie dzieli żadnej z dostępnych liczb zębów\n");
}

TEST(TablePrinter, KeepsColumnsAlignedForWideToothCounts)
{
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    std::ostringstream out;
    const auto printer = MakeTablePrinter(out, Language::English);
    // L = M = 1 over the counts 123456 and 123457 with ten places, so every tooth cell has six
    // digits.
    const std::vector<std::string> lines = Lines(Print(*printer, out, SearchInputs(1, 1, 123456, 123457, 10)));
    // headings, the sets (a = b with c = d), an empty line, the count, the exact sets
    ASSERT_EQ(lines.size(), 1u + 3u + 3u);
    // The tooth columns grow from five characters to eight to fit six-digit cells, while the #
    // column keeps its width because only three rows are numbered.
    EXPECT_EQ(lines[0], "    #       a       b       c       d              i           r");
    // Each row must be exactly as wide as the heading, so every cell is padded to its column's
    // width.
    for (size_t row = 1; row <= 3; ++row) EXPECT_EQ(lines[row].size(), lines[0].size()) << lines[row];
    // lines[4] is the empty line between the rows and the count.
    EXPECT_EQ(lines[5], "Found 3 sets");
}

TEST(TablePrinter, WidensEachColumnToItsWidestCell)
{
    std::ostringstream out;
    const auto printer = MakeTablePrinter(out, Language::English);
    printer->Begin(SearchInputs(1, 1, 20, 40, 4), GearInventory::Range(20, 40));
    // The three layout values match the widest row number, i and r of the two rows below. With
    // them, the # column grows to six characters and the i and r columns by one each, while a to d
    // keep their width of five.
    printer->SetLayout(TableLayout{123456, 16.0, 15.57746479});
    printer->Row(RowCells{"1", "21", "34", "26", "38", "0.42260061920", "0.00006541"}, FoundSet{});
    printer->Row(RowCells{"123456", "40", "20", "40", "20", "16.00000000000", "15.57746479"}, FoundSet{});
    // Found 2, exact 1, no blocking primes: the last line is the exact count.
    printer->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{2, 1, {}});
    EXPECT_EQ(out.str(),
              "     #    a    b    c    d               i            r\n"
              "     1   21   34   26   38   0.42260061920   0.00006541\n"
              "123456   40   20   40   20  16.00000000000  15.57746479\n"
              "\n"
              "Found 2 sets\n"
              "Of which exact (i = L/M): 1\n");
}

TEST(TablePrinter, EndsWithTheExactSetsOrThePrimesThatRuleThemOut)
{
    // Each case pairs a language and an End summary with the closing line it must produce.
    struct Case {
        Language language;
        SearchSummary summary;
        const char* line;
    } const cases[] = {
        {Language::English, {5, 2, {}}, "Of which exact (i = L/M): 2"},
        {Language::Polish, {5, 0, {}}, "W tym dokładnych (i = L/M): 0"},
        {Language::English, {5, 0, {127}},
         "No set can be exact: the prime 127 divides none of the available tooth counts"},
        {Language::English, {0, 0, {127, 131}},
         "No set can be exact: the primes 127, 131 divide none of the available tooth counts"},
        {Language::Polish, {0, 0, {7, 11}},
         "Żaden zestaw nie może być dokładny: liczby pierwsze 7, 11 nie dzielą żadnej z dostępnych liczb zębów"},
    };
    // With no blocking primes, the exact count is written even when it is 0. One prime takes the
    // singular wording, and two take a comma-separated list with plural verbs. The found count (5
    // or 0) does not change this line.
    for (const Case& test : cases) {
        std::ostringstream out;
        const auto printer = MakeTablePrinter(out, test.language);
        printer->Begin(SearchInputs(1, 1, 20, 40, 4), GearInventory::Range(20, 40));
        printer->End(SearchOutcome::OUTCOME_FINISHED, test.summary);
        // Only the last line is compared, because Begin and End may write headings and counts
        // before it.
        EXPECT_EQ(Lines(out.str()).back(), test.line);
    }
}

TEST(DelimitedPrinters, WriteTheWindowsDigitsWithADecimalPointUnderAnyLocale)
{
    LocaleGuard polish(LocaleGuard::Kind::Polish);
    ASSERT_TRUE(polish.Active());
    // Neither delimited format writes a count or a message after the rows, and the numbers keep a
    // point although the Polish locale uses a comma.
    const std::pair<OutputFormat, const char*> cases[] = {
        {OutputFormat::Tsv,
         "#\ta\tb\tc\td\ti\tr\n"
         "1\t21\t34\t26\t38\t0.42260061920\t0.00006541\n"
         "2\t22\t37\t27\t38\t0.42247510669\t0.00006010\n"
         "3\t26\t40\t26\t40\t0.42250000000\t0.00003521\n"},
        {OutputFormat::Csv,
         "#,a,b,c,d,i,r\n"
         "1,21,34,26,38,0.42260061920,0.00006541\n"
         "2,22,37,27,38,0.42247510669,0.00006010\n"
         "3,26,40,26,40,0.42250000000,0.00003521\n"},
    };
    for (const auto& [format, expected] : cases) {
        std::ostringstream out;
        const auto printer = MakePrinter(format, out, Language::Polish);
        // No blocking primes are passed, and none appear in the output.
        EXPECT_EQ(Print(*printer, out, SearchInputs(30, 71, 20, 40, 4)), expected);
    }
}

TEST(DelimitedPrinters, ReplaceOnlyTheSeparatorTheyWereGiven)
{
    // A separator of more than one byte, as some locales have, and a cell without one.
    std::ostringstream out;
    // The second argument is the field separator and the third is the decimal separator the cells
    // were formatted with, which Row turns into a point.
    const auto printer = MakeDelimitedPrinter(out, ';', "\xC2\xB7");
    // Row runs without Begin, so no heading is written; only the row appears. The cell "inf" holds
    // no separator and passes through unchanged.
    printer->Row(RowCells{"1", "2", "3", "4", "5", "1\xC2\xB7" "25", "inf"}, FoundSet{});
    EXPECT_EQ(out.str(), "1;2;3;4;5;1.25;inf\n");
}

TEST(DelimitedPrinters, AnEmptySearchGivesTheHeadingAlone)
{
    std::ostringstream out;
    const auto printer = MakeDelimitedPrinter(out, ',', ".");
    // A minimum of 40 above a maximum of 20 leaves no counts, so no sets. The heading is still
    // written, and End adds nothing in this format.
    EXPECT_EQ(Print(*printer, out, SearchInputs(30, 71, 40, 20, 4)), "#,a,b,c,d,i,r\n");
}

TEST(JsonPrinter, WritesOneObjectWithTheClampedPlacesAndTheOutcome)
{
    std::ostringstream out;
    const auto printer = MakeJsonPrinter(out);
    // Zero places and L = M = 2.5 over 20 and 21.
    SearchParams run = SearchInputs(2.5, 2.5, 20, 21, 0);
    // The printer writes decimalPlaces as given, so clamping is the caller's job. Zero becomes 1
    // here, as the expected object shows.
    run.decimalPlaces = ClampDecimalPlaces(run.decimalPlaces);
    // The target is 2.5 / 2.5 = 1, written without a fraction part.
    run.targetRatio = TargetRatio(run.numeratorL, run.denominatorM);
    printer->Begin(run, GearInventory::Range(20, 21));
    // JSON ignores the cells and takes every value from the FoundSet. i is worked out from the
    // teeth: (20/21)*21/20 = 1, so r = |1 - 1| = 0.
    printer->Row(RowCells{}, FoundSet{GearSet{20, 21, 21, 20, 1.0}, true, std::nullopt});
    // Each set object goes on its own line, and every one after the first starts with a comma.
    printer->Row(RowCells{}, FoundSet{GearSet{20, 20, 20, 20, 1.0}, true, std::nullopt});
    // The outcome word comes from the enum. The counts come from the summary, not from how many
    // rows were written.
    printer->End(SearchOutcome::OUTCOME_CANCELLED, SearchSummary{2, 2, {}});
    EXPECT_EQ(out.str(),
              "{\"numeratorL\":2.5,\"denominatorM\":2.5,\"minTeeth\":20,\"maxTeeth\":21,\"decimalPlaces\":1,"
              "\"targetRatio\":1,\"sets\":[\n"
              "{\"a\":20,\"b\":21,\"c\":21,\"d\":20,\"i\":1,\"r\":0,\"exact\":true}\n"
              ",{\"a\":20,\"b\":20,\"c\":20,\"d\":20,\"i\":1,\"r\":0,\"exact\":true}\n"
              "],\"outcome\":\"cancelled\",\"foundCount\":2,\"exactCount\":2,\"exactBlockedBy\":[]}\n");
}

TEST(JsonPrinter, OwnedGearsMountingsAndThePrimesThatRuleOutExactSets)
{
    std::ostringstream out;
    const auto printer = MakeJsonPrinter(out);
    SearchParams run = SearchInputs(24, 127, 0, 0, 4);
    run.targetRatio = TargetRatio(run.numeratorL, run.denominatorM);
    // For owned gears, "gears" lists each count as many times as it is owned (here 20, 25, 25, 30)
    // and takes the place of minTeeth and maxTeeth.
    printer->Begin(run, GearInventory::Owned({{20, 1}, {25, 2}, {30, 1}}));
    // The fifth GearSet field is the target ratio. i = (20/25)*25/30 = 0.666..., and r = |0.666...
    // - 24/127| = 0.4776.... The mounting is written as "mount".
    printer->Row(RowCells{}, FoundSet{GearSet{20, 25, 25, 30, run.targetRatio}, false, Mounting{20, 30, 25, 25}});
    printer->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{1, 0, {127}});
    EXPECT_EQ(out.str(),
              "{\"numeratorL\":24,\"denominatorM\":127,\"gears\":[20,25,25,30],\"decimalPlaces\":4,"
              "\"targetRatio\":0.1889763779527559,\"sets\":[\n"
              "{\"a\":20,\"b\":25,\"c\":25,\"d\":30,\"i\":0.6666666666666666,\"r\":0.4776902887139107,"
              "\"exact\":false,\"mount\":[20,30,25,25]}\n"
              "],\"outcome\":\"finished\",\"foundCount\":1,\"exactCount\":0,\"exactBlockedBy\":[127]}\n");
}

TEST(JsonPrinter, NumbersReadBackAsTheSameDoubles)
{
    std::ostringstream out;
    const auto printer = MakeJsonPrinter(out);
    // L = 30, M = 71, and the set (21, 34, 26, 38) from the table tests.
    const GearSet set{21, 34, 26, 38, TargetRatio(30, 71)};
    printer->Row(RowCells{}, FoundSet{set, false, std::nullopt});
    const std::string text = out.str();
    auto valueOf = [&](const char* key) {
        // The +4 skips the opening quote, the one-letter key, the closing quote and the colon, so
        // this works only for one-character keys such as "i" and "r".
        const size_t from = text.find(std::string("\"") + key + "\":") + 4;
        double value = 0.0;
        // from_chars reads the same shortest form that the printer wrote.
        std::from_chars(text.data() + from, text.data() + text.size(), value);
        return value;
    };
    // Floating-point products and quotients depend on their order, so the value is computed as
    // ((a/b)*c)/d to match the printer bit for bit.
    const double ratio = ((21.0 / 34.0) * 26.0) / 38.0;
    EXPECT_EQ(valueOf("i"), ratio);
    EXPECT_EQ(valueOf("r"), std::fabs(ratio - set.targetRatio));
    // The tiny r is written with an exponent (e-05), and i is written with all 17 significant
    // digits needed to read it back unchanged.
    EXPECT_NE(text.find("\"i\":0.42260061919504643,\"r\":6.540792744080814e-05,"), std::string::npos) << text;
}

TEST(JsonPrinter, WritesNullForValuesJsonCannotHold)
{
    std::ostringstream out;
    const auto printer = MakeJsonPrinter(out);
    // A NaN L and an infinite M over the empty range 1..0.
    SearchParams run = SearchInputs(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1, 0, 3);
    // NaN divided by infinity gives NaN, so the target cannot be written as a JSON number either.
    run.targetRatio = TargetRatio(run.numeratorL, run.denominatorM);
    printer->Begin(run, GearInventory::Range(1, 0));
    // A default summary has zero counts and no primes.
    printer->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{});
    // Begin opens the sets array with a newline and End closes it, so an empty search leaves only
    // "[\n]".
    EXPECT_EQ(out.str(),
              "{\"numeratorL\":null,\"denominatorM\":null,\"minTeeth\":1,\"maxTeeth\":0,\"decimalPlaces\":3,"
              "\"targetRatio\":null,\"sets\":[\n],\"outcome\":\"finished\",\"foundCount\":0,\"exactCount\":0,"
              "\"exactBlockedBy\":[]}\n");
}

// The commas go between the primes by their place in the list, whatever the
// values are.
TEST(JsonPrinter, BlockingPrimesSeparatedByPosition)
{
    // The duplicate 7 is kept and written twice, since the separators follow positions and not
    // values.
    const std::pair<std::vector<std::uint64_t>, const char*> cases[] = {
        {{}, "[]"},
        {{127}, "[127]"},
        {{41, 101, 271}, "[41,101,271]"},
        {{7, 7}, "[7,7]"},
    };
    for (const auto& [primes, list] : cases) {
        std::ostringstream out;
        // End alone, with no Begin, writes only the closing part from "]," on, so the whole output
        // is End's own text.
        MakeJsonPrinter(out)->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{0, 0, primes});
        EXPECT_EQ(out.str(), std::string("],\"outcome\":\"finished\",\"foundCount\":0,\"exactCount\":0,\"exactBlockedBy\":") +
                                 list + "}\n");
    }
}

// A factor too large to factor adds its key; without one the end is as it was.
TEST(JsonPrinter, FactorsTooLargeToFactorAfterThePrimes)
{
    std::ostringstream out;
    // The fourth summary field holds factors as digit strings. JSON writes them as strings under
    // their own key after exactBlockedBy. With the list empty, that key is absent, as the
    // blocking-prime test above shows.
    MakeJsonPrinter(out)->End(SearchOutcome::OUTCOME_FINISHED,
                              SearchSummary{0, 0, {127}, {"2417851639291930512195989", "31440277223150338897123"}});
    EXPECT_EQ(out.str(), "],\"outcome\":\"finished\",\"foundCount\":0,\"exactCount\":0,\"exactBlockedBy\":[127],"
                         "\"exactBlockedByUnfactored\":[\"2417851639291930512195989\",\"31440277223150338897123\"]}\n");
}

TEST(TablePrinter, FactorsTooLargeToFactorInTheChosenLanguage)
{
    // The factor's line gives its length (25 digits) rather than the digits themselves, and it
    // follows the prime's line.
    const struct {
        Language language;
        const char* end;
    } cases[] = {
        {Language::English,
         "No set can be exact: the prime 127 divides none of the available tooth counts\n"
         "No set can be exact: a factor of 25 digits, too large to factor into primes, shares no divisor with any of "
         "the available tooth counts\n"},
        {Language::Polish,
         "Żaden zestaw nie może być dokładny: liczba pierwsza 127 nie dzieli żadnej z dostępnych liczb zębów\n"
         "Żaden zestaw nie może być dokładny: czynnik o 25 cyfrach, zbyt duży, by go rozłożyć na czynniki pierwsze, "
         "nie ma wspólnego dzielnika z żadną z dostępnych liczb zębów\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        MakeTablePrinter(out, c.language)
            ->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{0, 0, {127}, {"2417851639291930512195989"}});
        const std::string text = out.str();
        // Guards substr against text shorter than the expected tail.
        ASSERT_GE(text.size(), std::string(c.end).size());
        // Only the tail is compared, because End first writes the count lines.
        EXPECT_EQ(text.substr(text.size() - std::string(c.end).size()), c.end);
    }
}

// The shortest form alone writes 100000 as 1e+05, beside "minTeeth":100000.
TEST(JsonPrinter, WholeNumbersWrittenInFull)
{
    std::ostringstream out;
    const auto printer = MakeJsonPrinter(out);
    // 100000 and 1e20 are whole and are written digit for digit. Their ratio, 1e-15, is not whole
    // and keeps the shortest form.
    SearchParams run = SearchInputs(100000, 1e20, 100000, 100000, 3);
    run.targetRatio = TargetRatio(run.numeratorL, run.denominatorM);
    printer->Begin(run, GearInventory::Range(100000, 100000));
    printer->Row(RowCells{}, FoundSet{GearSet{100000, 100000, 100000, 100000, 1.0}, true, std::nullopt});
    EXPECT_EQ(out.str(),
              "{\"numeratorL\":100000,\"denominatorM\":100000000000000000000,\"minTeeth\":100000,"
              "\"maxTeeth\":100000,\"decimalPlaces\":3,\"targetRatio\":1e-15,\"sets\":[\n"
              "{\"a\":100000,\"b\":100000,\"c\":100000,\"d\":100000,\"i\":1,\"r\":0,\"exact\":true}\n");
}

}  // namespace

// Counts are 64-bit. 2389609324 is above the int32 maximum of 2147483647, so a 32-bit count would
// have wrapped.
TEST(Printers, CountAndNumberSetsPast32Bits)
{
    // 2,389,609,324 sets (L = M = 1, counts 1..660, one place) wrapped to a
    // negative count in 32 bits.
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    const std::int64_t found = 2389609324;
    const GearSet set{20, 20, 20, 20, 1.0};
    {
        std::ostringstream out;
        const auto printer = MakeJsonPrinter(out);
        printer->Begin(SearchInputs(1, 1, 1, 660, 1), GearInventory::Range(1, 660));
        printer->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{found, found, {}});
        // JSON writes both counts in full.
        EXPECT_NE(out.str().find("\"foundCount\":2389609324,\"exactCount\":2389609324,"), std::string::npos) << out.str();
    }
    {
        std::ostringstream out;
        const auto printer = MakeTablePrinter(out, Language::English);
        printer->Begin(SearchInputs(1, 1, 1, 660, 1), GearInventory::Range(1, 660));
        // The widest row number has ten digits, so the # column is ten characters wide.
        printer->SetLayout(TableLayout{found, 1.0, 0.0});
        // Index found - 1 prints as found, the last row number.
        printer->Row(FormatRowCells(found - 1, set), FoundSet{set, true, std::nullopt});
        printer->End(SearchOutcome::OUTCOME_FINISHED, SearchSummary{found, found, {}});
        // The count lines use the full 64-bit values.
        EXPECT_EQ(out.str(),
                  "         #    a    b    c    d              i           r\n"
                  "2389609324   20   20   20   20  1.00000000000  0.00000000\n"
                  "\n"
                  "Found 2389609324 sets\n"
                  "Of which exact (i = L/M): 2389609324\n");
    }
}
