// Throughput of the document's two line-end conversions on a 64 MB generated text, against
// memcpy of the same number of bytes. Prints MB/s; checks nothing about time.
#include "doc/LineEndLogic.h"
#include "doc/TextEncoding.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace verbix;

namespace {

// Builds texts with three kinds of line end, times the load and save conversions over them and
// prints each rate with its ratio to memcpy. The memcpy rate is measured first because the other
// rows are divided by it. Each row counts kSize input bytes whatever its output length, which
// keeps the rows comparable. Fixed seeds give the same text in every run of the program.
constexpr std::size_t kSize = 64u << 20;

// Lines of 0 to 120 printable characters ending in the given line end.
std::vector<unsigned char> MakeText(const char* eol, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<unsigned char> v;
    // The last line starts below kSize and adds at most 122 bytes, so 256 spare bytes rule out a
    // reallocation.
    v.reserve(kSize + 256);
    std::size_t eolLen = std::strlen(eol);
    while (v.size() < kSize) {
        std::size_t len = rng() % 121;
        // The sum runs from 32 to 126, so no line end can occur inside a line.
        for (std::size_t k = 0; k < len; ++k) v.push_back(static_cast<unsigned char>(' ' + rng() % 95));
        v.insert(v.end(), eol, eol + eolLen);
    }
    // Cutting to the exact size may leave the last line without its end, or with only the CR of a
    // CR LF.
    v.resize(kSize);
    return v;
}

// Best of five runs of f, in MB/s for kSize bytes of input.
double Rate(const std::function<std::size_t()>& f, std::size_t* outLen) {
    double best = 0;
    for (int run = 0; run < 5; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        *outLen = f();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // kSize is 64 MB, so a run of 0.016 seconds counts as 4000 MB/s. The fastest run is kept
        // as the one least disturbed by other work.
        best = std::max(best, kSize / (1024.0 * 1024.0) / s);
    }
    return best;
}

void Report(const char* what, double rate, double base) {
    std::printf("  %-44s %8.0f MB/s  (%.2f x memcpy)\n", what, rate, rate / base);
}

}  // namespace

int main() {
    std::vector<unsigned char> out(2 * kSize + 16);
    unsigned char oem[256];
    for (int b = 0; b < 256; ++b) oem[b] = static_cast<unsigned char>(b ^ (b >= 0x80 ? 0x40 : 0));
    std::size_t len = 0;

    const auto unixText = MakeText("\n", 1), macText = MakeText("\r", 2), pcText = MakeText("\r\n", 3);
    double base = Rate([&] { std::memcpy(out.data(), unixText.data(), kSize); return kSize; }, &len);
    std::printf("64 MB of text, lines of 0..120 characters\n");
    std::printf("  %-44s %8.0f MB/s\n", "memcpy", base);

    struct Load { const char* name; const std::vector<unsigned char>* text; ByteTable table; } loads[] = {
        {"load Unix (LF -> CR LF)", &unixText, nullptr},
        {"load Macintosh (CR -> CR LF)", &macText, nullptr},
        {"load PC (unchanged)", &pcText, nullptr},
        {"load Unix with OEM table", &unixText, oem},
    };
    for (const auto& l : loads) {
        double r = Rate([&] {
            ToEditorState st;
            return ToEditorTextChunk(l.text->data(), kSize, st, l.table, out.data(), out.size());
        }, &len);
        Report(l.name, r, base);
    }
    // The same through the 64 KB streaming buffer, as the document writes its files.
    double r = Rate([&] {
        std::size_t o = 0;
        int format;
        StreamToEditorText(unixText.data(), kSize, nullptr, &format, [&](const unsigned char* p, std::size_t n) {
            std::memcpy(out.data() + o, p, n);
            o += n;
            return true;
        });
        return o;
    }, &len);
    Report("load Unix, streamed in 64 KB pieces", r, base);

    std::vector<unsigned char> editor(2 * kSize);
    {
        ToEditorState st;
        std::size_t n = ToEditorTextChunk(unixText.data(), kSize, st, nullptr, editor.data(), editor.size());
        editor.resize(n);
        editor.resize(kSize);  // the same amount of input as the other rows
    }
    struct Save { const char* name; int format; ByteTable table; } saves[] = {
        {"save Unix (CR LF -> LF)", 1, nullptr},
        {"save Macintosh (CR LF -> CR)", 2, nullptr},
        {"save PC (unchanged)", 0, nullptr},
        {"save Unix with OEM table", 1, oem},
    };
    for (const auto& s : saves) {
        double rr = Rate([&] {
            std::size_t pos = 0;
            return FromEditorTextChunk(editor.data(), kSize, s.format, &pos, s.table, out.data(), out.size());
        }, &len);
        Report(s.name, rr, base);
    }
    r = Rate([&] {
        std::size_t o = 0;
        StreamFromEditorText(editor.data(), kSize, 1, nullptr, [&](const unsigned char* p, std::size_t n) {
            std::memcpy(out.data() + o, p, n);
            o += n;
            return true;
        });
        return o;
    }, &len);
    Report("save Unix, streamed in 64 KB pieces", r, base);

    // Valid UTF-8: the same lines with about one accented letter, Euro sign or CJK character
    // in 24, detected and then decoded into UTF-16.
    std::vector<unsigned char> utf8;
    {
        std::mt19937 rng(4);
        const char* extra[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD"};
        utf8.reserve(kSize + 16);
        for (unsigned char c : unixText) {
            if (utf8.size() + 4 > kSize) break;
            if (c != '\n' && rng() % 24 == 0) {
                const char* e = extra[rng() % 3];
                utf8.insert(utf8.end(), e, e + std::strlen(e));
            } else {
                utf8.push_back(c);
            }
        }
        utf8.resize(kSize, ' ');
    }
    std::vector<char16_t> units(kSize + 16);
    r = Rate([&] { return static_cast<std::size_t>(DetectEncoding(utf8.data(), kSize)); }, &len);
    Report("detect valid UTF-8", r, base);
    r = Rate([&] {
        std::size_t n = 0;
        bool multi = false;
        DecodeUtf8(utf8.data(), kSize, units.data(), &n, &multi);
        return n;
    }, &len);
    Report("detect and decode UTF-8 into UTF-16 (one pass)", r, base);
    r = Rate([&] {
        std::size_t n = 0;
        bool multi = false;
        DecodeUtf8(unixText.data(), kSize, units.data(), &n, &multi);
        return n;
    }, &len);
    Report("the same on ASCII only", r, base);
    std::u16string decoded;
    r = Rate([&] { return static_cast<std::size_t>(DetectAndDecode(utf8.data(), kSize, decoded)); }, &len);
    Report("the same into a new string each time", r, base);
    return 0;
}
