// The text-to-speech binding: the engine's registry entries, loading and initialising
// TTSMGR32.DLL, the speech settings, and the end-of-speech callback of the speak switches.
#include "speech/SpeechBinding.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "platform/win/Scoped.h"
#include "platform/win/SystemPaths.h"
#include "resource.h"
#include "speech/SpeechLogic.h"
#include "speech/SpeechSettingsDialog.h"

namespace {

// The engine's registry entries under HKEY_LOCAL_MACHINE, in the order they are written; a
// data starting with '\' is a path below the Windows folder.
struct EngineEntry {
    const char* key;
    const char* value;
    const char* data;
};
constexpr EngineEntry kEngineEntries[] = {
    {"SOFTWARE\\L&H\\TTS\\Engines", "American English$V4.00", "\\LHSP\\LANGUAGE\\ENG_U232.DLL"},
    {"SOFTWARE\\L&H\\TTS\\Data", "American English$V4.00", "\\LHSP\\DATAFILE\\ENG_USA2.C22"},
    {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Name", "\\LHSP\\G2P\\ENG_UL32.DLL"},
    {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Language", "American English"},
    {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Original Language", "American English"},
    {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "TTS Version", "V4.00"},
    {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Current Version", "1.00"},
    {"SOFTWARE\\L&H\\Common", "UDCT Version", "4.00"},
    {"SOFTWARE\\L&H\\Common", "User Dictionary Engine", "\\LHSP\\TTSDCT32.DLL"},
};

// Resolves one entry point; false when it is missing.
template <class F> bool Resolve(HMODULE lib, F& fn, const char* name) {
    fn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(lib, name)));
    return fn != nullptr;
}

// A value of the profile section "Speech", with the caller's default, and its writing.
int ReadSpeechValue(const verbix::settings::ValueName& v, int def) {
    return AfxGetApp()->GetProfileInt(v.section, v.name, def);
}
void WriteSpeechValue(const verbix::settings::ValueName& v, int value) {
    AfxGetApp()->WriteProfileInt(v.section, v.name, value);
}

// Speech ended while a modal dialog was up: the main window closes once it is enabled again,
// so that the dialog's owner is not destroyed under it.
void CALLBACK CloseWhenEnabled(HWND, UINT, UINT_PTR id, DWORD) {
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->GetSafeHwnd()) {
        KillTimer(nullptr, id);
        return;
    }
    if (!main->IsWindowEnabled()) return;
    KillTimer(nullptr, id);
    main->PostMessage(WM_CLOSE);
}

// The worker of a start: asks how many wave devices there are, which loads the audio driver.
DWORD WINAPI ProbeSoundDevices(LPVOID) {
    if (HMODULE winmm = LoadLibraryA("WINMM.DLL")) {
        using NumDevs = UINT(WINAPI*)();
        auto fn = reinterpret_cast<NumDevs>(
            reinterpret_cast<void*>(GetProcAddress(winmm, "waveOutGetNumDevs")));
        if (fn) fn();
    }
    return 0;
}

// Ends the start once the worker has answered.
void CALLBACK LookForSoundProbe(HWND, UINT, UINT_PTR, DWORD) {
    CSpeechBinding& speech = SpeechBinding();
    if (speech.m_hSoundProbe.Valid() && WaitForSingleObject(speech.m_hSoundProbe, 0) == WAIT_TIMEOUT)
        return;
    speech.FinishSpeechEngineStart();
}

}  // namespace

BOOL CSpeechBinding::RegisterSpeechEngineEntries() {
    CString win = verbix::WindowsFolder().c_str();
    if (win.IsEmpty()) return FALSE;
    verbix::ScopedRegKey key;
    const char* open = nullptr;
    for (const EngineEntry& e : kEngineEntries) {
        if (!open || strcmp(open, e.key) != 0) {
            open = e.key;
            if (RegCreateKeyA(HKEY_LOCAL_MACHINE, e.key, key.Receive()) != ERROR_SUCCESS)
                return FALSE;
        }
        CString data = e.data[0] == '\\' ? win + e.data : CString(e.data);
        if (RegSetValueExA(key, e.value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.GetString()),
                           data.GetLength() + 1) != ERROR_SUCCESS)
            return FALSE;
    }
    return TRUE;
}

