// zembix-cli finds its sets with a search run of its own, the window with its
// worker, slot and messages: the two must list the same rows, in the same order.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "fake_window.h"
#include "locale_guard.h"
#include "number_text.h"
#include "search_command.h"
#include "search_inputs.h"
#include "search_worker.h"

namespace {

// The rows the window lists after its search, as tab-separated lines.
std::string WindowRows(double l, double m, int lo, int hi, int places)
{
    g_params = SearchInputs(l, m, lo, hi, places);
    FakeWindow window;
    SearchWorkerThread worker;
    EXPECT_TRUE(worker.Start(window.Events()));
    EXPECT_TRUE(window.WaitForEnd(60000));
    worker.Join();
    std::string rows;
    for (int row = 0; row < window.table.RowCount(); ++row) {
        for (int column = 0; column < kResultColumnCount; ++column) {
            if (column > 0) rows += '\t';
            rows += window.table.CellText(row, column);
        }
        rows += '\n';
    }
    return rows;
}

// The rows zembix-cli prints as tsv for the same search, without its heading.
std::string CliRows(double l, double m, int lo, int hi, int places)
{
    CliOptions options;
    options.search = SearchInputs(l, m, lo, hi, places);
    options.format = OutputFormat::Tsv;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSearchCommand(options, CommandStreams{out, err, false}), kExitSuccess);
    const std::string text = out.str();
    return text.substr(text.find('\n') + 1);
}

TEST(CliAndWindow, ListTheSameSetsInTheSameOrder)
{
    LocaleGuard point(LocaleGuard::Kind::DecimalPoint);
    std::mt19937_64 random(1412);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    struct Case {
        double l, m;
        int lo, hi, places;
    };
    std::vector<Case> cases = {{24, 71, 20, 120, 5}, {30, 71, 20, 40, 4}, {1, 1, 20, 40, 1}, {0, 1, 1, 40, 3},
                               {1, 1, 3, 11, 1}, {127, 5, 20, 90, 3}, {24, 71, 40, 20, 4}};
    for (int i = 0; i < 40; ++i) {
        const int lo = pick(1, 60);
        cases.push_back({static_cast<double>(pick(1, 200)), static_cast<double>(pick(1, 200)), lo, lo + pick(0, 40),
                         pick(1, 10)});
    }
    for (const Case& c : cases) {
        const std::string window = WindowRows(c.l, c.m, c.lo, c.hi, c.places);
        EXPECT_EQ(CliRows(c.l, c.m, c.lo, c.hi, c.places), window)
            << c.l << "/" << c.m << " teeth " << c.lo << ".." << c.hi << " places " << c.places;
    }
}

}  // namespace
