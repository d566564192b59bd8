// Detection, decoding and encoding of the Unicode text files, and their line ends.
#include "doc/LineEndLogic.h"
#include "doc/TextEncoding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace verbix;
using namespace std::string_literals;

namespace {

const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

TextEncoding Detect(const std::string& s) { return DetectEncoding(U(s), s.size()); }

std::u16string Decode(const std::string& s, int encoding) { return DecodeToUtf16(U(s), s.size(), encoding); }

}  // namespace

TEST(TextEncoding, Detection) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"", kEncodingANSI},
        {"hello world\r\n", kEncodingANSI},  // pure ASCII stays ANSI
        {std::string(40, 'a'), kEncodingANSI},
        {"caf\xC3\xA9", kEncodingUTF8},
        {"\xE2\x82\xAC 5", kEncodingUTF8},                  // the Euro sign
        {"\xE4\xB8\xAD", kEncodingUTF8},                    // U+4E2D
        {"\xF0\x9F\x98\x80", kEncodingUTF8},                // U+1F600
        {"\xF4\x8F\xBF\xBF", kEncodingUTF8},                // U+10FFFF, the last one
        {"\xEF\xBB\xBFhello world\r\nline two\r\n", kEncodingUTF8BOM},
        {"\xEF\xBB\xBF", kEncodingUTF8BOM},                 // a mark and nothing else
        {"\xFF\xFEh\0i\0"s, kEncodingUTF16LE},
        {"\xFE\xFF\0h\0i"s, kEncodingUTF16BE},
        {"\xFF\xFE", kEncodingUTF16LE},
        // Not strictly valid UTF-8: ANSI, byte for byte.
        {"caf\xE9", kEncodingANSI},                         // a Latin-1 letter
        {"\xC0\xAF", kEncodingANSI},                        // overlong '/'
        {"\xC1\xBF", kEncodingANSI},
        {"\xE0\x80\xAF", kEncodingANSI},                    // overlong three bytes
        {"\xF0\x80\x80\xAF", kEncodingANSI},                // overlong four bytes
        {"\xED\xA0\x80", kEncodingANSI},                    // U+D800, a surrogate
        {"\xED\xBF\xBF", kEncodingANSI},                    // U+DFFF
        {"\xF4\x90\x80\x80", kEncodingANSI},                // U+110000
        {"\xF5\x80\x80\x80", kEncodingANSI},
        {"\xFF", kEncodingANSI},
        {"ab\x80", kEncodingANSI},                          // a lone continuation byte
        {"ab\xC3", kEncodingANSI},                          // cut at the end
        {"ab\xE2\x82", kEncodingANSI},
        {"ab\xF0\x9F\x98", kEncodingANSI},
        {"\xC3(", kEncodingANSI},                           // continuation missing inside
        // A mark whose rest does not decode is ANSI, so that its bytes stay as they are.
        {"\xEF\xBB\xBF" "caf\xE9", kEncodingANSI},
        {"\xEF\xBB\xBF\xC3", kEncodingANSI},
        {"\xFF\xFEh", kEncodingANSI},                       // odd length
        {"\xFE\xFF\0h\xD8"s, kEncodingANSI},                 // a surrogate cut short
        {"\xEF\xBB", kEncodingANSI},                        // half a mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Detect(c.bytes), c.encoding) << testing::PrintToString(c.bytes);
        // The one-pass form agrees, and decodes what it detects.
        std::u16string text = u"old";
        EXPECT_EQ(DetectAndDecode(U(c.bytes), c.bytes.size(), text), c.encoding);
        EXPECT_EQ(text, c.encoding == kEncodingANSI ? u"" : Decode(c.bytes, c.encoding));
    }
}

TEST(TextEncoding, ValidUtf8AcrossTheAsciiBlocks) {
    // Multi-byte sequences on either side of and straddling the 16-byte blocks.
    for (std::size_t pad = 0; pad < 40; ++pad) {
        std::string s(pad, 'a');
        s += "\xE2\x82\xAC";
        s += std::string(pad, 'b');
        bool multi = false;
        EXPECT_TRUE(IsStrictUtf8(U(s), s.size(), &multi)) << pad;
        EXPECT_TRUE(multi);
        EXPECT_EQ(Decode(s, kEncodingUTF8), std::u16string(pad, u'a') + u"\u20AC" + std::u16string(pad, u'b'));
        std::u16string text;
        EXPECT_EQ(DetectAndDecode(U(s), s.size(), text), kEncodingUTF8);
        EXPECT_EQ(text, Decode(s, kEncodingUTF8));
        std::string cut = std::string(pad, 'a') + "\xE2\x82";
        EXPECT_FALSE(IsStrictUtf8(U(cut), cut.size())) << pad;
        std::string bad = std::string(pad, 'a') + "\x80" + std::string(20, 'c');
        EXPECT_FALSE(IsStrictUtf8(U(bad), bad.size())) << pad;
    }
}

TEST(TextEncoding, DecodesEachForm) {
    const std::u16string text = u"caf\u00E9 \u20AC \u4E2D \U0001F600\r\n";
    EXPECT_EQ(Decode("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80\r\n", kEncodingUTF8), text);
    EXPECT_EQ(Decode("\xEF\xBB\xBF" "caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80\r\n", kEncodingUTF8BOM), text);
    for (int enc : {kEncodingUTF8, kEncodingUTF8BOM, kEncodingUTF16LE, kEncodingUTF16BE}) {
        const std::string bytes = EncodeFromUtf16(text.data(), text.size(), enc);
        EXPECT_EQ(Detect(bytes), enc);
        EXPECT_EQ(Decode(bytes, enc), text) << enc;
    }
    EXPECT_EQ(Decode(std::string("\xFF\xFE\xAC\x20\x3D\xD8\x00\xDE", 8), kEncodingUTF16LE), u"\u20AC\U0001F600");
    EXPECT_EQ(Decode(std::string("\xFE\xFF\x20\xAC\xD8\x3D\xDE\x00", 8), kEncodingUTF16BE), u"\u20AC\U0001F600");
}

