// The line-end conversions as the Windows build compiles them (a narrower scan than the
// native build), checked against the byte-by-byte rules.
#include "tests/unit/doc_line_end_reference.h"

#include <gtest/gtest.h>

TEST(LineEndWin, ChunkedOutputMatchesByteByByteRules) {
    EXPECT_EQ(doc_test::CheckChunkedAgainstNaive(777, 300), "");
}
