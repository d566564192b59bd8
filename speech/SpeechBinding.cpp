// The text-to-speech binding: the engine's registry entries, loading and initialising
// TTSMGR32.DLL, the speech settings, and the end-of-speech callback of the speak switches.
#include "app/VerbixApp.h"

#include "app/Profile.h"
#include "resource.h"
#include "speech/SpeechLogic.h"
#include "speech/SpeechSettingsDialog.h"

namespace {

constexpr DWORD kChannel = 1;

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

}  // namespace

BOOL CVerbixApp::RegisterSpeechEngineEntries() {
    char win[MAX_PATH];
    UINT n = GetWindowsDirectoryA(win, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return FALSE;
    HKEY key = nullptr;
    const char* open = nullptr;
    BOOL ok = TRUE;
    for (const EngineEntry& e : kEngineEntries) {
        if (!open || strcmp(open, e.key) != 0) {
            if (key) RegCloseKey(key);
            key = nullptr;
            open = e.key;
            if (RegCreateKeyA(HKEY_LOCAL_MACHINE, e.key, &key) != ERROR_SUCCESS) {
                ok = FALSE;
                break;
            }
        }
        CString data = e.data[0] == '\\' ? CString(win) + e.data : CString(e.data);
        if (RegSetValueExA(key, e.value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.GetString()),
                           data.GetLength() + 1) != ERROR_SUCCESS) {
            ok = FALSE;
            break;
        }
    }
    if (key) RegCloseKey(key);
    return ok;
}

BOOL CVerbixApp::InitSpeechEngine() {
    // 1. The engine's registry entries.
    if (!RegisterSpeechEngineEntries()) return FALSE;
    // 2. The library and its twelve entry points, in this order.
    m_hSpeechLib = LoadLibraryA("TTSMGR32.DLL");
    if (!m_hSpeechLib) return FALSE;
    HMODULE lib = m_hSpeechLib;
    if (!Resolve(lib, m_pfnTtsInitialize, "TtsInitialize") ||
        !Resolve(lib, m_pfnTtsSelectEngine, "TtsSelectEngine") ||
        !Resolve(lib, m_pfnTtsSetFreq, "TtsSetFreq") ||
        !Resolve(lib, m_pfnTtsStopSpeech, "TtsStopSpeech") ||
        !Resolve(lib, m_pfnTtsUninitialize, "TtsUninitialize") ||
        !Resolve(lib, m_pfnTtsSpeakText, "TtsSpeakText") ||
        !Resolve(lib, m_pfnTtsSetSpeechMode, "TtsSetSpeechMode") ||
        !Resolve(lib, m_pfnTtsGetSpeechMode, "TtsGetSpeechMode") ||
        !Resolve(lib, m_pfnTtsSetCallback, "TtsSetCallback") ||
        !Resolve(lib, m_pfnTtsPauseSpeech, "TtsPauseSpeech") ||
        !Resolve(lib, m_pfnTtsResumeSpeech, "TtsResumeSpeech") ||
        !Resolve(lib, m_pfnTtsGetChannelStatus, "TtsGetChannelStatus"))
        return FALSE;
    // 3. Initialisation.
    if (m_pfnTtsInitialize(&m_hSpeechChannel, 0, m_speechEngines) != 0) return FALSE;
    // 4, 5. The American English engine (0 when the list has none).
    DWORD id = verbix::FindSpeechEngineId(m_speechEngines, "American English");
    if (m_pfnTtsSelectEngine(m_hSpeechChannel, id, kChannel) != 0) return FALSE;
    // 6. The stored settings.
    LoadSpeechSettings();
    return TRUE;
}

void CVerbixApp::LoadSpeechSettings() {
    int unused = 0;
    m_pfnTtsGetSpeechMode(m_hSpeechChannel, &m_nSpeechVolume, &m_nSpeechSpeaker, &m_nSpeechRate,
                          &m_nSpeechPitch, &m_nSpeechPause, &unused);
    m_nSpeechVolume = ReadSpeechValue(settings::Speech::Volume, m_nSpeechVolume);
    m_nSpeechRate = ReadSpeechValue(settings::Speech::Rate, m_nSpeechRate);
    m_nSpeechPitch = ReadSpeechValue(settings::Speech::Pitch, m_nSpeechPitch);
    m_nSpeechPause = ReadSpeechValue(settings::Speech::Pause, m_nSpeechPause);
    m_nSpeechSpeaker = ReadSpeechValue(settings::Speech::Speaker, m_nSpeechSpeaker);
    m_pfnTtsSetSpeechMode(m_hSpeechChannel, kChannel, m_nSpeechVolume, m_nSpeechSpeaker,
                          m_nSpeechRate, m_nSpeechPitch, m_nSpeechPause, -1);
}

void CVerbixApp::SaveSpeechSettings(int volume, int speaker, int rate, int pitch, int pause) {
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

BOOL CVerbixApp::IsSpeaking() {
    return m_pfnTtsGetChannelStatus && m_pfnTtsGetChannelStatus(m_hSpeechChannel, kChannel) == 0;
}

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
