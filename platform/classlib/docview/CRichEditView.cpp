// CRichEditView: the rich edit control as a view.
#include "CRichEditView.h"
#include "CRichEditDoc.h"
#include "CArchive.h"
#include "COleDataObject.h"
#include "CommonDialogs.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "AfxGlobals.h"

IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)

namespace {
const UINT s_nFindReplaceMsg = ::RegisterWindowMessageA(FINDMSGSTRINGA);

// What a stream callback needs: the archive, a file error to rethrow afterwards, and a CR
// held back from the end of one read so that a CR LF pair never straddles two buffers
// (Wine's Rich Edit 2.0 takes a split pair for two line breaks). In a UTF-16 stream the CR
// is the two bytes 0D 00.
struct StreamCookie {
    CArchive* pArchive;
    CException* pError;
    LONG nCarry;
    BYTE carry[2];
    bool bUnicode;
};

// Moves bytes between the control and the archive's file. Exceptions stay on this side
// of the control; the first one is kept and rethrown by Stream().
DWORD CALLBACK EditStreamCallBack(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb) {
    auto* c = (StreamCookie*)dwCookie;
    *pcb = 0;
    try {
        CFile* pFile = c->pArchive->GetFile();
        if (c->pArchive->IsStoring()) {
            pFile->Write(pbBuff, (UINT)cb);
            *pcb = cb;
            return 0;
        }
        if (cb <= 0) return 0;
        LONG n = 0;
        for (LONG k = 0; k < c->nCarry && n < cb; ++k) pbBuff[n++] = c->carry[k];
        c->nCarry = 0;
        UINT want = (UINT)(cb - n);
        if (c->bUnicode) want &= ~1u;  // whole units only
        UINT got = want ? pFile->Read(pbBuff + n, want) : 0;
        n += (LONG)got;
        // A buffer that ends in CR while more may follow keeps the CR for the next call.
        const LONG unit = c->bUnicode ? 2 : 1;
        if (n > unit && got == want && pbBuff[n - unit] == '\r' && (unit == 1 || pbBuff[n - 1] == 0)) {
            n -= unit;
            for (LONG k = 0; k < unit; ++k) c->carry[k] = pbBuff[n + k];
            c->nCarry = unit;
        }
        *pcb = n;
        return 0;
    } catch (CException* e) {
        if (!c->pError) c->pError = e;
        else e->Delete();
    } catch (...) {
        if (!c->pError) c->pError = new CFileException(CFileException::genericException);
    }
    return 1;
}
}

CRichEditView::CRichEditView()
    : CCtrlView(RICHEDIT_CLASS10A, AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                       ES_MULTILINE | ES_NOHIDESEL),
      m_rectMargin(1800, 1440, 1800, 1440), m_sizePaper(12240, 15840) {
    m_charformat = CHARFORMATA{};
    m_charformat.cbSize = sizeof m_charformat;
    m_paraformat = PARAFORMAT{};
    m_paraformat.cbSize = sizeof m_paraformat;
}

CRichEditView::~CRichEditView() { m_ctrl.m_hWnd = nullptr; }

CRichEditDoc* CRichEditView::GetDocument() const { return static_cast<CRichEditDoc*>(m_pDocument); }

BEGIN_MESSAGE_MAP(CRichEditView, CCtrlView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNeedClip)
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateNeedText)
    ON_COMMAND(ID_EDIT_FIND, OnEditFind)
    ON_COMMAND(ID_EDIT_REPLACE, OnEditReplace)
    ON_COMMAND(ID_EDIT_REPEAT, OnEditRepeat)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_CONTROL_REFLECT(EN_CHANGE, OnEditChange)
    ON_NOTIFY_REFLECT(EN_SELCHANGE, OnSelChange)
    ON_REGISTERED_MESSAGE(s_nFindReplaceMsg, OnFindReplaceCmd)
    ON_MESSAGE(WM_PASTE, OnPasteMessage)
END_MESSAGE_MAP()

