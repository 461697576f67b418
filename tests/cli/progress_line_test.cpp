/*
 * Tests ProgressLine, which writes "a = N of min..max" to a terminal stream only once half a
 * second has passed. Each update starts with a carriage return and is padded to cover the longer
 * text before it. Clear blanks the line once, and a second Clear writes nothing.
 */
#include "progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using std::chrono::milliseconds;

TEST(ProgressLine, StaysHiddenDuringTheFirstHalfSecond)
{
    std::ostringstream terminal;
    ProgressLine line(terminal, 20, 119);
    line.Update(20, milliseconds(0));
    line.Update(21, milliseconds(499));
    line.Clear();
    EXPECT_EQ(terminal.str(), "");
}

TEST(ProgressLine, OverwritesItselfAndErasesOnClear)
{
    std::ostringstream terminal;
    ProgressLine line(terminal, 9, 119);
    line.Update(100, milliseconds(500));
    EXPECT_EQ(terminal.str(), "\ra = 100 of 9..119");
    line.Update(99, milliseconds(700));  // shorter: a blank covers the old last digit
    EXPECT_EQ(terminal.str(), "\ra = 100 of 9..119\ra = 99 of 9..119 ");
    terminal.str("");
    line.Clear();
    // Clear covers the 17 characters of the longest text shown with spaces between two carriage
    // returns.
    EXPECT_EQ(terminal.str(), "\r                 \r");
    terminal.str("");
    line.Clear();  // nothing shown any more
    EXPECT_EQ(terminal.str(), "");
}

}  // namespace
