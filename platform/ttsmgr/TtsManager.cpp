// TTSMGR32.DLL: the text-to-speech manager the editor binds at start-up, with the Flite
// synthesiser behind it. One channel (1), one engine ("American English", id 1).
//
// Threads: the caller's thread (every export, and the notification window it owns), a speech
// thread that turns queued requests into audio with Flite, and a playback thread that hands the
// audio to the wave device, or, for tests, to WAV files in a capture folder (README.md).
#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TtsOutput.h"
#include "ttsmgr.h"
#include "TtsTextLogic.h"

extern "C" {
#include "flite.h"
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_slt(const char* voxdir);
}

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

using namespace ttsmgr;

constexpr DWORD kHandle = 0x54540001;
constexpr DWORD kEngineId = 1;
constexpr UINT kDoneMessage = WM_APP + 4;
constexpr const char* kWindowClass = "TtsMgrNotifyWindow";
// Audio the speech thread may run ahead of playback before it waits.
constexpr std::size_t kMaxQueuedSamples = kSampleRate * 8;

// The five speech controls, each 1..9.
struct Mode {
    int volume = 5, speaker = 1, rate = 5, pitch = 5, pause = 3;
};

int Clamp(int v) { return v < 1 ? 1 : v > 9 ? 9 : v; }

struct Request {
    int number = 0;
    unsigned gen = 0;
    std::string text;
    Mode mode;
};

struct Chunk {
    int number = 0;
    unsigned gen = 0;
    std::vector<short> samples;
    bool end = false;  // the request's last chunk: its audio is complete
};

// A voice and its own pitch and duration, which the controls scale.
struct Voice {
    cst_voice* voice = nullptr;
    float f0 = 100.0f;
    float stretch = 1.0f;
};

// What each speaker is: a voice and a factor on its base pitch. Speaker 1 is the default voice
// unchanged.
struct Speaker {
    int voice;
    float pitch;
};
constexpr Speaker kSpeakers[9] = {{0, 1.00f}, {0, 1.15f}, {0, 0.87f}, {0, 1.32f}, {0, 0.76f},
                                  {1, 1.00f}, {1, 0.90f}, {1, 1.12f}, {1, 0.80f}};

using DoneCallback = TtsDoneCallback;

struct Manager {
    // Set up once per initialisation, read by every thread.
    std::unique_ptr<Output> output;
    HWND window = nullptr;
    DWORD ownerThread = 0;

    std::mutex m;
    std::condition_variable cv;
    std::deque<Request> requests;
    std::deque<Chunk> audio;
    std::size_t queuedSamples = 0;
    int inHand = 0;      // requests taken and not yet done or stopped
    int lastNumber = 0;  // number of the last request
    bool paused = false;
    std::atomic<bool> quit{false};
    Mode mode;
    std::atomic<unsigned> gen{1};  // raised by every Stop; older work is dropped
    std::atomic<DoneCallback> callback{nullptr};

    std::thread speechThread, playbackThread;
};

Manager* g_mgr = nullptr;
Voice g_voices[2];
bool g_fliteReady = false;

// Flite's state for the utterance being synthesised; only the speech thread touches it.
struct SynthContext {
    Manager* mgr;
    int number;
    unsigned gen;
    float gain;
    bool stopped;
};
SynthContext* g_synth = nullptr;

bool Stale(Manager& mgr, unsigned gen) { return mgr.gen.load() != gen || mgr.quit; }

// Hands samples to the playback thread, waiting while it is far behind. False once the request
// was stopped.
bool PushAudio(Manager& mgr, int number, unsigned gen, std::vector<short> samples, bool end) {
    std::unique_lock<std::mutex> lock(mgr.m);
    mgr.cv.wait(lock, [&] { return Stale(mgr, gen) || mgr.queuedSamples < kMaxQueuedSamples; });
    if (Stale(mgr, gen)) return false;
    mgr.queuedSamples += samples.size();
    mgr.audio.push_back(Chunk{number, gen, std::move(samples), end});
    mgr.cv.notify_all();
    return true;
}