// Loads the control's library for the chosen class.
BOOL CRichEditView::PreCreateWindow(CREATESTRUCT& cs) {
    if (m_strClass.CompareNoCase(RICHEDIT_CLASS10A) == 0) AfxInitRichEdit();
    else if (m_strClass.CompareNoCase("RichEdit20A") == 0 || m_strClass.CompareNoCase("RichEdit20W") == 0) AfxInitRichEdit2();
    if (!CCtrlView::PreCreateWindow(cs)) return FALSE;
    cs.lpszName = "";
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

// After the control exists: no practical text limit, change notifications, the OLE callback.
int CRichEditView::OnCreate(LPCREATESTRUCT lpcs) {
    m_ctrl.m_hWnd = m_hWnd;
    if (CCtrlView::OnCreate(lpcs) == -1) return -1;
    m_ctrl.LimitText(0x7FFFFFFE);
    m_ctrl.SetEventMask((DWORD)m_ctrl.GetEventMask() | ENM_CHANGE);
    m_ctrl.SetOLECallback(&m_callback);
    m_ctrl.GetDefaultCharFormat(m_charformat);
    return 0;
}

void CRichEditView::OnDestroy() {
    m_ctrl.SetOLECallback(nullptr);
    CCtrlView::OnDestroy();
}

void CRichEditView::PostNcDestroy() {
    m_ctrl.m_hWnd = nullptr;
    CCtrlView::PostNcDestroy();
}

void CRichEditView::OnInitialUpdate() { CCtrlView::OnInitialUpdate(); }

void CRichEditView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(FALSE); }

// Applies m_nWordWrap: no wrapping, wrapping at the window edge, or at the printer's width.
void CRichEditView::WrapChanged() {
    CWaitCursor wait;
    switch (m_nWordWrap) {
    case WrapNone:
        m_ctrl.SetTargetDevice(nullptr, 1);
        break;
    case WrapToWindow:
        m_ctrl.SetTargetDevice(nullptr, 0);
        break;
    case WrapToTargetDevice: {
        CDC dc;
        CWinApp* app = AfxGetApp();
        if (app && app->CreatePrinterDC(dc)) {
            CRect print = GetPrintRect();
            m_ctrl.SetTargetDevice(dc.m_hDC, print.Width());
        } else {
            m_ctrl.SetTargetDevice(nullptr, 0);
        }
        break;
    }
    default:
        break;
    }
}

CHARFORMATA& CRichEditView::GetCharFormatSelection() {
    m_charformat.cbSize = sizeof m_charformat;
    m_ctrl.GetSelectionCharFormat(m_charformat);
    m_bSyncCharFormat = FALSE;
    return m_charformat;
}

void CRichEditView::SetCharFormat(CHARFORMATA cf) {
    CWaitCursor wait;
    m_ctrl.SetSelectionCharFormat(cf);
    m_bSyncCharFormat = TRUE;
}

PARAFORMAT& CRichEditView::GetParaFormatSelection() {
    m_paraformat.cbSize = sizeof m_paraformat;
    m_ctrl.GetParaFormat(m_paraformat);
    m_bSyncParaFormat = FALSE;
    return m_paraformat;
}

void CRichEditView::SetParaFormat(PARAFORMAT& pf) {
    CWaitCursor wait;
    m_ctrl.SetParaFormat(pf);
    m_bSyncParaFormat = TRUE;
}

BOOL CRichEditView::CanPaste() const { return m_ctrl.CanPaste(0) || m_ctrl.CanPaste(CF_TEXT); }

// Plain text (UTF-16 with the document's m_bUnicode, rich text with its m_bRTF) between the
// control and the file.
void CRichEditView::Stream(CArchive& ar, BOOL bSelection) {
    CRichEditDoc* pDoc = GetDocument();
    const bool unicode = pDoc && !pDoc->m_bRTF && pDoc->m_bUnicode;
    StreamCookie cookie = {&ar, nullptr, 0, {0, 0}, unicode};
    EDITSTREAM es = {(DWORD_PTR)&cookie, 0, EditStreamCallBack};
    int nFormat = (pDoc && pDoc->m_bRTF) ? SF_RTF : unicode ? (SF_TEXT | SF_UNICODE) : SF_TEXT;
    if (bSelection) nFormat |= SFF_SELECTION;
    if (ar.IsStoring()) {
        m_ctrl.StreamOut(nFormat, es);
    } else {
        m_ctrl.StreamIn(nFormat, es);
        Invalidate();
    }
    if (cookie.pError) throw cookie.pError;
    if (es.dwError != 0) AfxThrowFileException(CFileException::genericException, -1, ar.GetFile()->GetFilePath());
}

namespace {
// Texts up to this many characters are emptied in place; a longer one gets a new control.
constexpr LRESULT kEmptyInPlaceLimit = 64 * 1024;
}

