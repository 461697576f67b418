// The chart's bytes as the window and zembix-cli write them: a small chart of
// three M (one without a set), with a clearance or with owned gears.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart_writers.h"
#include "denominator_list.h"
#include "exact_decimal_text.h"
#include "gear_list.h"
#include "toolkit_texts.h"

namespace {

struct Fixture {
    ChartInputs inputs;
    Chart chart;
};

Fixture MountedRange()
{
    Fixture fixture;
    ChartInputs& inputs = fixture.inputs;
    inputs.numeratorL = TypedNumber{24, *ParseExactDecimal("24")};
    inputs.denominators = std::get<std::vector<TypedNumber>>(ParseDenominatorList("70..71, 127"));
    inputs.inventory = GearInventory::Range(20, 60);
    inputs.decimalPlaces = 4;
    inputs.bestCount = 2;
    inputs.clearance = 15;
    fixture.chart = BuildChart(inputs);
    return fixture;
}

Fixture ShopGears()
{
    Fixture fixture = MountedRange();
    fixture.inputs.inventory = std::get<GearInventory>(ParseGearList("20-24, 25x2, 30-40, 127"));
    fixture.inputs.clearance.reset();
    fixture.chart = BuildChart(fixture.inputs);
    return fixture;
}

}  // namespace

TEST(ChartWriters, JsonWithTheInputsAndEveryRow)
{
    const Fixture owned = ShopGears();
    EXPECT_EQ(ChartJson(owned.inputs, owned.chart),
              "{\"numeratorL\":24,\"decimalPlaces\":4,\"gears\":[20,21,22,23,24,25,25,30,31,32,33,34,35,36,37,38,39,40,127],"
              "\"clearance\":null,\"rows\":[\n"
              "{\"denominatorM\":70,\"targetRatio\":0.34285714285714286,\"foundCount\":1,\"exactCount\":1,\"best\":["
              "{\"a\":20,\"b\":35,\"c\":24,\"d\":40,\"i\":0.34285714285714286,\"r\":0,\"exact\":true}]}\n"
              ",{\"denominatorM\":71,\"targetRatio\":0.3380281690140845,\"foundCount\":0,\"exactCount\":0,\"best\":[]}\n"
              ",{\"denominatorM\":127,\"targetRatio\":0.1889763779527559,\"foundCount\":6,\"exactCount\":6,\"best\":["
              "{\"a\":20,\"b\":25,\"c\":30,\"d\":127,\"i\":0.1889763779527559,\"r\":0,\"exact\":true},"
              "{\"a\":20,\"b\":30,\"c\":36,\"d\":127,\"i\":0.1889763779527559,\"r\":0,\"exact\":true}]}\n"
              "],\"outcome\":\"finished\"}\n");
    Fixture mounted = MountedRange();
    mounted.chart.rows.resize(1);
    mounted.chart.complete = false;
    EXPECT_EQ(ChartJson(mounted.inputs, mounted.chart),
              "{\"numeratorL\":24,\"decimalPlaces\":4,\"minTeeth\":20,\"maxTeeth\":60,\"clearance\":15,\"rows\":[\n"
              "{\"denominatorM\":70,\"targetRatio\":0.34285714285714286,\"foundCount\":90,\"exactCount\":59,\"best\":["
              "{\"a\":20,\"b\":25,\"c\":21,\"d\":49,\"i\":0.34285714285714286,\"r\":0,\"exact\":true,\"mount\":[20,25,21,49]},"
              "{\"a\":20,\"b\":28,\"c\":24,\"d\":50,\"i\":0.34285714285714286,\"r\":0,\"exact\":true,\"mount\":[20,28,24,50]}]}\n"
              "],\"outcome\":\"cancelled\"}\n");
}

TEST(ChartWriters, DelimitedOneLinePerBestSetWithPoints)
{
    const Fixture mounted = MountedRange();
    EXPECT_EQ(ChartDelimited(mounted.inputs, mounted.chart, ','),
              "M,foundCount,exactCount,a,b,c,d,i,r,exact,x1,y1,x2,y2\n"
              "70,90,59,20,25,21,49,0.34285714286,0.00000000,true,20,25,21,49\n"
              "70,90,59,20,28,24,50,0.34285714286,0.00000000,true,20,28,24,50\n"
              "71,46,0,25,43,25,43,0.33802055165,0.00000762,false,25,43,25,43\n"
              "71,46,0,22,43,37,56,0.33803986711,0.00001170,false,22,43,37,56\n"
              "127,14,0,20,49,25,54,0.18896447468,0.00001190,false,20,49,25,54\n"
              "127,14,0,21,50,27,60,0.18900000000,0.00002362,false,21,50,27,60\n");
    const Fixture owned = ShopGears();
    EXPECT_EQ(ChartDelimited(owned.inputs, owned.chart, '\t'),
              "M\tfoundCount\texactCount\ta\tb\tc\td\ti\tr\texact\n"
              "70\t1\t1\t20\t35\t24\t40\t0.34285714286\t0.00000000\ttrue\n"
              "71\t0\t0\t\t\t\t\t\t\t\n"
              "127\t6\t6\t20\t25\t30\t127\t0.18897637795\t0.00000000\ttrue\n"
              "127\t6\t6\t20\t30\t36\t127\t0.18897637795\t0.00000000\ttrue\n");
}