// Flite's streaming callback: every piece of audio as soon as it is made.
int StreamChunk(const cst_wave* w, int start, int size, int /*last*/,
                cst_audio_streaming_info* /*asi*/) {
    SynthContext* ctx = g_synth;
    if (!ctx || ctx->stopped) return CST_AUDIO_STREAM_STOP;
    if (Stale(*ctx->mgr, ctx->gen)) {
        ctx->stopped = true;
        return CST_AUDIO_STREAM_STOP;
    }
    if (size <= 0) return CST_AUDIO_STREAM_CONT;
    std::vector<short> samples(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        float v = w->samples[start + i] * ctx->gain;
        samples[i] = static_cast<short>(v > 32767.0f ? 32767 : v < -32768.0f ? -32768 : v);
    }
    if (!PushAudio(*ctx->mgr, ctx->number, ctx->gen, std::move(samples), false)) {
        ctx->stopped = true;
        return CST_AUDIO_STREAM_STOP;
    }
    return CST_AUDIO_STREAM_CONT;
}

// Called by Flite before each utterance: a stopped request synthesises nothing more.
cst_utterance* BeforeUtterance(cst_utterance* utt) {
    SynthContext* ctx = g_synth;
    if (ctx && !ctx->stopped && !Stale(*ctx->mgr, ctx->gen)) return utt;
    if (ctx) ctx->stopped = true;
    delete_utterance(utt);
    return nullptr;
}

// One sentence through Flite. Flite reports a fatal error by a long jump to cst_errjmp (it
// would end the process otherwise); the jump ends this sentence and the request. The frame
// holds nothing that needs destroying.
bool SynthesiseSentence(cst_voice* voice, const char* text) {
    jmp_buf env;
    cst_errjmp = &env;
    if (setjmp(env)) {
        cst_errjmp = nullptr;
        return false;
    }
    cst_tokenstream* ts =
        ts_open_string(text, get_param_string(voice->features, "text_whitespace", nullptr),
                       get_param_string(voice->features, "text_singlecharsymbols", nullptr),
                       get_param_string(voice->features, "text_prepunctuation", nullptr),
                       get_param_string(voice->features, "text_postpunctuation", nullptr));
    if (ts) flite_ts_to_speech(ts, voice, "none");  // closes ts
    cst_errjmp = nullptr;
    return ts != nullptr;
}

// Sets the voice's controls for one request.
cst_voice* PrepareVoice(const Mode& mode) {
    const Speaker& sp = kSpeakers[Clamp(mode.speaker) - 1];
    Voice& v = g_voices[sp.voice];
    float pitch = v.f0 * sp.pitch * std::pow(2.0f, (mode.pitch - 5) / 8.0f);
    float stretch = v.stretch / (1.0f + 0.05f * (mode.rate - 5));
    feat_set_float(v.voice->features, "int_f0_target_mean", pitch);
    feat_set_float(v.voice->features, "duration_stretch", stretch);
    return v.voice;
}

// Turns one request into audio, sentence by sentence, with the pause's silence after each.
void Synthesise(Manager& mgr, const Request& req) {
    cst_voice* voice = PrepareVoice(req.mode);
    SynthContext ctx{&mgr, req.number, req.gen, req.mode.volume / 5.0f, false};
    g_synth = &ctx;
    std::size_t silence = static_cast<std::size_t>(kSampleRate * (req.mode.pause - 1) / 8);
    // Each sentence is prepared just before it is spoken: the first one plays while the rest
    // of a long text waits.
    SentenceReader reader(req.text.data(), req.text.size());
    std::string sentence;
    while (reader.Next(sentence)) {
        if (ctx.stopped || Stale(mgr, req.gen)) break;
        if (!SynthesiseSentence(voice, sentence.c_str())) break;
        if (silence && !ctx.stopped &&
            !PushAudio(mgr, req.number, req.gen, std::vector<short>(silence, 0), false))
            break;
    }
    g_synth = nullptr;
    PushAudio(mgr, req.number, req.gen, {}, true);
}

void SpeechThread(Manager* mgr) {
    for (;;) {
        Request req;
        {
            std::unique_lock<std::mutex> lock(mgr->m);
            mgr->cv.wait(lock, [&] { return mgr->quit || !mgr->requests.empty(); });
            if (mgr->quit) return;
            req = std::move(mgr->requests.front());
            mgr->requests.pop_front();
        }
        if (!Stale(*mgr, req.gen)) Synthesise(*mgr, req);
    }
}

