// The chart's bytes as the window and zembix-cli write them: a small chart of
// three M (one without a set), with a clearance or with owned gears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chart_writers.h"
#include "denominator_list.h"
#include "exact_decimal_text.h"
#include "gear_list.h"
#include "toolkit_texts.h"

namespace {

// Every writer takes both the inputs and the chart built from them, so the two travel together.
struct Fixture {
    ChartInputs inputs;
    Chart chart;
};

// L 24 against M 70, 71 and 127, with every tooth count from 20 to 60, 4 places, the two best sets
// per M and a mounting clearance of 15 teeth.
Fixture MountedRange()
{
    Fixture fixture;
    ChartInputs& inputs = fixture.inputs;
    inputs.numeratorL = TypedNumber{24, *ParseExactDecimal("24")};
    // std::get throws if the parse returned its other alternative, so a bad list fails the test.
    inputs.denominators = std::get<std::vector<TypedNumber>>(ParseDenominatorList("70..71, 127"));
    inputs.inventory = GearInventory::Range(20, 60);
    inputs.decimalPlaces = 4;
    inputs.bestCount = 2;
    inputs.clearance = 15;
    fixture.chart = BuildChart(inputs);
    return fixture;
}

// Same L, M and places, but with only the gears of the list and no clearance; the chart is rebuilt
// because it depends on both.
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
    // The owned list is written gear by gear, with 25x2 as two 25s, and the clearance as null. M
    // 71 has no set, so its best list is empty. M 70's set is exact: (20/35)*(24/40) = 480/1400 =
    // 24/70, so r is 0.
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
    // Keeping one row and clearing complete gives a stopped chart, which the JSON marks as
    // cancelled. A range is written as minTeeth and maxTeeth instead of a gear list, and with a
    // clearance each set gains its mount.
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
    // There is one line per best set, repeating M and both counts. i has eleven decimals and r
    // eight, and with a clearance x1 to y2 give the mounting. For M 71: (25/43)*(25/43) = 625/1849
    // = 0.33802055 against 24/71 = 0.33802817, so r = 0.00000762 and the set is not exact.
    EXPECT_EQ(ChartDelimited(mounted.inputs, mounted.chart, ','),
              "M,foundCount,exactCount,a,b,c,d,i,r,exact,x1,y1,x2,y2\n"
              "70,90,59,20,25,21,49,0.34285714286,0.00000000,true,20,25,21,49\n"
              "70,90,59,20,28,24,50,0.34285714286,0.00000000,true,20,28,24,50\n"
              "71,46,0,25,43,25,43,0.33802055165,0.00000762,false,25,43,25,43\n"
              "71,46,0,22,43,37,56,0.33803986711,0.00001170,false,22,43,37,56\n"
              "127,14,0,20,49,25,54,0.18896447468,0.00001190,false,20,49,25,54\n"
              "127,14,0,21,50,27,60,0.18900000000,0.00002362,false,21,50,27,60\n");
    const Fixture owned = ShopGears();
    // Without a clearance the mounting columns are dropped, and M 71, with no set, keeps a line
    // whose seven set fields are empty.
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
    // In Polish the decimals take commas, the gear list is echoed as typed and the clearance is
    // shown as unchecked. M 71's missing set shows dashes, and the second set of M 127 stands on a
    // line of its own under blank M and count columns.
    EXPECT_EQ(ChartTable(owned.inputs, owned.chart, ChartTextsIn(Language::Polish), ','),
              "Tabela kół zmianowych\n"
              "L = 24; miejsca po przecinku: 4; koła w warsztacie: 20-24, 25x2, 30-40, 127; luz montażowy: niesprawdzany\n"
              "\n"
              "  M  zestawów  dokładnych   a   b   c    d              i           r  i = L/M\n"
              " 70         1           1  20  35  24   40  0,34285714286  0,00000000  tak\n"
              " 71         0           0   -   -   -    -              -           -  -\n"
              "127         6           6  20  25  30  127  0,18897637795  0,00000000  tak\n"
              "                           20  30  36  127  0,18897637795  0,00000000  tak\n");
    const Fixture mounted = MountedRange();
    // The range is named as every tooth count, each set gets its mounting as two gear pairs, and
    // an inexact set leaves the i = L/M column blank.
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
    // Each page must hold its own language tag, title, decimal separator and yes word; only the
    // Polish page is checked for the inputs line.
    for (const auto& [html, words] :
         {std::pair{polish, std::vector<std::string>{"<html lang=\"pl\">", "<h1>Tabela kół zmianowych</h1>",
                                                     "<p>L = 24; miejsca po przecinku: 4; koła: 20..60 (każda liczba zębów); "
                                                     "luz montażowy w zębach: 15</p>",
                                                     "<td>0,34285714286</td>", "<td class=\"word\">tak</td>"}},
          std::pair{english, std::vector<std::string>{"<html lang=\"en\">", "<h1>Change-gear chart</h1>",
                                                      "<td>0.34285714286</td>", "<td class=\"word\">yes</td>"}}}) {
        // rfind from position 0 only matches at the start, so this checks that the page opens with
        // the doctype; the next line checks that it ends with the closing tag.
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
        // The continuing line starts straight with the second set's gears, since the M and count
        // cells span it from above.
        EXPECT_NE(html.find("<tr><td>20</td><td>28</td><td>24</td><td>50</td>"), std::string::npos);
    }
    // The same inputs give the same bytes.
    EXPECT_EQ(ChartHtml(mounted.inputs, BuildChart(mounted.inputs), ChartTextsIn(Language::Polish)), polish);
}

