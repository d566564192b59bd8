// Lays plain text out into the lines of one printed page: hard breaks at CR, LF and CR LF,
// soft breaks at blanks (else between characters, never inside a double-byte character or a
// surrogate pair), tabs to fixed stops. Free of system headers: the caller measures through a callback, in whatever
// device units it draws in. Its results: Box, Line and Page.
#pragma once
#include <functional>
#include <vector>

namespace printlayout {

// Writes the advance width of each of the n bytes at text into advances[0..n). A trail byte of
// a double-byte character gets 0 (its lead byte carries the whole width).
using Measure = std::function<void(const char* text, int n, int* advances)>;
// Whether the byte starts a double-byte character.
using IsLeadByte = std::function<bool(unsigned char c)>;
// The same for UTF-16 text: the advance of each of the n units; the low half of a surrogate
// pair gets 0 (its high half carries the whole width).
using MeasureWide = std::function<void(const wchar_t* text, int n, int* advances)>;

struct Box {
    int width = 0;        // of a line, in device units
    int height = 0;       // of the page's box
    int lineHeight = 1;   // distance between two lines' tops
    int tabWidth = 0;     // distance between tab stops (0: tabs are one blank)
};

// One laid-out line: `count` bytes from `start` (relative to the text given) are drawn, each at
// its advance in `advances`; the line after it begins at `next`.
struct Line {
    long start = 0;
    long count = 0;
    long next = 0;
    std::vector<int> advances;
};

struct Page {
    std::vector<Line> lines;
    long next = 0;   // the first byte not placed on the page
};

// Lays out text[start, stop) into one page. At least one line is placed while there is text,
// even when the box is lower than a line. With `keepAdvances` false the lines carry no
// advances (a measuring pass).
Page LayoutPage(const char* text, long start, long stop, const Box& box, const Measure& measure,
                const IsLeadByte& isLead, bool keepAdvances = true);
// The same over UTF-16 text, in units; a surrogate pair stays together as one character.
Page LayoutPage(const wchar_t* text, long start, long stop, const Box& box, const MeasureWide& measure,
                bool keepAdvances = true);

}  // namespace printlayout
