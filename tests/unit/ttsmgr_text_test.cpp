// The speech manager's text preparation: folding to ASCII, token splitting, sentences.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/ttsmgr/TtsTextLogic.h"

namespace {

using ttsmgr::PrepareText;
using ttsmgr::SplitSentences;

// Passes the length explicitly, so a NUL inside the string does not end the input.
std::string Prep(const std::string& s) { return PrepareText(s.data(), s.size()); }

// One byte can grow into several: 0xDF becomes "ss" and 0x80 becomes " euro " with its blanks.
// Control bytes and signs without an ASCII form turn into one blank each, while tab, CR and LF
// stay.
TEST(TtsText, FoldsCodePage1252ToAscii) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"caf\xe9", "cafe"},
        {"na\xefve Stra\xdf" "e", "naive Strasse"},
        {"5\x80", "5 euro "},
        {"\xc6on \x8c" "uvre \xe6", "AEon OEuvre ae"},
        {"don\x92t \x93quoted\x94 a\x96" "b", "don't \"quoted\" a-b"},
        {std::string("a\0b", 3), "a b"},
        {"a\x01\x7f" "b\tc\r\nd", "a  b\tc\r\nd"},
        {"x\xa0y\xa7z\xd7w", "x y z w"},
        {"Plain ASCII text, 123!", "Plain ASCII text, 123!"},
    };
    for (const auto& c : cases) EXPECT_EQ(Prep(c.in), c.out) << c.in;
    EXPECT_EQ(Prep("caf\xe9 na\xefve Stra\xdf" "e"), Prep("cafe naive Strasse"));
}

TEST(TtsText, SplitsLongTokens) {
    // The limit is 100 bytes a token: 250 letters become 100, 100 and 50 with a blank between
    // them. A token of exactly 100 stays whole.
    EXPECT_EQ(Prep(std::string(250, 'a')),
              std::string(100, 'a') + " " + std::string(100, 'a') + " " + std::string(50, 'a'));
    EXPECT_EQ(Prep(std::string(100, '=')), std::string(100, '='));
    // A folded letter that makes a token too long splits it too.
    EXPECT_EQ(Prep(std::string(99, 's') + "\xdf"), std::string(100, 's') + " s");
}

TEST(TtsText, Sentences) {
    // A sentence keeps its end mark and one blank after it. A second blank opens the next
    // sentence, as in " Three? ".
    EXPECT_EQ(SplitSentences("One. Two!  Three? Four"),
              (std::vector<std::string>{"One. ", "Two! ", " Three? ", "Four"}));
    // An empty line ends a sentence; a single line break does not.
    EXPECT_EQ(SplitSentences("Line one\r\n\r\nLine two\nstill two"),
              (std::vector<std::string>{"Line one\r\n\r\n", "Line two\nstill two"}));
    // A period with no blank after it, as in a decimal number, does not end a sentence.
    EXPECT_EQ(SplitSentences("3.14 is pi."), (std::vector<std::string>{"3.14 is pi."}));
    EXPECT_TRUE(SplitSentences("").empty());
    EXPECT_TRUE(SplitSentences(" \t\r\n  ").empty());
    EXPECT_EQ(SplitSentences("  . ").size(), 1u);
}

// Random bytes: the result is ASCII without control bytes, no token is longer than the limit,
// and sentences are bounded and together give back every non-blank byte.
TEST(TtsText, FuzzedInputStaysWithinBounds) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    for (int round = 0; round < 300; ++round) {
        std::string in(rng() % 5000, '\0');
        for (char& c : in) c = static_cast<char>(rng() % 4 == 0 ? ' ' : rng() % 256);
        if (round % 3 == 0)
            for (char& c : in) c = c == ' ' ? 'x' : c;  // long runs without blanks
        std::string out = Prep(in);
        size_t run = 0;
        for (unsigned char c : out) {
            ASSERT_TRUE((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n') << int(c);
            // Length of the current token so far; a blank, tab or line break sets it back to 0.
            run = (c == ' ' || c == '\t' || c == '\r' || c == '\n') ? 0 : run + 1;
            ASSERT_LE(run, ttsmgr::kMaxTokenBytes);
        }
        std::string joined, nonBlank;
        for (const std::string& s : SplitSentences(out)) {
            // A sentence may pass its own limit by at most one token and one blank.
            ASSERT_LE(s.size(), ttsmgr::kMaxSentenceBytes + ttsmgr::kMaxTokenBytes + 1);
            joined += s;
        }
        // Blanks are left out of the comparison because the splitter may drop stretches that hold
        // nothing else. All other bytes must come back in the same order.
        for (char c : out)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') nonBlank += c;
        std::string joinedNonBlank;
        for (char c : joined)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') joinedNonBlank += c;
        ASSERT_EQ(joinedNonBlank, nonBlank);
    }
}

// Reading sentences one at a time from the caller's bytes gives what preparing the whole text
// and cutting it gives: the sentence cases, folded and long tokens, and random bytes.
TEST(TtsText, SentencesReadOneAtATimeMatchTheWholeText) {
    std::vector<std::string> inputs = {"One. Two!  Three? Four", "Line one\r\n\r\nLine two\nstill two",
                                       "", " \t\r\n  ", "  . ", "caf\xe9. Stra\xdf" "e!\n\nx",
                                       std::string(2500, 'a') + ". b", std::string(99, 's') + "\xdf. t"};
    std::mt19937 rng(777);
    for (int round = 0; round < 100; ++round) {
        std::string in(rng() % 4000, '\0');
        for (char& c : in) c = "ab .!?\r\n\xe9\x80"[rng() % 10];
        inputs.push_back(in);
    }
    for (const std::string& in : inputs) {
        ttsmgr::SentenceReader reader(in.data(), in.size());
        std::vector<std::string> read;
        for (std::string s; reader.Next(s);) read.push_back(s);
        ASSERT_EQ(read, SplitSentences(Prep(in))) << in.substr(0, 80);
    }
}

}  // namespace