TEST(ChartWriters, WithAClearanceEverySetReadsAsItIsMounted)
{
    // 20, 20, 36, 105 (a <= c, b <= d, as found) fits only as 36:20, 20:105.
    Fixture fixture;
    ChartInputs& inputs = fixture.inputs;
    inputs.numeratorL = TypedNumber{24, *ParseExactDecimal("24")};
    inputs.denominators = std::get<std::vector<TypedNumber>>(ParseDenominatorList("70"));
    inputs.inventory = std::get<GearInventory>(ParseGearList("20x2, 36, 105"));
    inputs.decimalPlaces = 5;
    inputs.clearance = 15;
    fixture.chart = BuildChart(inputs);
    // The four owned gears give one exact set: (20/20)*(36/105) = 36/105 = 24/70.
    ASSERT_EQ(fixture.chart.rows.at(0).best.size(), 1u);
    const GearSet& found = fixture.chart.rows[0].best[0].set;
    ASSERT_EQ((std::vector<double>{found.a, found.b, found.c, found.d}), (std::vector<double>{20, 20, 36, 105}));

    // With the clearance, the a to d columns show the mounted order 36, 20, 20, 105, whose ratio
    // (36/20)*(20/105) = 24/70 is the same.
    EXPECT_EQ(ChartDelimited(inputs, fixture.chart, ','),
              "M,foundCount,exactCount,a,b,c,d,i,r,exact,x1,y1,x2,y2\n"
              "70,1,1,36,20,20,105,0.34285714286,0.00000000,true,36,20,20,105\n");
    EXPECT_EQ(ChartTable(inputs, fixture.chart, ChartTextsIn(Language::English), '.'),
              "Change-gear chart\n"
              "L = 24; decimal places: 5; gears owned: 20x2, 36, 105; mounting clearance in teeth: 15\n"
              "\n"
              " M  sets  exact   a   b   c    d              i           r  i = L/M  mounting\n"
              "70     1      1  36  20  20  105  0.34285714286  0.00000000  yes      36:20, 20:105\n");
    // The printable chart shows the same mounted order in its cells.
    EXPECT_NE(ChartHtml(inputs, fixture.chart, ChartTextsIn(Language::Polish))
                  .find("<td>36</td><td>20</td><td>20</td><td>105</td><td>0,34285714286</td><td>0,00000000</td>"
                        "<td class=\"word\">tak</td><td class=\"word\">36:20, 20:105</td>"),
              std::string::npos);
    // Without a clearance the set reads as found.
    inputs.clearance.reset();
    EXPECT_EQ(ChartDelimited(inputs, BuildChart(inputs), ','),
              "M,foundCount,exactCount,a,b,c,d,i,r,exact\n"
              "70,1,1,20,20,36,105,0.34285714286,0.00000000,true\n");
}

