// A recording stand-in for TTSMGR32.DLL: every call is appended as one line to the file that
// FAKETTS_LOG names. FAKETTS_ENGINES sets the engine list ("name:id,name:id"),
// FAKETTS_COUNT overrides its count, FAKETTS_FAIL_INIT and FAKETTS_FAIL_SELECT make those calls
// fail. With FAKETTS_FRAME set, TtsInitialize first records the state of the calling thread's
// editor frame ("frame none", "frame hidden", "frame shown, not painted", "frame shown and
// painted"). The channel reads as speaking (status 0) from TtsSpeakText until TtsStopSpeech.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ttsmgr/ttsmgr.h"

namespace {

// Calls are logged through Record, and their answers come from constants or from environment
// variables read anew at each call. The only state kept between calls is g_speaking, one flag for
// all handles and channels, which only TtsSpeakText and TtsStopSpeech change. Of the functions
// that take a handle, only the status poll compares it with kHandle.
constexpr DWORD kHandle = 0x1234;
bool g_speaking = false;

// An unset variable, an empty one and one longer than 1023 characters all give an empty string:
// when the buffer is too small, the call returns the size it needs, which fails the second test.
std::string Env(const char* name) {
    char buf[1024];
    DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

// The file is opened and closed for each line, so a reader sees the line once the call has
// returned.
void Record(const char* format, ...) {
    std::string path = Env("FAKETTS_LOG");
    if (path.empty()) return;
    FILE* f = fopen(path.c_str(), "ab");
    if (!f) return;
    va_list args;
    va_start(args, format);
    vfprintf(f, format, args);
    va_end(args);
    fputc('\n', f);
    fclose(f);
}

// A visible window or a visible window in it still waits to be painted.
bool WaitsForPaint(HWND w) {
    if (IsWindowVisible(w) && GetUpdateRect(w, nullptr, FALSE)) return true;
    for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WaitsForPaint(c)) return true;
    return false;
}

BOOL CALLBACK FindFrame(HWND w, LPARAM found) {
    char name[64];
    if (GetClassNameA(w, name, sizeof name) && strcmp(name, "VerbixNewClass") == 0) {
        *reinterpret_cast<HWND*>(found) = w;
        return FALSE;
    }
    return TRUE;
}

std::string FrameState() {
    HWND frame = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindFrame, reinterpret_cast<LPARAM>(&frame));
    if (!frame) return "none";
    if (!IsWindowVisible(frame)) return "hidden";
    return WaitsForPaint(frame) ? "shown, not painted" : "shown and painted";
}

}  // namespace

extern "C" {

DWORD WINAPI TtsInitialize(DWORD* handle, DWORD reserved, BYTE* list) {
    if (!Env("FAKETTS_FRAME").empty()) Record("frame %s", FrameState().c_str());
    Record("TtsInitialize %lu", reserved);
    if (!Env("FAKETTS_FAIL_INIT").empty()) return 1;
    memset(list, 0, ttsmgr::kEngineListBytes);
    std::string engines = Env("FAKETTS_ENGINES");
    DWORD count = 0;
    for (size_t at = 0; at < engines.size() && count < 25;) {
        size_t end = engines.find(',', at);
        if (end == std::string::npos) end = engines.size();
        std::string item = engines.substr(at, end - at);
        size_t colon = item.rfind(':');
        DWORD id = static_cast<DWORD>(atoi(item.c_str() + colon + 1));
        memcpy(list + 92 + 96 * count, &id, 4);
        memcpy(list + 136 + 96 * count, item.c_str(), colon);
        ++count;
        at = end + 1;
    }
    std::string forced = Env("FAKETTS_COUNT");
    if (!forced.empty()) count = static_cast<DWORD>(strtoul(forced.c_str(), nullptr, 0));
    memcpy(list + 80, &count, 4);
    *handle = kHandle;
    return 0;
}

DWORD WINAPI TtsSelectEngine(DWORD h, DWORD id, DWORD channel) {
    Record("TtsSelectEngine %lx %lu %lu", h, id, channel);
    return Env("FAKETTS_FAIL_SELECT").empty() ? 0 : 1;
}

#ifndef FAKETTS_NO_SETFREQ
DWORD WINAPI TtsSetFreq(DWORD h, DWORD channel, DWORD freq) {
    Record("TtsSetFreq %lx %lu %lu", h, channel, freq);
    return 0;
}
#endif

DWORD WINAPI TtsStopSpeech(DWORD h, DWORD channel) {
    Record("TtsStopSpeech %lx %lu", h, channel);
    g_speaking = false;
    return 0;
}

DWORD WINAPI TtsUninitialize(DWORD h) {
    Record("TtsUninitialize %lx", h);
    return 0;
}

DWORD WINAPI TtsSpeakText(DWORD h, DWORD channel, const char* text, DWORD bytes, DWORD flags,
                          DWORD* out) {
    // The precision stops the read after the given bytes, so the text needs no terminator.
    Record("TtsSpeakText %lx %lu \"%.*s\" %lu %lu %s", h, channel, static_cast<int>(bytes), text,
           bytes, flags, out ? "out" : "null");
    g_speaking = true;
    return 0;
}

DWORD WINAPI TtsSetSpeechMode(DWORD h, DWORD channel, int volume, int speaker, int rate,
                              int pitch, int pause, int last) {
    Record("TtsSetSpeechMode %lx %lu %d %d %d %d %d %d", h, channel, volume, speaker, rate, pitch,
           pause, last);
    return 0;
}

// The values are fixed and do not reflect an earlier TtsSetSpeechMode; all six pointers must be
// valid.
DWORD WINAPI TtsGetSpeechMode(DWORD h, int* volume, int* speaker, int* rate, int* pitch,
                              int* pause, int* last) {
    Record("TtsGetSpeechMode %lx", h);
    *volume = 6;
    *speaker = 2;
    *rate = 4;
    *pitch = 8;
    *pause = 1;
    *last = 0;
    return 0;
}

DWORD WINAPI TtsSetCallback(DWORD h, DWORD event, TtsDoneCallback) {
    Record("TtsSetCallback %lx %lu", h, event);
    return 0;
}

DWORD WINAPI TtsPauseSpeech(DWORD h, DWORD channel) {
    Record("TtsPauseSpeech %lx %lu", h, channel);
    return 0;
}

DWORD WINAPI TtsResumeSpeech(DWORD h, DWORD channel) {
    Record("TtsResumeSpeech %lx %lu", h, channel);
    return 0;
}

// Polled by every menu update: not recorded.
DWORD WINAPI TtsGetChannelStatus(DWORD h, DWORD channel) {
    return h == kHandle && channel == ttsmgr::kChannel && g_speaking ? 0 : 1;
}

}  // extern "C"
