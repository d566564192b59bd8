// tts_bench.exe: figures of TTSMGR32.DLL through its test capture. Run by tools/speech-bench.sh;
// not a test.
//   tts_bench timing <capture folder>
//       time to the first audio of a 1 KB text (median of 5), TtsSpeakText's return time for
//       1 KB and 1 MB, TtsStopSpeech's return time while speaking 1 MB, and the real-time factor
//   tts_bench render <capture folder> <rate> <sentences file>
//       one request per line at the given rate; request n's audio is <folder>\NNNN.wav
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_driver.h"
#include "platform/ttsmgr/ttsmgr.h"

namespace {

struct Tts {
    HMODULE lib = nullptr;
    decltype(&TtsInitialize) Initialize;
    decltype(&TtsSelectEngine) SelectEngine;
    decltype(&TtsUninitialize) Uninitialize;
    decltype(&TtsSpeakText) SpeakText;
    decltype(&TtsStopSpeech) StopSpeech;
    decltype(&TtsSetSpeechMode) SetSpeechMode;
    decltype(&TtsGetChannelStatus) GetChannelStatus;
    DWORD h = 0;
    BYTE list[ttsmgr::kEngineListBytes];

    bool Start() {
        lib = LoadLibraryA(e2e::ProgramPath("TTSMGR32.DLL").c_str());
        if (!lib) return false;
        Initialize = reinterpret_cast<decltype(Initialize)>(GetProcAddress(lib, "TtsInitialize"));
        SelectEngine = reinterpret_cast<decltype(SelectEngine)>(GetProcAddress(lib, "TtsSelectEngine"));
        Uninitialize = reinterpret_cast<decltype(Uninitialize)>(GetProcAddress(lib, "TtsUninitialize"));
        SpeakText = reinterpret_cast<decltype(SpeakText)>(GetProcAddress(lib, "TtsSpeakText"));
        StopSpeech = reinterpret_cast<decltype(StopSpeech)>(GetProcAddress(lib, "TtsStopSpeech"));
        SetSpeechMode = reinterpret_cast<decltype(SetSpeechMode)>(GetProcAddress(lib, "TtsSetSpeechMode"));
        GetChannelStatus =
            reinterpret_cast<decltype(GetChannelStatus)>(GetProcAddress(lib, "TtsGetChannelStatus"));
        return Initialize(&h, 0, list) == 0 && SelectEngine(h, 1, 1) == 0;
    }
    void Speak(const std::string& text) {
        DWORD out;
        SpeakText(h, 1, text.data(), static_cast<DWORD>(text.size()), 1, &out);
    }
    void WaitIdle() {
        while (GetChannelStatus(h, 1) != 1) Sleep(1);
    }
    ~Tts() {
        if (lib) {
            Uninitialize(h);
            FreeLibrary(lib);
        }
    }
};

// Milliseconds; the factor 1000.0 makes the division floating-point, which keeps fractions of a
// millisecond.
double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return c.QuadPart * 1000.0 / f.QuadPart;
}

// The stamp of the log line "<stamp> <event>", or -1.
double Stamp(const std::string& dir, const std::string& event) {
    // The log is read from the start on each call, and the first matching line wins.
    std::ifstream in(dir + "\\speech.log");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        double stamp;
        std::string rest;
        words >> stamp;
        std::getline(words, rest);
        // Extracting the number stops before the space, so the rest still begins with it: "12.5
        // speak 0001 1024" gives 12.5 and " speak 0001 1024". The whole rest must match, so a
        // length of 10240 would not.
        if (rest == " " + event) return stamp;
    }
    return -1;
}

// Uses the low 32 bits of the size, enough for captures below 2 GB; -1 if the file cannot be
// queried.
long FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA a;
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a) ? (long)a.nFileSizeLow : -1;
}

int Timing(const std::string& dir) {
    SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", dir.c_str());
    SetEnvironmentVariableA("TTSMGR_CAPTURE_SPEED", "10000");
    std::string kb;
    while (kb.size() < 1024) kb += "The library is open every day except Sunday. ";
    kb.resize(1024);
    std::string mb;
    while (mb.size() < (1u << 20)) mb += kb;
    Tts tts;
    if (!tts.Start()) return 1;
    std::vector<double> first, ret;
    double synth = 0;
    for (int i = 1; i <= 5; ++i) {
        double t0 = Now();
        tts.Speak(kb);
        ret.push_back(Now() - t0);
        tts.WaitIdle();
        synth += Now() - t0;
        char n[8];
        snprintf(n, sizeof n, "%04d", i);
        first.push_back(Stamp(dir, std::string("audio ") + n + " first") -
                        Stamp(dir, std::string("speak ") + n + " 1024"));
    }
    long bytes = FileSize(dir + "\\0005.wav") - 44;
    double audioMs = bytes / 2 / 16.0;
    double t0 = Now();
    tts.Speak(mb);
    double mbReturn = Now() - t0;
    t0 = Now();
    tts.StopSpeech(tts.h, 1);
    double mbStop = Now() - t0;
    // First audio of 8 MiB (request 7): the first sentence must not wait for the rest.
    std::string big;
    while (big.size() < (8u << 20)) big += mb;
    tts.Speak(big);
    double bigFirst = -1;
    for (int i = 0; i < 2000 && bigFirst < 0; ++i) {
        double a = Stamp(dir, "audio 0007 first");
        if (a >= 0) bigFirst = a - Stamp(dir, "speak 0007 " + std::to_string(big.size()));
        else Sleep(5);
    }
    tts.StopSpeech(tts.h, 1);
    printf("first audio, 8 MiB text: %.2f ms\n", bigFirst);
    std::sort(first.begin(), first.end());
    std::sort(ret.begin(), ret.end());
    printf("first audio, 1 KB text (median of 5): %.2f ms\n", first[2]);
    printf("TtsSpeakText returns: 1 KB %.3f ms (median), 1 MB %.3f ms\n", ret[2], mbReturn);
    printf("TtsStopSpeech of the 1 MB text returns: %.3f ms\n", mbStop);
    printf("1 KB text: %.1f s of audio, made in %.0f ms: real-time factor %.4f\n",
           audioMs / 1000, synth / 5, synth / 5 / audioMs);
    return 0;
}

int Render(const std::string& dir, int rate, const std::string& file) {
    SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", dir.c_str());
    SetEnvironmentVariableA("TTSMGR_CAPTURE_SPEED", "10000");
    Tts tts;
    if (!tts.Start()) return 1;
    // Needs the handle from Start, and comes before the first line so that the rate applies to
    // every request.
    tts.SetSpeechMode(tts.h, 1, 5, 1, rate, 5, 3, -1);
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the LF, so the CR of a CR LF file is dropped here and does not
        // reach the engine.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        tts.Speak(line);
        // Each request finishes before the next begins, which keeps the audio in line order.
        tts.WaitIdle();
    }
    return 0;
}

}  // namespace

// A known mode with too few arguments also falls through to the usage text and exit code 2.
int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "timing") return Timing(argv[2]);
    if (argc >= 5 && std::string(argv[1]) == "render") return Render(argv[2], atoi(argv[3]), argv[4]);
    fprintf(stderr, "usage: tts_bench timing <dir> | render <dir> <rate> <sentences>\n");
    return 2;
}
