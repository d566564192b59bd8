// TTSMGR32.DLL under Wine: its exports, status, events, stop, pause and the effect of the
// speech controls on the audio, observed through the test capture (WAV files) and, for the
// device path, through Wine's wave output on an ALSA null device.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e_driver.h"
#include "platform/ttsmgr/ttsmgr.h"

namespace {

struct Tts {
    HMODULE lib = nullptr;
    decltype(&TtsInitialize) Initialize;
    decltype(&TtsSelectEngine) SelectEngine;
    decltype(&TtsSetFreq) SetFreq;
    decltype(&TtsStopSpeech) StopSpeech;
    decltype(&TtsUninitialize) Uninitialize;
    decltype(&TtsSpeakText) SpeakText;
    decltype(&TtsSetSpeechMode) SetSpeechMode;
    decltype(&TtsGetSpeechMode) GetSpeechMode;
    decltype(&TtsSetCallback) SetCallback;
    decltype(&TtsPauseSpeech) PauseSpeech;
    decltype(&TtsResumeSpeech) ResumeSpeech;
    decltype(&TtsGetChannelStatus) GetChannelStatus;
    DWORD h = 0;
    BYTE list[ttsmgr::kEngineListBytes];

    template <class F> void Bind(F& f, const char* name) {
        f = reinterpret_cast<F>(GetProcAddress(lib, name));
        ASSERT_NE(f, nullptr) << name;
    }
    void Load() {
        lib = LoadLibraryA(e2e::ProgramPath("TTSMGR32.DLL").c_str());
        ASSERT_NE(lib, nullptr);
        Bind(Initialize, "TtsInitialize");
        Bind(SelectEngine, "TtsSelectEngine");
        Bind(SetFreq, "TtsSetFreq");
        Bind(StopSpeech, "TtsStopSpeech");
        Bind(Uninitialize, "TtsUninitialize");
        Bind(SpeakText, "TtsSpeakText");
        Bind(SetSpeechMode, "TtsSetSpeechMode");
        Bind(GetSpeechMode, "TtsGetSpeechMode");
        Bind(SetCallback, "TtsSetCallback");
        Bind(PauseSpeech, "TtsPauseSpeech");
        Bind(ResumeSpeech, "TtsResumeSpeech");
        Bind(GetChannelStatus, "TtsGetChannelStatus");
    }
    void Start() {
        Load();
        ASSERT_EQ(Initialize(&h, 0, list), 0u);
        ASSERT_EQ(SelectEngine(h, 1, 1), 0u);
    }
    void Speak(const std::string& text) {
        DWORD out;
        ASSERT_EQ(SpeakText(h, 1, text.data(), static_cast<DWORD>(text.size()), 1, &out), 0u);
    }
    bool Idle() { return GetChannelStatus(h, 1) == 1; }
    void Close() {
        if (lib) {
            if (h) Uninitialize(h);
            FreeLibrary(lib);
        }
        lib = nullptr;
        h = 0;
    }
    ~Tts() { Close(); }
};

int g_calls = 0;
DWORD g_callThread = 0;
// Notes the calling thread so that a test can check that the event arrives on the thread running
// the message loop.
int __cdecl OnDone() {
    ++g_calls;
    g_callThread = GetCurrentThreadId();
    return 0;
}

// Runs the message loop for up to ms milliseconds or until done() holds.
template <class F> bool PumpUntil(DWORD ms, F done) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        // Tested before the time limit, so a condition met by the last batch of messages still
        // counts as success.
        if (done()) return true;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to
        // 0x00000010 it gives 32 ms.
        if (GetTickCount() - start > ms) return false;
        // Sleeps until a message arrives but for at most 10 ms, so done() is polled even when no
        // message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}
void Pump(DWORD ms) { PumpUntil(ms, [] { return false; }); }

// A fresh capture folder for one test, at the given playback speed.
std::string Capture(const char* speed) {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    static int n = 0;
    char dir[MAX_PATH];
    // The process id and the counter keep folders apart between runs and within one. GetTempPathA
    // ends its result with a backslash, so none is added here.
    snprintf(dir, sizeof dir, "%sttsmgr_%lu_%d", tmp, GetCurrentProcessId(), ++n);
    CreateDirectoryA(dir, nullptr);
    // These settings last for the whole process, so they carry over into later tests until
    // changed. They are made before the session is started.
    SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", dir);
    SetEnvironmentVariableA("TTSMGR_CAPTURE_SPEED", speed);
    return dir;
}

// A file that cannot be opened reads as an empty string, which Samples turns into no samples.
std::string ReadFile(const std::string& path) {
    std::string s;
    // Binary mode keeps CR LF pairs and sample bytes unchanged.
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        fclose(f);
    }
    return s;
}

