/*
 * Tests the sheets made from job charts: plain text, printable HTML, JSON and delimited output for
 * thread and helix charts, plus the gear advice text and the machine list. ThreadInputs sets up
 * one thread case that most tests then vary. A chart is built once, by BuildThreadChart or
 * BuildHelixChart, with an optional callback that can stop the search. Each formatter then renders
 * that same chart, so the tests check that every format reports the same jobs, sets and counts,
 * and whether the search finished. JobWordsIn picks the language, and text formatters also take
 * the decimal character.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cstring>
#include <regex>

#include "advice_sheet.h"
#include "exact_decimal_text.h"
#include "gear_list.h"
#include "helix_chart.h"
#include "job_test_numbers.h"
#include "job_texts.h"
#include "machine_sheet.h"
#include "thread_chart.h"

namespace {

// Three sizes, one of each kind: a metric pitch, a module and a TPI count, on an inch leadscrew.
// The inventory holds two gears of 20 and one each of 30, 40 and 127. The rows then differ: 1.5 mm
// has an exact ratio, the module row is marked pi and has none, and 11 TPI is blocked by 11, which
// no owned count contains. clearance is the only input callers change, and it decides whether sets
// carry a mount.
ThreadChartInputs ThreadInputs(std::optional<std::int64_t> clearance)
{
    ThreadChartInputs inputs;
    inputs.sizes = {ThreadSize{ThreadKind::Pitch, Typed("1.5")}, ThreadSize{ThreadKind::Module, Typed("1")},
                    ThreadSize{ThreadKind::Tpi, Typed("11")}};
    inputs.drive.leadscrew = Leadscrew{true, Typed("8")};
    inputs.search.inventory = GearInventory::Owned({{20, 2}, {30, 1}, {40, 1}, {127, 1}});
    inputs.search.decimalPlaces = 2;
    inputs.search.bestCount = 2;
    inputs.search.clearance = clearance;
    return inputs;
}

}  // namespace

TEST(JobSheets, AnglesInDegreesMinutesAndSeconds)
{
    struct Case {
        double degrees;
        const char* text;
    } const cases[] = {
        {20.0, "20\u00b00\u20320.00\u2033"},
        {20.504166666666666, "20\u00b030\u203215.00\u2033"},
        {19.999991192896957, "19\u00b059\u203259.97\u2033"},
        {29.9999999999, "30\u00b00\u20320.00\u2033"},  // rounding carries into the minutes and degrees
        {0.5, "0\u00b030\u20320.00\u2033"},
        {-1.25, "-1\u00b015\u20320.00\u2033"},
    };
    // The second argument is the decimal character for the seconds, which are rounded to
    // hundredths.
    for (const Case& c : cases) EXPECT_EQ(DegreesMinutesSeconds(c.degrees, '.'), c.text) << c.degrees;
    // 0.3456° × 60 = 20.736′, and 0.736′ × 60 = 44.16″, written here with a comma.
    EXPECT_EQ(DegreesMinutesSeconds(12.3456, ','), "12\u00b020\u203244,16\u2033");
    // NaN prints as a single dash rather than as numbers.
    EXPECT_EQ(DegreesMinutesSeconds(NAN, '.'), "-");
}

TEST(JobSheets, JsonReadsBackWithEveryJobAndSet)
{
    // Runs once without clearance and once with 10, since only a clearance gives sets a mount.
    for (const auto clearance : {std::optional<std::int64_t>(), std::optional<std::int64_t>(10)}) {
        const ThreadChartInputs inputs = ThreadInputs(clearance);
        const ThreadChart chart = BuildThreadChart(inputs);
        const auto json = nlohmann::json::parse(ThreadChartJson(inputs, chart));
        ASSERT_EQ(json["rows"].size(), 3u);
        EXPECT_EQ(json["rows"][0]["exactRatio"], nlohmann::json::parse("[60,127]"));
        EXPECT_EQ(json["rows"][1]["irrational"], "pi");
        EXPECT_TRUE(json["rows"][1]["exactRatio"].is_null());
        EXPECT_EQ(json["rows"][2]["exactBlockedBy"], nlohmann::json::parse("[11]"));
        // finished means no callback stopped the search.
        EXPECT_EQ(json["outcome"], "finished");
        for (const auto& row : json["rows"])
            for (const auto& set : row["best"]) {
                // Every kept set reports leadCut and leadError, with or without a clearance.
                EXPECT_TRUE(set.contains("leadCut") && set.contains("leadError"));
                EXPECT_EQ(set.contains("mount"), clearance.has_value());
            }
    }
    HelixChartInputs helix;
    // A tooth count of 30 is given so that the helix sets can report a lead.
    helix.job = HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, 30};
    helix.search.inventory = GearInventory::Range(20, 60);
    helix.search.decimalPlaces = 4;
    helix.search.bestCount = 3;
    const auto json = nlohmann::json::parse(HelixChartJson(helix, BuildHelixChart(helix)));
    EXPECT_EQ(json["irrational"], "sine");
    EXPECT_EQ(json["decimalPlaces"], 4);
    // Without closest, the JSON names decimalPlaces and has no closest key; setting closest below
    // swaps the two.
    EXPECT_FALSE(json.contains("closest"));
    ASSERT_EQ(json["sets"].size(), 3u);
    for (const auto& set : json["sets"]) {
        // At four places, each set's cut angle stays within 0.01° of the 20° asked for.
        EXPECT_NEAR(set["helixAngle"].get<double>(), 20.0, 0.01);
        EXPECT_TRUE(set.contains("leadCut") && set.contains("leadError"));
    }
    // The closest sets say how many in place of the places.
    helix.search.closest = 2;
    const auto closest = nlohmann::json::parse(HelixChartJson(helix, BuildHelixChart(helix)));
    EXPECT_EQ(closest["closest"], 2);
    EXPECT_FALSE(closest.contains("decimalPlaces"));
    EXPECT_EQ(closest["sets"].size(), 2u);
}

// The inputs line tells how many closest sets each job has, in its language.
TEST(JobSheets, TheInputsLineCountsTheClosestSets)
{
    ThreadChartInputs thread = ThreadInputs(std::nullopt);
    thread.search.closest = 2;
    const ThreadChart threads = BuildThreadChart(thread);
    EXPECT_NE(ThreadChartText(thread, threads, JobWordsIn(Language::English), '.').find("; closest sets per thread: 2; "),
              std::string::npos);
    // The HTML is checked in Polish and the text in English, so both word tables must carry the
    // phrase.
    EXPECT_NE(ThreadChartHtml(thread, threads, JobWordsIn(Language::Polish)).find("; najbliższe zestawy na każdy gwint: 2; "),
              std::string::npos);
    HelixChartInputs helix;
    helix.job = HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, std::nullopt};
    helix.search.inventory = GearInventory::Range(20, 60);
    helix.search.closest = 4;
    const HelixChart chart = BuildHelixChart(helix);
    // The helix wording has no "per thread", because the chart has one job. It is matched in both
    // languages and with both decimal characters.
    EXPECT_NE(HelixChartText(helix, chart, JobWordsIn(Language::English), '.').find("; closest sets: 4; "), std::string::npos);
    EXPECT_NE(HelixChartText(helix, chart, JobWordsIn(Language::Polish), ',').find("; najbliższe zestawy: 4; "),
              std::string::npos);
}

TEST(JobSheets, EveryFormatSaysWhenStopped)
{
    const ThreadChartInputs inputs = ThreadInputs(std::nullopt);
    // Returns false once done reaches 1, so the search stops before every thread is charted.
    const ThreadChart stopped = BuildThreadChart(inputs, [](std::size_t done, std::size_t) { return done < 1; });
    ASSERT_FALSE(stopped.chart.complete);
    HelixChartInputs helix;
    helix.job = HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, std::nullopt};
    helix.search.inventory = GearInventory::Range(20, 60);
    helix.search.decimalPlaces = 4;
    // Always false, so the helix search stops at its first check.
    const HelixChart helixStopped = BuildHelixChart(helix, [](std::size_t, std::size_t) { return false; });
    ASSERT_FALSE(helixStopped.chart.complete);
    // Each job says what it lacks: a thread job has no M.
    const struct {
        Language language;
        const char* threads;
        const char* helix;
    } cases[] = {
        {Language::Polish, "Przerwano: tabela nie obejmuje wszystkich gwintów\n", "Przerwano: nie przeszukano wszystkich zestawów\n"},
        {Language::English, "Cancelled: the chart does not cover every thread\n", "Cancelled: not every set was searched\n"},
    };
    for (const auto& c : cases) {
        const JobWords words = JobWordsIn(c.language);
        EXPECT_NE(ThreadChartText(inputs, stopped, words, '.').find(c.threads), std::string::npos);
        // The HTML puts the same message inside a paragraph. The text's trailing newline is
        // therefore dropped and </p> is expected after it.
        EXPECT_NE(ThreadChartHtml(inputs, stopped, words).find(std::string(c.threads, std::strlen(c.threads) - 1) + "</p>"),
                  std::string::npos);
        EXPECT_NE(HelixChartText(helix, helixStopped, words, '.').find(c.helix), std::string::npos);
    }
    AdviceInputs advice;
    advice.jobs = {FractionTarget(*ParseExactDecimal("24"), *ParseExactDecimal("127"))};
    advice.owned.inventory = GearInventory::Range(20, 60);
    // The advice search is stopped the same way, and its text must give its own cancelled line.
    const Advice adviceStopped = AdviseGears(advice, [](std::size_t, std::size_t) { return false; });
    ASSERT_FALSE(adviceStopped.complete);
    const JobWords english = JobWordsIn(Language::English);
    const auto labels = AdviceJobLabels({127}, {}, english, '.');
    EXPECT_NE(AdviceText(advice, adviceStopped, labels, english).find("\nCancelled: not every candidate was weighed\n"),
              std::string::npos);
    // JSON records the stop as the outcome cancelled. In the delimited form, cancelled is the
    // final line: "\ncancelled\n" is 11 characters.
    EXPECT_NE(ThreadChartJson(inputs, stopped).find("\"outcome\":\"cancelled\""), std::string::npos);
    const std::string csv = ThreadChartDelimited(inputs, stopped, ',');
    EXPECT_EQ(csv.substr(csv.size() - 11), "\ncancelled\n");
}

TEST(JobSheets, PrintablePagesAreWholeAndInTheirLanguage)
{
    const ThreadChartInputs inputs = ThreadInputs(15);
    const ThreadChart chart = BuildThreadChart(inputs);
    for (const Language language : {Language::Polish, Language::English}) {
        const std::string html = ThreadChartHtml(inputs, chart, JobWordsIn(language));
        // rfind from position 0 tests that the page begins with the doctype and the lang of its
        // language.
        EXPECT_EQ(html.rfind(std::string("<!DOCTYPE html>\n<html lang=\"") + (language == Language::English ? "en" : "pl"), 0), 0u);
        EXPECT_NE(html.find("size: A4 portrait"), std::string::npos);
        EXPECT_NE(html.find(JobText(JobWord::ThreadTitle, language)), std::string::npos);
        // Ending in the closing body and html tags shows the page is whole, not cut off.
        EXPECT_EQ(html.substr(html.size() - 16), "</body>\n</html>\n");
    }
    // Polish pages take the decimal comma.
    EXPECT_NE(ThreadChartHtml(inputs, chart, JobWordsIn(Language::Polish)).find("1,5 mm"), std::string::npos);
}

TEST(JobSheets, MachinesListedForPeopleAndPrograms)
{
    Machine lathe;
    // Quotes in a name, and backslashes and a non-ASCII letter in the path below, exercise JSON
    // escaping.
    lathe.name = "Tokarka \"TUR\"";
    lathe.leadscrew = Leadscrew{false, Typed("6")};
    lathe.gears = GearInventory::Range(20, 120);
    Machine hobber;
    hobber.name = "Hobber";
    // The hobber has no leadscrew, so its JSON has no leadscrewMm, as checked below.
    hobber.indexConstant = Typed("24.5");
    hobber.clearance = 15;
    const std::vector<Machine> machines{lathe, hobber};
    const auto json = nlohmann::json::parse(MachinesJson(machines, "C:\\Users\\Łukasz\\machines.json"));
    EXPECT_EQ(json["file"], "C:\\Users\\Łukasz\\machines.json");
    EXPECT_EQ(json["machines"][0]["name"], "Tokarka \"TUR\"");
    EXPECT_EQ(json["machines"][0]["leadscrewMm"], 6);
    EXPECT_EQ(json["machines"][0]["minTeeth"], 20);
    EXPECT_EQ(json["machines"][1]["indexConstant"], 24.5);
    EXPECT_FALSE(json["machines"][1].contains("leadscrewMm"));
    // The file's own form reads back to the same machines.
    auto again = ParseMachines(R"({"machines":)" + json["machines"].dump() + "}");
    ASSERT_TRUE(std::holds_alternative<std::vector<Machine>>(again));
    EXPECT_EQ(std::get<std::vector<Machine>>(again)[1].clearance, 15);

    const std::string text = MachinesText(machines, "m.json", JobWordsIn(Language::English), '.');
    EXPECT_NE(text.find("\nTokarka \"TUR\"  "), std::string::npos);
    EXPECT_NE(text.find("6 mm"), std::string::npos);
    // An empty list still gives the heading with the file name, then a line saying there are no
    // machines.
    EXPECT_EQ(MachinesText({}, "m.json", JobWordsIn(Language::Polish), ','), "Maszyny z pliku m.json\nBrak maszyn\n");
}

// Three pairs: e and f after d, and what each train cuts, in every format.
TEST(JobSheets, ThreePairTrainsShowEAndF)
{
    ThreadChartInputs thread = ThreadInputs(15);
    // ParseGearList takes a range and a single count together. std::get throws if it returned
    // anything but a GearInventory.
    thread.search.inventory = std::get<GearInventory>(ParseGearList("20-60, 127"));
    // Three pairs add e and f to each set.
    thread.search.pairs = 3;
    thread.search.decimalPlaces = 4;
    const ThreadChart chart = BuildThreadChart(thread);
    ASSERT_FALSE(chart.chart.rows[0].bestTrains.empty());
    const auto json = nlohmann::json::parse(ThreadChartJson(thread, chart));
    EXPECT_EQ(json["pairs"], 3);
    for (const auto& set : json["rows"][0]["best"]) {
        EXPECT_TRUE(set.contains("e") && set.contains("f") && set.contains("leadCut"));
        // With a clearance, three pairs give six mount entries, matching x1 to y3 in the CSV
        // heading.
        EXPECT_EQ(set["mount"].size(), 6u);
        // 1.5 mm on 8 TPI with a gear of 127: every train the search keeps cuts it exactly.
        EXPECT_EQ(set["exact"], true);
        EXPECT_EQ(set["leadError"], 0.0);
    }
    const std::string csv = ThreadChartDelimited(thread, chart, ',');
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "thread,size,targetRatio,foundCount,exactCount,a,b,c,d,e,f,i,r,leadCut,leadError,exact,x1,y1,x2,y2,x3,y3");
    const std::string text = ThreadChartText(thread, chart, JobWordsIn(Language::English), '.');
    EXPECT_NE(text.find("; three pairs of gears; decimal places: 4; "), std::string::npos);
    // The text table's column line must list e and f between d and i.
    EXPECT_TRUE(std::regex_search(text, std::regex("\n *thread +t +sets +exact +a +b +c +d +e +f +i +r ")));

    HelixChartInputs helix;
    helix.job = HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, 30};
    helix.search.inventory = GearInventory::Range(20, 50);
    // closest with pairs = 3 must keep exactly two three-pair helix sets, each near 20°.
    helix.search.closest = 2;
    helix.search.pairs = 3;
    const HelixChart trains = BuildHelixChart(helix);
    const auto helixJson = nlohmann::json::parse(HelixChartJson(helix, trains));
    ASSERT_EQ(helixJson["sets"].size(), 2u);
    for (const auto& set : helixJson["sets"]) {
        EXPECT_TRUE(set.contains("f") && set.contains("leadCut"));
        EXPECT_NEAR(set["helixAngle"].get<double>(), 20.0, 1e-4);
    }
    // The helix heading starts at targetRatio, with no thread or size columns.
    const std::string tsv = HelixChartDelimited(helix, trains, '\t');
    EXPECT_EQ(tsv.substr(0, tsv.find('\n')),
              "targetRatio\tfoundCount\texactCount\ta\tb\tc\td\te\tf\ti\tr\thelixAngle\tangleError\tleadCut\tleadError\texact");
}

// A spreadsheet shifts every later column of a short row: each line of a thread
// or helix job, with a set or without one, has a field for every heading.
TEST(JobSheets, EveryDelimitedLineHasAFieldForEachHeading)
{
    // Counts separators per line rather than fields. Only text up to each newline is counted, so
    // anything after the last newline is ignored.
    const auto fieldCounts = [](const std::string& text, char separator) {
        std::vector<std::size_t> counts;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
            counts.push_back(static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(start),
                                                                 text.begin() + static_cast<std::ptrdiff_t>(end), separator)));
        return counts;
    };
    const auto expectWhole = [&](const std::string& text, char separator, const std::string& what) {
        const std::vector<std::size_t> counts = fieldCounts(text, separator);
        ASSERT_GE(counts.size(), 2u) << what;
        for (std::size_t line = 1; line < counts.size(); ++line) EXPECT_EQ(counts[line], counts[0]) << what << " line " << line;
    };
    // Every combination of pairs, clearance and separator is checked, since each one changes the
    // columns.
    for (const std::int32_t pairs : {2, 3})
        for (const auto clearance : {std::optional<std::int64_t>(), std::optional<std::int64_t>(1)})
            for (const char separator : {',', '\t'}) {
                // 1.5 mm has sets, 12.34567 mm none: its primes divide no count and ten places ask too much.
                ThreadChartInputs thread = ThreadInputs(clearance);
                thread.sizes = {ThreadSize{ThreadKind::Pitch, Typed("1.5")}, ThreadSize{ThreadKind::Pitch, Typed("12.34567")}};
                thread.drive.leadscrew = Leadscrew{false, Typed("6")};
                thread.search.inventory = GearInventory::Range(20, 40);
                thread.search.decimalPlaces = 10;
                thread.search.pairs = pairs;
                const ThreadChart threads = BuildThreadChart(thread);
                // Guards the premise: the second thread row must be the one with no set.
                ASSERT_EQ(threads.chart.rows[1].foundCount, 0);
                expectWhole(ThreadChartDelimited(thread, threads, separator), separator, "thread");
                // The helix job is run without a tooth count and with 14, since the lead columns
                // depend on it.
                for (const std::optional<std::int64_t> teeth : {std::optional<std::int64_t>(), std::optional<std::int64_t>(14)}) {
                    HelixChartInputs helix;
                    helix.job = HelixJob{Typed("9"), Typed("2.5"), HelixAngle{20, false}, 1, teeth};
                    helix.search.inventory = GearInventory::Range(20, 40);
                    helix.search.decimalPlaces = 10;
                    helix.search.clearance = clearance;
                    helix.search.pairs = pairs;
                    const HelixChart chart = BuildHelixChart(helix);
                    // Likewise, the helix row must have no set, so that its line is the one that
                    // could come out short.
                    ASSERT_EQ(chart.chart.rows[0].foundCount, 0);
                    expectWhole(HelixChartDelimited(helix, chart, separator), separator, "helix");
                }
            }
}
