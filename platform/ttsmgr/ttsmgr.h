// The speech manager's interface (TTSMGR32.DLL): the size of the engine list TtsInitialize
// fills, the channel and event numbers its callers use, and its exports. The DLL, the
// application's binding, the stand-in of the tests and the benchmarks all take it from here.
#pragma once
#include <cstddef>

namespace ttsmgr {

// Bytes of the engine list that TtsInitialize fills.
constexpr std::size_t kEngineListBytes = 2492;
// The one channel the editor speaks on.
constexpr unsigned long kChannel = 1;
// The event of TtsSetCallback raised when a request has been heard to its end.
constexpr unsigned long kDoneEvent = 4;

}  // namespace ttsmgr

#ifdef _WIN32
#include <windows.h>

// Called on the event it was set for.
typedef int(__cdecl* TtsDoneCallback)();

extern "C" {
DWORD WINAPI TtsInitialize(DWORD* handle, DWORD reserved, BYTE* engines);
DWORD WINAPI TtsSelectEngine(DWORD handle, DWORD engineId, DWORD channel);
DWORD WINAPI TtsSetFreq(DWORD handle, DWORD channel, DWORD freq);
DWORD WINAPI TtsStopSpeech(DWORD handle, DWORD channel);
DWORD WINAPI TtsUninitialize(DWORD handle);
DWORD WINAPI TtsSpeakText(DWORD handle, DWORD channel, const char* text, DWORD bytes,
                          DWORD flags, DWORD* request);
DWORD WINAPI TtsSetSpeechMode(DWORD handle, DWORD channel, int volume, int speaker, int rate,
                              int pitch, int pause, int reserved);
DWORD WINAPI TtsGetSpeechMode(DWORD handle, int* volume, int* speaker, int* rate, int* pitch,
                              int* pause, int* reserved);
DWORD WINAPI TtsSetCallback(DWORD handle, DWORD event, TtsDoneCallback fn);
DWORD WINAPI TtsPauseSpeech(DWORD handle, DWORD channel);
DWORD WINAPI TtsResumeSpeech(DWORD handle, DWORD channel);
DWORD WINAPI TtsGetChannelStatus(DWORD handle, DWORD channel);
}
#endif
