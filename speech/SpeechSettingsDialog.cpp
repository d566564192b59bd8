// The Speech Settings dialog (see SpeechSettingsDialog.h).
#include "speech/SpeechSettingsDialog.h"

#include "resource.h"
#include "speech/SpeechBinding.h"
#include "speech/SpeechLogic.h"

// Copies the application's speech fields into four sliders and a speaker combo box when the dialog
// opens. Test applies the current control values to the speech channel without storing them and
// speaks a sample, while OK passes them to SaveSpeechSettings. Test calls the application's speech
// function pointers directly, so they must be bound by then.
CSpeechSettingsDialog::CSpeechSettingsDialog(CWnd* pParent) : CDialog(IDD_SPEECH, pParent) {}

BEGIN_MESSAGE_MAP(CSpeechSettingsDialog, CDialog)
    ON_BN_CLICKED(IDC_SPEECH_TEST, OnTest)
END_MESSAGE_MAP()

void CSpeechSettingsDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPEECH_SPEAKER, m_wndSpeaker);
    DDX_Control(pDX, IDC_SPEECH_VOLUME, m_wndVolume);
    DDX_Control(pDX, IDC_SPEECH_PITCH, m_wndPitch);
    DDX_Control(pDX, IDC_SPEECH_RATE, m_wndRate);
    DDX_Control(pDX, IDC_SPEECH_PAUSE, m_wndPause);
    // Only the speaker has a value exchange; slider positions are set and read through their
    // controls.
    DDX_CBIndex(pDX, IDC_SPEECH_SPEAKER, m_nSpeaker);
}

BOOL CSpeechSettingsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CSpeechBinding& speech = SpeechBinding();
    struct {
        CSliderCtrl& slider;
        int value;
    } sliders[] = {{m_wndVolume, speech.m_nSpeechVolume},
                   {m_wndRate, speech.m_nSpeechRate},
                   {m_wndPitch, speech.m_nSpeechPitch},
                   {m_wndPause, speech.m_nSpeechPause}};
    for (auto& s : sliders) {
        s.slider.SetRange(1, 9);
        s.slider.SetPos(verbix::ClampSpeechValue(s.value));
    }
    m_nSpeaker = verbix::SpeakerToIndex(speech.m_nSpeechSpeaker);
    UpdateData(FALSE);
    return TRUE;
}

void CSpeechSettingsDialog::OnTest() {
    UpdateData(TRUE);
    CSpeechBinding& speech = SpeechBinding();
    speech.SetSpeechMode(m_wndVolume.GetPos(), verbix::IndexToSpeaker(m_nSpeaker),
                                m_wndRate.GetPos(), m_wndPitch.GetPos(), m_wndPause.GetPos());
    CString text;
    text.LoadString(IDS_SPEECH_TEST_TEXT);
    speech.Stop();
    speech.Speak(text, text.GetLength());
}

void CSpeechSettingsDialog::OnOK() {
    SpeechBinding().SaveSpeechSettings(m_wndVolume.GetPos(),
                                       verbix::IndexToSpeaker(m_wndSpeaker.GetCurSel()),
                                       m_wndRate.GetPos(), m_wndPitch.GetPos(), m_wndPause.GetPos());
    EndDialog(IDOK);
}
