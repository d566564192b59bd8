// The common dialogs: each runs the system's dialog with a hook that binds the dialog
// window (for file dialogs: the child dialog of the template) to the object.
#include "CommonDialogs.h"
#include "CException.h"
#include "CWinThread.h"
#include "AfxWindow.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFindReplaceDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {
// Binds an existing dialog window to pDlg and routes its messages through the library.
void BindDialog(CDialog* pDlg, HWND hWnd) {
    if (!pDlg || pDlg->m_hWnd || CWnd::FromHandlePermanent(hWnd)) return;
    pDlg->SubclassWindow(hWnd);
}

const UINT s_nFileOK = ::RegisterWindowMessageA(FILEOKSTRINGA);
}

// OK and Cancel are the system dialog's: the object takes its data, then the system's dialog
// procedure handles the button (a modeless find dialog reports it to its owner).
void CCommonDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    Default();
}
void CCommonDialog::OnCancel() { Default(); }

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog) {
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpfnHook = &HookProc;
    m_ofn.lCustData = (LPARAM)this;
    m_ofn.hInstance = AfxGetResourceHandle();
    if (lpszDefExt) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName) lstrcpynA(m_szFileName, lpszFileName, MAX_PATH);
    if (lpszFilter) {
        // "A|*.a|B|*.b||" becomes the system's list of zero-separated pairs.
        m_strFilter = lpszFilter;
        m_strFilter.Replace('|', '\0');
        m_ofn.lpstrFilter = m_strFilter.GetString();
    }
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = PreModal();
    HWND hOwner = m_ofn.hwndOwner;
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    if (m_hWnd) {
        UnsubclassWindow();
    }
    if (hOwner && ::IsWindow(hOwner)) ::SetActiveWindow(hOwner);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

// Binds the (child) dialog at WM_INITDIALOG; answers the old-style "file OK" question.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    try {
        if (message == WM_INITDIALOG) {
            auto* ofn = (OPENFILENAMEA*)lParam;
            auto* p = ofn ? (CFileDialog*)ofn->lCustData : nullptr;
            if (!p) return FALSE;
            BindDialog(p, hWnd);
            p->OnInitDialog();
            return TRUE;
        }
        // The Explorer dialog asks with CDN_FILEOK and then with this message as well: only
        // the old-style dialog, which sends nothing else, is answered here.
        if (message == s_nFileOK && s_nFileOK != 0) {
            auto* p = dynamic_cast<CFileDialog*>(CWnd::FromHandlePermanent(hWnd));
            return p && !(p->m_ofn.Flags & OFN_EXPLORER) ? p->OnFileNameOK() : FALSE;
        }
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
    } catch (...) {
    }
    return FALSE;
}

// Explorer-style notifications (CDN_...) come to the child dialog.
BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* n = (OFNOTIFYA*)lParam;
    switch (n->hdr.code) {
    case CDN_INITDONE: OnInitDone(); return TRUE;
    case CDN_SELCHANGE: OnFileNameChange(); return TRUE;
    case CDN_FOLDERCHANGE: OnFolderChange(); return TRUE;
    case CDN_TYPECHANGE: OnTypeChange(); return TRUE;
    case CDN_FILEOK: {
        BOOL keep = OnFileNameOK();
        *pResult = keep;
        ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, keep);
        return TRUE;
    }
    default: return CCommonDialog::OnNotify(wParam, lParam, pResult);
    }
}

BOOL CFileDialog::OnFileNameOK() { return FALSE; }

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }

