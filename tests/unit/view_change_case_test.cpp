// Toggle case, Capitalize and NormalizeLineEnds on byte buffers, single- and double-byte.
#include <gtest/gtest.h>

#include <string>

#include "view/ChangeCaseLogic.h"

namespace verbix {
namespace {

struct Case {
    std::string in;
    std::string out;
};

// Lead bytes of the Japanese double-byte code page: 0x81-0x9F and 0xE0-0xFC.
bool JapaneseLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

TEST(ToggleCase, SwapsOnlyAsciiLetters) {
    const Case cases[] = {
        {"Hello World 123", "hELLO wORLD 123"},
        {"", ""},
        {"Zz Aa", "zZ aA"},
        // The bytes next to the letter ranges stay: @ [ ` {
        {"@[`{", "@[`{"},
        // Accented capitals and small letters of code page 1252 stay.
        {"\xC0\xC9\xD1 \xE0\xE9\xFF", "\xC0\xC9\xD1 \xE0\xE9\xFF"},
        {std::string("a\0B", 3), std::string("A\0b", 3)},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        ToggleCase(s);
        EXPECT_EQ(s, c.out) << "input: " << c.in;
    }
}

TEST(ToggleCase, LeavesDoubleByteCharactersWhole) {
    // 0x83 0x41 and 0x83 0x61 are double-byte characters whose trail bytes are 'A' and 'a'.
    const Case cases[] = {
        {"a\x83\x41" "b", "A\x83\x41" "B"},
        {"\x83\x61\x83\x41", "\x83\x61\x83\x41"},
        // A lead byte at the very end has no trail byte in the buffer; nothing is split.
        {"ab\x83", "AB\x83"},
        // A lone 'A' after a complete pair is a letter of its own.
        {"\x83\x41" "A", "\x83\x41" "a"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        ToggleCase(s, JapaneseLeadByte);
        EXPECT_EQ(s, c.out);
    }
}

TEST(Capitalize, StartsWordsAfterWhiteSpaceOnly) {
    const Case cases[] = {
        {"hELLO wORLD\tfoo\r\nbar", "Hello World\tFoo\r\nBar"},
        {"x-ray o'neil", "X-ray O'neil"},
        {"", ""},
        {"ABC", "Abc"},
        {"  lead", "  Lead"},
        {"123abc def", "123abc Def"},
        {"a\vb\fc", "A\vB\fC"},
        // A NUL byte is not white space: the letter after it is not a word start.
        {std::string("a\0b", 3), std::string("A\0b", 3)},
        // Accented letters of code page 1252 stay, and do not start or end words.
        {"\xE9t\xE9 \xC9T\xC9", "\xE9t\xE9 \xC9t\xC9"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        Capitalize(s);
        EXPECT_EQ(s, c.out) << "input: " << c.in;
    }
}

TEST(Capitalize, TreatsDoubleByteCharacterAsOneLetterThatIsNotWhite) {
    const Case cases[] = {
        // The trail byte 'a' is not made upper case at the start ...
        {"\x83\x61" "abc", "\x83\x61" "abc"},
        // ... nor lower case inside a word, and the pair does not start a word after it.
        {"x\x83\x41Y z", "X\x83\x41y Z"},
        {"a \x83\x41" "B", "A \x83\x41" "b"},
        {"ab\x83", "Ab\x83"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        Capitalize(s, JapaneseLeadByte);
        EXPECT_EQ(s, c.out);
    }
}

TEST(NormalizeLineEnds, MakesEveryLineEndCrLf) {
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a\rb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"\r", "\r\n"},
        {"\n", "\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"\r\r\n", "\r\n\r\n"},
        {"a\r\n\n", "a\r\n\r\n"},
        {"\r\r\r", "\r\n\r\n\r\n"},
        {std::string("a\0\rb", 4), std::string("a\0\r\nb", 5)},
    };
    for (const Case& c : cases) {
        const std::string out = NormalizeLineEnds(c.in);
        EXPECT_EQ(out, c.out);
        EXPECT_LE(out.size(), 2 * c.in.size());
    }
}

}  // namespace
}  // namespace verbix
