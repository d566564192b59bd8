// Text preparation of the speech manager: what the synthesiser is given for the bytes a
// caller asked to speak. Portable: no Windows header.
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace ttsmgr {

// Longest run of non-blank bytes handed to the synthesiser; longer tokens are split, since the
// synthesiser's time grows with the square of a token's length.
constexpr std::size_t kMaxTokenBytes = 100;
// A sentence without an end mark is cut at a blank once it grows beyond this many bytes, so
// that one utterance never keeps the synthesiser busy for long.
constexpr std::size_t kMaxSentenceBytes = 1000;

// The ASCII spelling of a code page 1252 byte: letters with marks lose them (0xE9 -> "e",
// 0xDF -> "ss", 0x80 -> " euro "), typographic quotes and dashes become their ASCII forms,
// NUL, control bytes and every other byte become a blank. ASCII text stays as it is.
const char* FoldByte(unsigned char c);

// The caller's bytes folded to ASCII with every token of more than kMaxTokenBytes split.
std::string PrepareText(const char* text, std::size_t bytes);

// Prepared text cut into sentences: after '.', '!' or '?' followed by white space, at a blank
// line, and at a blank past kMaxSentenceBytes. Sentences that hold only blanks are dropped, so
// blank text gives none.
std::vector<std::string> SplitSentences(const std::string& prepared);

// Cuts prepared text into sentences one character at a time (the rules of SplitSentences).
class SentenceCutter {
public:
    // One prepared character; a sentence it completes is appended to `done`.
    void Feed(char c, std::deque<std::string>& done);
    // The end of the text: the last sentence, if it holds a word, is appended to `done`.
    void Finish(std::deque<std::string>& done);

private:
    void Flush(std::deque<std::string>& done);
    std::string m_current;
    bool m_hasWord = false;
    char m_prev = ' ', m_prev2 = ' ';
};

// The sentences of a caller's bytes one at a time, preparing only as much of the text as the
// next sentence needs, so that the first one is ready at once however long the text is. Gives
// what SplitSentences(PrepareText(text, bytes)) gives, in the same order. The bytes must stay
// in place while sentences are read.
class SentenceReader {
public:
    SentenceReader(const char* text, std::size_t bytes) : m_text(text), m_bytes(bytes) {}
    // The next sentence into `sentence`; false once there is none left.
    bool Next(std::string& sentence);

private:
    const char* m_text;
    std::size_t m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_run = 0;
    bool m_finished = false;
    SentenceCutter m_cutter;
    std::deque<std::string> m_ready;
};

}  // namespace ttsmgr
