// The Speech Settings dialog: volume, pitch, rate and pause sliders, the speaker, a test
// sentence, and OK to store the values.
#pragma once
#include "classlib.h"

class CSpeechSettingsDialog : public CDialog {
public:
    explicit CSpeechSettingsDialog(CWnd* pParent = nullptr);

    CComboBox m_wndSpeaker;
    CSliderCtrl m_wndVolume;
    CSliderCtrl m_wndPitch;
    CSliderCtrl m_wndRate;
    CSliderCtrl m_wndPause;
    int m_nSpeaker = -1;  // combo index of the speaker; -1 before initialisation

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTest();

    DECLARE_MESSAGE_MAP()
};