// Emptying a long text in place costs time growing with the square of its length in the
// control (minutes for a few megabytes), while a control of its own is destroyed in about
// the time it took to load. So a long text goes with its control, and an empty one of the
// same class, style, place and settings takes over this view.
void CRichEditView::DeleteContents() {
    if (!m_hWnd) return;
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, 1200};
    if (::SendMessageA(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&length, 0) <= kEmptyInPlaceLimit ||
        !ReplaceControl())
        m_ctrl.SetWindowText("");
    m_ctrl.EmptyUndoBuffer();
    m_bSyncCharFormat = m_bSyncParaFormat = TRUE;
}

// Creates an empty control like this view's, carries its settings over, binds it to this
// object in place of the old one and destroys the old one with its text.
BOOL CRichEditView::ReplaceControl() {
    HWND old = m_hWnd;
    HWND parent = ::GetParent(old);
    // The scroll bar bits of the current style say which bars show now: the new control
    // takes those the view was made with.
    DWORD style = (DWORD)::GetWindowLongA(old, GWL_STYLE) | (m_dwDefaultStyle & (WS_HSCROLL | WS_VSCROLL));
    DWORD exStyle = (DWORD)::GetWindowLongA(old, GWL_EXSTYLE);
    CRect rect;
    ::GetWindowRect(old, &rect);
    ::MapWindowPoints(nullptr, parent, (POINT*)&rect, 2);
    HWND fresh = ::CreateWindowExA(exStyle, m_strClass, "", style, rect.left, rect.top,
                                   rect.Width(), rect.Height(), parent,
                                   (HMENU)(UINT_PTR)::GetDlgCtrlID(old), AfxGetInstanceHandle(), nullptr);
    if (!fresh) return FALSE;
    // The settings that the control reports, read before the binding moves.
    bool rich1 = m_strClass.CompareNoCase(RICHEDIT_CLASS10A) == 0;
    CHARFORMAT2A cf = {};
    cf.cbSize = rich1 ? sizeof(CHARFORMATA) : sizeof cf;
    ::SendMessageA(old, EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
    LRESULT limit = ::SendMessageA(old, EM_GETLIMITTEXT, 0, 0);
    LRESULT mask = ::SendMessageA(old, EM_GETEVENTMASK, 0, 0);
    LRESULT options = ::SendMessageA(old, EM_GETOPTIONS, 0, 0);
    LRESULT mode = rich1 ? 0 : ::SendMessageA(old, EM_GETTEXTMODE, 0, 0);
    LRESULT urls = rich1 ? 0 : ::SendMessageA(old, EM_GETAUTOURLDETECT, 0, 0);
    bool focused = ::GetFocus() == old;

    ::SendMessageA(old, EM_SETOLECALLBACK, 0, 0);
    UnsubclassWindow();
    m_ctrl.m_hWnd = nullptr;
    SubclassWindow(fresh);
    m_ctrl.m_hWnd = fresh;
    if (mode) ::SendMessageA(fresh, EM_SETTEXTMODE, (WPARAM)mode, 0);
    if (urls) ::SendMessageA(fresh, EM_AUTOURLDETECT, TRUE, 0);
    ::SendMessageA(fresh, EM_EXLIMITTEXT, 0, limit);
    ::SendMessageA(fresh, EM_SETOPTIONS, ECOOP_SET, options);
    ::SendMessageA(fresh, EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
    m_ctrl.SetOLECallback(&m_callback);
    WrapChanged();
    ::SendMessageA(fresh, EM_SETEVENTMASK, 0, mask);

    ::SetWindowPos(fresh, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (focused) ::SetFocus(fresh);
    ::DestroyWindow(old);
    return TRUE;
}

// Plain text is accepted as it comes; with no format proposed, rich text (for a rich text
// document) or plain text is chosen; anything else goes to DoPaste.
HRESULT CRichEditView::QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD, BOOL bReally, HGLOBAL hMetaFile) {
    if (!bReally) return S_OK;
    if (*lpcfFormat == CF_TEXT) return S_OK;
    static const CLIPFORMAT cfRTF = (CLIPFORMAT)::RegisterClipboardFormatA(CF_RTF);
    CRichEditDoc* pDoc = GetDocument();
    bool rtf = pDoc && pDoc->m_bRTF;
    if (rtf && *lpcfFormat == cfRTF) return S_OK;
    COleDataObject dataobj;
    dataobj.Attach(lpdataobj, FALSE);
    if (*lpcfFormat == 0 && m_nPasteType == 0) {
        if (rtf && dataobj.IsDataAvailable(cfRTF)) {
            *lpcfFormat = cfRTF;
            return S_OK;
        }
        if (dataobj.IsDataAvailable(CF_TEXT)) {
            *lpcfFormat = CF_TEXT;
            return S_OK;
        }
    }
    DoPaste(dataobj, *lpcfFormat, (HMETAFILEPICT)hMetaFile);
    return S_FALSE;
}

// Inserts the data's plain text at the selection (one undoable step).
void CRichEditView::DoPaste(COleDataObject& dataobj, CLIPFORMAT cf, HMETAFILEPICT) {
    if (cf == 0 && dataobj.IsDataAvailable(CF_TEXT)) cf = CF_TEXT;
    if (cf != CF_TEXT) return;
    HGLOBAL h = dataobj.GetGlobalData(CF_TEXT);
    if (!h) return;
    if (auto* p = (LPCSTR)::GlobalLock(h)) {
        SIZE_T n = ::GlobalSize(h);
        CString text(p, (int)strnlen(p, n));
        ::GlobalUnlock(h);
        m_ctrl.ReplaceSel(text, TRUE);
    }
    ::GlobalFree(h);
}

// WM_PASTE asks QueryAcceptData before anything is inserted, also where the control itself
// never consults its OLE callback (Wine's controls do not): refused data inserts nothing,
// accepted data is pasted in the format chosen.
LRESULT CRichEditView::OnPasteMessage(WPARAM, LPARAM) {
    COleDataObject data;
    if (!data.AttachClipboard()) return Default();
    CLIPFORMAT cf = 0;
    if (QueryAcceptData(data.GetIDataObject(FALSE), &cf, RECO_PASTE, TRUE, nullptr) != S_OK) return 0;
    if (cf == 0) return Default();
    m_ctrl.PasteSpecial(cf);
    return 0;
}

HMENU CRichEditView::GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*) { return nullptr; }

// The Find or Replace dialog (one per process; the same kind is only brought forward).
void CRichEditView::OnEditFindReplace(BOOL bFindOnly) {
    CRichEditFindState& st = GetFindState();
    m_bFirstSearch = TRUE;
    if (st.pFindReplaceDlg) {
        if (st.bFindOnly == bFindOnly) {
            st.pFindReplaceDlg->SetActiveWindow();
            st.pFindReplaceDlg->ShowWindow(SW_SHOW);
            return;
        }
        st.pFindReplaceDlg->SendMessage(WM_CLOSE);
        st.pFindReplaceDlg = nullptr;
    }
    CString strFind = m_ctrl.GetSelText();
    if (strFind.IsEmpty() || strFind.FindOneOf("\r\n") != -1) strFind = st.strFind;
    DWORD dwFlags = (st.bNext ? FR_DOWN : 0) | (st.bCase ? FR_MATCHCASE : 0) | (st.bWord ? FR_WHOLEWORD : 0);
    if (m_strClass.CompareNoCase(RICHEDIT_CLASS10A) == 0) dwFlags |= FR_HIDEUPDOWN;
    auto* pDlg = new CFindReplaceDialog;
    if (!pDlg->Create(bFindOnly, strFind, st.strReplace, dwFlags, this)) {
        delete pDlg;
        return;
    }
    st.pFindReplaceDlg = pDlg;
    st.bFindOnly = bFindOnly;
    pDlg->SetActiveWindow();
    pDlg->ShowWindow(SW_SHOW);
}

// The dialog's buttons arrive here.
LRESULT CRichEditView::OnFindReplaceCmd(WPARAM, LPARAM lParam) {
    CFindReplaceDialog* pDlg = CFindReplaceDialog::GetNotifier(lParam);
    CRichEditFindState& st = GetFindState();
    if (!pDlg) return 0;
    // Without the direction buttons a search runs down (some dialogs drop FR_DOWN then).
    BOOL down = pDlg->SearchDown() || (pDlg->m_fr.Flags & FR_HIDEUPDOWN) != 0;
    if (pDlg->IsTerminating()) {
        if (st.pFindReplaceDlg == pDlg) st.pFindReplaceDlg = nullptr;
    } else if (pDlg->FindNext()) {
        OnFindNext(pDlg->GetFindString(), down, pDlg->MatchCase(), pDlg->MatchWholeWord());
    } else if (pDlg->ReplaceCurrent()) {
        OnReplaceSel(pDlg->GetFindString(), down, pDlg->MatchCase(), pDlg->MatchWholeWord(), pDlg->GetReplaceString());
    } else if (pDlg->ReplaceAll()) {
        OnReplaceAll(pDlg->GetFindString(), pDlg->GetReplaceString(), pDlg->MatchCase(), pDlg->MatchWholeWord());
    }
    return 0;
}

void CRichEditView::OnFindNext(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord) {
    CRichEditFindState& st = GetFindState();
    st.strFind = lpszFind;
    st.bCase = bCase;
    st.bWord = bWord;
    st.bNext = bNext;
    if (!FindText(lpszFind, bCase, bWord, bNext)) TextNotFound(lpszFind);
    else if (st.pFindReplaceDlg) AdjustDialogPosition(st.pFindReplaceDlg);
}

void CRichEditView::OnReplaceSel(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord, LPCSTR lpszReplace) {
    CRichEditFindState& st = GetFindState();
    st.strFind = lpszFind;
    st.strReplace = lpszReplace;
    st.bCase = bCase;
    st.bWord = bWord;
    st.bNext = bNext;
    if (SameAsSelected(lpszFind, bCase, bWord)) m_ctrl.ReplaceSel(lpszReplace, TRUE);
    if (!FindText(lpszFind, bCase, bWord, bNext)) TextNotFound(lpszFind);
    else if (st.pFindReplaceDlg) AdjustDialogPosition(st.pFindReplaceDlg);
}

// From the selection to the end; a replacement that contains the text does not loop.
void CRichEditView::OnReplaceAll(LPCSTR lpszFind, LPCSTR lpszReplace, BOOL bCase, BOOL bWord) {
    CRichEditFindState& st = GetFindState();
    st.strFind = lpszFind;
    st.strReplace = lpszReplace;
    st.bCase = bCase;
    st.bWord = bWord;
    st.bNext = TRUE;
    CWaitCursor wait;
    if (!SameAsSelected(lpszFind, bCase, bWord) && !FindText(lpszFind, bCase, bWord, TRUE)) {
        TextNotFound(lpszFind);
        return;
    }
    m_ctrl.HideSelection(TRUE, FALSE);
    do {
        m_ctrl.ReplaceSel(lpszReplace, TRUE);
    } while (FindTextSimple(lpszFind, bCase, bWord, TRUE));
    TextNotFound(lpszFind);
    m_ctrl.HideSelection(FALSE, FALSE);
}

void CRichEditView::OnTextNotFound(LPCSTR) { ::MessageBeep(0); }

void CRichEditView::TextNotFound(LPCSTR lpszFind) {
    m_bFirstSearch = TRUE;
    OnTextNotFound(lpszFind);
}

BOOL CRichEditView::FindText(LPCSTR lpszFind, BOOL bCase, BOOL bWord, BOOL bNext) {
    CWaitCursor wait;
    return FindTextSimple(lpszFind, bCase, bWord, bNext);
}

// One EM_FINDTEXTEX from just after the selection start to the end (or back to the start).
BOOL CRichEditView::FindTextSimple(LPCSTR lpszFind, BOOL bCase, BOOL bWord, BOOL bNext) {
    if (!lpszFind || !*lpszFind) return FALSE;
    FINDTEXTEXA ft;
    m_ctrl.GetSel(ft.chrg);
    if (m_bFirstSearch) {
        m_lInitialSearchPos = ft.chrg.cpMin;
        m_bFirstSearch = FALSE;
    }
    ft.lpstrText = lpszFind;
    if (ft.chrg.cpMin != ft.chrg.cpMax) {
        CString first;
        m_ctrl.GetTextRange(ft.chrg.cpMin, ft.chrg.cpMin + 1, first);
        ft.chrg.cpMin += (!first.IsEmpty() && ::IsDBCSLeadByte((BYTE)first[0])) ? 2 : 1;
    }
    ft.chrg.cpMax = bNext ? m_ctrl.GetTextLength() : 0;
    DWORD flags = (bCase ? FR_MATCHCASE : 0) | (bWord ? FR_WHOLEWORD : 0) | (bNext ? FR_DOWN : 0);
    if (m_ctrl.FindText(flags, &ft) == -1) return FALSE;
    m_ctrl.SetSel(ft.chrgText);
    return TRUE;
}

BOOL CRichEditView::SameAsSelected(LPCSTR lpszCompare, BOOL bCase, BOOL) {
    CString sel = m_ctrl.GetSelText();
    if (sel.GetLength() != lstrlenA(lpszCompare)) return FALSE;
    return bCase ? sel.Compare(lpszCompare) == 0 : sel.CompareNoCase(lpszCompare) == 0;
}

// Moves the dialog when it covers the selection.
void CRichEditView::AdjustDialogPosition(CDialog* pDlg) {
    if (!pDlg || !pDlg->m_hWnd) return;
    long start, end;
    m_ctrl.GetSel(start, end);
    CPoint pt = m_ctrl.GetCharPos(start);
    ClientToScreen(&pt);
    CRect rc;
    pDlg->GetWindowRect(&rc);
    if (!rc.PtInRect(pt)) return;
    int h = rc.Height();
    int top = pt.y - h - 10 >= 0 ? pt.y - h - 10 : pt.y + 20;
    pDlg->SetWindowPos(nullptr, rc.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CRichEditFindState& CRichEditView::GetFindState() {
    static CRichEditFindState state;
    return state;
}

// Page rectangles in twips.
CRect CRichEditView::GetPageRect() const { return CRect(0, 0, m_sizePaper.cx, m_sizePaper.cy); }

CRect CRichEditView::GetPrintRect() const {
    CRect r = GetPageRect();
    r.DeflateRect(&m_rectMargin);
    return r;
}

void CRichEditView::OnEditCut() { m_ctrl.Cut(); }
void CRichEditView::OnEditCopy() { m_ctrl.Copy(); }
void CRichEditView::OnEditPaste() { m_ctrl.Paste(); }
void CRichEditView::OnEditClear() { m_ctrl.Clear(); }
void CRichEditView::OnEditUndo() {
    m_ctrl.Undo();
    m_bSyncCharFormat = m_bSyncParaFormat = TRUE;
}
void CRichEditView::OnEditSelectAll() { m_ctrl.SetSel(0, -1); }
void CRichEditView::OnEditFind() { OnEditFindReplace(TRUE); }
void CRichEditView::OnEditReplace() { OnEditFindReplace(FALSE); }

void CRichEditView::OnEditRepeat() {
    CRichEditFindState& st = GetFindState();
    if (!FindText(st.strFind, st.bCase, st.bWord, st.bNext)) TextNotFound(st.strFind);
}

void CRichEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
    long start, end;
    m_ctrl.GetSel(start, end);
    pCmdUI->Enable(start != end);
}

void CRichEditView::OnUpdateNeedClip(CCmdUI* pCmdUI) { pCmdUI->Enable(CanPaste()); }
void CRichEditView::OnUpdateNeedText(CCmdUI* pCmdUI) { pCmdUI->Enable(m_ctrl.GetTextLength() != 0); }
void CRichEditView::OnUpdateNeedFind(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_ctrl.GetTextLength() != 0 && !GetFindState().strFind.IsEmpty());
}
void CRichEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_ctrl.CanUndo()); }

