// The SDI caption under the three caption options and the restore decision of a stored
// window position.
#include "frame/FrameLogic.h"

#include <gtest/gtest.h>

using verbix::DecideRestore;
using verbix::FrameCaption;
using verbix::PlacementRect;
using verbix::RestoreAction;

TEST(FrameCaption, Options) {
    // The title is notes.txt or its full path (FullCaption); the base title is empty when
    // OnlyFilename emptied it; prefix is TitlePrefix.
    struct Case { const char* name; const char* base; bool prefix; int window; const char* caption; } cases[] = {
        {"notes.txt", "Verbix", true, 0, "notes.txt - Verbix"},
        {"notes.txt", "Verbix", false, 0, "Verbix - notes.txt"},
        {"notes.txt", "", true, 0, "notes.txt"},
        {"notes.txt", "", false, 0, "notes.txt"},
        {"C:\\work\\notes.txt", "Verbix", true, 0, "C:\\work\\notes.txt - Verbix"},
        {"C:\\work\\notes.txt", "", true, 0, "C:\\work\\notes.txt"},
        {"C:\\work\\notes.txt", "", false, 0, "C:\\work\\notes.txt"},
        // A second window on the same document.
        {"notes.txt", "Verbix", true, 2, "notes.txt:2 - Verbix"},
        {"notes.txt", "Verbix", false, 2, "Verbix - notes.txt:2"},
        {"notes.txt", "", false, 2, "notes.txt:2"},
        // No document name: the base title alone, which may be empty.
        {nullptr, "Verbix", true, 0, "Verbix"},
        {nullptr, "Verbix", false, 3, "Verbix"},
        {nullptr, "", true, 0, ""},
        {nullptr, "", false, 0, ""},
        // An empty name is still a name.
        {"", "Verbix", true, 0, " - Verbix"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameCaption(c.name, c.base, c.prefix, c.window), c.caption)
            << (c.name ? c.name : "(none)") << " | " << c.base << " | " << c.prefix << " | " << c.window;
}

TEST(FrameCaption, CutAtTheBuffer) {
    const std::string longName(600, 'x');
    std::string caption = FrameCaption(longName.c_str(), "Verbix", true, 12);
    EXPECT_EQ(caption, std::string(515, 'x'));
    caption = FrameCaption(longName.c_str(), "Verbix", false, 0);
    EXPECT_EQ(caption.size(), 515u);
    EXPECT_EQ(caption.substr(0, 9), "Verbix - ");
    // Exactly at the limit nothing is cut.
    const std::string fits(515 - 9, 'y');
    EXPECT_EQ(FrameCaption(fits.c_str(), "Verbix", true, 0), fits + " - Verbix");
}

TEST(WindowPosition, RestoreDecision) {
    auto R = [](long l, long t, long r, long b) { PlacementRect x; x.left = l; x.top = t; x.right = r; x.bottom = b; return x; };
    struct Case { int show; PlacementRect rect; RestoreAction action; } cases[] = {
        {0, R(0, 0, 0, 0), RestoreAction::None},             // nothing stored
        {1, R(0, 0, 0, 0), RestoreAction::None},             // empty rectangle never overlaps
        {1, R(100, 50, 700, 550), RestoreAction::Place},
        {3, R(-4, -4, 1284, 1028), RestoreAction::Show},      // maximized: rectangle unused
        {2, R(0, 0, 0, 0), RestoreAction::Show},              // minimized
        {3, R(5000, 5000, 6000, 6000), RestoreAction::Show},
        {1, R(1279, 1023, 1900, 1500), RestoreAction::Place}, // one pixel on the screen
        {1, R(1280, 100, 1900, 500), RestoreAction::None},    // just right of it
        {1, R(-600, -400, 1, 1), RestoreAction::Place},       // one pixel at the top-left
        {1, R(-600, -400, 0, 0), RestoreAction::None},
        {1, R(100, 2000, 600, 2400), RestoreAction::None},    // below the screen
        {1, R(-10, -10, 2000, 2000), RestoreAction::Place},   // larger than the screen
        {1, R(700, 500, 100, 50), RestoreAction::None},       // inverted
        {5, R(100, 50, 700, 550), RestoreAction::Place},      // other states place
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideRestore(c.show, c.rect, 1280, 1024), c.action)
            << c.show << " (" << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom << ")";
}

TEST(Placement, FitIntoWorkAreaKeepsTheCaptionReachable) {
    const PlacementRect work{0, 0, 1024, 740};  // a task bar below
    struct Case { PlacementRect stored, placed; } cases[] = {
        {{100, 50, 900, 650}, {100, 50, 900, 650}},         // inside: unchanged
        {{-3000, 10, -3000 + 1500, 600}, {0, 10, 1024, 600}},  // far left and wider than the area
        {{200, -500, 800, 100}, {200, 0, 800, 600}},         // caption above the area
        {{900, 700, 1300, 1000}, {624, 440, 1024, 740}},     // hanging off the bottom right
        {{-10, -10, 2000, 2000}, {0, 0, 1024, 740}},         // larger than the area
    };
    for (const auto& c : cases) {
        PlacementRect p = verbix::FitIntoWorkArea(c.stored, work);
        EXPECT_EQ(p.left, c.placed.left) << c.stored.left << "," << c.stored.top;
        EXPECT_EQ(p.top, c.placed.top) << c.stored.left << "," << c.stored.top;
        EXPECT_EQ(p.right, c.placed.right) << c.stored.left << "," << c.stored.top;
        EXPECT_EQ(p.bottom, c.placed.bottom) << c.stored.left << "," << c.stored.top;
    }
    // A work area that does not start at 0 (a second monitor, a task bar on top).
    PlacementRect p = verbix::FitIntoWorkArea({-50, -50, 350, 250}, {1024, 30, 2048, 768});
    EXPECT_EQ(p.left, 1024);
    EXPECT_EQ(p.top, 30);
    EXPECT_EQ(p.right, 1424);
    EXPECT_EQ(p.bottom, 330);
}
