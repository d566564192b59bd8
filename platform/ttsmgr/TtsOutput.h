// Where the speech manager's audio goes: the wave device, or, when the environment variable
// TTSMGR_CAPTURE_DIR names a folder (tests only), WAV files there; and the call log that
// goes with the capture.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ttsmgr {

constexpr int kSampleRate = 16000;

// True once the request being played was stopped (or the manager is closing).
using StaleFn = std::function<bool()>;

class Output {
public:
    virtual ~Output() = default;
    // A request was accepted with these bytes.
    virtual void Received(int /*number*/, const std::string& /*text*/) {}
    // Plays 16-bit mono samples of a request; returns early once stale() holds.
    virtual void Play(int number, const short* samples, std::size_t count, const StaleFn& stale) = 0;
    // Waits until everything played has been heard; false when stale() cut the wait.
    virtual bool Drain(const StaleFn& stale) = 0;
    // The request's audio has been heard to its end.
    virtual void Finish(int /*number*/) {}
    // Holds and releases playback; a repeated call does nothing.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Cuts what is playing, clears the pause and waits until the device let go of its buffers.
    virtual void Reset() = 0;
};

// The capture when TTSMGR_CAPTURE_DIR is set, else the wave device; null when there is neither.
std::unique_ptr<Output> OpenOutput();

// One stamped line in the capture's speech.log (nothing without a capture).
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void CloseLog();

}  // namespace ttsmgr
