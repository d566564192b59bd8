// Text preparation of the speech manager: what the synthesiser is given for the bytes a
// caller asked to speak. Portable: no Windows header.
#pragma once
#include <cstddef>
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

}  // namespace ttsmgr
