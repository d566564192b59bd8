// Portable pieces of the speech binding: reading the manager's engine list and mapping the
// speech values onto the settings dialog's controls.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/ttsmgr/ttsmgr.h"

namespace verbix {

// The engine list as TtsInitialize fills it: the count at byte 80, record i with
// its id at 92 + 96 i and its zero-terminated language name at 136 + 96 i.
constexpr std::size_t kSpeechEngineListBytes = ttsmgr::kEngineListBytes;
constexpr int kSpeechEngineMaxRecords = 25;
constexpr std::size_t kSpeechEngineNameBytes = 52;

// The id of the first record, up to the count (never past the 25 records the list holds),
// whose name equals `name` exactly within its 52 bytes; 0 when none does.
std::uint32_t FindSpeechEngineId(const unsigned char* list, const char* name);

// A speech value as a slider in 1..9 shows it: the nearer end when outside.
int ClampSpeechValue(int value);

// The speaker's combo box index (speaker n is item n - 1; -1 is no selection), and back.
int SpeakerToIndex(int speaker);
int IndexToSpeaker(int index);

}  // namespace verbix
