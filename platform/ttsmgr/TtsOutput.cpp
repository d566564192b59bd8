// The speech manager's outputs: the wave device and the test capture (see TtsOutput.h).
#include "TtsOutput.h"

#include <windows.h>
#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace ttsmgr {

namespace {

// Guards the log file and its two clock values. CaptureOutput::Play calls Log with m_mutex held,
// so this lock is taken second; taking m_mutex under it could deadlock.
std::mutex g_logMutex;
FILE* g_log = nullptr;
LARGE_INTEGER g_logStart, g_logFreq;

std::string EnvVar(const char* name) {
    char buf[MAX_PATH * 2];
    DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
    // On success n is the length without the zero; for a buffer too small it is the size needed.
    // Unset and overlong values thus both give an empty string.
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

// Low byte first, whatever the host's order: 16000 in 4 bytes is written as 80 3E 00 00.
void PutLE(FILE* f, unsigned v, int bytes) {
    for (int i = 0; i < bytes; ++i) fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

// A RIFF header for 16-bit mono PCM at kSampleRate with `samples` samples.
void WriteWavHeader(FILE* f, unsigned samples) {
    unsigned data = samples * 2;
    fputs("RIFF", f);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data chunk
    // header, then the samples. 320 samples give 36 + 640 = 676.
    PutLE(f, 36 + data, 4);
    fputs("WAVEfmt ", f);
    PutLE(f, 16, 4);
    PutLE(f, 1, 2);
    PutLE(f, 1, 2);
    PutLE(f, kSampleRate, 4);
    PutLE(f, kSampleRate * 2, 4);
    PutLE(f, 2, 2);
    PutLE(f, 16, 2);
    fputs("data", f);
    PutLE(f, data, 4);
}

using Clock = std::chrono::steady_clock;

// Test capture: each request's bytes and audio as files, played back at a set pace so that
// status, pause and done behave as they do with a device.
class CaptureOutput : public Output {
public:
    CaptureOutput(std::string dir, double speed) : m_dir(std::move(dir)), m_speed(speed) {}
    ~CaptureOutput() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        CloseWav();
    }

    void Received(int number, const std::string& text) override {
        if (FILE* f = fopen(Name(number, "txt").c_str(), "wb")) {
            fwrite(text.data(), 1, text.size(), f);
            fclose(f);
        }
    }

    // Writes the samples in slices and moves m_due on by each slice's playing time. The waits
    // release m_mutex, which lets Pause, Resume and Reset in between slices.
    void Play(int number, const short* samples, std::size_t count, const StaleFn& stale) override {
        const std::size_t slice = kSampleRate / 50;  // 20 ms
        std::unique_lock<std::mutex> lock(m_mutex);
        for (std::size_t done = 0; done < count;) {
            // This wait has no time limit, so a stop during a pause is noticed only through a
            // notify, which Reset gives.
            m_cv.wait(lock, [&] { return !m_paused || stale(); });
            if (stale()) return;
            if (!m_wav || m_wavNumber != number) OpenWav(number);
            if (!m_wav) return;
            if (m_wavSamples == 0) Log("audio %04d first", number);
            std::size_t k = count - done < slice ? count - done : slice;
            fwrite(samples + done, 2, k, m_wav);
            m_wavSamples += static_cast<unsigned>(k);
            done += k;
            Clock::time_point now = Clock::now();
            // After an idle spell m_due lies in the past; without this, new audio would count as
            // already heard.
            if (m_due < now) m_due = now;
            // A full slice of 320 samples adds 20 ms at speed 1, but 0.2 ms at speed 100, where
            // about 26 slices are written before a wait.
            m_due += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(k / (kSampleRate * m_speed)));
            // Waits shorter than the system timer's step would each last a whole step: let
            // the writes run ahead a little and catch up in one wait.
            if (m_due - now > std::chrono::milliseconds(5))
                m_cv.wait_until(lock, m_due, [&] { return stale() || m_paused; });
        }
    }

    // Heard means that the clock has reached m_due while not paused. A pause also ends the timed
    // wait, hence the loop back to the untimed one.
    bool Drain(const StaleFn& stale) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_cv.wait(lock, [&] { return !m_paused || stale(); });
            if (stale()) return false;
            if (Clock::now() >= m_due) return true;
            m_cv.wait_until(lock, m_due, [&] { return stale() || m_paused; });
        }
    }

    // A request that played nothing still leaves a WAV file, holding just the 44-byte header.
    void Finish(int number) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_wav || m_wavNumber != number) OpenWav(number);  // a request without audio
        CloseWav();
    }

    void Pause() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = true;
        m_cv.notify_all();
    }

    void Resume() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
        m_cv.notify_all();
    }

    // A Play woken here ends only if its stale() already holds; otherwise it would reopen the same
    // WAV and overwrite it.
    void Reset() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        CloseWav();  // the WAV ends where the stop cut it
        m_paused = false;
        // Forgets the playing time of audio that was cut, so the next request does not wait for
        // it.
        m_due = Clock::now();
        m_cv.notify_all();
    }