TEST(TextEncoding, EncodesWithTheMarkExactlyWhenTheFormHasOne) {
    const std::u16string t = u"a\u00E9";
    struct Case {
        int encoding;
        std::string bytes;
    } cases[] = {
        {kEncodingUTF8, "a\xC3\xA9"},
        {kEncodingUTF8BOM, "\xEF\xBB\xBF" "a\xC3\xA9"},
        {kEncodingUTF16LE, std::string("\xFF\xFE" "a\0\xE9\0", 6)},
        {kEncodingUTF16BE, std::string("\xFE\xFF\0a\0\xE9", 6)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeFromUtf16(t.data(), t.size(), c.encoding), c.bytes) << c.encoding;
        EXPECT_EQ(BomLength(c.encoding), c.encoding == kEncodingUTF8 ? 0u : c.encoding == kEncodingUTF8BOM ? 3u : 2u);
    }
    EXPECT_EQ(EncodeFromUtf16(t.data(), 0, kEncodingUTF8BOM), "\xEF\xBB\xBF");  // an empty text keeps its mark
}

TEST(TextEncoding, UnpairedSurrogatesComeBackInUtf16Only) {
    const std::u16string lone[] = {u"a\xD800z", u"a\xDC00z", u"\xDBFF", u"\xDC00\xD800", u"x\xD83D"};
    for (const auto& t : lone) {
        for (int enc : {kEncodingUTF16LE, kEncodingUTF16BE}) {
            EXPECT_TRUE(CanEncodeUnicode(t.data(), t.size(), enc));
            const std::string bytes = EncodeFromUtf16(t.data(), t.size(), enc);
            ASSERT_EQ(Detect(bytes), enc);
            EXPECT_EQ(Decode(bytes, enc), t);
        }
        // UTF-8 cannot hold them: the caller is told, and what would be written stays valid.
        EXPECT_FALSE(CanEncodeUnicode(t.data(), t.size(), kEncodingUTF8));
        const std::string utf8 = EncodeFromUtf16(t.data(), t.size(), kEncodingUTF8);
        EXPECT_TRUE(IsStrictUtf8(U(utf8), utf8.size()));
    }
    const std::u16string pair = u"\U0001F600";
    EXPECT_TRUE(CanEncodeUnicode(pair.data(), pair.size(), kEncodingUTF8));
    EXPECT_FALSE(CanEncodeUnicode(pair.data(), pair.size(), kEncodingANSI));
}

TEST(TextEncoding, EveryCodePointRoundTripsThroughUtf8) {
    std::u16string all;
    for (char32_t cp = 1; cp <= 0x10FFFF; cp += (cp < 0x3000 ? 1 : 97)) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if (cp < 0x10000) {
            all += static_cast<char16_t>(cp);
        } else {
            all += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            all += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    const std::string bytes = EncodeFromUtf16(all.data(), all.size(), kEncodingUTF8);
    ASSERT_TRUE(IsStrictUtf8(U(bytes), bytes.size()));
    EXPECT_EQ(Decode(bytes, kEncodingUTF8), all);
}

// The UTF-16 line ends follow the byte conversion's rules exactly: compared on random texts of
// line-end bytes and letters.
TEST(TextEncoding, LineEndsAsForBytes) {
    std::mt19937 rng(23);
    const char alphabet[] = {'\r', '\n', 'a', '\0'};
    for (int round = 0; round < 2000; ++round) {
        std::string s(rng() % 12, 'a');
        for (char& c : s) c = alphabet[rng() % 4];
        const std::u16string t(s.begin(), s.end());
        int byteFormat = -1, unitFormat = -1;
        const std::string bytes = ToEditorText(s, nullptr, &byteFormat);
        const std::u16string units = ToEditorLines(t.data(), t.size(), &unitFormat);
        ASSERT_EQ(units, std::u16string(bytes.begin(), bytes.end())) << testing::PrintToString(s);
        ASSERT_EQ(unitFormat, byteFormat);
        for (int format : {0, 1, 2}) {
            const std::string back = FromEditorText(bytes, format);
            ASSERT_EQ(FromEditorLines(units.data(), units.size(), format), std::u16string(back.begin(), back.end()));
        }
    }
}

TEST(TextEncoding, LogPrefixAndNames) {
    EXPECT_TRUE(HasLogPrefix(u".LOG\r\n", 6));
    EXPECT_FALSE(HasLogPrefix(u".LOG", 4));
    EXPECT_FALSE(HasLogPrefix(u".log\r\n", 6));
    EXPECT_STREQ(EncodingName(kEncodingANSI, false), "ANSI");
    EXPECT_STREQ(EncodingName(kEncodingANSI, true), "OEM");
    EXPECT_STREQ(EncodingName(kEncodingUTF8, false), "UTF-8");
    EXPECT_STREQ(EncodingName(kEncodingUTF8BOM, false), "UTF-8 BOM");
    EXPECT_STREQ(EncodingName(kEncodingUTF16LE, false), "UTF-16 LE");
    EXPECT_STREQ(EncodingName(kEncodingUTF16BE, false), "UTF-16 BE");
}
