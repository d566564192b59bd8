// Text preparation of the speech manager (see TtsTextLogic.h).
#include "TtsTextLogic.h"

#include <iterator>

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

namespace {

// The prepared characters of one caller's byte: its ASCII spelling, with a blank put in where a
// token would grow beyond kMaxTokenBytes. `run` counts the non-blank characters since the last
// blank, across calls.
template <class Emit>
void PrepareByte(unsigned char byte, std::size_t& run, Emit emit) {
    for (const char* p = FoldByte(byte); *p; ++p) {
        if (IsBlank(*p)) {
            run = 0;
        } else if (++run > kMaxTokenBytes) {
            emit(' ');
            run = 1;
        }
        emit(*p);
    }
}

}  // namespace

std::string PrepareText(const char* text, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + bytes / 16);
    std::size_t run = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        PrepareByte(static_cast<unsigned char>(text[i]), run, [&](char c) { out.push_back(c); });
    return out;
}

void SentenceCutter::Flush(std::deque<std::string>& done) {
    if (m_hasWord) done.push_back(std::move(m_current));
    m_current.clear();
    m_hasWord = false;
}

void SentenceCutter::Feed(char c, std::deque<std::string>& done) {
    const char prev = m_prev, prev2 = m_prev2;
    m_prev2 = prev;
    m_prev = c;
    m_current.push_back(c);
    if (!IsBlank(c)) {
        m_hasWord = true;
        return;
    }
    bool endMark = prev == '.' || prev == '!' || prev == '?';
    bool blankLine = c == '\n' && m_current.size() >= 2 &&
                     (prev == '\n' || (prev == '\r' && prev2 == '\n'));
    if (endMark || blankLine || m_current.size() > kMaxSentenceBytes) Flush(done);
}

void SentenceCutter::Finish(std::deque<std::string>& done) { Flush(done); }

std::vector<std::string> SplitSentences(const std::string& prepared) {
    std::deque<std::string> done;
    SentenceCutter cutter;
    for (char c : prepared) cutter.Feed(c, done);
    cutter.Finish(done);
    return std::vector<std::string>(std::make_move_iterator(done.begin()),
                                    std::make_move_iterator(done.end()));
}

bool SentenceReader::Next(std::string& sentence) {
    while (m_ready.empty() && !m_finished) {
        if (m_pos < m_bytes) {
            PrepareByte(static_cast<unsigned char>(m_text[m_pos++]), m_run,
                        [&](char c) { m_cutter.Feed(c, m_ready); });
        } else {
            m_cutter.Finish(m_ready);
            m_finished = true;
        }
    }
    if (m_ready.empty()) return false;
    sentence = std::move(m_ready.front());
    m_ready.pop_front();
    return true;
}

}  // namespace ttsmgr