CString CFileDialog::GetFileName() const {
    char name[MAX_PATH];
    AfxGetFileName(m_ofn.lpstrFile, name, MAX_PATH);
    return CString(name);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CFontDialog::CFontDialog(LPLOGFONTA lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cf(), m_lf() {
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    m_cf.lpszStyle = m_szStyleName;
    if (lplfInitial) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter) {
        m_cf.hDC = pdcPrinter->m_hAttribDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

CFontDialog::CFontDialog(const CHARFORMATA& charformat, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cf(), m_lf() {
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.lpszStyle = m_szStyleName;
    m_cf.Flags = dwFlags | CF_INITTOLOGFONTSTRUCT;
    if (pdcPrinter) {
        m_cf.hDC = pdcPrinter->m_hAttribDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
    m_cf.Flags |= FillInLogFont(charformat);
}

// The LOGFONT of a CHARFORMAT; returns the flags that hide what the format leaves open.
DWORD CFontDialog::FillInLogFont(const CHARFORMATA& cf) {
    HDC hDC = m_cf.hDC ? m_cf.hDC : ::GetDC(nullptr);
    DWORD flags = 0;
    if (cf.dwMask & CFM_SIZE) {
        m_lf.lfHeight = -::MulDiv(cf.yHeight, ::GetDeviceCaps(hDC, LOGPIXELSY), 1440);
    } else {
        flags |= CF_NOSIZESEL;
    }
    if (!m_cf.hDC) ::ReleaseDC(nullptr, hDC);
    if ((cf.dwMask & (CFM_BOLD | CFM_ITALIC)) == 0) flags |= CF_NOSTYLESEL;
    m_lf.lfWeight = ((cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD)) ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = (BYTE)((cf.dwMask & CFM_ITALIC) && (cf.dwEffects & CFE_ITALIC));
    m_lf.lfUnderline = (BYTE)((cf.dwMask & CFM_UNDERLINE) && (cf.dwEffects & CFE_UNDERLINE));
    m_lf.lfStrikeOut = (BYTE)((cf.dwMask & CFM_STRIKEOUT) && (cf.dwEffects & CFE_STRIKEOUT));
    if (cf.dwMask & (CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR)) flags |= CF_EFFECTS;
    m_cf.rgbColors = (cf.dwEffects & CFE_AUTOCOLOR) ? ::GetSysColor(COLOR_WINDOWTEXT) : cf.crTextColor;
    m_lf.lfCharSet = cf.bCharSet;
    m_lf.lfPitchAndFamily = cf.bPitchAndFamily;
    if (cf.dwMask & CFM_FACE) lstrcpynA(m_lf.lfFaceName, cf.szFaceName, LF_FACESIZE);
    else flags |= CF_NOFACESEL;
    return flags;
}

// Printer fonts need a printer: without one the dialog offers the screen fonts only.
INT_PTR CFontDialog::DoModal() {
    m_cf.hwndOwner = PreModal();
    HDC hOwnDC = nullptr;
    if ((m_cf.Flags & CF_PRINTERFONTS) && !m_cf.hDC) {
        CDC dc;
        CWinThread* app = AfxGetThread();
        if (app && app->CreatePrinterDC(dc)) hOwnDC = m_cf.hDC = dc.Detach();
        else m_cf.Flags &= ~CF_PRINTERFONTS;
    }
    BOOL ok = ::ChooseFontA(&m_cf);
    if (hOwnDC) {
        ::DeleteDC(hOwnDC);
        m_cf.hDC = nullptr;
    }
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

// Sizes in twips: iPointSize is in tenths of a point, 20 twips a point.
void CFontDialog::GetCharFormat(CHARFORMATA& cf) const {
    cf = CHARFORMATA{};
    cf.cbSize = sizeof cf;
    if (!(m_cf.Flags & CF_NOFACESEL)) {
        cf.dwMask |= CFM_FACE | CFM_CHARSET;
        lstrcpynA(cf.szFaceName, m_lf.lfFaceName, LF_FACESIZE);
        cf.bCharSet = m_lf.lfCharSet;
        cf.bPitchAndFamily = m_lf.lfPitchAndFamily;
    }
    if (!(m_cf.Flags & CF_NOSIZESEL)) {
        cf.dwMask |= CFM_SIZE;
        cf.yHeight = m_cf.iPointSize * 2;
    }
    if (!(m_cf.Flags & CF_NOSTYLESEL)) {
        cf.dwMask |= CFM_BOLD | CFM_ITALIC;
        if (m_lf.lfWeight >= FW_BOLD) cf.dwEffects |= CFE_BOLD;
        if (m_lf.lfItalic) cf.dwEffects |= CFE_ITALIC;
    }
    if (m_cf.Flags & CF_EFFECTS) {
        cf.dwMask |= CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
        if (m_lf.lfUnderline) cf.dwEffects |= CFE_UNDERLINE;
        if (m_lf.lfStrikeOut) cf.dwEffects |= CFE_STRIKEOUT;
        cf.crTextColor = m_cf.rgbColors;
    }
}

namespace {
// Binds the find dialog at WM_INITDIALOG.
UINT_PTR CALLBACK FindReplaceHook(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* fr = (FINDREPLACEA*)lParam;
        if (fr) BindDialog((CFindReplaceDialog*)fr->lCustData, hWnd);
        return TRUE;
    }
    return FALSE;
}
}

CFindReplaceDialog::CFindReplaceDialog() : CCommonDialog(nullptr), m_fr() {
    m_fr.lStructSize = sizeof m_fr;
    m_fr.lpstrFindWhat = m_szFindWhat;
    m_fr.wFindWhatLen = sizeof m_szFindWhat;
    m_fr.lpstrReplaceWith = m_szReplaceWith;
    m_fr.wReplaceWithLen = sizeof m_szReplaceWith;
    m_fr.lpfnHook = &FindReplaceHook;
    m_fr.lCustData = (LPARAM)this;
}

// The dialog reports to pParentWnd (the main window when none is given).
BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCSTR lpszFindWhat, LPCSTR lpszReplaceWith, DWORD dwFlags, CWnd* pParentWnd) {
    m_fr.Flags = dwFlags | FR_ENABLEHOOK;
    if (lpszFindWhat) lstrcpynA(m_szFindWhat, lpszFindWhat, sizeof m_szFindWhat);
    if (lpszReplaceWith) lstrcpynA(m_szReplaceWith, lpszReplaceWith, sizeof m_szReplaceWith);
    if (!pParentWnd) pParentWnd = AfxGetMainWnd();
    m_fr.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    m_fr.hInstance = AfxGetResourceHandle();
    HWND h = bFindDialogOnly ? ::FindTextA(&m_fr) : ::ReplaceTextA(&m_fr);
    if (h && !m_hWnd) BindDialog(this, h);
    return h != nullptr;
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam) {
    auto* fr = (FINDREPLACEA*)lParam;
    return fr ? (CFindReplaceDialog*)fr->lCustData : nullptr;
}

UINT CFindReplaceDialog::GetFindReplaceMsg() {
    static const UINT msg = ::RegisterWindowMessageA(FINDMSGSTRINGA);
    return msg;
}

void CFindReplaceDialog::PostNcDestroy() { delete this; }

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd), m_pd() {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
    m_pd.nFromPage = m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
}

INT_PTR CPrintDialog::DoModal() {
    m_pd.hwndOwner = PreModal();
    BOOL ok = ::PrintDlgA(&m_pd);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults() {
    DWORD saved = m_pd.Flags;
    m_pd.Flags |= PD_RETURNDEFAULT;
    m_pd.hwndOwner = nullptr;
    BOOL ok = ::PrintDlgA(&m_pd);
    m_pd.Flags = saved;
    return ok;
}

// A context for the chosen printer from its DEVNAMES and DEVMODE.
HDC CPrintDialog::CreatePrinterDC() {
    if (!m_pd.hDevNames) return nullptr;
    auto* names = (DEVNAMES*)::GlobalLock(m_pd.hDevNames);
    auto* mode = m_pd.hDevMode ? (DEVMODEA*)::GlobalLock(m_pd.hDevMode) : nullptr;
    HDC h = ::CreateDCA((LPCSTR)names + names->wDriverOffset, (LPCSTR)names + names->wDeviceOffset,
                        (LPCSTR)names + names->wOutputOffset, mode);
    if (mode) ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    m_pd.hDC = h;
    return h;
}

namespace {
CString DevName(HGLOBAL h, WORD DEVNAMES::*offset) {
    if (!h) return CString();
    auto* names = (DEVNAMES*)::GlobalLock(h);
    CString s((LPCSTR)names + names->*offset);
    ::GlobalUnlock(h);
    return s;
}
}

CString CPrintDialog::GetDeviceName() const { return DevName(m_pd.hDevNames, &DEVNAMES::wDeviceOffset); }
CString CPrintDialog::GetDriverName() const { return DevName(m_pd.hDevNames, &DEVNAMES::wDriverOffset); }
CString CPrintDialog::GetPortName() const { return DevName(m_pd.hDevNames, &DEVNAMES::wOutputOffset); }

LPDEVMODEA CPrintDialog::GetDevMode() const { return m_pd.hDevMode ? (LPDEVMODEA)::GlobalLock(m_pd.hDevMode) : nullptr; }
