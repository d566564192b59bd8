// The rules of the settings index: MRUSize clamping, the stored margins, the filter entries,
// and one spelling per value.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "app/Settings.h"

namespace verbix {
namespace settings {
namespace {

TEST(Settings, MRUSizeIsClampedToTheMenuRange) {
    // Each row is an input and the expected size. The rows sit on both sides of each limit, -1 and
    // 0 below, 16 and 17 above, and the two int extremes must clamp as well.
    const std::pair<int, int> cases[] = {
        {INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 1}, {4, 4}, {16, 16}, {17, 16}, {INT_MAX, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampMRUSize(c.first), c.second) << c.first;
}

TEST(Settings, MarginIsTakenOnlyWhenItIsSixteenBytes) {
    const Margins stored{1440, -1, 0, INT32_MAX};
    const auto bytes = EncodeMargins(stored);
    // 1440 = 0x5A0, little-endian first.
    EXPECT_EQ(bytes[0], 0xA0);
    EXPECT_EQ(bytes[1], 0x05);
    EXPECT_EQ(bytes[4], 0xFF);
    EXPECT_EQ(bytes[15], 0x7F);

    // A margin outside 0..22 inches counts as a missing value.
    Margins m;
    EXPECT_FALSE(ReadMargins(bytes.data(), bytes.size(), m));
    EXPECT_EQ(m.left, 400);
    const Margins inRange{1440, 0, 720, kMaxMarginTwips};
    const auto inRangeBytes = EncodeMargins(inRange);
    ASSERT_TRUE(ReadMargins(inRangeBytes.data(), inRangeBytes.size(), m));
    EXPECT_EQ(m.left, 1440);
    EXPECT_EQ(m.top, 0);
    EXPECT_EQ(m.right, 720);
    EXPECT_EQ(m.bottom, kMaxMarginTwips);
    for (std::int32_t bad : {INT32_MIN, -1, kMaxMarginTwips + 1, INT32_MAX}) {
        for (int side = 0; side < 4; ++side) {
            Margins stored;
            (&stored.left)[side] = bad;
            const auto b = EncodeMargins(stored);
            Margins kept;
            kept.top = 123;
            EXPECT_FALSE(ReadMargins(b.data(), b.size(), kept)) << bad << " at " << side;
            EXPECT_EQ(kept.top, 123);
        }
    }

    // Any other length, or no data, keeps what the margins were.
    unsigned char longer[32];
    std::memset(longer, 0x11, sizeof longer);
    for (std::size_t size : {std::size_t{0}, std::size_t{4}, std::size_t{15}, std::size_t{17},
                             std::size_t{32}}) {
        Margins kept;
        EXPECT_FALSE(ReadMargins(longer, size, kept)) << size;
        EXPECT_EQ(kept.left, 400);
        EXPECT_EQ(kept.bottom, 400);
    }
    Margins kept;
    EXPECT_FALSE(ReadMargins(nullptr, kMarginBytes, kept));
    EXPECT_EQ(kept.top, 400);
}

TEST(Settings, DefaultMarginsAre400TwipsAndStoreAs400) {
    const auto bytes = EncodeMargins(Margins{});
    // Each side takes four bytes, low byte first: 0x90 + 0x01 * 256 = 144 + 256 = 400.
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(bytes[side * 4], 0x90);  // 400 = 0x190
        EXPECT_EQ(bytes[side * 4 + 1], 0x01);
        EXPECT_EQ(bytes[side * 4 + 2], 0x00);
        EXPECT_EQ(bytes[side * 4 + 3], 0x00);
    }
}

TEST(Settings, FilterEntriesAndDefaults) {
    EXPECT_EQ(Filters::EntryName(0), "0");
    EXPECT_EQ(Filters::EntryName(1), "1");
    EXPECT_EQ(Filters::EntryName(10), "10");
    EXPECT_EQ(Filters::Number.def, 0);
    // The size is asserted first because the two lines below index the list.
    ASSERT_EQ(Filters::kDefaultEntries.size(), 2u);
    EXPECT_STREQ(Filters::kDefaultEntries[0], "Text Files (*.txt)");
    EXPECT_STREQ(Filters::kDefaultEntries[1], "All Files (*.*)");
}

TEST(Settings, EveryValueHasOneSpelling) {
    // No two constants of the index name the same value, and each belongs to a known section.
    const std::set<std::string> sections{section::General, section::Save, section::Filters,
                                         section::DefaultFont};
    // The key is section plus name, so the same name may appear in two sections.
    std::set<std::pair<std::string, std::string>> seen;
    for (const IntSetting& s : kIntSettings) {
        EXPECT_TRUE(sections.count(s.section)) << s.name;
        EXPECT_TRUE(seen.insert({s.section, s.name}).second) << s.section << "\\" << s.name;
    }
    // These two are not plain numbers and are added after the loop, into the same set, so a clash
    // with a numeric setting shows too.
    EXPECT_TRUE(seen.insert({DefaultFont::FaceName.section, DefaultFont::FaceName.name}).second);
    EXPECT_TRUE(seen.insert({General::Margin.section, General::Margin.name}).second);
}

TEST(Settings, FilterCountIsBounded) {
    struct Case { int stored, used; } cases[] = {
        {0, 0}, {2, 2}, {kMaxFilterCount, kMaxFilterCount}, {kMaxFilterCount + 1, kMaxFilterCount},
        {100000, kMaxFilterCount}, {INT32_MAX, kMaxFilterCount}, {-1, 0}, {INT32_MIN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampFilterCount(c.stored), c.used) << c.stored;
}

}  // namespace
}  // namespace settings
}  // namespace verbix
