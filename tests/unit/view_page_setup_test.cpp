// Page Setup arithmetic: MulDiv rounding, multiples of 10, the round trip of the default margin.
#include <gtest/gtest.h>

#include "view/PageSetupLogic.h"

namespace verbix {
namespace {

// 3 / -2 is -1.5 and gives -2. A zero divisor or a result beyond 32 bits gives -1. The product
// itself may pass 32 bits, as 0x7FFFFFFF * 2 / 2 shows.
TEST(PageSetup, MulDivRoundsHalvesAwayFromZero) {
    struct Case { int a, b, c, out; };
    const Case cases[] = {
        {400, 1000, 1440, 278}, {400, 2540, 1440, 706}, {710, 1440, 2540, 403}, {280, 1440, 1000, 403},
        {1, 1, 2, 1}, {-1, 1, 2, -1}, {3, 1, -2, -2}, {-3, -1, 2, 2}, {5, 7, 0, -1},
        {0x7FFFFFFF, 2, 1, -1}, {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.out) << c.a << "*" << c.b << "/" << c.c;
}

TEST(PageSetup, RoundsToMultiplesOfTen) {
    struct Case { int in, out; };
    const Case cases[] = {{278, 280}, {706, 710}, {274, 270}, {275, 280}, {270, 270},
                          {-274, -270}, {-275, -280}, {-4, 0}, {-5, -10}, {4, 0}, {5, 10}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(RoundToTen(c.in), c.out) << c.in;
}

// 400 twips in inches are 277.8, so 278, then 280 units, and those come back as 403. From 403 the
// trip gives 280 and 403 again, so the margin shifts once and then holds.
TEST(PageSetup, MarginsTravelThroughTenUnits) {
    struct Case { const char* measure; int twips, units, back; };
    const Case cases[] = {
        {"1", 400, 280, 403}, {"1", 403, 280, 403}, {"0", 400, 710, 403}, {"0", 403, 710, 403},
        {"2", 400, 710, 403}, {"x", 400, 710, 403}, {"1", 1440, 1000, 1440}, {"1", -400, -280, -403},
        {"0", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Only "1" selects inches at 1000 units; any other text, an empty one or a null pointer
        // gives 2540, hundredths of a millimetre.
        int perInch = UnitsPerInch(c.measure);
        EXPECT_EQ(TwipsToUnits(c.twips, perInch), c.units) << c.measure << " " << c.twips;
        EXPECT_EQ(UnitsToTwips(c.units, perInch), c.back) << c.measure << " " << c.units;
    }
    EXPECT_EQ(UnitsPerInch("1"), 1000);
    EXPECT_EQ(UnitsPerInch("0"), 2540);
    EXPECT_EQ(UnitsPerInch(""), 2540);
    EXPECT_EQ(UnitsPerInch(nullptr), 2540);
    // "0.5" in comes back as 500, "12.34" mm as 1234: both go to the next ten first.
    EXPECT_EQ(UnitsToTwips(500, 1000), 720);
    // 1234 is rounded to 1230 before the conversion, so both sides give the same twips.
    EXPECT_EQ(UnitsToTwips(1234, 2540), UnitsToTwips(1230, 2540));
}

TEST(PageSetup, MarginsMustLeaveRoomOnThePaper) {
    // A4 in thousandths of an inch: 8268 x 11693.
    EXPECT_TRUE(MarginsFit(280, 280, 280, 280, 8268, 11693));
    EXPECT_FALSE(MarginsFit(9000, 280, 280, 280, 8268, 11693));
    EXPECT_FALSE(MarginsFit(280, 280, 280, 20000, 8268, 11693));
    // 4134 + 4134 is exactly the paper width of 8268. Margins that leave nothing between them do
    // not fit.
    EXPECT_FALSE(MarginsFit(4134, 280, 4134, 280, 8268, 11693));
    // A negative margin is refused even though the sum would leave room.
    EXPECT_FALSE(MarginsFit(-1, 280, 280, 280, 8268, 11693));
    EXPECT_FALSE(MarginsFit(280, 280, 280, -1096, 8268, 11693));
    EXPECT_TRUE(MarginsFit(0, 0, 0, 0, 8268, 11693));
}

}  // namespace
}  // namespace verbix
