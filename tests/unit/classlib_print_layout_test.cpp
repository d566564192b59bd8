// The printed page's line breaker: hard breaks, blanks, long words, tabs, double-byte pairs,
// boxes lower than a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintLayoutLogic.h"

namespace printlayout {
namespace {

// Every byte is 10 units wide; the trail byte of a double-byte pair 0 (its lead 20).
bool Lead(unsigned char c) { return c >= 0x81 && c <= 0x9F; }
void Measure10(const char* s, int n, int* adv) {
    for (int i = 0; i < n; ++i) {
        if (Lead((unsigned char)s[i]) && i + 1 < n) {
            adv[i] = 20;
            adv[++i] = 0;
        } else {
            adv[i] = 10;
        }
    }
}

// The page's lines as the drawn strings, and where the next page starts.
struct Laid {
    std::vector<std::string> lines;
    long next;
};
Laid Lay(const std::string& text, int width, int height = 1000, int tab = 40, long start = 0, long stop = -1) {
    Box box;
    box.width = width;
    box.height = height;
    box.lineHeight = 12;
    box.tabWidth = tab;
    Page page = LayoutPage(text.data(), start, stop < 0 ? (long)text.size() : stop, box, Measure10, Lead);
    Laid out{{}, page.next};
    for (const Line& l : page.lines) {
        out.lines.push_back(text.substr((size_t)l.start, (size_t)l.count));
        EXPECT_EQ(l.advances.size(), (size_t)l.count);
    }
    return out;
}

TEST(PrintLayout, BreaksLinesAndWords) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\r\ntwo\r\n", 1000, {"one", "two"}},
        {"one\ntwo\rthree", 1000, {"one", "two", "three"}},
        {"a\r\n\r\nb", 1000, {"a", "", "b"}},
        {"a\n\rb", 1000, {"a", "", "b"}},
        {"", 1000, {}},
        {"\r\n", 1000, {""}},
        // At blanks: the blank where the line breaks is not drawn.
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 60, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 80, {"aaa bbb", "ccc"}},
        {"aaa    bbb", 30, {"aaa", "bbb"}},
        // A word wider than the line breaks between characters; a narrow box still takes one.
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"abc", 5, {"a", "b", "c"}},
        // Double-byte pairs stay whole: \x82\xA0 is 20 wide.
        {"a\x82\xA0\x82\xA0", 40, {"a\x82\xA0", "\x82\xA0"}},
        {"\x82\xA0\x82\xA0", 30, {"\x82\xA0", "\x82\xA0"}},
    };
    for (const Case& c : cases) {
        Laid laid = Lay(c.text, c.width);
        EXPECT_EQ(laid.lines, c.lines) << c.text;
        EXPECT_EQ(laid.next, (long)c.text.size()) << c.text;
    }
}

TEST(PrintLayout, TabsGoToTheNextStop) {
    Box box;
    box.width = 1000;
    box.height = 100;
    box.lineHeight = 12;
    box.tabWidth = 40;
    std::string text = "a\tbc\tx\t\ty";
    Page page = LayoutPage(text.data(), 0, (long)text.size(), box, Measure10, Lead);
    ASSERT_EQ(page.lines.size(), 1u);
    const std::vector<int> expected = {10, 30, 10, 10, 20, 10, 30, 40, 10};
    EXPECT_EQ(page.lines[0].advances, expected);
    // A tab that does not fit breaks the line there.
    Laid laid = Lay("abc\tdef", 50);
    EXPECT_EQ(laid.lines, (std::vector<std::string>{"abc", "def"}));
}