void PlaybackThread(Manager* mgr) {
    for (;;) {
        Chunk chunk;
        {
            std::unique_lock<std::mutex> lock(mgr->m);
            mgr->cv.wait(lock, [&] { return mgr->quit || !mgr->audio.empty(); });
            if (mgr->quit) return;
            chunk = std::move(mgr->audio.front());
            mgr->audio.pop_front();
            mgr->queuedSamples -= chunk.samples.size();
            mgr->cv.notify_all();
        }
        auto stale = [&] { return Stale(*mgr, chunk.gen); };
        if (stale()) continue;
        if (!chunk.end) {
            mgr->output->Play(chunk.number, chunk.samples.data(), chunk.samples.size(), stale);
            continue;
        }
        // The request's audio is complete: once it has been heard, the request is done.
        if (!mgr->output->Drain(stale)) continue;
        mgr->output->Finish(chunk.number);
        {
            std::lock_guard<std::mutex> lock(mgr->m);
            if (stale()) continue;
            if (mgr->inHand > 0) --mgr->inHand;
        }
        PostMessageA(mgr->window, kDoneMessage, chunk.gen, chunk.number);
    }
}

// The notification window: event 4 reaches the program on the thread that initialised.
LRESULT CALLBACK NotifyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kDoneMessage) {
        Manager* mgr = g_mgr;
        if (!mgr || mgr->window != hwnd || mgr->gen.load() != static_cast<unsigned>(wParam))
            return 0;
        Log("done %04d", static_cast<int>(lParam));
        if (DoneCallback fn = mgr->callback.load()) fn();
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HINSTANCE Module() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

bool Valid(DWORD h) { return g_mgr && h == kHandle; }
bool Valid(DWORD h, DWORD channel) { return Valid(h) && channel == kChannel; }

// Loads Flite and the two voices once per process.
bool InitFlite() {
    if (g_fliteReady) return true;
    jmp_buf env;
    cst_errjmp = &env;
    if (setjmp(env)) {
        cst_errjmp = nullptr;
        return false;
    }
    flite_init();
    g_voices[0].voice = register_cmu_us_kal16(nullptr);
    g_voices[1].voice = register_cmu_us_slt(nullptr);
    cst_errjmp = nullptr;
    for (Voice& v : g_voices) {
        if (!v.voice) return false;
        v.f0 = get_param_float(v.voice->features, "int_f0_target_mean", 100.0f);
        v.stretch = get_param_float(v.voice->features, "duration_stretch", 1.0f);
        cst_audio_streaming_info* asi = new_audio_streaming_info();
        asi->min_buffsize = 256;
        asi->asc = StreamChunk;
        feat_set(v.voice->features, "streaming_info", audio_streaming_info_val(asi));
        feat_set(v.voice->features, "utt_user_callback", uttfunc_val(BeforeUtterance));
    }
    g_fliteReady = true;
    return true;
}

// Drops everything queued and cuts what is playing; the channel is idle on return.
void StopAll(Manager& mgr) {
    {
        std::lock_guard<std::mutex> lock(mgr.m);
        mgr.gen.fetch_add(1);
        mgr.requests.clear();
        mgr.audio.clear();
        mgr.queuedSamples = 0;
        mgr.inHand = 0;
        mgr.paused = false;
        mgr.cv.notify_all();
    }
    mgr.output->Reset();
}

}  // namespace

extern "C" {

DWORD WINAPI TtsInitialize(DWORD* handle, DWORD /*reserved*/, BYTE* engines) {
    if (!handle || !engines || g_mgr) return 1;
    std::unique_ptr<Output> output = OpenOutput();
    if (!output) return 2;
    if (!InitFlite()) return 3;
    WNDCLASSA wc{};
    wc.lpfnWndProc = NotifyProc;
    wc.hInstance = Module();
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  Module(), nullptr);
    if (!window) return 4;

    auto* mgr = new Manager;
    mgr->output = std::move(output);
    mgr->window = window;
    mgr->ownerThread = GetCurrentThreadId();
    g_mgr = mgr;
    mgr->speechThread = std::thread(SpeechThread, mgr);
    mgr->playbackThread = std::thread(PlaybackThread, mgr);

    std::memset(engines, 0, kEngineListBytes);
    DWORD one = 1;
    std::memcpy(engines + 80, &one, 4);
    std::memcpy(engines + 92, &kEngineId, 4);
    std::strcpy(reinterpret_cast<char*>(engines) + 136, "American English");
    *handle = kHandle;
    Log("init");
    return 0;
}

DWORD WINAPI TtsSelectEngine(DWORD h, DWORD id, DWORD /*flags*/) {
    if (!Valid(h)) return 1;
    Log("select %lu", static_cast<unsigned long>(id));
    return id == kEngineId ? 0 : 2;
}

