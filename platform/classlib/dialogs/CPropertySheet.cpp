// Property sheets: the system's PropertySheetA with the page objects bound at WM_INITDIALOG
// through PROPSHEETPAGE.lParam, and the sheet bound when it is initialised.
#include "CPropertySheet.h"
#include "CException.h"
#include "CWinThread.h"
#include "AfxWindow.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// The sheet being created on this thread, bound by the sheet's callback.
thread_local CPropertySheet* t_pSheetInit = nullptr;

// Answers a page notification: the dialog's result and the window procedure's.
BOOL SetPageResult(HWND hWnd, LRESULT* pResult, LRESULT value) {
    *pResult = value;
    ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, value);
    return TRUE;
}
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate, nullptr), m_psp() {
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.pszTemplate = MAKEINTRESOURCEA(nIDTemplate);
    m_psp.pfnDlgProc = &PageDlgProc;
    m_psp.lParam = (LPARAM)this;
    if (nIDCaption && m_strCaption.LoadString(nIDCaption)) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = m_strCaption;
    }
}

INT_PTR CALLBACK CPropertyPage::PageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    try {
        auto* psp = (PROPSHEETPAGEA*)lParam;
        auto* pPage = psp ? (CPropertyPage*)psp->lParam : nullptr;
        if (!pPage) return TRUE;
        if (!pPage->m_hWnd) pPage->SubclassWindow(hWnd);
        return pPage->OnInitDialog();
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
    } catch (...) {
    }
    return TRUE;
}

// Unlike a dialog, a page that fails to load its data is not ended: the sheet goes on.
BOOL CPropertyPage::OnInitDialog() {
    m_bFirstSetActive = TRUE;
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive) m_bFirstSetActive = FALSE;
    else UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

void CPropertyPage::SetModified(BOOL bChanged) {
    HWND sheet = ::GetParent(m_hWnd);
    if (sheet) ::SendMessageA(sheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, (WPARAM)m_hWnd, 0);
}

// The sheet's notifications; everything else (controls of the page) goes the usual way.
BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* n = (NMHDR*)lParam;
    if (n->hwndFrom != ::GetParent(m_hWnd)) return CDialog::OnNotify(wParam, lParam, pResult);
    switch (n->code) {
    case PSN_SETACTIVE: return SetPageResult(m_hWnd, pResult, OnSetActive() ? 0 : -1);
    case PSN_KILLACTIVE: return SetPageResult(m_hWnd, pResult, OnKillActive() ? FALSE : TRUE);
    case PSN_APPLY:
        OnOK();
        return SetPageResult(m_hWnd, pResult, PSNRET_NOERROR);
    case PSN_RESET:
        OnCancel();
        return SetPageResult(m_hWnd, pResult, 0);
    case PSN_QUERYCANCEL: return SetPageResult(m_hWnd, pResult, OnQueryCancel() ? FALSE : TRUE);
    default: return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_psh(), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {
    m_strCaption.LoadString(nIDCaption);
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_psh(), m_strCaption(pszCaption ? pszCaption : ""), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (pPage) m_pages.push_back(pPage);
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return;
    if (m_hWnd) ::SendMessageA(m_hWnd, PSM_REMOVEPAGE, nPage, 0);
    m_pages.erase(m_pages.begin() + nPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    if (!m_hWnd) return m_nStartPage < m_pages.size() ? m_pages[m_nStartPage] : nullptr;
    HWND page = (HWND)::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0);
    return dynamic_cast<CPropertyPage*>(CWnd::FromHandlePermanent(page));
}

int CPropertySheet::GetActiveIndex() const {
    CPropertyPage* active = GetActivePage();
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == active) return (int)i;
    return -1;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    if (!m_hWnd) {
        m_nStartPage = nPage;
        return TRUE;
    }
    return (BOOL)::SendMessageA(m_hWnd, PSM_SETCURSEL, nPage, 0);
}

// Binds the sheet window once the system has made it.
int CALLBACK CPropertySheet::SheetCallback(HWND hWnd, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED && t_pSheetInit && !t_pSheetInit->m_hWnd) t_pSheetInit->SubclassWindow(hWnd);
    return 0;
}

INT_PTR CPropertySheet::DoModal() {
    if (m_pages.empty()) return -1;
    std::vector<PROPSHEETPAGEA> pages;
    HINSTANCE hInst = AfxGetResourceHandle();
    for (CPropertyPage* p : m_pages) {
        p->m_psp.hInstance = hInst;
        p->m_bFirstSetActive = TRUE;
        pages.push_back(p->m_psp);
    }
    // The owner: the parent given, else the main window (its top-level window).
    HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (!owner) {
        CWnd* pMain = AfxGetMainWnd();
        owner = pMain ? pMain->GetSafeHwnd() : nullptr;
    }
    while (owner && (::GetWindowLongA(owner, GWL_STYLE) & WS_CHILD) && ::GetParent(owner)) owner = ::GetParent(owner);
    if (owner) owner = ::GetLastActivePopup(owner);
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    m_psh.dwFlags &= ~(DWORD)PSH_MODELESS;
    m_psh.hwndParent = owner;
    m_psh.hInstance = hInst;
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = (UINT)pages.size();
    m_psh.nStartPage = m_nStartPage < pages.size() ? m_nStartPage : 0;
    m_psh.ppsp = pages.data();
    m_psh.pfnCallback = &SheetCallback;
    CPropertySheet* pOuter = t_pSheetInit;
    t_pSheetInit = this;
    INT_PTR result = -1;
    try {
        result = ::PropertySheetA(&m_psh);
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
    } catch (...) {
    }
    t_pSheetInit = pOuter;
    if (m_hWnd) UnsubclassWindow();
    for (CPropertyPage* p : m_pages)
        if (p->m_hWnd) p->UnsubclassWindow();
    if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
    if (result < 0) return -1;
    return result > 0 ? IDOK : IDCANCEL;
}