// A chart cut short after M 70 stands for a search stopped before it covered every M.
TEST(ChartWriters, AStoppedChartSaysSoInEveryFormat)
{
    Fixture stopped = ShopGears();
    stopped.chart.rows.resize(1);
    stopped.chart.complete = false;
    const ChartInputs& inputs = stopped.inputs;
    // The delimited form adds a last line reading cancelled after the rows.
    EXPECT_EQ(ChartDelimited(inputs, stopped.chart, ','),
              "M,foundCount,exactCount,a,b,c,d,i,r,exact\n"
              "70,1,1,20,35,24,40,0.34285714286,0.00000000,true\n"
              "cancelled\n");
    // The tab form shares the same header, checked here by its first letters.
    EXPECT_EQ(ChartDelimited(inputs, stopped.chart, '\t').substr(0, 3), "M\tf");
    // The Polish table puts its cancel notice between the inputs line and the blank line. With
    // only M 70 left, its M column narrows to two characters.
    EXPECT_EQ(ChartTable(inputs, stopped.chart, ChartTextsIn(Language::Polish), ','),
              "Tabela kół zmianowych\n"
              "L = 24; miejsca po przecinku: 4; koła w warsztacie: 20-24, 25x2, 30-40, 127; luz montażowy: niesprawdzany\n"
              "Przerwano: tabela nie obejmuje wszystkich M\n"
              "\n"
              " M  zestawów  dokładnych   a   b   c   d              i           r  i = L/M\n"
              "70         1           1  20  35  24  40  0,34285714286  0,00000000  tak\n");
    // The page places the notice as its own paragraph, right after the inputs and before the
    // table.
    EXPECT_NE(ChartHtml(inputs, stopped.chart, ChartTextsIn(Language::English))
                  .find("</p>\n<p class=\"cancelled\">Cancelled: the chart does not cover every M</p>\n<table>\n"),
              std::string::npos);
    // A whole chart says nothing of the kind.
    const Fixture whole = ShopGears();
    EXPECT_EQ(ChartDelimited(whole.inputs, whole.chart, ',').find("cancelled"), std::string::npos);
    EXPECT_EQ(ChartTable(whole.inputs, whole.chart, ChartTextsIn(Language::Polish), ',').find("Przerwano"), std::string::npos);
    EXPECT_EQ(ChartHtml(whole.inputs, whole.chart, ChartTextsIn(Language::English)).find("<p class=\"cancelled\">"), std::string::npos);
}