// Sampling rate changes are not offered: the voices have theirs.
DWORD WINAPI TtsSetFreq(DWORD h, DWORD /*channel*/, DWORD /*freq*/) { return Valid(h) ? 2 : 1; }

DWORD WINAPI TtsStopSpeech(DWORD h, DWORD channel) {
    if (!Valid(h, channel)) return 1;
    Log("stop");
    StopAll(*g_mgr);
    return 0;
}

DWORD WINAPI TtsPauseSpeech(DWORD h, DWORD channel) {
    if (!Valid(h, channel)) return 1;
    Log("pause");
    bool changed;
    {
        std::lock_guard<std::mutex> lock(g_mgr->m);
        changed = !g_mgr->paused;
        g_mgr->paused = true;
    }
    if (changed) g_mgr->output->Pause();
    return 0;
}

DWORD WINAPI TtsResumeSpeech(DWORD h, DWORD channel) {
    if (!Valid(h, channel)) return 1;
    Log("resume");
    bool changed;
    {
        std::lock_guard<std::mutex> lock(g_mgr->m);
        changed = g_mgr->paused;
        g_mgr->paused = false;
    }
    if (changed) g_mgr->output->Resume();
    return 0;
}

DWORD WINAPI TtsGetChannelStatus(DWORD h, DWORD channel) {
    if (!Valid(h, channel)) return 2;
    std::lock_guard<std::mutex> lock(g_mgr->m);
    return g_mgr->inHand > 0 ? 0 : 1;
}

DWORD WINAPI TtsSpeakText(DWORD h, DWORD channel, const char* text, DWORD bytes, DWORD /*flags*/,
                          DWORD* request) {
    if (!Valid(h, channel) || (!text && bytes)) return 1;
    Manager& mgr = *g_mgr;
    Request req;
    req.text.assign(text ? text : "", bytes);
    {
        std::lock_guard<std::mutex> lock(mgr.m);
        req.number = ++mgr.lastNumber;
        req.gen = mgr.gen.load();
        req.mode = mgr.mode;
    }
    mgr.output->Received(req.number, req.text);
    Log("speak %04d %lu", req.number, static_cast<unsigned long>(bytes));
    if (request) *request = static_cast<DWORD>(req.number);
    std::lock_guard<std::mutex> lock(mgr.m);
    ++mgr.inHand;
    mgr.requests.push_back(std::move(req));
    mgr.cv.notify_all();
    return 0;
}

DWORD WINAPI TtsSetSpeechMode(DWORD h, DWORD channel, int volume, int speaker, int rate, int pitch,
                              int pause, int /*reserved*/) {
    if (!Valid(h, channel)) return 1;
    Mode mode{Clamp(volume), Clamp(speaker), Clamp(rate), Clamp(pitch), Clamp(pause)};
    Log("mode %d %d %d %d %d", mode.volume, mode.speaker, mode.rate, mode.pitch, mode.pause);
    std::lock_guard<std::mutex> lock(g_mgr->m);
    g_mgr->mode = mode;
    return 0;
}

DWORD WINAPI TtsGetSpeechMode(DWORD h, int* volume, int* speaker, int* rate, int* pitch,
                              int* pause, int* reserved) {
    if (!Valid(h)) return 1;
    Mode mode;
    {
        std::lock_guard<std::mutex> lock(g_mgr->m);
        mode = g_mgr->mode;
    }
    if (volume) *volume = mode.volume;
    if (speaker) *speaker = mode.speaker;
    if (rate) *rate = mode.rate;
    if (pitch) *pitch = mode.pitch;
    if (pause) *pause = mode.pause;
    if (reserved) *reserved = 0;
    return 0;
}

DWORD WINAPI TtsSetCallback(DWORD h, DWORD event, DoneCallback fn) {
    if (!Valid(h) || event != kDoneEvent) return 1;
    g_mgr->callback.store(fn);
    return 0;
}

DWORD WINAPI TtsUninitialize(DWORD h) {
    if (!Valid(h)) return 1;
    Manager* mgr = g_mgr;
    mgr->callback.store(nullptr);
    StopAll(*mgr);
    {
        std::lock_guard<std::mutex> lock(mgr->m);
        mgr->quit = true;
        mgr->cv.notify_all();
    }
    mgr->speechThread.join();
    mgr->playbackThread.join();
    g_mgr = nullptr;
    DestroyWindow(mgr->window);
    UnregisterClassA(kWindowClass, Module());
    Log("uninit");
    mgr->output.reset();
    CloseLog();
    delete mgr;
    return 0;
}

}  // extern "C"
