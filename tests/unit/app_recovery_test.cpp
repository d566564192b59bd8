// The recovery copy's record format, its file names and the rule of when a copy is written.
#include <gtest/gtest.h>

#include <string>

#include "app/RecoveryLogic.h"

namespace verbix {
namespace recovery {
namespace {

Record Sample() {
    Record r;
    r.path = "C:\\Docs\\100%\\notes.txt";
    r.title = "notes.txt";
    r.encoding = "OEM";
    r.format = 1;
    r.oem = true;
    r.selStart = 3;
    r.selEnd = 7;
    r.firstLine = 12;
    r.stamped = true;
    r.fileTime = 0x01d9f00012345678ull;
    r.fileSize = 4096;
    r.writer = {0x1a2b, 0x01d9ffffabcdef01ull};
    r.text = std::string("line one\r\n\0zero\r\nend ", 21) + "\xe9\xff";
    return r;
}

TEST(RecoveryRecord, RoundTripsEveryFieldAndAnyBytes) {
    const Record in = Sample();
    const std::string bytes = EncodeRecord(in);
    Record out;
    ASSERT_EQ(DecodeRecord(bytes.data(), bytes.size(), out), DecodeResult::Whole);
    EXPECT_EQ(out.path, in.path);
    EXPECT_EQ(out.title, in.title);
    EXPECT_EQ(out.encoding, in.encoding);
    EXPECT_EQ(out.format, in.format);
    EXPECT_EQ(out.oem, in.oem);
    EXPECT_EQ(out.selStart, in.selStart);
    EXPECT_EQ(out.selEnd, in.selEnd);
    EXPECT_EQ(out.firstLine, in.firstLine);
    EXPECT_TRUE(out.stamped);
    EXPECT_EQ(out.fileTime, in.fileTime);
    EXPECT_EQ(out.fileSize, in.fileSize);
    EXPECT_EQ(out.writer, in.writer);
    EXPECT_EQ(out.text, in.text);
}

TEST(RecoveryRecord, UntitledWithoutStampAndEmptyText) {
    Record in;
    in.title = "Untitled";
    in.encoding = "ANSI";
    const std::string bytes = EncodeRecord(in);
    Record out;
    ASSERT_EQ(DecodeRecord(bytes.data(), bytes.size(), out), DecodeResult::Whole);
    EXPECT_TRUE(out.path.empty());
    EXPECT_FALSE(out.stamped);
    EXPECT_TRUE(out.text.empty());
}

// Every cut of a copy either keeps a sound header and says Damaged with a prefix of the text,
// or is Unreadable; a whole copy is only ever the whole file.
TEST(RecoveryRecord, EveryCutIsDamagedOrUnreadableNeverWhole) {
    const Record in = Sample();
    const std::string bytes = EncodeRecord(in);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Record out;
        DecodeResult result = DecodeRecord(bytes.data(), n, out);
        ASSERT_NE(result, DecodeResult::Whole) << n;
        if (result == DecodeResult::Damaged) {
            EXPECT_EQ(in.text.compare(0, out.text.size(), out.text), 0) << n;
        }
    }
}

TEST(RecoveryRecord, BrokenHeadersAndChangedTextAreTold) {
    const std::string good = EncodeRecord(Sample());
    struct Case {
        const char* what;
        std::string bytes;
        DecodeResult expected;
    };
    std::string flipped = good;
    flipped[good.find("line one")] = 'L';
    std::string longer = good;
    longer.replace(longer.find("length=") + 7, 2, "99");
    std::string badFormat = good;
    badFormat.replace(badFormat.find("format=1"), 8, "format=7");
    std::string badSelection = good;
    badSelection.replace(badSelection.find("selection=3,7"), 13, "selection=-3x");
    const Case cases[] = {
        {"not a copy", "hello\r\n\r\ntext", DecodeResult::Unreadable},
        {"empty", "", DecodeResult::Unreadable},
        {"no length", "Verbix recovery copy 1\r\nformat=0\r\n\r\nabc", DecodeResult::Unreadable},
        {"format out of range", badFormat, DecodeResult::Unreadable},
        {"bad selection", badSelection, DecodeResult::Unreadable},
        {"text changed", flipped, DecodeResult::Damaged},
        {"length beyond the file", longer, DecodeResult::Damaged},
    };
    for (const Case& c : cases) {
        Record out;
        EXPECT_EQ(DecodeRecord(c.bytes.data(), c.bytes.size(), out), c.expected) << c.what;
    }
}

TEST(RecoveryFiles, NamesCarryTheWriterAndOthersAreIgnored) {
    const ProcessIdentity w{0xdeadbeef, 0x01d9ffffabcdef01ull};
    ProcessIdentity parsed;
    EXPECT_EQ(ParseFileName(CopyFileName(w, 3), parsed), FileKind::Copy);
    EXPECT_EQ(parsed, w);
    parsed = {};
    EXPECT_EQ(ParseFileName(TempFileName(w, 0x12), parsed), FileKind::Temp);
    EXPECT_EQ(parsed, w);
    for (const char* other : {"notes.txt", "vbx1A2B.tmp", "1-2.vbr", "x-1-2.vbr", "1-2-.vbr",
                              "100000000-1-1.vbr", "desktop.ini"})
        EXPECT_EQ(ParseFileName(other, parsed), FileKind::Other) << other;
}

TEST(RecoveryTiming, IntervalGrowsWithSizeAndIsCapped) {
    const std::size_t mb = 1024 * 1024;
    EXPECT_EQ(MinimumIntervalMs(0), 10000u);
    EXPECT_EQ(MinimumIntervalMs(mb), 10000u);
    EXPECT_EQ(MinimumIntervalMs(mb + 1), 20000u);
    EXPECT_EQ(MinimumIntervalMs(8 * mb), 80000u);
    EXPECT_EQ(MinimumIntervalMs(500 * mb), 120000u);
}

TEST(RecoveryTiming, DueAfterQuietOrLongWaitNotBeforeTheInterval) {
    struct Case {
        const char* what;
        std::uint32_t now, first, last;
        bool dirty, hasCopy;
        std::uint32_t lastCopy;
        bool due;
    };
    const Case cases[] = {
        {"clean", 50000, 0, 0, false, false, 0, false},
        {"first copy after quiet", 12000, 9000, 10000, true, false, 0, true},
        {"still typing", 11000, 9000, 10500, true, false, 0, false},
        {"interval not over", 30000, 24000, 25000, true, true, 21000, false},
        {"interval over and quiet", 40000, 24000, 25000, true, true, 21000, true},
        {"typing for long", 60000, 25000, 59900, true, true, 21000, true},
        {"tick count wrapped", 1500, 0xfffff000u, 0xfffff000u, true, true, 0xffff0000u, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyDue(c.now, c.dirty, c.first, c.last, c.hasCopy, c.lastCopy, 100), c.due)
            << c.what;
}

}  // namespace
}  // namespace recovery
}  // namespace verbix