TEST(ChartWriters, TableForPeopleInEitherLanguage)
{
    const Fixture owned = ShopGears();
    EXPECT_EQ(ChartTable(owned.inputs, owned.chart, ChartTextsIn(Language::Polish), ','),
              "Tabela kół zmianowych\n"
              "L = 24; miejsca po przecinku: 4; koła w warsztacie: 20-24, 25x2, 30-40, 127; luz montażowy: nie sprawdzany\n"
              "\n"
              "  M  zestawów  dokładnych   a   b   c    d              i           r  i = L/M\n"
              " 70         1           1  20  35  24   40  0,34285714286  0,00000000  tak\n"
              " 71         0           0   -   -   -    -              -           -  -\n"
              "127         6           6  20  25  30  127  0,18897637795  0,00000000  tak\n"
              "                           20  30  36  127  0,18897637795  0,00000000  tak\n");
    const Fixture mounted = MountedRange();
    EXPECT_EQ(ChartTable(mounted.inputs, mounted.chart, ChartTextsIn(Language::English), '.'),
              "Change-gear chart\n"
              "L = 24; decimal places: 4; gears: 20..60 (every tooth count); mounting clearance in teeth: 15\n"
              "\n"
              "  M  sets  exact   a   b   c   d              i           r  i = L/M  mounting\n"
              " 70    90     59  20  25  21  49  0.34285714286  0.00000000  yes      20:25, 21:49\n"
              "                  20  28  24  50  0.34285714286  0.00000000  yes      20:28, 24:50\n"
              " 71    46      0  25  43  25  43  0.33802055165  0.00000762           25:43, 25:43\n"
              "                  22  43  37  56  0.33803986711  0.00001170           22:43, 37:56\n"
              "127    14      0  20  49  25  54  0.18896447468  0.00001190           20:49, 25:54\n"
              "                  21  50  27  60  0.18900000000  0.00002362           21:50, 27:60\n");
}

TEST(ChartWriters, PrintableHtmlInTheChosenLanguage)
{
    const Fixture mounted = MountedRange();
    const std::string polish = ChartHtml(mounted.inputs, mounted.chart, ChartTextsIn(Language::Polish));
    const std::string english = ChartHtml(mounted.inputs, mounted.chart, ChartTextsIn(Language::English));
    for (const auto& [html, words] :
         {std::pair{polish, std::vector<std::string>{"<html lang=\"pl\">", "<h1>Tabela kół zmianowych</h1>",
                                                     "<p>L = 24; miejsca po przecinku: 4; koła: 20..60 (każda liczba zębów); "
                                                     "luz montażowy w zębach: 15</p>",
                                                     "<td>0,34285714286</td>", "<td class=\"word\">tak</td>"}},
          std::pair{english, std::vector<std::string>{"<html lang=\"en\">", "<h1>Change-gear chart</h1>",
                                                      "<td>0.34285714286</td>", "<td class=\"word\">yes</td>"}}}) {
        EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
        EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
        for (const std::string& word : words) EXPECT_NE(html.find(word), std::string::npos) << word;
        // Self-contained and sized for A4: nothing fetched, the page size set.
        EXPECT_EQ(html.find("http"), std::string::npos);
        EXPECT_EQ(html.find("src="), std::string::npos);
        EXPECT_NE(html.find("@page { size: A4"), std::string::npos);
        // A row of two sets spans them; its second line starts with the set.
        EXPECT_NE(html.find("<tr><td class=\"m\" rowspan=\"2\">70</td><td rowspan=\"2\">90</td><td rowspan=\"2\">59</td>"
                            "<td>20</td><td>25</td>"),
                  std::string::npos);
        EXPECT_NE(html.find("<tr><td>20</td><td>28</td><td>24</td><td>50</td>"), std::string::npos);
    }
    // The same inputs give the same bytes.
    EXPECT_EQ(ChartHtml(mounted.inputs, BuildChart(mounted.inputs), ChartTextsIn(Language::Polish)), polish);
}
