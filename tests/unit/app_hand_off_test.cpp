// The rules by which the running instance takes a file name handed over by a second one.
#include <gtest/gtest.h>

#include <string>

#include "app/HandOffLogic.h"

namespace verbix {
namespace {

// Runs a table of byte blocks, then a null pointer and a zero size, through TakeHandedOverName,
// checking both the returned flag and the name left in the output. A refused block must yield an
// empty name, not a shortened one.
TEST(HandOffName, TakenWholeOrNotAtAll) {
    // 3 + 256 = 259 bytes, the longest name taken. Quotes don't count towards it: 261 bytes with
    // quotes pass, 260 without fail.
    const std::string p259 = "C:\\" + std::string(256, 'a');
    ASSERT_EQ(p259.size(), 259u);
    struct {
        const char* what;
        // Rows with zero bytes give an explicit length, as a plain literal would end at the first
        // zero.
        std::string data;
        bool taken;
        std::string name;
    } cases[] = {
        {"plain", "C:\\t\\a.txt", true, "C:\\t\\a.txt"},
        {"quoted", "\"C:\\t\\a b.txt\"", true, "C:\\t\\a b.txt"},
        {"leading quote only", "\"C:\\a.txt", true, "C:\\a.txt"},
        {"one character", "a", true, "a"},
        {"counted terminating zero", std::string("abc\0", 4), true, "abc"},
        {"259 bytes", p259, true, p259},
        {"259 bytes quoted (261)", "\"" + p259 + "\"", true, p259},
        {"260 bytes", p259 + "b", false, ""},
        {"260 bytes quoted", "\"" + p259 + "b\"", false, ""},
        {"64 KiB", std::string(65536, 'x'), false, ""},
        {"only quotes", "\"\"", false, ""},
        {"one quote", "\"", false, ""},
        {"only a zero", std::string("\0", 1), false, ""},
        {"embedded zero", std::string("C:\\a.txt\0C:\\b.txt", 17), false, ""},
        {"two zeros at the end", std::string("abc\0\0", 5), false, ""},
    };
    for (const auto& c : cases) {
        // Starts non-empty so that a refusal which leaves the old name in place fails the test.
        std::string name = "stale";
        EXPECT_EQ(TakeHandedOverName(c.data.data(), c.data.size(), name), c.taken) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
    }
    std::string name = "stale";
    // The size claims 10 bytes, so the null pointer itself must cause the refusal.
    EXPECT_FALSE(TakeHandedOverName(nullptr, 10, name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(TakeHandedOverName("abc", 0, name));
}

}  // namespace
}  // namespace verbix
