// Whether a text is small enough for the editing control, and how its size is shown.
#include "doc/LoadLimitLogic.h"

#include <gtest/gtest.h>

using namespace verbix;

TEST(LoadLimit, HalfTheFreeAddressSpaceAtTheControlsCostPerByte) {
    const std::uint64_t MB = 1 << 20;
    struct Case { std::uint64_t text, avail; bool fits; } cases[] = {
        {0, 0, true},                    // an empty text always fits
        {1, 0, false},
        {8 * MB, 2000 * MB, true},       // what a fresh process holds comfortably
        {12 * MB, 2000 * MB, false},
        {16 * MB, 2000 * MB, false},     // where the control crawls
        {32 * MB, 2000 * MB, false},     // where it crashes
        {8 * MB, 1000 * MB, false},      // less room left: other documents, fragmentation
        {LargestLoadableText(2000 * MB), 2000 * MB, true},
        {LargestLoadableText(2000 * MB) + 1, 2000 * MB, false},
        {4ull << 30, ~0ull, true},       // no overflow at the extremes
        {~0ull, ~0ull, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlCanHold(c.text, c.avail), c.fits) << c.text << " in " << c.avail;
    EXPECT_EQ(LargestLoadableText(2000 * MB), 2000 * MB / 2 / 88);
}

// A text the first estimate refuses is decided on the measured control: Windows' own control
// takes a few bytes a character, Wine's about as many as the estimate, and a measurement that
// showed nothing keeps the refusal.
TEST(LoadLimit, MeasuredControlDecidesWhatTheEstimateRefuses) {
    const std::uint64_t MB = 1 << 20;
    struct Case { std::uint64_t text, avail, measured; bool fits; } cases[] = {
        {12 * MB, 2000 * MB, 4, true},      // a few bytes a character: 12 MB opens
        {150 * MB, 2000 * MB, 4, true},
        {170 * MB, 2000 * MB, 4, false},    // 2000 / 2 / (4 + 1 + 1)
        {12 * MB, 2000 * MB, 0, false},     // nothing measured: the estimate stands
        {12 * MB, 2000 * MB, 85, false},    // Wine's control: as today
        {8 * MB, 2000 * MB, 85, true},      // what the estimate allows stays allowed
        {12 * MB, 2000 * MB, 500, false},
        {~0ull, ~0ull, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlCanHoldMeasured(c.text, c.avail, c.measured), c.fits)
            << c.text << " in " << c.avail << " at " << c.measured;
}

TEST(LoadLimit, FileSizeText) {
    struct Case { std::uint64_t bytes; const char* text; } cases[] = {
        {0, "0 bytes"},
        {1023, "1023 bytes"},
        {1024, "1 KB"},
        {(1 << 20) - 1, "1023 KB"},
        {1 << 20, "1.0 MB"},
        {33554431, "31.9 MB"},
        {33554432, "32.0 MB"},
        {5ull << 30, "5.0 GB"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFileSize(c.bytes), c.text) << c.bytes;
}
