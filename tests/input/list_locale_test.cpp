// The windows' lists under the user's decimal separator: under a decimal comma
// a list split at ';' takes decimal commas, and a comma between two digits in a
// list split at commas is refused, never read as one number or two unasked.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "chart_input_reader.h"
#include "denominator_list.h"
#include "gear_list.h"
#include "input_problem_texts.h"
#include "list_problems.h"
#include "thread_input_reader.h"

namespace {

using Kind = DenominatorListProblem::Kind;

}  // namespace

TEST(ListLocale, FollowsTheDecimalSeparator)
{
    EXPECT_EQ(ListLocaleOf(','), ListLocale::Comma);
    EXPECT_EQ(ListLocaleOf('.'), ListLocale::Point);
}

TEST(ListLocale, ListsOfNumbersReadUnderEachLocale)
{
    struct Case {
        ListLocale locale;
        const char* text;
        std::vector<double> values;  // read, or empty when refused
        Kind kind = Kind::Empty;     // when refused
        const char* item = "";
    } const cases[] = {
        // zembix-cli's reading, which a decimal point keeps in the windows.
        {ListLocale::Point, "61,5", {61, 5}},
        {ListLocale::Point, "61;5", {}, Kind::NotANumber, "61;5"},
        {ListLocale::Point, "1; 1,25; 1,5", {}, Kind::NotANumber, "1;"},
        {ListLocale::Point, "1, 2, 3", {1, 2, 3}},
        {ListLocale::Point, "20-22, 10..11", {20, 21, 22, 10, 11}},
        // A decimal comma.
        {ListLocale::Comma, "61,5", {}, Kind::AmbiguousComma, "61,5"},
        {ListLocale::Comma, "1, 1,25, 1,5", {}, Kind::AmbiguousComma, "1,25"},
        {ListLocale::Comma, "61;5", {61, 5}},
        {ListLocale::Comma, "1; 1,25; 1,5", {1, 1.25, 1.5}},
        {ListLocale::Comma, "61,5;", {}, Kind::EmptyItem, "61,5;"},
        {ListLocale::Comma, "1, 2, 3", {1, 2, 3}},
        {ListLocale::Comma, "1.25, 2", {1.25, 2}},
        {ListLocale::Comma, "20-22, 10..11", {20, 21, 22, 10, 11}},
        {ListLocale::Comma, "20-22; 10..11 61,5", {20, 21, 22, 10, 11, 61.5}},
        {ListLocale::Comma, "1,5..3; 4", {}, Kind::NotANumber, "1,5..3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.locale == ListLocale::Comma ? " under a comma" : " under a point"));
        const auto read = ParseDenominatorList(c.text, c.locale);
        if (c.values.empty()) {
            ASSERT_TRUE(std::holds_alternative<DenominatorListProblem>(read));
            EXPECT_EQ(std::get<DenominatorListProblem>(read).kind, c.kind);
            EXPECT_EQ(std::get<DenominatorListProblem>(read).item, c.item);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::vector<TypedNumber>>(read));
        std::vector<double> values;
        for (const TypedNumber& number : std::get<std::vector<TypedNumber>>(read)) values.push_back(number.value);
        EXPECT_EQ(values, c.values);
    }
    // The exact decimal of a number with a decimal comma, as of one with a point.
    const auto numbers = std::get<std::vector<TypedNumber>>(ParseDenominatorList("61,50; 2", ListLocale::Comma));
    EXPECT_EQ(numbers[0].exact.digits, "615");
    EXPECT_EQ(numbers[0].exact.exponent, -1);
}

TEST(ListLocale, ListsOfGearsSplitAtSemicolonsUnderADecimalComma)
{
    struct Case {
        ListLocale locale;
        const char* text;
        const char* owned;  // as the inventory describes it, or the item refused
        bool read;
    } const cases[] = {
        {ListLocale::Point, "20,25 30", "20, 25, 30", true},
        {ListLocale::Point, "20; 25", "20;", false},
        // Tooth counts are whole: a comma between digits separates them.
        {ListLocale::Comma, "20,25,30", "20, 25, 30", true},
        {ListLocale::Comma, "20; 25x2; 30-32", "20, 25x2, 30-32", true},
        {ListLocale::Comma, "20;25,5", "25,5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ParseGearList(c.text, c.locale);
        ASSERT_EQ(std::holds_alternative<GearInventory>(read), c.read);
        if (c.read) EXPECT_EQ(std::get<GearInventory>(read).Describe(), c.owned);
        else EXPECT_EQ(std::get<GearListProblem>(read).item, c.owned);
    }
}

TEST(ListLocale, TheWindowsReadersTakeTheLocaleAndSayBothReadingsOfAnAmbiguousComma)
{
    ChartInputTexts chart;
    chart.numeratorL = "24";
    chart.denominators = "61,5";
    chart.lowest = "20";
    chart.highest = "60";
    chart.places = "4";
    // zembix-cli's reading.
    const auto point = ReadChartInputs(chart);
    ASSERT_TRUE(std::holds_alternative<ChartInputs>(point));
    EXPECT_EQ(std::get<ChartInputs>(point).denominators.size(), 2u);
    // A window's under a decimal comma.
    chart.lists = ListLocale::Comma;
    const auto comma = ReadChartInputs(chart);
    ASSERT_TRUE(std::holds_alternative<JobInputProblem>(comma));
    const JobInputProblem& problem = std::get<JobInputProblem>(comma);
    EXPECT_EQ(problem.field, JobField::Denominators);
    EXPECT_EQ(ChartFieldMessage(problem, Language::English),
              "'61,5' could be 61.5 or 61 and 5: separate the numbers with ';'");
    EXPECT_EQ(ChartFieldMessage(problem, Language::Polish),
              "'61,5' może oznaczać 61,5 albo 61 i 5: rozdziel liczby znakiem ';'");
    chart.denominators = "61,5; 70";
    chart.gearList = "20; 25x2";
    const auto separated = ReadChartInputs(chart);
    ASSERT_TRUE(std::holds_alternative<ChartInputs>(separated));
    EXPECT_EQ(std::get<ChartInputs>(separated).denominators[0].value, 61.5);
    EXPECT_EQ(std::get<ChartInputs>(separated).inventory.Describe(), "20, 25x2");

    // A thread's list, and the gears of its search.
    ThreadJobTexts thread;
    thread.threads.pitch = "1; 1,25; 1,5";
    thread.threads.leadscrew = "6";
    thread.threads.lists = ListLocale::Comma;
    thread.search.gears = "20;25;30";
    thread.search.lists = ListLocale::Comma;
    thread.search.places = "4";
    const auto threads = ReadThreadJob(thread);
    ASSERT_TRUE(std::holds_alternative<ThreadChartInputs>(threads));
    std::vector<double> pitches;
    for (const ThreadSize& size : std::get<ThreadChartInputs>(threads).sizes) pitches.push_back(size.value.value);
    EXPECT_EQ(pitches, (std::vector<double>{1, 1.25, 1.5}));
    EXPECT_EQ(std::get<ThreadChartInputs>(threads).search.inventory.Describe(), "20, 25, 30");
    thread.threads.pitch = "1, 1,25, 1,5";
    const auto ambiguous = ReadThreadJob(thread);
    ASSERT_TRUE(std::holds_alternative<JobInputProblem>(ambiguous));
    EXPECT_EQ(std::get<DenominatorListProblem>(std::get<JobInputProblem>(ambiguous).list).item, "1,25");
}
