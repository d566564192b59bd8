// Portable pieces of the speech binding (see SpeechLogic.h).
#include "speech/SpeechLogic.h"

#include <cstring>

namespace verbix {

namespace {
std::uint32_t ReadU32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
}  // namespace

std::uint32_t FindSpeechEngineId(const unsigned char* list, const char* name) {
    std::uint32_t count = ReadU32(list + 80);
    if (count > static_cast<std::uint32_t>(kSpeechEngineMaxRecords)) count = kSpeechEngineMaxRecords;
    const std::size_t nameLen = std::strlen(name);
    if (nameLen >= kSpeechEngineNameBytes) return 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* record = list + 96 * i;
        // The name and its terminating NUL must lie within the record's name field.
        if (std::memcmp(record + 136, name, nameLen + 1) == 0) return ReadU32(record + 92);
    }
    return 0;
}

int ClampSpeechValue(int value) { return value < 1 ? 1 : value > 9 ? 9 : value; }

int SpeakerToIndex(int speaker) { return speaker >= 1 && speaker <= 9 ? speaker - 1 : -1; }

int IndexToSpeaker(int index) { return index + 1; }

}  // namespace verbix
