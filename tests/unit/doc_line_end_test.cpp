// The two line-end conversions of the document, the ".LOG" rule, and the chunked forms against
// a plain byte-by-byte rendering of the same rules.
#include "doc/LineEndLogic.h"
#include "tests/unit/doc_line_end_reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verbix;

namespace {

std::string B(const char* s, std::size_t n) { return std::string(s, n); }

}  // namespace

TEST(ToEditorText, WorkedExamples) {
    struct Case {
        std::string src, text;
        int format;
    } cases[] = {
        {"a\nb", "a\r\nb", 1},
        {"a\rb", "a\r\nb", 2},
        {"a\r\nb", "a\r\nb", 0},
        {"a\n\rb", "a\n\rb", 0},
        {"a\r\r\nb", "a\r\n\r\nb", 2},
        {"a\nb\rc", "a\r\nb\r\nc", 2},
        {"\n", "\r\n", 1},
        // Edges: neighbours outside the text count as 0; the last lone line end decides.
        {"\r", "\r\n", 2},
        {"", "", 0},
        {"abc", "abc", 0},
        {"a\rb\nc", "a\r\nb\r\nc", 1},
        {"\n\n", "\r\n\r\n", 1},
        {"\r\r", "\r\n\r\n", 2},
        {"x\r\n", "x\r\n", 0},
        {"\n\r\n", "\n\r\n", 0},
        // A zero byte is no line-end byte, and passes through.
        {B("\0\n\0", 3), B("\0\r\n\0", 4), 1},
        {B("a\0\rb", 4), B("a\0\r\nb", 5), 2},
    };
    for (const auto& c : cases) {
        int format = -1;
        EXPECT_EQ(ToEditorText(c.src, nullptr, &format), c.text) << testing::PrintToString(c.src);
        EXPECT_EQ(format, c.format) << testing::PrintToString(c.src);
    }
}

TEST(FromEditorText, ByFormat) {
    struct Case {
        std::string text;
        int format;
        std::string file;
    } cases[] = {
        {"a\r\nb\r\n", 0, "a\r\nb\r\n"},
        {"a\r\nb\r\n", 1, "a\nb\n"},
        {"a\r\nb\r\n", 2, "a\rb\r"},
        {"", 1, ""},
        {"\r\n", 1, "\n"},
        {"\r\n\r\n", 2, "\r\r"},
        {"a\nb", 1, "a\nb"},  // an LF without a CR before it is not a line end of the editor
        // A CR at the very end: it is converted and nothing past the text is read.
        {"a\r", 1, "a\n"},
        {"a\r", 2, "a\r"},
        {"\r", 1, "\n"},
        // A CR not followed by LF keeps the byte after it.
        {"a\rb", 1, "a\nb"},
        {"a\r\r\nb", 2, "a\r\rb"},
        {B("a\r\0b", 4), 1, B("a\n\0b", 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromEditorText(c.text, c.format), c.file)
            << testing::PrintToString(c.text) << " format " << c.format;
}

TEST(FromEditorText, CROnLastByteOfMappedBufferReadsNoFurther) {
    // The text ends exactly at the end of its own allocation, so that the sanitizer sees any
    // look past the CR.
    std::vector<unsigned char> text{'x', '\r'};
    for (int format : {1, 2}) {
        unsigned char out[4];
        std::size_t pos = 0;
        std::size_t len = FromEditorTextChunk(text.data(), text.size(), format, &pos, nullptr, out,
                                              sizeof out);
        EXPECT_EQ(len, 2u);
        EXPECT_EQ(pos, 2u);
        EXPECT_EQ(out[1], format == 1 ? '\n' : '\r');
    }
}

TEST(Conversions, RoundTripKeepsFilesOfEachFormat) {
    struct Case {
        std::string file;
        int format;
    } cases[] = {
        {"one\ntwo\nthree\n", 1}, {"one\rtwo\r", 2}, {"one\r\ntwo\r\n", 0},
        {"a\n\rb\n\r", 0},        {"", 0},           {"no line end", 0},
    };
    for (const auto& c : cases) {
        int format = -1;
        std::string text = ToEditorText(c.file, nullptr, &format);
        EXPECT_EQ(format, c.format) << testing::PrintToString(c.file);
        EXPECT_EQ(FromEditorText(text, format), c.file) << testing::PrintToString(c.file);
    }
}

TEST(Conversions, TranslationTableAppliesToEveryByteWritten) {
    unsigned char table[256];
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    table[0x81] = 0xFC;  // as the OEM page 437 maps u-umlaut to the ANSI page
    table[0xFC] = 0x81;
    table['\r'] = 'R';  // only to see that the inserted line-end bytes are translated too
    table['\n'] = 'N';
    EXPECT_EQ(ToEditorText("\x81\n", table), "\xFCRN");
    EXPECT_EQ(FromEditorText("\xFC\r\n", 0, table), "\x81RN");
    EXPECT_EQ(FromEditorText("\xFC\r\n", 1, table), "\x81N");
    EXPECT_EQ(FromEditorText("\xFC\r\n", 2, table), "\x81R");
}

TEST(Conversions, ChunkedOutputMatchesByteByByteRules) {
    EXPECT_EQ(doc_test::CheckChunkedAgainstNaive(12345, 300), "");
}

TEST(LogPrefix, FiveBytesOrMoreAndUpperCaseExactly) {
    struct Case {
        const char* text;
        bool stamp;
    } cases[] = {
        {".LOG\r\n", true}, {".LOGx", true}, {".LOG", false}, {".log\r\n", false},
        {".Log\r\n", false}, {" .LOG\r\n", false}, {"", false},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(HasLogPrefix(reinterpret_cast<const unsigned char*>(s.data()), s.size()), c.stamp)
            << c.text;
    }
}