namespace {

// The least width, in millimetres, that the printable chart's table can be laid
// out in, from its own style: each cell at least its widest piece that may not
// break (the whole text where the style forbids wrapping), every character
// taken as 0.6 em (Arial's digits are 0.556 em; its blank 0.278), plus padding
// and borders.
double LeastTableWidthMm(const std::string& html)
{
    // Returns the text from a line starting with the selector up to its closing brace, or an empty
    // string when no such rule exists.
    const auto ruleOf = [&](const std::string& selector) {
        const std::size_t start = html.find("\n" + selector + " {");
        return start == std::string::npos ? std::string() : html.substr(start, html.find('}', start) - start);
    };
    // stod reads the number after font-size: and stops at the unit, so 9pt gives 9; without the
    // property the fallback is used.
    const auto points = [&](const std::string& rule, double otherwise) {
        const std::size_t at = rule.find("font-size: ");
        return at == std::string::npos ? otherwise : std::stod(rule.substr(at + 11));
    };
    // The table's size wins, then the body's, then 16.
    const double fontPt = points(ruleOf("table"), points(ruleOf("body"), 16));
    const std::string cells = ruleOf("th, td");
    const std::string padding = cells.substr(cells.find("padding: ") + 9);
    // Takes the number after the first space of the padding shorthand, its side value: from 0.5mm
    // 1mm it reads 1.
    const double sidePaddingMm = std::stod(padding.substr(padding.find(' ') + 1));
    const bool headingsWrap = ruleOf("th").find("white-space: normal") != std::string::npos;
    const bool wordsWrap = ruleOf("td.word").find("white-space: normal") != std::string::npos;
    // Converts points to millimetres: at 9 pt an em is 9 * 25.4 / 72 = 3.175 mm.
    const double emMm = fontPt * 25.4 / 72;
    const auto widthMm = [&](const std::string& text, bool wraps) {
        double widest = 0, piece = 0;
        for (const char byte : text) {
            // UTF-8 continuation bytes are skipped, so a Polish letter counts as one character.
            if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80) continue;
            // A blank ends a piece only where the text may wrap; otherwise it just adds its own
            // narrower width.
            if (byte == ' ' && wraps) {
                widest = std::max(widest, piece);
                piece = 0;
            } else {
                piece += (byte == ' ' ? 0.278 : 0.6) * emMm;
            }
        }
        return std::max(widest, piece);
    };
    // Each row's cells; a row that continues an M leaves out the M's three cells.
    std::vector<double> columns;
    for (std::size_t row = html.find("<tr>"); row != std::string::npos; row = html.find("<tr>", row + 1)) {
        const std::size_t end = html.find("</tr>", row);
        // find returns npos, which is above any end, when neither an M cell nor a heading comes
        // before this row's end; such a row continues an M.
        const bool continues = html.find("<td class=\"m\"", row) > end && html.find("<th>", row) > end;
        std::size_t column = continues ? 3 : 0;
        // Each tag starting with <t inside the row is a th or td cell, counted left to right.
        for (std::size_t cell = html.find("<t", row + 4); cell < end; cell = html.find("<t", cell + 1), ++column) {
            const bool heading = html.compare(cell, 3, "<th") == 0;
            const bool word = html.compare(cell, 16, "<td class=\"word\"") == 0;
            const std::size_t open = html.find('>', cell) + 1;
            const std::string text = html.substr(open, html.find("</t", open) - open);
            if (columns.size() <= column) columns.resize(column + 1, 0);
            // Headings break at blanks only if th wraps, and data cells only as word cells when
            // td.word wraps; numbers never break. Each column keeps its widest cell.
            columns[column] = std::max(columns[column], widthMm(text, heading ? headingsWrap : word && wordsWrap));
        }
    }
    double width = 0.2;
    // Starts with one 0.2 mm border, then adds per column its width, the side padding twice and
    // another border: two 10 mm columns with 1 mm padding give 0.2 + 2 * 12.2 = 24.6 mm.
    for (const double column : columns) width += column + 2 * sidePaddingMm + 0.2;
    return width;
}

}  // namespace

TEST(ChartWriters, ThePrintableChartOfTenDigitCountsFitsTheWidthOfA4)
{
    // A shop's chart: an M of an inch thread, gears up to 127 teeth, a clearance,
    // and counts of ten digits.
    Fixture mounted = MountedRange();
    // Every row and set is widened: M becomes 101.6, the counts get ten digits, and the gears go
    // up to 127 in both the set and its mounting.
    for (ChartRow& row : mounted.chart.rows) {
        row.denominatorM = 101.6;
        row.foundCount = 2389609324;
        row.exactCount = 1389609324;
        for (FoundSet& found : row.best) {
            found.set = GearSet{101, 127, 113, 119, found.set.targetRatio};
            found.mount = Mounting{113, 127, 101, 119};
        }
    }
    // A4 is 210 mm wide; the page's margins take 12 mm on each side.
    for (const Language language : {Language::Polish, Language::English})
        EXPECT_LE(LeastTableWidthMm(ChartHtml(mounted.inputs, mounted.chart, ChartTextsIn(language))), 186.0) << static_cast<int>(language);
}