BOOL CSpeechBinding::InitSpeechEngine() {
    m_bSpeechAvailable = FALSE;
    // 1. The engine's registry entries.
    if (!RegisterSpeechEngineEntries()) return FALSE;
    // 2. The library and its twelve entry points, in this order.
    m_hSpeechLib = LoadLibraryA("TTSMGR32.DLL");
    if (!m_hSpeechLib) return FALSE;
    HMODULE lib = m_hSpeechLib;
#define VERBIX_TTS_RESOLVE(name) !Resolve(lib, m_pfn##name, #name) ||
    if (VERBIX_TTS_ENTRY_POINTS(VERBIX_TTS_RESOLVE) false) return FALSE;
#undef VERBIX_TTS_RESOLVE
    // 3. Initialisation.
    if (m_pfnTtsInitialize(&m_hSpeechChannel, 0, m_speechEngines) != 0) return FALSE;
    // 4, 5. The American English engine (0 when the list has none).
    DWORD id = verbix::FindSpeechEngineId(m_speechEngines, "American English");
    if (m_pfnTtsSelectEngine(m_hSpeechChannel, id, ttsmgr::kChannel) != 0) return FALSE;
    // 6. The stored settings.
    LoadSpeechSettings();
    m_bSpeechAvailable = TRUE;
    return TRUE;
}

void CSpeechBinding::StartSpeechEngineSoon() {
    if (m_hSoundProbe.Valid() || m_hSpeechLib) return;
    DWORD id = 0;
    // Below this thread's priority: where there is one processor, the worker takes the time
    // this thread waits.
    m_hSoundProbe.Reset(CreateThread(nullptr, 0, ProbeSoundDevices, nullptr, CREATE_SUSPENDED, &id));
    if (!m_hSoundProbe.Valid()) {
        InitSpeechEngine();  // without the worker the start is done here and now
        return;
    }
    SetThreadPriority(m_hSoundProbe, THREAD_PRIORITY_BELOW_NORMAL);
    ResumeThread(m_hSoundProbe);
    m_nSoundProbeTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, LookForSoundProbe);
    // Without its timer the start waits for the worker here.
    if (!m_nSoundProbeTimer) FinishSpeechEngineStart();
}

BOOL CSpeechBinding::FinishSpeechEngineStart() {
    if (!m_hSoundProbe.Valid()) return m_bSpeechAvailable;
    EndSoundProbe();
    return InitSpeechEngine();
}

void CSpeechBinding::EndSoundProbe() {
    if (m_nSoundProbeTimer) KillTimer(nullptr, m_nSoundProbeTimer);
    m_nSoundProbeTimer = 0;
    if (m_hSoundProbe.Valid()) WaitForSingleObject(m_hSoundProbe, INFINITE);
    m_hSoundProbe.Reset();
}

void CSpeechBinding::LoadSpeechSettings() {
    int unused = 0;
    m_pfnTtsGetSpeechMode(m_hSpeechChannel, &m_nSpeechVolume, &m_nSpeechSpeaker, &m_nSpeechRate,
                          &m_nSpeechPitch, &m_nSpeechPause, &unused);
    m_nSpeechVolume = ReadSpeechValue(settings::Speech::Volume, m_nSpeechVolume);
    m_nSpeechRate = ReadSpeechValue(settings::Speech::Rate, m_nSpeechRate);
    m_nSpeechPitch = ReadSpeechValue(settings::Speech::Pitch, m_nSpeechPitch);
    m_nSpeechPause = ReadSpeechValue(settings::Speech::Pause, m_nSpeechPause);
    m_nSpeechSpeaker = ReadSpeechValue(settings::Speech::Speaker, m_nSpeechSpeaker);
    SetSpeechMode(m_nSpeechVolume, m_nSpeechSpeaker, m_nSpeechRate, m_nSpeechPitch,
                  m_nSpeechPause);
}

