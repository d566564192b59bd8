// CRichEditCtrl members that need more than one message.
#include "CRichEditCtrl.h"
#include "AfxWindow.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!AfxInitRichEdit()) return FALSE;
    return CWnd::Create(RICHEDIT_CLASS10A, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
    CHARRANGE cr = {0, 0};
    SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    CHARRANGE cr = {nStartChar, nEndChar};
    SendMessage(EM_EXSETSEL, 0, (LPARAM)&cr);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT nCodePage) const {
    GETTEXTLENGTHEX g = {dwFlags, nCodePage};
    return (long)SendMessage(EM_GETTEXTLENGTHEX, (WPARAM)&g, 0);
}

// The selected text (EM_GETSELTEXT writes the selection and a terminating zero).
CString CRichEditCtrl::GetSelText() const {
    CHARRANGE cr = {0, 0};
    SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
    long len = cr.cpMax - cr.cpMin;
    if (cr.cpMax < 0) len = GetTextLength() - cr.cpMin;
    if (len <= 0) return CString();
    // Room for double-byte text: two bytes a character.
    CString s;
    long n = (long)SendMessage(EM_GETSELTEXT, 0, (LPARAM)s.GetBuffer((int)len * 2 + 2));
    s.ReleaseBuffer(n >= 0 ? (int)n : 0);
    return s;
}

long CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const {
    if (nLast < nFirst) { refString.Empty(); return 0; }
    TEXTRANGEA tr;
    tr.chrg.cpMin = nFirst;
    tr.chrg.cpMax = nLast;
    tr.lpstrText = refString.GetBuffer((nLast - nFirst) * 2 + 2);
    long n = (long)SendMessage(EM_GETTEXTRANGE, 0, (LPARAM)&tr);
    refString.ReleaseBuffer(n >= 0 ? (int)n : 0);
    return n;
}

int CRichEditCtrl::GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const {
    if (nMaxLength < 2) return 0;
    *(LPWORD)lpszBuffer = (WORD)nMaxLength;
    return (int)SendMessage(EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}

CPoint CRichEditCtrl::GetCharPos(long lChar) const {
    POINTL pt = {0, 0};
    SendMessage(EM_POSFROMCHAR, (WPARAM)&pt, lChar);
    return CPoint((int)pt.x, (int)pt.y);
}

IRichEditOle* CRichEditCtrl::GetIRichEditOle() const {
    IRichEditOle* p = nullptr;
    SendMessage(EM_GETOLEINTERFACE, 0, (LPARAM)&p);
    return p;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMATA& cf) const {
    cf.cbSize = sizeof(CHARFORMATA);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATA& cf) const {
    cf.cbSize = sizeof(CHARFORMATA);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMATA& cf) {
    cf.cbSize = sizeof(CHARFORMATA);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATA& cf) {
    cf.cbSize = sizeof(CHARFORMATA);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMATA& cf) {
    cf.cbSize = sizeof(CHARFORMATA);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const {
    pf.cbSize = sizeof(PARAFORMAT);
    return (DWORD)SendMessage(EM_GETPARAFORMAT, 0, (LPARAM)&pf);
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf) {
    pf.cbSize = sizeof(PARAFORMAT);
    return (BOOL)SendMessage(EM_SETPARAFORMAT, 0, (LPARAM)&pf);
}

void CRichEditCtrl::PasteSpecial(UINT nClipFormat, DWORD dvAspect, HMETAFILE hMF) {
    REPASTESPECIAL reps = {dvAspect, (DWORD_PTR)hMF};
    SendMessage(EM_PASTESPECIAL, nClipFormat, (LPARAM)&reps);
}