// A change of the text marks the document modified.
void CRichEditView::OnEditChange() {
    if (CRichEditDoc* pDoc = GetDocument()) pDoc->SetModifiedFlag(TRUE);
}

void CRichEditView::OnSelChange(NMHDR*, LRESULT* pResult) {
    m_bSyncCharFormat = m_bSyncParaFormat = TRUE;
    *pResult = 0;
}

STDMETHODIMP CRichEditView::COleCallback::QueryInterface(REFIID riid, void** ppv) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IRichEditOleCallback)) {
        *ppv = this;
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// No embedded objects: no storage is handed out.
STDMETHODIMP CRichEditView::COleCallback::GetNewStorage(LPSTORAGE* lplpstg) {
    *lplpstg = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CRichEditView::COleCallback::GetInPlaceContext(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*, LPOLEINPLACEFRAMEINFO) {
    return E_NOTIMPL;
}

// The view decides; nothing thrown reaches the control.
STDMETHODIMP CRichEditView::COleCallback::QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD reco,
                                                          BOOL fReally, HGLOBAL hMetaPict) {
    try {
        return m_pView->QueryAcceptData(lpdataobj, lpcfFormat, reco, fReally, hMetaPict);
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
    } catch (...) {
    }
    return S_FALSE;
}

STDMETHODIMP CRichEditView::COleCallback::GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT* lplpdataobj) {
    *lplpdataobj = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CRichEditView::COleCallback::GetDragDropEffect(BOOL, DWORD, LPDWORD) { return S_OK; }

STDMETHODIMP CRichEditView::COleCallback::GetContextMenu(WORD seltype, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg, HMENU* lphmenu) {
    try {
        *lphmenu = m_pView->GetContextMenu(seltype, lpoleobj, lpchrg);
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
        *lphmenu = nullptr;
    } catch (...) {
        *lphmenu = nullptr;
    }
    return S_OK;
}
