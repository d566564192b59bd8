// The editor view's speech commands: Speak and Pause.
#include "view/VerbixView.h"

#include <vector>

#include "speech/SpeechBinding.h"

// The selection, or the whole text when nothing is selected, byte for byte (NUL included).
static std::vector<char> TextToSpeak(CVerbixView& view) {
    CHARRANGE range{};
    view.SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    std::vector<char> text;
    if (range.cpMax > range.cpMin || range.cpMax < 0) {
        long chars = range.cpMax < 0 ? view.GetWindowTextLength() : range.cpMax - range.cpMin;
        // EM_GETSELTEXT takes no buffer size, so room is made beforehand for two bytes a character
        // and the terminator: 10 characters get 21 bytes.
        text.resize(static_cast<size_t>(chars) * 2 + 1);
        LRESULT n = view.SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
        // The returned count excludes the terminator; a count of zero falls through to the whole
        // text.
        text.resize(n > 0 ? static_cast<size_t>(n) : 0);
        if (!text.empty()) return text;
    }
    int length = view.GetWindowTextLength();
    // WM_GETTEXT writes a terminating NUL, which the second resize drops.
    text.resize(static_cast<size_t>(length) + 1);
    view.SendMessage(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void CVerbixView::OnSpeak() {
    CSpeechBinding& speech = SpeechBinding();
    // Asked for while the engine is still starting: it waits for the start to end.
    if (!speech.FinishSpeechEngineStart()) return;
    m_bPaused = FALSE;
    if (speech.IsSpeaking()) {
        speech.Stop();
    } else {
        // The text is taken only when it is spoken: a stop needs none of it.
        std::vector<char> text = TextToSpeak(*this);
        speech.Speak(text.data(), static_cast<DWORD>(text.size()));
    }
}

void CVerbixView::OnUpdateSpeak(CCmdUI* pCmdUI) {
    CSpeechBinding& speech = SpeechBinding();
    pCmdUI->Enable(speech.m_bSpeechAvailable && GetWindowTextLength() > 0);
    pCmdUI->SetCheck(speech.IsSpeaking() || m_bPaused);
}

void CVerbixView::OnPause() {
    CSpeechBinding& speech = SpeechBinding();
    if (!speech.m_bSpeechAvailable) return;
    if (m_bPaused)
        speech.Resume();
    else
        speech.Pause();
    m_bPaused = !m_bPaused;
}

void CVerbixView::OnUpdatePause(CCmdUI* pCmdUI) {
    CSpeechBinding& speech = SpeechBinding();
    pCmdUI->Enable(speech.m_bSpeechAvailable && speech.IsSpeaking());
    pCmdUI->SetCheck(m_bPaused);
}