TEST(PrintLayout, PageHoldsWhatFitsAndAtLeastOneLine) {
    std::string text = "1\r\n2\r\n3\r\n4\r\n";
    Laid first = Lay(text, 100, 30);   // two lines of 12 fit into 30
    EXPECT_EQ(first.lines, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(first.next, 6);
    Laid second = Lay(text, 100, 30, 40, first.next);
    EXPECT_EQ(second.lines, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(second.next, (long)text.size());
    Laid low = Lay(text, 100, 5);   // a box lower than a line
    EXPECT_EQ(low.lines, (std::vector<std::string>{"1"}));
    EXPECT_EQ(low.next, 3);
    // The stop ends the page in the middle of the text.
    Laid part = Lay(text, 100, 1000, 40, 3, 7);
    EXPECT_EQ(part.lines, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(part.next, 7);
    // NUL bytes are text like any other.
    Laid nul = Lay(std::string("a\0b\r\nc", 6), 100);
    EXPECT_EQ(nul.lines, (std::vector<std::string>{std::string("a\0b", 3), "c"}));
}

TEST(PrintLayout, LongLinesAreMeasuredInPieces) {
    std::string text(10000, 'x');
    int calls = 0, longest = 0;
    Box box;
    box.width = 100000;
    box.height = 1000;
    box.lineHeight = 12;
    Page page = LayoutPage(text.data(), 0, (long)text.size(), box,
                           [&](const char* s, int n, int* adv) {
                               ++calls;
                               longest = std::max(longest, n);
                               Measure10(s, n, adv);
                           },
                           Lead, false);
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].count, 10000);
    EXPECT_TRUE(page.lines[0].advances.empty());
    EXPECT_LE(longest, 2048);
    EXPECT_GE(calls, 5);
    // Narrow lines of one long paragraph measure every byte about once.
    long measured = 0;
    box.width = 100;
    box.height = 100000;
    page = LayoutPage(text.data(), 0, (long)text.size(), box, [&](const char* s, int n, int* adv) {
        measured += n;
        Measure10(s, n, adv);
    }, Lead);
    EXPECT_EQ(page.lines.size(), 1000u);
    EXPECT_LE(measured, 10000 + 2048);
}

// UTF-16 text: every unit 10 wide, a surrogate pair 20 on its high half; the pair is never
// split, across a line's end or a piece's end, and CR LF ends a line as in bytes.
TEST(PrintLayout, WideTextKeepsSurrogatePairsWhole) {
    auto measure = [](const wchar_t* s, int n, int* adv) {
        for (int i = 0; i < n; ++i) {
            if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < n) {
                adv[i] = 20;
                adv[++i] = 0;
            } else {
                adv[i] = 10;
            }
        }
    };
    Box box;
    box.width = 40;
    box.height = 1000;
    box.lineHeight = 12;
    const std::wstring text = L"\u00E9\u20AC\xD83D\xDE00\r\n\u4E2D \u6587\xD83D\xDE00";
    Page page = LayoutPage(text.data(), 0, (long)text.size(), box, measure);
    std::vector<std::wstring> lines;
    for (const Line& l : page.lines) {
        lines.push_back(text.substr((size_t)l.start, (size_t)l.count));
        EXPECT_EQ(l.advances.size(), (size_t)l.count);
    }
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"\u00E9\u20AC\xD83D\xDE00", L"\u4E2D",
                                                L"\u6587\xD83D\xDE00"}));
    EXPECT_EQ(page.next, (long)text.size());
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_EQ(page.lines[0].advances, (std::vector<int>{10, 10, 20, 0}));

    // A long line measured in pieces of 2048 units: a pair across a piece's end stays whole.
    std::wstring run(2047, L'x');
    run += L"\xD83D\xDE00yy";
    box.width = 100000;
    int longest = 0;
    page = LayoutPage(run.data(), 0, (long)run.size(), box, [&](const wchar_t* s, int n, int* adv) {
        longest = std::max(longest, n);
        measure(s, n, adv);
    });
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].advances[2047], 20);
    EXPECT_EQ(page.lines[0].advances[2048], 0);
    EXPECT_LE(longest, 2049);
}

}  // namespace
}  // namespace printlayout
