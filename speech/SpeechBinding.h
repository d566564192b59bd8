// The application's binding of the speech manager (TTSMGR32.DLL): the library and its engine
// handle, the entry points, the engine list and the speech settings.
#pragma once
#include <windows.h>

#include "platform/ttsmgr/ttsmgr.h"
#include "platform/win/Scoped.h"

// The entry points the binding resolves, in this order.
#define VERBIX_TTS_ENTRY_POINTS(X)                                                              \
    X(TtsInitialize) X(TtsSelectEngine) X(TtsSetFreq) X(TtsStopSpeech) X(TtsUninitialize)    \
    X(TtsSpeakText) X(TtsSetSpeechMode) X(TtsGetSpeechMode) X(TtsSetCallback)                 \
    X(TtsPauseSpeech) X(TtsResumeSpeech) X(TtsGetChannelStatus)

class CSpeechBinding {
public:
    CSpeechBinding() = default;
    CSpeechBinding(const CSpeechBinding&) = delete;
    CSpeechBinding& operator=(const CSpeechBinding&) = delete;

    // The engine's registry entries under HKEY_LOCAL_MACHINE; FALSE when one cannot be written.
    BOOL RegisterSpeechEngineEntries();
    // Registry entries, library, entry points, initialisation, the American English engine and
    // the stored settings; FALSE at the first step that fails. Sets m_bSpeechAvailable.
    BOOL InitSpeechEngine();
    // The same start without holding up this thread: a worker asks for the sound devices (the
    // first question loads the system's audio driver, most of the start's cost), then the engine
    // is initialised on this thread once the worker has answered. The speech commands stay
    // unavailable until then.
    void StartSpeechEngineSoon();
    // A start begun by StartSpeechEngineSoon that has not ended yet is completed now, waiting for
    // the worker's answer. m_bSpeechAvailable afterwards.
    BOOL FinishSpeechEngineStart();
    // Stops looking for the worker's answer and waits for the worker to end.
    void EndSoundProbe();
    // The engine's settings, then the stored ones over them, given to the engine.
    void LoadSpeechSettings();
    // The values kept and stored (the engine already has them from the dialog's test).
    void SaveSpeechSettings(int volume, int speaker, int rate, int pitch, int pause);
    // Uninitialises the engine and frees the library.
    void Release();

    // The channel is busy speaking (FALSE when unbound).
    BOOL IsSpeaking() const;
    // Calls on the editor's channel; each does nothing while its entry point is unbound.
    void Stop() const;
    void Speak(const char* text, DWORD bytes) const;
    void Pause() const;
    void Resume() const;
    void SetSpeechMode(int volume, int speaker, int rate, int pitch, int pause) const;
    void SetDoneCallback(TtsDoneCallback fn) const;

    verbix::ScopedHandle m_hSoundProbe;  // the worker of a start in progress
    UINT_PTR m_nSoundProbeTimer = 0;  // looks for the worker's answer
    HMODULE m_hSpeechLib = nullptr;
    DWORD m_hSpeechChannel = 0;  // the engine handle TtsInitialize gives
    BOOL m_bSpeechAvailable = FALSE;
#define VERBIX_TTS_MEMBER(name) decltype(&name) m_pfn##name = nullptr;
    VERBIX_TTS_ENTRY_POINTS(VERBIX_TTS_MEMBER)
#undef VERBIX_TTS_MEMBER
    int m_nSpeechVolume = 0, m_nSpeechSpeaker = 0, m_nSpeechRate = 0, m_nSpeechPitch = 0,
        m_nSpeechPause = 0;
    BYTE m_speechEngines[ttsmgr::kEngineListBytes] = {};  // the engine list TtsInitialize fills
};

// The application's binding.
CSpeechBinding& SpeechBinding();