private:
    std::string Name(int number, const char* ext) const {
        char name[32];
        snprintf(name, sizeof name, "\\%04d.%s", number, ext);
        return m_dir + name;
    }
    // Called with m_mutex held, as is CloseWav. The header goes out with zero samples to reserve
    // its 44 bytes; CloseWav rewrites it in place with the real count.
    void OpenWav(int number) {
        CloseWav();
        m_wav = fopen(Name(number, "wav").c_str(), "wb");
        m_wavNumber = number;
        m_wavSamples = 0;
        if (m_wav) WriteWavHeader(m_wav, 0);
    }
    void CloseWav() {
        if (!m_wav) return;
        fseek(m_wav, 0, SEEK_SET);
        WriteWavHeader(m_wav, m_wavSamples);
        fclose(m_wav);
        m_wav = nullptr;
        m_wavNumber = 0;
    }

    std::string m_dir;
    double m_speed;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_paused = false;
    FILE* m_wav = nullptr;
    int m_wavNumber = 0;
    unsigned m_wavSamples = 0;
    // When the audio written so far will have been heard; Play advances it and Drain waits for it.
    Clock::time_point m_due = Clock::now();
};

// The wave device: a ring of buffers fed by the playback thread.
class WaveOutput : public Output {
public:
    // Eight buffers of 4096 samples queue at most 32768 samples, about 2 seconds at 16 kHz.
    static constexpr int kBuffers = 8;
    static constexpr std::size_t kBufferSamples = 4096;

    bool Open() {
        WAVEFORMATEX fmt{};
        fmt.wFormatTag = WAVE_FORMAT_PCM;
        fmt.nChannels = 1;
        fmt.nSamplesPerSec = kSampleRate;
        fmt.wBitsPerSample = 16;
        fmt.nBlockAlign = 2;
        fmt.nAvgBytesPerSec = kSampleRate * 2;
        // Auto-reset: each signal from the device releases one wait.
        m_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (!m_event) return false;
        if (waveOutOpen(&m_wave, WAVE_MAPPER, &fmt, reinterpret_cast<DWORD_PTR>(m_event), 0,
                        CALLBACK_EVENT) != MMSYSERR_NOERROR) {
            m_wave = nullptr;
            return false;
        }
        for (int i = 0; i < kBuffers; ++i) {
            // Sized once for good: the header keeps a pointer into this vector, so a later
            // reallocation would leave the device reading freed memory.
            m_data[i].resize(kBufferSamples);
            m_hdr[i] = WAVEHDR{};
            m_hdr[i].lpData = reinterpret_cast<LPSTR>(m_data[i].data());
            m_hdr[i].dwBufferLength = kBufferSamples * 2;
            waveOutPrepareHeader(m_wave, &m_hdr[i], sizeof(WAVEHDR));
            // WHDR_DONE doubles as the "free" mark. Set by hand here, it lets Play find buffers,
            // and AllDone hold, before anything was written.
            m_hdr[i].dwFlags |= WHDR_DONE;
        }
        return true;
    }

    // The order matters: buffers must be back before they are unprepared, the device is closed
    // after that, and the event it signals goes last.
    ~WaveOutput() override {
        if (m_wave) {
            Reset();
            for (WAVEHDR& h : m_hdr) waveOutUnprepareHeader(m_wave, &h, sizeof(WAVEHDR));
            waveOutClose(m_wave);
        }
        if (m_event) CloseHandle(m_event);
    }

