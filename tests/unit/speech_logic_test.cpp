// The speech binding's reading of the engine list and its value mappings.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "speech/SpeechLogic.h"

namespace {

// One engine to place in the list. The index is its slot, not its position among the arguments, so
// slots may be left out.
struct Record {
    int index;
    std::uint32_t id;
    const char* name;
};

std::vector<unsigned char> List(std::uint32_t count, std::initializer_list<Record> records) {
    // Slots that get no record stay zero, with id 0 and an empty name.
    std::vector<unsigned char> list(verbix::kSpeechEngineListBytes, 0);
    // The count lies at byte 80 and the records follow from byte 92, 96 bytes apart. The id opens
    // a record and the name starts 44 bytes into it, so slot 24 has its id at 2396 and its name at
    // 2440.
    std::memcpy(list.data() + 80, &count, 4);
    for (const Record& r : records) {
        std::memcpy(list.data() + 92 + 96 * r.index, &r.id, 4);
        // The extra byte copies the closing NUL. The length is not checked, so a name here must
        // stay under the 52 bytes of its field.
        std::memcpy(list.data() + 136 + 96 * r.index, r.name, std::strlen(r.name) + 1);
    }
    return list;
}

TEST(SpeechEngineList, FirstExactMatchWithinTheCount) {
    // An expected id of 0 means no match. The huge counts show that the search must end with the
    // last slot and not trust the count.
    const struct {
        const char* what;
        std::vector<unsigned char> list;
        std::uint32_t id;
    } cases[] = {
        {"the one engine", List(1, {{0, 11, "American English"}}), 11},
        {"the first of two matches", List(3, {{0, 5, "British English"}, {1, 7, "American English"},
                                              {2, 9, "American English"}}), 7},
        {"none", List(2, {{0, 5, "British English"}, {1, 6, "German"}}), 0},
        {"case differs", List(1, {{0, 5, "american english"}}), 0},
        {"longer name", List(1, {{0, 5, "American English 2"}}), 0},
        {"match past the count", List(1, {{0, 5, "German"}, {1, 6, "American English"}}), 0},
        {"count 0", List(0, {{0, 5, "American English"}}), 0},
        {"last record", List(25, {{24, 42, "American English"}}), 42},
        {"huge count, match in reach", List(0x7FFFFFFF, {{3, 8, "American English"}}), 8},
        {"huge count, no match", List(0x7FFFFFFF, {}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verbix::FindSpeechEngineId(c.list.data(), "American English"), c.id) << c.what;
}

// A name that fills its 52 bytes without a NUL, in the last record: nothing is read past the
// list (the sanitizers watch), and it matches nothing.
TEST(SpeechEngineList, UnterminatedNamesStayInTheirField) {
    std::vector<unsigned char> list = List(0xFFFFFFFF, {});
    // All 25 name fields are filled to their last byte; 44 + 52 = 96, so each one runs right up to
    // the next record.
    for (int i = 0; i < 25; ++i) std::memset(list.data() + 136 + 96 * i, 'A', 52);
    EXPECT_EQ(verbix::FindSpeechEngineId(list.data(), "American English"), 0u);
    std::vector<unsigned char> exact(list.begin(), list.end());
    // Seventeen bytes are the 16 letters and the NUL. The search has to pass 24 unterminated names
    // before it reaches this one.
    std::memcpy(exact.data() + 136 + 96 * 24, "American English", 17);
    std::memcpy(exact.data() + 92 + 96 * 24, "\x05\0\0\0", 4);
    EXPECT_EQ(verbix::FindSpeechEngineId(exact.data(), "American English"), 5u);
}

TEST(SpeechValues, SlidersAndSpeakerIndex) {
    // Pairs of input and expected value: slider values are pulled into 1 to 9.
    const int clamp[][2] = {{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {9, 9}, {12, 9}};
    for (const auto& c : clamp) EXPECT_EQ(verbix::ClampSpeechValue(c[0]), c[1]) << c[0];
    // Speakers 1 to 9 become list indexes 0 to 8. Other numbers are not clamped but give -1, no
    // selection, so 10 does not turn into 8.
    const int index[][2] = {{-1, -1}, {0, -1}, {1, 0}, {4, 3}, {9, 8}, {10, -1}};
    for (const auto& c : index) EXPECT_EQ(verbix::SpeakerToIndex(c[0]), c[1]) << c[0];
    EXPECT_EQ(verbix::IndexToSpeaker(-1), 0);  // no selection is stored as speaker 0
    EXPECT_EQ(verbix::IndexToSpeaker(3), 4);
}

}  // namespace