void CSpeechBinding::SaveSpeechSettings(int volume, int speaker, int rate, int pitch, int pause) {
    m_nSpeechVolume = volume;
    m_nSpeechSpeaker = speaker;
    m_nSpeechRate = rate;
    m_nSpeechPitch = pitch;
    m_nSpeechPause = pause;
    WriteSpeechValue(settings::Speech::Volume, volume);
    WriteSpeechValue(settings::Speech::Rate, rate);
    WriteSpeechValue(settings::Speech::Pitch, pitch);
    WriteSpeechValue(settings::Speech::Pause, pause);
    WriteSpeechValue(settings::Speech::Speaker, speaker);
}

void CSpeechBinding::Release() {
    // A start still waiting for its worker ends without the engine.
    EndSoundProbe();
    if (m_pfnTtsUninitialize) m_pfnTtsUninitialize(m_hSpeechChannel);
    FreeLibrary(m_hSpeechLib);
    m_hSpeechLib = nullptr;
#define VERBIX_TTS_CLEAR(name) m_pfn##name = nullptr;
    VERBIX_TTS_ENTRY_POINTS(VERBIX_TTS_CLEAR)
#undef VERBIX_TTS_CLEAR
    m_bSpeechAvailable = FALSE;
}

BOOL CSpeechBinding::IsSpeaking() const {
    return m_pfnTtsGetChannelStatus &&
           m_pfnTtsGetChannelStatus(m_hSpeechChannel, ttsmgr::kChannel) == 0;
}

void CSpeechBinding::Stop() const {
    if (m_pfnTtsStopSpeech) m_pfnTtsStopSpeech(m_hSpeechChannel, ttsmgr::kChannel);
}

void CSpeechBinding::Speak(const char* text, DWORD bytes) const {
    DWORD scratch = 0;
    if (m_pfnTtsSpeakText) m_pfnTtsSpeakText(m_hSpeechChannel, ttsmgr::kChannel, text, bytes, 1, &scratch);
}

void CSpeechBinding::Pause() const {
    if (m_pfnTtsPauseSpeech) m_pfnTtsPauseSpeech(m_hSpeechChannel, ttsmgr::kChannel);
}

void CSpeechBinding::Resume() const {
    if (m_pfnTtsResumeSpeech) m_pfnTtsResumeSpeech(m_hSpeechChannel, ttsmgr::kChannel);
}

void CSpeechBinding::SetSpeechMode(int volume, int speaker, int rate, int pitch, int pause) const {
    if (m_pfnTtsSetSpeechMode)
        m_pfnTtsSetSpeechMode(m_hSpeechChannel, ttsmgr::kChannel, volume, speaker, rate, pitch,
                              pause, -1);
}

void CSpeechBinding::SetDoneCallback(TtsDoneCallback fn) const {
    if (m_pfnTtsSetCallback) m_pfnTtsSetCallback(m_hSpeechChannel, ttsmgr::kDoneEvent, fn);
}

CSpeechBinding& SpeechBinding() { return VerbixApp()->m_speech; }

BOOL CVerbixApp::RegisterSpeechEngineEntries() { return m_speech.RegisterSpeechEngineEntries(); }
BOOL CVerbixApp::InitSpeechEngine() { return m_speech.InitSpeechEngine(); }
void CVerbixApp::LoadSpeechSettings() { m_speech.LoadSpeechSettings(); }
void CVerbixApp::SaveSpeechSettings(int volume, int speaker, int rate, int pitch, int pause) {
    m_speech.SaveSpeechSettings(volume, speaker, rate, pitch, pause);
}
BOOL CVerbixApp::IsSpeaking() { return m_speech.IsSpeaking(); }

int __cdecl CVerbixApp::SpeechDoneCallback() {
    // The main window of the calling thread: none when the manager calls from another thread.
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->GetSafeHwnd() ||
        GetWindowThreadProcessId(main->GetSafeHwnd(), nullptr) != GetCurrentThreadId())
        return 1;
    if (!main->IsWindowEnabled()) {
        SetTimer(nullptr, 0, 100, CloseWhenEnabled);
        return 1;
    }
    return main->PostMessage(WM_CLOSE);
}

BOOL CVerbixApp::HasSpeakableText() {
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (frame) frame = frame->GetActiveFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view && view->GetWindowTextLength() > 0;
}

void CVerbixApp::OnSpeechSettings() {
    CSpeechSettingsDialog dlg;
    dlg.DoModal();
}

void CVerbixApp::OnUpdateSpeechSettings(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSpeechAvailable); }