    // Returns once the last part is queued, not heard; Drain waits for the rest. 10000 samples go
    // out as 4096, 4096 and 1808.
    void Play(int, const short* samples, std::size_t count, const StaleFn& stale) override {
        for (std::size_t done = 0; done < count;) {
            int free = -1;
            while (free < 0) {
                if (stale()) return;
                for (int i = 0; i < kBuffers && free < 0; ++i)
                    if (m_hdr[i].dwFlags & WHDR_DONE) free = i;
                // The time limit makes stale() be asked again at least about every 20 ms, even if
                // no buffer comes back.
                if (free < 0) WaitForSingleObject(m_event, 20);
            }
            std::size_t k = count - done < kBufferSamples ? count - done : kBufferSamples;
            std::lock_guard<std::mutex> lock(m_mutex);
            // Asked again under the lock: a Reset may have run since the first test, and a buffer
            // queued after it would sound although the request was stopped.
            if (stale()) return;
            std::copy(samples + done, samples + done + k, m_data[free].begin());
            m_hdr[free].dwBufferLength = static_cast<DWORD>(k * 2);
            // Cleared before the write, since the device sets it on completion; clearing
            // afterwards could wipe out that mark.
            m_hdr[free].dwFlags &= ~WHDR_DONE;
            // A refused buffer never comes back from the device, so it is marked free again; else
            // Drain would wait for it until stale() held.
            if (waveOutWrite(m_wave, &m_hdr[free], sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
                m_hdr[free].dwFlags |= WHDR_DONE;
            done += k;
        }
    }

    bool Drain(const StaleFn& stale) override {
        while (!AllDone()) {
            if (stale()) return false;
            WaitForSingleObject(m_event, 20);
        }
        // A reset marks the buffers done too, so only stale() tells a stopped request from one
        // heard to its end.
        return !stale();
    }

    void Pause() override { waveOutPause(m_wave); }
    void Resume() override { waveOutRestart(m_wave); }

    void Reset() override {
        // Keeps Play from queueing a buffer while the others are being returned.
        std::lock_guard<std::mutex> lock(m_mutex);
        waveOutReset(m_wave);
        // The reset returns at once; the buffers come back a little later.
        for (int i = 0; i < 1000 && !AllDone(); ++i) Sleep(1);
    }

private:
    bool AllDone() const {
        for (const WAVEHDR& h : m_hdr)
            if (!(h.dwFlags & WHDR_DONE)) return false;
        return true;
    }

    HWAVEOUT m_wave = nullptr;
    HANDLE m_event = nullptr;
    std::mutex m_mutex;
    WAVEHDR m_hdr[kBuffers];
    std::vector<short> m_data[kBuffers];
};

}  // namespace

std::unique_ptr<Output> OpenOutput() {
    std::string dir = EnvVar("TTSMGR_CAPTURE_DIR");
    if (!dir.empty()) {
        while (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
        double speed = 1.0;
        std::string s = EnvVar("TTSMGR_CAPTURE_SPEED");
        if (!s.empty()) speed = atof(s.c_str());
        // Text that is no number reads as 0 and falls back to 1.0; the negated test catches NaN as
        // well.
        if (!(speed >= 0.01 && speed <= 10000.0)) speed = 1.0;
        {
            std::lock_guard<std::mutex> lock(g_logMutex);
            if (g_log) fclose(g_log);
            // Appends, so earlier runs' lines stay, while the time stamps start again from zero.
            g_log = fopen((dir + "\\speech.log").c_str(), "ab");
            QueryPerformanceFrequency(&g_logFreq);
            QueryPerformanceCounter(&g_logStart);
        }
        return std::unique_ptr<Output>(new CaptureOutput(dir, speed));
    }
    if (waveOutGetNumDevs() == 0) return nullptr;
    std::unique_ptr<WaveOutput> wave(new WaveOutput);
    if (!wave->Open()) return nullptr;
    return std::unique_ptr<Output>(wave.release());
}

void Log(const char* format, ...) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (!g_log) return;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Milliseconds since OpenOutput: at 10,000,000 ticks a second, 25,000 ticks print as 2.500.
    double ms = (now.QuadPart - g_logStart.QuadPart) * 1000.0 / g_logFreq.QuadPart;
    fprintf(g_log, "%12.3f ", ms);
    va_list args;
    va_start(args, format);
    vfprintf(g_log, format, args);
    va_end(args);
    fputc('\n', g_log);
    // Flushed line by line, so the log is readable while the program still runs.
    fflush(g_log);
}

void CloseLog() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_log) fclose(g_log);
    g_log = nullptr;
}

}  // namespace ttsmgr
