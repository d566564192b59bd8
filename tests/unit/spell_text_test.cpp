// The spelling engine's text logic: which words a check sees, how a check counts and shifts,
// and the user word list format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spelleng/SpellTextLogic.h"

using namespace spelleng;

namespace {

// Windows-1252 letters: ASCII letters and the accented ones of 0xC0-0xFF (less × and ÷),
// plus Š, Œ, Ž, š, œ, ž, Ÿ.
bool IsLetter1252(unsigned char c) {
    // Setting bit 0x20 folds ASCII capitals onto small letters, so one range test covers both: 'A'
    // 0x41 becomes 0x61. The neighbours stay out: '@' gives 0x60, just below 'a', and '[' gives
    // 0x7B, just above 'z'.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F)
        return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}
bool IsUpper1252(unsigned char c) {
    // The range ends at 0xDE because 0xDF, the sharp s, is a small letter. The accented capitals
    // matter to the capitals option: "\xC9T\xC9" below is skipped only if 0xC9 counts as upper
    // case.
    return (c >= 'A' && c <= 'Z') || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F ||
           (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
const CharClass k1252{IsLetter1252, IsUpper1252};

// The words the check examines, skipped ones in brackets.
std::string Words(const std::string& text, CheckOptions options = CheckOptions()) {
    std::string out;
    for (const Token& t : Tokenize(text, k1252, options)) {
        if (!out.empty()) out += "|";
        // Offset and length index the original bytes, so cutting the word from the text also
        // checks that both are right.
        std::string w = text.substr(t.offset, t.length);
        out += t.skipped ? "[" + w + "]" : w;
    }
    return out;
}

}  // namespace

TEST(SpellTokenize, WordsApostrophesHyphensAndOptions) {
    CheckOptions none;
    none.ignoreCaps = none.ignoreDigits = none.ignoreAddresses = false;
    struct Case {
        std::string text;
        std::string all;       // default options (all three on)
        std::string noneSkip;  // all three off
    } cases[] = {
        {"", "", ""},
        {"I recieve\r\nmy\r\nteh letter\r\n", "I|recieve|my|teh|letter",
         "I|recieve|my|teh|letter"},
        {"don't 'quoted' rock'n'roll it''s", "don't|quoted|rock'n'roll|it|s",
         "don't|quoted|rock'n'roll|it|s"},
        {"it\x92s o\x92", "it\x92s|o", "it\x92s|o"},
        {"well-known -x- e-mail", "well|known|x|e|mail", "well|known|x|e|mail"},
        {"NASA ABCX I A Mixed", "[NASA]|[ABCX]|I|A|Mixed", "NASA|ABCX|I|A|Mixed"},
        {"abc123 42 x2y", "[abc123]|[42]|[x2y]", "abc123|42|x2y"},
        {"see http://exmple.org/pagge now", "see|[http]|[exmple]|[org]|[pagge]|now",
         "see|http|exmple|org|pagge|now"},
        {"www.exmple.com WWW.X.Y mail me@hoost.org c:\\tmp\\fiel.txt",
         "[www]|[exmple]|[com]|[WWW]|[X]|[Y]|mail|[me]|[hoost]|[org]|[c]|[tmp]|[fiel]|[txt]",
         "www|exmple|com|WWW|X|Y|mail|me|hoost|org|c|tmp|fiel|txt"},
        {"r\xE9sum\xE9 na\xEFve Zo\xEB \xC9T\xC9", "r\xE9sum\xE9|na\xEFve|Zo\xEB|[\xC9T\xC9]",
         "r\xE9sum\xE9|na\xEFve|Zo\xEB|\xC9T\xC9"},
        {"a\tb\x01" "c", "a|b|c", "a|b|c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Words(c.text), c.all) << c.text;
        EXPECT_EQ(Words(c.text, none), c.noneSkip) << c.text;
    }
}

// CR and LF count as one byte each: "recieve" fills bytes 2 to 8, "my" starts at 11 after the
// first line break, and "teh" at 15 after the second.
TEST(SpellTokenize, OffsetsAreByteOffsetsOfTheText) {
    std::string text = "I recieve\r\nmy\r\nteh letter\r\n";
    std::vector<Token> tokens = Tokenize(text, k1252, CheckOptions());
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[1].offset, 2u);
    EXPECT_EQ(tokens[3].offset, 15u);
    EXPECT_EQ(tokens[3].length, 3u);
}

namespace {

// A check over text with a small dictionary, answering each stop from a script of decisions;
// returns the text as changed, and the counters.
struct CheckRun {
    std::string text;
    unsigned long checked, errors, changed;
    // The words at which the session halted for a decision, in order. A word settled by an earlier
    // "all" decision does not appear again.
    std::vector<std::string> stops;
};

// The text is taken by value, so the replace hook edits this function's own copy. The ignore set
// is the caller's and keeps what the run adds to it, which lets a test carry it into a second
// check.
CheckRun Check(std::string text, const std::vector<std::string>& decisions,
          std::set<std::string>& ignoreAll, const std::set<std::string>& known = {"I", "my",
          "letter", "the", "receive", "a"}) {
    CheckRun run;
    CheckSession::Hooks hooks;
    hooks.isKnown = [&](const std::string& w) { return known.count(w) > 0; };
    // Refuses the change unless the old word really stands at the given position, so a wrong
    // position from the session leaves the text alone instead of damaging it.
    hooks.replace = [&](size_t pos, const std::string& o, const std::string& n) {
        if (text.compare(pos, o.size(), o) != 0) return false;
        text.replace(pos, o.size(), n);
        return true;
    };
    // The tokens are computed once, from the text before any change. After a replacement of
    // another length the session has to shift the positions that follow.
    CheckSession session(text, Tokenize(text, k1252, CheckOptions()), hooks, ignoreAll);
    size_t next = 0;
    while (session.Next()) {
        run.stops.push_back(session.Word());
        // Compares against the text as changed so far, so a missing or wrong shift fails at the
        // very next stop.
        EXPECT_EQ(text.compare(session.Position(), session.Word().size(), session.Word()), 0);
        // A script that runs out answers "ignore", so a case with no decisions still reaches the
        // end of the text.
        std::string d = next < decisions.size() ? decisions[next++] : "ignore";
        // Two fixed words and the prefix "all:" are commands; "all:the" changes every later
        // occurrence to "the" too. Any other string is itself the replacement for this one word.
        if (d == "ignore") session.Ignore();
        else if (d == "ignoreall") session.IgnoreAll();
        else if (d.compare(0, 4, "all:") == 0) session.ChangeAll(d.substr(4));
        else session.Change(d);
    }
    run.text = text;
    run.checked = session.Checked();
    run.errors = session.Errors();
    run.changed = session.Changed();
    return run;
}

}  // namespace

// An unknown word counts as an error at each stop, and also where a "change all" settles it
// without one: "all:the" gives 3 errors and 3 changes from 1 stop. After "ignoreall" the repeats
// are no errors, so that row has 1. In "a xx b xx" the first change adds 4 bytes, which moves the
// last "xx" from 7 to 11. Skipped tokens such as NASA and 42 are not counted as checked.
TEST(SpellCheckSession, CountsAndChanges) {
    struct Case {
        std::string text;
        std::vector<std::string> decisions;
        std::string result;
        unsigned long checked, errors, changed;
        size_t stops;
    } cases[] = {
        {"I recieve\r\nmy\r\nteh letter\r\n", {"receive", "ignore"},
         "I receive\r\nmy\r\nteh letter\r\n", 5, 2, 1, 2},
        {"teh teh teh", {"all:the"}, "the the the", 3, 3, 3, 1},
        {"teh teh teh", {"ignoreall"}, "teh teh teh", 3, 1, 0, 1},
        {"teh teh teh", {"ignore", "ignore", "ignore"}, "teh teh teh", 3, 3, 0, 3},
        {"a xx b xx", {"longer", "ignore", "y"}, "a longer b y", 4, 3, 2, 3},  // shifted
        {"a xx", {"xx"}, "a xx", 2, 1, 0, 1},                         // same text: no change
        {"", {}, "", 0, 0, 0, 0},
        {"the NASA 42 letter", {}, "the NASA 42 letter", 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh set for each case: the "ignoreall" row would otherwise silence "teh" in the row
        // after it.
        std::set<std::string> ignoreAll;
        CheckRun run = Check(c.text, c.decisions, ignoreAll);
        EXPECT_EQ(run.text, c.result) << c.text;
        EXPECT_EQ(run.checked, c.checked) << c.text;
        EXPECT_EQ(run.errors, c.errors) << c.text;
        EXPECT_EQ(run.changed, c.changed) << c.text;
        EXPECT_EQ(run.stops.size(), c.stops) << c.text;
    }
}

TEST(SpellCheckSession, IgnoreAllLastsIntoTheNextCheck) {
    std::set<std::string> ignoreAll;
    CheckRun first = Check("teh teh teh", {"ignoreall"}, ignoreAll);
    EXPECT_EQ(first.errors, 1u);
    // Same set, empty script: the words still count as checked, but none is an error or a stop.
    CheckRun second = Check("teh teh teh", {}, ignoreAll);
    EXPECT_EQ(second.checked, 3u);
    EXPECT_EQ(second.errors, 0u);
    EXPECT_TRUE(second.stops.empty());
}

// Any of CR LF, LF or CR ends a line. Blanks around a word are trimmed, and empty lines and
// repeats are dropped. A line with control bytes or more than 100 bytes is left out whole, not
// shortened, and the lines after it are still read.
TEST(SpellWordList, ParseAndFormat) {
    std::string big(300, 'x');
    struct Case {
        std::string bytes;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"alpha\r\nbeta\r\n", {"alpha", "beta"}},
        {"alpha\nbeta\rgamma\r\n\r\ndelta", {"alpha", "beta", "gamma", "delta"}},
        {"one\r\none\r\n  two \r\n\t\r\n", {"one", "two"}},
        {"ok\r\n" + big + "\r\nbin\x01\x02\r\n" + std::string("z\0q", 3) + "\r\nZo\xEB",
         {"ok", "Zo\xEB"}},
        {std::string(100, 'y') + "\n" + std::string(101, 'y'), {std::string(100, 'y')}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWordList(c.bytes), c.words) << c.bytes;
    // The last word gets its CR LF as well, so another word can be appended without joining the
    // two.
    EXPECT_EQ(FormatWordList({"alpha", "Zo\xEB"}), "alpha\r\nZo\xEB\r\n");
    EXPECT_EQ(FormatWordList({}), "");
}

TEST(SpellCheckSession, NewOptionsApplyAfterTheCurrentWord) {
    std::set<std::string> ignoreAll;
    std::string text = "teh NASA abc1 ABCX";
    CheckSession::Hooks hooks;
    // With no word known, each token that is not skipped becomes a stop, so the stops show exactly
    // which tokens the options let through.
    hooks.isKnown = [](const std::string&) { return false; };
    hooks.replace = [](size_t, const std::string&, const std::string&) { return false; };
    CheckSession session(text, Tokenize(text, k1252, CheckOptions()), hooks, ignoreAll);
    ASSERT_TRUE(session.Next());
    EXPECT_EQ(session.Word(), "teh");
    CheckOptions capitals;
    capitals.ignoreCaps = false;
    // The new list again holds "teh", which the session has already passed. It must go on behind
    // that word and not start over.
    session.Retokenize(Tokenize(text, k1252, capitals));
    std::vector<std::string> rest;
    while (session.Next()) rest.push_back(session.Word());
    EXPECT_EQ(rest, (std::vector<std::string>{"NASA", "ABCX"}));
    // Counts "teh", "NASA" and "ABCX". "teh" is not counted twice, and "abc1" stays skipped
    // because the digits option is still on.
    EXPECT_EQ(session.Checked(), 3u);
}
