/*
 * Tests ReadChartInputs, which turns the texts of a chart job into ChartInputs or into the first
 * JobInputProblem it meets. It also tests the two ways a problem is worded: ChartFieldMessage for
 * the window and JobOptionProblemText for the command line, each in English and Polish. Every test
 * starts from GoodTexts, which reads without a problem, and changes one or two fields, so any
 * problem seen comes from that change. The cases pin the field and kind given to each fault, the
 * exact texts, which fault wins when several are present, and the memory limits on tables and
 * closest sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "chart_input_reader.h"
#include "input_problem_texts.h"
#include "job_input_texts.h"

namespace {

using Kind = JobInputProblem::Kind;

// The options' names are the front end's: "-L" stands for any but the lowest,
// which a reversed range names, and the places, which a missing one names.
std::string Named(JobField field)
{
    // JobOptionProblemText receives this as its naming function, so the option prefixes in the
    // expected texts come from here and not from the reader.
    return field == JobField::Lowest ? "--min" : field == JobField::Places ? "--places" : "-L";
}

// Inputs that read, each test changing one or two of them.
ChartInputTexts GoodTexts()
{
    // The denominators expand to four values (70, 71, 72 and 127), and 20..60 holds 41 counts,
    // well within the 2000 allowed; gearList, best, clearance, pairs and closest stay unset.
    ChartInputTexts texts;
    texts.numeratorL = "24";
    texts.denominators = "70..72, 127";
    texts.lowest = "20";
    texts.highest = "60";
    texts.places = "4";
    return texts;
}

JobInputProblem ProblemOf(const ChartInputTexts& texts)
{
    // On a clean read this returns a default problem after ADD_FAILURE, so the caller's field and
    // kind checks fail instead of std::get throwing on the wrong alternative.
    auto read = ReadChartInputs(texts);
    if (!std::holds_alternative<JobInputProblem>(read)) {
        ADD_FAILURE() << "read without a problem";
        return JobInputProblem{};
    }
    return std::get<JobInputProblem>(read);
}

}  // namespace

TEST(ChartInputReader, ReadsEveryInputOrItsDefault)
{
    const auto read = ReadChartInputs(GoodTexts());
    ASSERT_TRUE(std::holds_alternative<ChartInputs>(read));
    const ChartInputs& inputs = std::get<ChartInputs>(read);
    EXPECT_EQ(inputs.numeratorL.value, 24.0);
    EXPECT_EQ(inputs.denominators.size(), 4u);
    EXPECT_EQ(inputs.inventory.Describe(), "20..60");
    EXPECT_EQ(inputs.decimalPlaces, 4);
    // With best, clearance and pairs not given, the reader fills in bestCount 1, no clearance and
    // 2 pairs.
    EXPECT_EQ(inputs.bestCount, 1);
    EXPECT_FALSE(inputs.clearance.has_value());
    EXPECT_EQ(inputs.pairs, 2);

    ChartInputTexts owned = GoodTexts();
    owned.numeratorL = "24,5";  // either decimal separator
    // The inventory's Describe gives the list text back as written, as it gave "20..60" for the
    // range.
    owned.gearList = "20-24, 25x2";
    owned.lowest = "oops";  // the range is not read beside a gear list
    owned.places = "-3";    // clamped later, as the search clamps it
    owned.best = "10";
    // A clearance of 0 is accepted, since the lower bound is 0, as the clearance case in the next
    // test shows.
    owned.clearance = "0";
    owned.pairs = "3";
    const auto ownedRead = ReadChartInputs(owned);
    ASSERT_TRUE(std::holds_alternative<ChartInputs>(ownedRead));
    const ChartInputs& ownedInputs = std::get<ChartInputs>(ownedRead);
    EXPECT_EQ(ownedInputs.numeratorL.value, 24.5);
    EXPECT_EQ(ownedInputs.inventory.Describe(), "20-24, 25x2");
    EXPECT_EQ(ownedInputs.decimalPlaces, -3);
    EXPECT_EQ(ownedInputs.bestCount, 10);
    EXPECT_EQ(ownedInputs.clearance, 0);
    EXPECT_EQ(ownedInputs.pairs, 3);
}

// Each problem names its field, and says what is wrong in the window's words
// and the command line's, in both languages.
TEST(ChartInputReader, NamesTheFieldOfEachProblemInBothLanguages)
{
    // change edits a copy of GoodTexts; the four strings are the expected window and option texts,
    // English before Polish.
    struct Case {
        void (*change)(ChartInputTexts&);
        JobField field;
        Kind kind;
        const char* windowEnglish;
        const char* windowPolish;
        const char* optionEnglish;
        const char* optionPolish;
    };
    // The limits show in the texts: L above 0 and finite, lowest at least 1, highest at most
    // 2147483647 (one more overflows int32) and not below lowest, at most 2000 counts (20..2020 is
    // 2001 of them), best from 1 to 10, clearance at least 0 and pairs 2 or 3. All five numerator
    // faults share one window plea while their option texts differ. Three pairs over 406 counts
    // need 515 MB, just over the 512 MB allowed; the fault falls on Highest for a range and on
    // Gears for a list.
    const Case cases[] = {
        {[](ChartInputTexts& t) { t.numeratorL.emplace("x"); }, JobField::Numerator, Kind::NotANumber,
         "Please enter numeric value into 'Numerator L'", "Wprowadź wartość liczbową w pole 'Licznik L'",
         "-L: 'x' is not a number", "-L: 'x' nie jest liczbą"},
        {[](ChartInputTexts& t) { t.numeratorL.emplace("24mm"); }, JobField::Numerator, Kind::TrailingGarbage,
         "Please enter numeric value into 'Numerator L'", "Wprowadź wartość liczbową w pole 'Licznik L'",
         "-L: '24mm' has characters after the number", "-L: '24mm' ma znaki po liczbie"},
        {[](ChartInputTexts& t) { t.numeratorL.emplace("1e400"); }, JobField::Numerator, Kind::BeyondDouble,
         "Please enter numeric value into 'Numerator L'", "Wprowadź wartość liczbową w pole 'Licznik L'",
         "-L: '1e400' is out of the range of a double", "-L: '1e400' przekracza zakres liczb zmiennoprzecinkowych"},
        {[](ChartInputTexts& t) { t.numeratorL.emplace("inf"); }, JobField::Numerator, Kind::NotFinite,
         "Please enter numeric value into 'Numerator L'", "Wprowadź wartość liczbową w pole 'Licznik L'",
         "-L: must be a finite decimal number, got 'inf'", "-L: musi być skończoną liczbą dziesiętną, a podano 'inf'"},
        // L as an index job takes it: no chart for L = 0 or below.
        {[](ChartInputTexts& t) { t.numeratorL.emplace("0"); }, JobField::Numerator, Kind::NotPositive,
         "Please enter numeric value into 'Numerator L'", "Wprowadź wartość liczbową w pole 'Licznik L'",
         "-L: must be greater than 0, got '0'", "-L: musi być większe od 0, a podano '0'"},
        {[](ChartInputTexts& t) { t.denominators.emplace("10..5"); }, JobField::Denominators, Kind::List,
         "The range '10..5' in the list of M is reversed", "Zakres '10..5' na liście M jest odwrócony",
         "-L: '10..5' is a range from high to low", "-L: '10..5' jest zakresem od większej do mniejszej liczby"},
        {[](ChartInputTexts& t) { t.gearList.emplace("20x0"); }, JobField::Gears, Kind::List,
         "The number of gears in '20x0' must be greater than 0", "Liczba kół w '20x0' musi być większa od 0",
         "-L: '20x0' owns no gear: K must be at least 1", "-L: '20x0' nie daje żadnego koła: K musi wynosić co najmniej 1"},
        {[](ChartInputTexts& t) { t.lowest.emplace("0"); }, JobField::Lowest, Kind::OutsideCounts,
         "Please enter a whole number from 1 to 2147483647 into 'from'", "Wprowadź w pole 'od' liczbę całkowitą od 1 do 2147483647",
         "--min: must be at least 1, got '0'", "--min: musi wynosić co najmniej 1, a podano '0'"},
        {[](ChartInputTexts& t) { t.highest.emplace("2147483648"); }, JobField::Highest, Kind::BeyondInt32,
         "Please enter a whole number up to 2147483647 into 'up to'", "Wprowadź w pole 'do' liczbę całkowitą do 2147483647",
         "-L: '2147483648' is outside the 32-bit integer range", "-L: '2147483648' przekracza zakres 32-bitowej liczby całkowitej"},
        {[](ChartInputTexts& t) { t.highest.emplace("19"); }, JobField::Highest, Kind::ReversedRange,
         "The number in 'up to' must not be less than the one in 'from'",
         "Liczba w polu 'do' nie może być mniejsza od liczby w polu 'od'",
         "-L: '19' is below --min '20': give the range from the lower to the higher count",
         "-L: '19' jest mniejsze od --min '20': podaj zakres od mniejszej do większej liczby zębów"},
        {[](ChartInputTexts& t) { t.highest.emplace("2020"); }, JobField::Highest, Kind::TooManyCounts,
         "The range of teeth may hold at most 2000 counts", "Zakres zębów może mieć najwyżej 2000 liczb",
         "-L: takes at most 2000 tooth counts", "-L: przyjmuje najwyżej 2000 liczb zębów"},
        {[](ChartInputTexts& t) { t.places.emplace("4.5"); }, JobField::Places, Kind::TrailingGarbage,
         "Please enter a whole number into 'Decimal places'", "Wprowadź liczbę całkowitą w pole 'Miejsca po przecinku'",
         "--places: '4.5' has characters after the number", "--places: '4.5' ma znaki po liczbie"},
        {[](ChartInputTexts& t) { t.best.emplace("0"); }, JobField::Best, Kind::OutsideCounts,
         "Please enter a whole number from 1 to 10 into 'Best sets per M'",
         "Wprowadź liczbę całkowitą od 1 do 10 w pole 'Najlepszych zestawów na M'",
         "-L: must be from 1 to 10, got '0'", "-L: musi wynosić od 1 do 10, a podano '0'"},
        {[](ChartInputTexts& t) { t.best.emplace("11"); }, JobField::Best, Kind::OutsideCounts,
         "Please enter a whole number from 1 to 10 into 'Best sets per M'",
         "Wprowadź liczbę całkowitą od 1 do 10 w pole 'Najlepszych zestawów na M'",
         "-L: must be from 1 to 10, got '11'", "-L: musi wynosić od 1 do 10, a podano '11'"},
        {[](ChartInputTexts& t) { t.clearance.emplace("-1"); }, JobField::Clearance, Kind::OutsideCounts,
         "Please enter the mounting clearance: a whole number of teeth from 0 to 2147483647",
         "Wprowadź luz montażowy: liczbę całkowitą zębów od 0 do 2147483647",
         "-L: must be at least 0, got '-1'", "-L: musi wynosić co najmniej 0, a podano '-1'"},
        {[](ChartInputTexts& t) { t.pairs.emplace("4"); }, JobField::Pairs, Kind::NotTwoOrThree,
         "Please choose two or three pairs of gears", "Wybierz dwie lub trzy pary kół",
         "-L: must be 2 or 3, got '4'", "-L: musi wynosić 2 lub 3, a podano '4'"},
        // The tables of three pairs over the counts of a range or a list.
        {[](ChartInputTexts& t) { t.pairs.emplace("3"), t.lowest.emplace("1"), t.highest.emplace("406"); },
         JobField::Highest, Kind::TablesTooLarge,
         "Three pairs over 406 tooth counts pass the 512 MB of memory allowed: give fewer tooth counts",
         "Trzy pary przy 406 liczbach zębów przekraczają dozwolone 512 MB pamięci: podaj mniej liczb zębów",
         "-L: three pairs over 406 tooth counts need tables of 515 MB, more than the 512 MB allowed",
         "-L: trzy pary przy 406 liczbach zębów wymagają tablic o rozmiarze 515 MB, więcej niż dozwolone 512 MB"},
        {[](ChartInputTexts& t) { t.pairs.emplace("3"), t.gearList.emplace("1-2000"); }, JobField::Gears,
         Kind::TablesTooLarge,
         "Three pairs over 2000 tooth counts pass the 512 MB of memory allowed: give fewer tooth counts",
         "Trzy pary przy 2000 liczbach zębów przekraczają dozwolone 512 MB pamięci: podaj mniej liczb zębów",
         "-L: three pairs over 2000 tooth counts need tables of 61127 MB, more than the 512 MB allowed",
         "-L: trzy pary przy 2000 liczbach zębów wymagają tablic o rozmiarze 61127 MB, więcej niż dozwolone 512 MB"},
    };
    for (const Case& test : cases) {
        ChartInputTexts texts = GoodTexts();
        test.change(texts);
        const JobInputProblem problem = ProblemOf(texts);
        // The cases carry no name, so the reader's own problem text labels any check that fails.
        SCOPED_TRACE(problem.text);
        EXPECT_EQ(problem.field, test.field);
        EXPECT_EQ(problem.kind, test.kind);
        EXPECT_EQ(ChartFieldMessage(problem, Language::English), test.windowEnglish);
        EXPECT_EQ(ChartFieldMessage(problem, Language::Polish), test.windowPolish);
        // The English and Polish option texts use the same prefix from Named, so only the wording
        // after it changes with the language.
        EXPECT_EQ(JobOptionProblemText(problem, Named, Language::English), test.optionEnglish);
        EXPECT_EQ(JobOptionProblemText(problem, Named, Language::Polish), test.optionPolish);
    }
}

TEST(ChartInputReader, SaysAGivenInputIsWrongBeforeAnotherIsMissing)
{
    struct Case {
        void (*change)(ChartInputTexts&);
        JobField field;
        Kind kind;
    };
    // A field given with bad text outranks one that is missing: with L missing and best set to
    // "x", best's NotANumber is reported. Among bad fields, the first in field order wins, so L
    // beats clearance.
    const Case cases[] = {
        {[](ChartInputTexts& t) { t.numeratorL.reset(); }, JobField::Numerator, Kind::Missing},
        {[](ChartInputTexts& t) { t.denominators.reset(); }, JobField::Denominators, Kind::Missing},
        {[](ChartInputTexts& t) { t.lowest.reset(); }, JobField::Lowest, Kind::Missing},
        {[](ChartInputTexts& t) { t.highest.reset(); }, JobField::Highest, Kind::Missing},
        {[](ChartInputTexts& t) { t.places.reset(); }, JobField::Places, Kind::Missing},
        {[](ChartInputTexts& t) { t.numeratorL.reset(), t.best.emplace("x"); }, JobField::Best, Kind::NotANumber},
        // The first field at fault, in the order of the fields.
        {[](ChartInputTexts& t) { t.clearance.emplace("x"), t.numeratorL.emplace("x"); }, JobField::Numerator, Kind::NotANumber},
    };
    for (const Case& test : cases) {
        ChartInputTexts texts = GoodTexts();
        test.change(texts);
        const JobInputProblem problem = ProblemOf(texts);
        EXPECT_EQ(problem.field, test.field);
        EXPECT_EQ(problem.kind, test.kind);
    }
    // A missing input is worded as the missing option itself, named through Named, rather than
    // with a prefix and a reason.
    ChartInputTexts texts = GoodTexts();
    texts.places.reset();
    EXPECT_EQ(JobOptionProblemText(ProblemOf(texts), Named, Language::English), "missing option --places");
    EXPECT_EQ(JobOptionProblemText(ProblemOf(texts), Named, Language::Polish), "brak opcji --places");
}

// The closest K sets of a row are held together: a K they pass the memory with
// is refused in the window's words and the option's, and one within is taken.
TEST(ChartInputReader, RefusesMoreClosestSetsThanMemoryHolds)
{
    for (const char* pairs : {"2", "3"}) {
        ChartInputTexts texts = GoodTexts();
        // Places is left out here, yet closest is what gets reported, and once closest drops to
        // 100000 the same texts read cleanly, so places may be missing when closest is given.
        texts.places.reset();
        texts.pairs = pairs;
        texts.closest = "2147483647";
        const JobInputProblem problem = ProblemOf(texts);
        EXPECT_EQ(problem.field, JobField::Closest);
        EXPECT_EQ(problem.kind, Kind::ClosestTooMany);
        const std::string window = ChartFieldMessage(problem, Language::English);
        // Only the two ends of the text are fixed; the MB figure between them is left unchecked
        // for both pair counts.
        EXPECT_TRUE(window.starts_with("2147483647 closest sets need ")) << window;
        EXPECT_TRUE(window.ends_with(" MB of memory, more than the 512 MB allowed: give fewer sets")) << window;
        EXPECT_TRUE(ChartFieldMessage(problem, Language::Polish).ends_with(": podaj mniej zestawów"));
        const std::string option = JobOptionProblemText(problem, Named, Language::English);
        EXPECT_TRUE(option.starts_with("-L: 2147483647 closest sets need ")) << option;
        texts.closest = "100000";
        EXPECT_TRUE(std::holds_alternative<ChartInputs>(ReadChartInputs(texts))) << pairs;
    }
}
