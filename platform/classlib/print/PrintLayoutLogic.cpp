// The page layout of printed plain text; see PrintLayoutLogic.h.
#include "PrintLayoutLogic.h"

#include <algorithm>

namespace printlayout {
namespace {

// Bytes measured at a time: a line without breaks is measured piece by piece, never whole.
constexpr long kChunk = 2048;

template <typename Char>
bool IsBlank(Char c) { return c == ' ' || c == '\t'; }
template <typename Char>
bool IsBreak(Char c) { return c == '\r' || c == '\n'; }

// Whether a unit of UTF-16 text begins a surrogate pair.
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// Advances measured ahead of the current line, reused by the next line of the same paragraph.
struct Measured {
    long start = 0;
    std::vector<int> adv;   // advance of each byte from start
};

// Lays out one line from p; content ends at eol (a hard break or the stop). isLead(unit) tells
// whether a unit and the one after it form one character.
template <typename Char, typename MeasureFn, typename LeadFn>
Line LayoutLine(const Char* text, long p, long eol, long afterBreak, const Box& box, const MeasureFn& measure,
                const LeadFn& isLead, bool keepAdvances, Measured& cache) {
    Line line;
    line.start = p;
    if (p < cache.start || p > cache.start + (long)cache.adv.size()) {
        cache.start = p;
        cache.adv.clear();
    }
    std::vector<int>& adv = cache.adv;
    const long base = cache.start;
    long measuredTo = base + (long)adv.size();   // bytes [base, measuredTo) are measured
    std::vector<int> drawn;   // advance of each byte placed so far (tabs expanded)
    long lastBlank = -1;      // index of the last blank placed
    int x = 0;
    long i = p;
    while (i < eol) {
        // Character at i: one byte, or a lead byte with its trail.
        long len = (isLead(text[i]) && i + 1 < eol) ? 2 : 1;
        if (i + len > measuredTo) {
            long end = std::min(eol, std::max(measuredTo + kChunk, i + len));
            // A piece never ends between a lead byte and its trail: scan boundaries from i.
            for (long k = i; k < end;) {
                long l = (isLead(text[k]) && k + 1 < eol) ? 2 : 1;
                if (k + l > end) { end = k + l; break; }
                k += l;
            }
            adv.resize((size_t)(end - base));
            measure(text + measuredTo, (int)(end - measuredTo), adv.data() + (measuredTo - base));
            measuredTo = end;
        }
        int w;
        if (text[i] == '\t') {
            w = box.tabWidth > 0 ? (x / box.tabWidth + 1) * box.tabWidth - x : adv[(size_t)(i - base)];
        } else {
            w = 0;
            for (long k = 0; k < len; ++k) w += adv[(size_t)(i - base + k)];
        }
        if (x + w > box.width && i > p) {
            // Does not fit: break at the last blank, at this blank, or before this character.
            if (IsBlank(text[i])) {
                line.count = i - p;
                long n = i;
                while (n < eol && IsBlank(text[n])) ++n;
                line.next = n < eol ? n : afterBreak;
            } else if (lastBlank >= 0) {
                line.count = lastBlank - p;
                line.next = lastBlank + 1;
            } else {
                line.count = i - p;
                line.next = i;
            }
            if (keepAdvances) {
                drawn.resize((size_t)line.count);
                line.advances = std::move(drawn);
            }
            return line;
        }
        if (IsBlank(text[i])) lastBlank = i;
        if (keepAdvances) {
            if (len == 2) {
                drawn.push_back(w);
                drawn.push_back(0);
            } else {
                drawn.push_back(w);
            }
        }
        x += w;
        i += len;
    }
    line.count = eol - p;
    line.next = afterBreak;
    if (keepAdvances) line.advances = std::move(drawn);
    return line;
}

template <typename Char, typename MeasureFn, typename LeadFn>
Page LayoutPageOf(const Char* text, long start, long stop, const Box& box, const MeasureFn& measure,
                  const LeadFn& isLead, bool keepAdvances) {
    Page page;
    page.next = start;
    int y = 0;
    long p = start;
    Measured cache;
    while (p < stop) {
        if (!page.lines.empty() && y + box.lineHeight > box.height) break;
        long eol = p;
        while (eol < stop && !IsBreak(text[eol])) ++eol;
        long afterBreak = eol;
        if (eol < stop) afterBreak = (text[eol] == '\r' && eol + 1 < stop && text[eol + 1] == '\n') ? eol + 2 : eol + 1;
        Line line = LayoutLine(text, p, eol, afterBreak, box, measure, isLead, keepAdvances, cache);
        p = line.next;
        page.lines.push_back(std::move(line));
        y += box.lineHeight;
    }
    page.next = p;
    return page;
}

}  // namespace

Page LayoutPage(const char* text, long start, long stop, const Box& box, const Measure& measure,
                const IsLeadByte& isLead, bool keepAdvances) {
    auto lead = [&isLead](char c) { return isLead && isLead((unsigned char)c); };
    return LayoutPageOf(text, start, stop, box, measure, lead, keepAdvances);
}

Page LayoutPage(const wchar_t* text, long start, long stop, const Box& box, const MeasureWide& measure,
                bool keepAdvances) {
    return LayoutPageOf(text, start, stop, box, measure, IsHighSurrogate, keepAdvances);
}

}  // namespace printlayout
