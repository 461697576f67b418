#include "utf8_sequence.h"

#include <gtest/gtest.h>

TEST(Utf8Sequence, WholeLengthStopsBeforeASequenceNotYetComplete)
{
    struct Case {
        const char* text;
        size_t whole;
    } const cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xC5\xBC", 3},           // ż whole
        {"a\xC5", 1},               // ż begun
        {"\xE2\x82\xAC", 3},        // € whole
        {"x\xE2\x82", 1},           // € begun
        {"\xF0\x9F\x98\x80", 4},    // a letter beyond 16 bits, whole
        {"ab\xF0\x9F\x98", 2},      // and begun
        {"\x80\x80", 2},            // bytes that start nothing pass as they are
        {"a\xFF", 2},
    };
    for (const Case& test : cases) EXPECT_EQ(WholeUtf8Length(test.text), test.whole) << test.text;
}
