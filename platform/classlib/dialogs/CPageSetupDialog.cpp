// CPageSetupDialog: PageSetupDlg in the library's modal state.
#include "CPageSetupDialog.h"

#include "AfxWindow.h"

IMPLEMENT_DYNAMIC(CPageSetupDialog, CCommonDialog)

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd), m_psd() {
    m_psd.lStructSize = sizeof m_psd;
    m_psd.Flags = dwFlags;
}

// Owned by the given parent, or by the application's main window.
INT_PTR CPageSetupDialog::DoModal() {
    m_psd.hwndOwner = PreModal();
    m_psd.hInstance = AfxGetResourceHandle();
    BOOL ok = ::PageSetupDlgA(&m_psd);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const {
    if (lpRectMargins) *lpRectMargins = m_psd.rtMargin;
    if (lpRectMinMargins) *lpRectMinMargins = m_psd.rtMinMargin;
}

CString CPageSetupDialog::GetDeviceName() const {
    if (!m_psd.hDevNames) return CString();
    auto* names = (DEVNAMES*)::GlobalLock(m_psd.hDevNames);
    CString out = (LPCSTR)names + names->wDeviceOffset;
    ::GlobalUnlock(m_psd.hDevNames);
    return out;
}

LPDEVMODEA CPageSetupDialog::GetDevMode() const {
    return m_psd.hDevMode ? (LPDEVMODEA)::GlobalLock(m_psd.hDevMode) : nullptr;
}
