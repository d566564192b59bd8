// Text preparation of the speech manager (see TtsTextLogic.h).
#include "TtsTextLogic.h"

namespace ttsmgr {

namespace {

// Code page 1252, 0x80..0xFF, spelt in ASCII. An empty entry is a blank.
const char* const kHigh[128] = {
    // 0x80
    " euro ", " ", ",", "f", ",,", "...", " ", " ", "^", " ", "S", "<", "OE", " ", "Z", " ",
    // 0x90
    " ", "'", "'", "\"", "\"", " ", "-", "-", "~", " ", "s", ">", "oe", " ", "z", "Y",
    // 0xA0
    " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "a", " ", " ", " ", " ", " ",
    // 0xB0
    " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "o", " ", " ", " ", " ", " ",
    // 0xC0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // 0xD0
    "D", "N", "O", "O", "O", "O", "O", " ", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    // 0xE0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xF0
    "d", "n", "o", "o", "o", "o", "o", " ", "o", "u", "u", "u", "u", "y", "th", "y",
};

// One-byte strings for the ASCII range, so that FoldByte can return a pointer for every byte.
struct AsciiTable {
    char s[128][2];
    AsciiTable() {
        for (int i = 0; i < 128; ++i) {
            // Line ends must survive, because SplitSentences finds blank lines by them.
            bool keep = i >= 0x20 || i == '\t' || i == '\n' || i == '\r';
            s[i][0] = keep && i != 0x7F ? static_cast<char>(i) : ' ';
            s[i][1] = '\0';
        }
    }
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

const char* FoldByte(unsigned char c) {
    // Built on the first call and kept until the program ends, so returned pointers stay valid.
    static const AsciiTable ascii;
    return c < 0x80 ? ascii.s[c] : kHigh[c - 0x80];
}

std::string PrepareText(const char* text, std::size_t bytes) {
    std::string out;
    // Only an estimate: one byte can grow to several (0x80 to six), and the string then grows by
    // itself.
    out.reserve(bytes + bytes / 16);
    std::size_t run = 0;  // non-blank bytes since the last blank
    for (std::size_t i = 0; i < bytes; ++i) {
        for (const char* p = FoldByte(static_cast<unsigned char>(text[i])); *p; ++p) {
            if (IsBlank(*p)) {
                run = 0;
            } else if (++run > kMaxTokenBytes) {
                // The blank goes in before the 101st byte, which starts a new run: a token of 250
                // bytes becomes 100, 100 and 50. Runs are counted after folding.
                out.push_back(' ');
                run = 1;
            }
            out.push_back(*p);
        }
    }
    return out;
}

// The blank that ends a sentence stays with it: "Hi. You" gives "Hi. " and "You".
std::vector<std::string> SplitSentences(const std::string& prepared) {
    std::vector<std::string> sentences;
    std::string current;
    bool hasWord = false;
    auto flush = [&] {
        if (hasWord) sentences.push_back(current);
        current.clear();
        hasWord = false;
    };
    const std::size_t n = prepared.size();
    for (std::size_t i = 0; i < n; ++i) {
        char c = prepared[i];
        current.push_back(c);
        if (!IsBlank(c)) {
            hasWord = true;
            continue;
        }
        // The mark counts only when a blank follows, so "3.14" stays whole and "Wait... what" is
        // cut once, after the third dot.
        char prev = i > 0 ? prepared[i - 1] : ' ';
        bool endMark = prev == '.' || prev == '!' || prev == '?';
        // A blank line is "\n\n" or "\n\r\n".
        bool blankLine = c == '\n' && current.size() >= 2 &&
                         (prev == '\n' || (prev == '\r' && i >= 2 && prepared[i - 2] == '\n'));
        // Cuts happen only at blanks. As PrepareText limits runs to 100 bytes, a sentence of
        // prepared text reaches at most 1101 bytes.
        if (endMark || blankLine || current.size() > kMaxSentenceBytes) flush();
    }
    // The last sentence may have no blank after it.
    flush();
    return sentences;
}

}  // namespace ttsmgr