std::vector<short> Samples(const std::string& wav) {
    std::vector<short> s;
    // Also keeps the unsigned subtraction below from wrapping. Past the 44 header bytes each
    // sample takes two, so a file of 32044 bytes gives 16000 samples, one second at 16 kHz.
    if (wav.size() < 44) return s;
    s.resize((wav.size() - 44) / 2);
    memcpy(s.data(), wav.data() + 44, s.size() * 2);
    return s;
}

double Rms(const std::vector<short>& s) {
    double sum = 0;
    // Summed as double, because the squares of two full-scale samples already exceed an int.
    for (short v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// Seconds of the audio in runs of at least 50 ms below a small level.
double Silence(const std::vector<short>& s) {
    size_t run = 0, total = 0;
    for (short v : s) {
        if (std::abs(v) < 200) {
            ++run;
        } else {
            // 800 samples are 50 ms at 16 kHz. A quiet run of 700 samples is dropped, while one of
            // 1600 adds 0.1 s.
            if (run >= 800) total += run;
            run = 0;
        }
    }
    // A quiet run that reaches the end of the audio has no loud sample to close it, so it is added
    // here.
    if (run >= 800) total += run;
    return total / 16000.0;
}

// Median fundamental frequency over the voiced 40 ms frames, by autocorrelation (50..400 Hz).
double MedianF0(const std::vector<short>& s) {
    std::vector<double> f0s;
    const int frame = 640;
    // The bound leaves room for the frame and the longest lag, since the inner loop reads up to
    // s[at + 639 + 320].
    for (size_t at = 0; at + frame + 320 < s.size(); at += frame) {
        double energy = 0;
        for (int i = 0; i < frame; ++i) energy += double(s[at + i]) * s[at + i];
        // Skips frames whose mean square is under 1e5, an RMS of about 316, so that pauses do not
        // add false pitches.
        if (energy / frame < 1e5) continue;
        double best = 0;
        int bestLag = 0;
        // The lag is the period in samples: 40 is 400 Hz and 320 is 50 Hz at 16 kHz.
        for (int lag = 40; lag <= 320; ++lag) {
            double c = 0;
            for (int i = 0; i < frame; ++i) c += double(s[at + i]) * s[at + i + lag];
            // The strict comparison keeps the shortest lag on a tie, and bestLag stays 0 when no
            // lag correlates positively.
            if (c > best) {
                best = c;
                bestLag = lag;
            }
        }
        // A frame counts as voiced when its best correlation passes 40% of its energy. A best lag
        // of 160 then gives 100 Hz.
        if (bestLag && best > 0.4 * energy) f0s.push_back(16000.0 / bestLag);
    }
    if (f0s.empty()) return 0;
    std::sort(f0s.begin(), f0s.end());
    // With an even count this is the upper of the two middle values, for example the third of
    // four.
    return f0s[f0s.size() / 2];
}

// Speaks text in a fresh capture with the mode and returns the WAV's bytes.
std::string Render(const std::string& text, int volume, int speaker, int rate, int pitch,
                   int pause) {
    // Comes before Start so that the session opens with the new folder set.
    std::string dir = Capture("1000");
    Tts tts;
    tts.Start();
    tts.SetSpeechMode(tts.h, 1, volume, speaker, rate, pitch, pause, -1);
    tts.Speak(text);
    EXPECT_TRUE(PumpUntil(30000, [&] { return tts.Idle(); }));
    // Ends the session and unloads the DLL before the WAV is read.
    tts.Close();
    return ReadFile(dir + "\\0001.wav");
}

const char kSentence[] = "The quick brown fox jumps over the lazy dog. She sells sea shells by the shore.";

}  // namespace

TEST(TtsManager, ExportsEngineListAndInitFailures) {
    Capture("1");
    Tts tts;
    tts.Load();
    DWORD h = 0;
    EXPECT_NE(tts.Initialize(nullptr, 0, tts.list), 0u);
    // Fills the list with a nonzero byte, so the zero expected at offset 2491 must have been
    // written by the DLL.
    memset(tts.list, 0xAB, sizeof tts.list);
    ASSERT_EQ(tts.Initialize(&h, 0, tts.list), 0u);
    // Hands the session to tts, so that Close will end it.
    tts.h = h;
    DWORD count, id;
    memcpy(&count, tts.list + 80, 4);
    memcpy(&id, tts.list + 92, 4);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(id, 1u);
    EXPECT_STREQ(reinterpret_cast<char*>(tts.list) + 136, "American English");
    EXPECT_EQ(tts.list[2491], 0);
    // A second session is refused while the first is open, and the marker 77 shows that the output
    // is left alone on failure.
    DWORD h2 = 77;
    EXPECT_NE(tts.Initialize(&h2, 0, tts.list), 0u);
    EXPECT_EQ(h2, 77u);
    EXPECT_NE(tts.SelectEngine(h, 2, 1), 0u);
    EXPECT_EQ(tts.SelectEngine(h, 1, 1), 0u);
    EXPECT_NE(tts.GetChannelStatus(h + 1, 1), 0u);
    EXPECT_NE(tts.GetChannelStatus(h, 2), 0u);
    // Mode values are kept within 1..9; the unused seventh value reads 0.
    int v[6] = {-1, -1, -1, -1, -1, -1};
    tts.SetSpeechMode(h, 1, 0, 12, -3, 9, 5, -1);
    tts.GetSpeechMode(h, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    // Volume 0 and rate -3 rise to 1, speaker 12 drops to 9, and pitch 9 and pause 5 pass
    // unchanged.
    EXPECT_EQ(std::vector<int>(v, v + 6), (std::vector<int>{1, 9, 1, 9, 5, 0}));
    tts.Close();
    // No capture and no wave device: no speech at all.
    if (waveOutGetNumDevs() == 0) {
        SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", nullptr);
        Tts none;
        none.Load();
        DWORD h3 = 55;
        EXPECT_NE(none.Initialize(&h3, 0, none.list), 0u);
        EXPECT_EQ(h3, 55u);
    }
}

TEST(TtsManager, StatusPauseAndDoneEvent) {
    std::string dir = Capture("4");
    Tts tts;
    tts.Start();
    g_calls = 0;
    ASSERT_EQ(tts.SetCallback(tts.h, 4, OnDone), 0u);
    EXPECT_TRUE(tts.Idle());
    tts.Speak("Hello there. This is a test of the speech manager.");
    EXPECT_FALSE(tts.Idle());
    Pump(200);
    tts.PauseSpeech(tts.h, 1);
    // Pause, and later resume, is called twice in a row; the speech must still finish and report
    // once.
    tts.PauseSpeech(tts.h, 1);
    std::string before = ReadFile(dir + "\\0001.wav");
    Pump(600);
    EXPECT_FALSE(tts.Idle()) << "paused speech is still in hand";
    EXPECT_EQ(g_calls, 0);
    tts.ResumeSpeech(tts.h, 1);
    tts.ResumeSpeech(tts.h, 1);
    ASSERT_TRUE(PumpUntil(10000, [] { return g_calls > 0; }));
    EXPECT_TRUE(tts.Idle());
    EXPECT_EQ(g_callThread, GetCurrentThreadId());
    Pump(300);
    // The extra 300 ms would show a second report of the same request.
    EXPECT_EQ(g_calls, 1);
    // Blank text makes no audio and is done at once.
    tts.Speak(std::string("  \t\r\n", 5) + std::string(3, '\0'));
    // The count is not reset, so this second request brings it to 2.
    EXPECT_TRUE(PumpUntil(1000, [] { return g_calls == 2; }));
    // A stopped request never reports.
    tts.Speak(kSentence);
    Pump(100);
    tts.StopSpeech(tts.h, 1);
    EXPECT_TRUE(tts.Idle());
    Pump(1500);
    EXPECT_EQ(g_calls, 2);
    tts.Close();
    // Read after Close, because the uninit line is among those expected. The numbers after the
    // request names are text lengths: 50 characters, then 5 blanks plus 3 zero bytes.
    std::string log = ReadFile(dir + "\\speech.log");
    for (const char* line : {" init\n", " select 1\n", " speak 0001 50\n", " audio 0001 first\n",
                             " pause\n", " resume\n", " done 0001\n", " speak 0002 8\n",
                             " done 0002\n", " stop\n", " uninit\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    EXPECT_EQ(log.find("done 0003"), std::string::npos);
    EXPECT_EQ(ReadFile(dir + "\\0001.txt"), "Hello there. This is a test of the speech manager.");
    EXPECT_EQ(ReadFile(dir + "\\0002.txt"), std::string("  \t\r\n", 5) + std::string(3, '\0'));
}

// Speaking a huge text returns while it is still being spoken, and Stop leaves the manager idle
// at once; how fast is the speech benchmark's matter.
TEST(TtsManager, StopOfHugeTextsLeavesItIdle) {
    std::string dir = Capture("1");
    Tts tts;
    tts.Start();
    std::string megabyte;
    while (megabyte.size() < (1u << 20)) megabyte += "The rain in Spain stays mainly in the plain. ";
    for (const std::string& text : {megabyte, std::string(20000, '=')}) {
        tts.Speak(text);
        EXPECT_FALSE(tts.Idle()) << "still speaking right after Speak returns";
        Pump(300);
        tts.StopSpeech(tts.h, 1);
        EXPECT_TRUE(tts.Idle()) << "idle right after Stop";
    }
    // Closing while speaking, then unloading at once.
    tts.Speak(megabyte);
    Pump(200);
    EXPECT_EQ(tts.Uninitialize(tts.h), 0u);
    EXPECT_NE(ReadFile(dir + "\\speech.log").find(" uninit\n"), std::string::npos) << "ended";
    tts.h = 0;
    EXPECT_TRUE(FreeLibrary(tts.lib));
    tts.lib = nullptr;
    // And the library starts again afterwards.
    Capture("1000");
    Tts again;
    again.Start();
    again.Speak("Again.");
    EXPECT_TRUE(PumpUntil(10000, [&] { return again.Idle(); }));
}

TEST(TtsManager, ModeEffectsOnTheAudio) {
    const std::string base = Render(kSentence, 5, 1, 5, 5, 3);
    std::vector<short> b = Samples(base);
    ASSERT_GT(b.size(), 16000u) << "at least a second of audio";
    EXPECT_GT(Rms(b), 500.0) << "not silence";
    // The ratios below, and the byte comparisons between renders, depend on this.
    EXPECT_EQ(Render(kSentence, 5, 1, 5, 5, 3), base) << "output is deterministic";
    struct Case {
        const char* what;
        int volume, speaker, rate, pitch, pause;
        double (*measure)(const std::vector<short>&);
        double lowRatio, highRatio;  // measure(case) / measure(base) must lie within
    };
    // Captures nothing, so the unary plus in the table can turn it into the plain function pointer
    // that Case holds.
    auto length = [](const std::vector<short>& s) { return double(s.size()); };
    const Case cases[] = {
        {"rate 9 is faster", 5, 1, 9, 5, 3, +length, 0.70, 0.92},
        {"rate 1 is slower", 5, 1, 1, 5, 3, +length, 1.10, 1.50},
        {"volume 9 is louder", 9, 1, 5, 5, 3, Rms, 1.40, 2.00},
        {"volume 1 is softer", 1, 1, 5, 5, 3, Rms, 0.10, 0.30},
        {"pitch 9 is higher", 5, 1, 5, 9, 3, MedianF0, 1.20, 2.00},
        {"pitch 1 is lower", 5, 1, 5, 1, 3, MedianF0, 0.50, 0.85},
        {"pause 9 adds silence", 5, 1, 5, 5, 9, Silence, 1.50, 100.0},
    };
    for (const Case& c : cases) {
        double m0 = c.measure(b);
        double m = c.measure(Samples(Render(kSentence, c.volume, c.speaker, c.rate, c.pitch, c.pause)));
        // Guards the divisions below. With a base of 80000 samples, rate 9 must give between 56000
        // and 73600.
        ASSERT_GT(m0, 0) << c.what;
        EXPECT_GE(m / m0, c.lowRatio) << c.what;
        EXPECT_LE(m / m0, c.highRatio) << c.what;
    }
    for (int speaker = 2; speaker <= 9; ++speaker) {
        std::string other = Render(kSentence, 5, speaker, 5, 5, 3);
        EXPECT_NE(other, base) << "speaker " << speaker;
        EXPECT_GT(Rms(Samples(other)), 500.0) << "speaker " << speaker;
    }
}

TEST(TtsManager, LatinLettersFoldToAscii) {
    // The literal is split after \xdf because the following e would be read as another hex digit.
    EXPECT_EQ(Render("caf\xe9 na\xefve Stra\xdf" "e", 5, 1, 5, 5, 3),
              Render("cafe naive Strasse", 5, 1, 5, 5, 3));
}

// Runs with ALSA's null device in the Unix environment: Wine then has one wave device.
TEST(TtsNullDevice, PauseResumeAndResetWhilePaused) {
    SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", nullptr);
    if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no wave device (ALSA_CONFIG_PATH not set)";
    Tts tts;
    tts.Start();
    g_calls = 0;
    tts.SetCallback(tts.h, 4, OnDone);
    tts.Speak("One two three four five six seven eight nine ten.");
    Pump(200);
    tts.PauseSpeech(tts.h, 1);
    Pump(1500);
    EXPECT_FALSE(tts.Idle());
    EXPECT_EQ(g_calls, 0);
    tts.ResumeSpeech(tts.h, 1);
    EXPECT_TRUE(PumpUntil(15000, [] { return g_calls == 1; }));
    EXPECT_TRUE(tts.Idle());
    // Stop while paused: idle at once, and the next request plays normally.
    tts.Speak(kSentence);
    Pump(200);
    tts.PauseSpeech(tts.h, 1);
    tts.StopSpeech(tts.h, 1);
    EXPECT_TRUE(tts.Idle()) << "idle right after Stop";
    tts.Speak("Done.");
    EXPECT_TRUE(PumpUntil(10000, [] { return g_calls == 2; }));
    Pump(300);
    EXPECT_EQ(g_calls, 2);
}
