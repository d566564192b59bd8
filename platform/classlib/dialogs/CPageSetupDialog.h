// The system's Page Setup dialog (paper, orientation, margins) on its PAGESETUPDLG.
#pragma once
#include "CommonDialogs.h"

class CPageSetupDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;

    CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
    void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;
    CString GetDeviceName() const;
    LPDEVMODEA GetDevMode() const;   // locked; the caller unlocks m_psd.hDevMode

    PAGESETUPDLGA m_psd;
};
