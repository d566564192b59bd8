// The file name taken from the raw command tail, and the wheel-message decision by version.
#include "app/CommandLineLogic.h"
#include <gtest/gtest.h>

using verbix::FileNameFromCommandTail;

TEST(CommandTail, FileNameAfterLastSwitch) {
    struct Case { const char* tail; const char* name; } cases[] = {
        {"C:\\My Documents\\a b.txt", "C:\\My Documents\\a b.txt"},      // no switch: whole tail
        {"\"C:\\My Documents\\a b.txt\"", "\"C:\\My Documents\\a b.txt\""},  // quotes kept
        {"/p \"C:\\dir with blank\\a.txt\"", "\"C:\\dir with blank\\a.txt\""},
        {"/s   C:\\x y.txt", "C:\\x y.txt"},                             // blanks after switch skipped
        {"-sm C:\\a.txt", "C:\\a.txt"},
        {"/p", ""},                                                      // nothing follows
        {"/pt   ", ""},
        {"C:\\a-b\\c/d.txt", "C:\\a-b\\c/d.txt"},                        // not after a blank
        {"/p C:\\a.txt /s C:\\b c.txt", "C:\\b c.txt"},                  // last switch wins
        {"", ""},
        // Inside quotes a dash or slash after a blank belongs to the name.
        {"\"C:\\Docs\\foo - Copy.txt\"", "\"C:\\Docs\\foo - Copy.txt\""},
        {"/p \"C:\\a /b.txt\"", "\"C:\\a /b.txt\""},
        {"\"C:\\a - b.txt\" /s C:\\c.txt", "C:\\c.txt"},
        {"C:\\foo - Copy.txt", "Copy.txt"},                             // unquoted: a switch
        // A switch after the name keeps the name; unknown switches count the same.
        {"s.txt /p", "s.txt"},
        {"s.txt /x", "s.txt"},
        {"C:\\a b.txt /p /x", "C:\\a b.txt"},
        {"/x C:\\a b.txt /p", "C:\\a b.txt"},
        {"\"C:\\a - b.txt\" /p", "\"C:\\a - b.txt\""},
        {"/p /x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameFromCommandTail(c.tail), c.name) << c.tail;
}

TEST(Wheel, NativeByVersion) {
    EXPECT_FALSE(verbix::HasNativeWheelFor(1, 4, 0));   // 95
    EXPECT_TRUE(verbix::HasNativeWheelFor(1, 4, 10));   // 98
    EXPECT_FALSE(verbix::HasNativeWheelFor(2, 3, 51));  // NT 3.51
    EXPECT_TRUE(verbix::HasNativeWheelFor(2, 4, 0));    // NT 4
    EXPECT_TRUE(verbix::HasNativeWheelFor(2, 6, 1));
}
