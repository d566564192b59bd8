// CRichEditView: a view whose window is the rich edit control ("RICHEDIT" of
// RICHED32.DLL by default; set m_strClass, e.g. to "RichEdit20A", before creation). It
// streams the document's text in and out, keeps the control's change notification
// (EN_CHANGE) tied to the document's modified flag, installs the OLE callback that asks
// QueryAcceptData before every paste and drop, wraps lines, keeps print margins, and runs
// the find and replace dialogs (their state: CRichEditFindState).
#pragma once
#include "CView.h"
#include "CRichEditCtrl.h"
#include "Collections.h"

#include <string>

class CArchive;
class CDialog;
class CFindReplaceDialog;
class COleDataObject;
class CRichEditDoc;

// The find state shared by all rich edit views of the process.
struct CRichEditFindState {
    CFindReplaceDialog* pFindReplaceDlg = nullptr;   // the open dialog, or nullptr
    BOOL bFindOnly = FALSE;                          // it is the Find (not Replace) dialog
    CString strFind;
    CString strReplace;
    BOOL bCase = FALSE;
    BOOL bNext = TRUE;                               // search down
    BOOL bWord = FALSE;
};

class CRichEditView : public CCtrlView {
    DECLARE_DYNCREATE(CRichEditView)
public:
    enum WordWrapType { WrapNone = 0, WrapToWindow = 1, WrapToTargetDevice = 2 };

    CRichEditView();
    ~CRichEditView() override;

    CRichEditCtrl& GetRichEditCtrl() const { return const_cast<CRichEditCtrl&>(m_ctrl); }
    CRichEditDoc* GetDocument() const;

    // Line wrapping: set m_nWordWrap, then call WrapChanged.
    virtual void WrapChanged();
    // Character formats of the selection (cached copy) and for it.
    CHARFORMATA& GetCharFormatSelection();
    void SetCharFormat(CHARFORMATA cf);
    PARAFORMAT& GetParaFormatSelection();
    void SetParaFormat(PARAFORMAT& pf);
    BOOL CanPaste() const;

    // Streams the control's text (SF_TEXT, SF_TEXT | SF_UNICODE with the document's m_bUnicode,
    // or SF_RTF when its m_bRTF is set)
    // from or to the archive's file. A file error is rethrown after the control returns.
    virtual void Stream(CArchive& ar, BOOL bSelection);
    // Clears the text and the undo buffer for a new document.
    virtual void DeleteContents();

    // Paste and drop filter: the control asks before inserting data (S_OK accepts,
    // S_FALSE refuses). The base accepts plain text formats and hands the rest to DoPaste.
    virtual HRESULT QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD dwReco, BOOL bReally,
                                    HGLOBAL hMetaFile);
    // Inserts data of the given format (plain text here; embedded objects are not supported).
    virtual void DoPaste(COleDataObject& dataobj, CLIPFORMAT cf, HMETAFILEPICT hMetaPict);
    virtual HMENU GetContextMenu(WORD seltype, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg);

    // Find and replace (the dialog reports through OnFindReplaceCmd).
    virtual void OnEditFindReplace(BOOL bFindOnly);
    virtual void OnFindNext(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord);
    virtual void OnReplaceSel(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord, LPCSTR lpszReplace);
    virtual void OnReplaceAll(LPCSTR lpszFind, LPCSTR lpszReplace, BOOL bCase, BOOL bWord);
    virtual void OnTextNotFound(LPCSTR lpszFind);
    // One search from the selection on; selects the match. With bNext FALSE it searches up.
    BOOL FindText(LPCSTR lpszFind, BOOL bCase = TRUE, BOOL bWord = TRUE, BOOL bNext = TRUE);
    BOOL FindTextSimple(LPCSTR lpszFind, BOOL bCase = TRUE, BOOL bWord = TRUE, BOOL bNext = TRUE);
    // Marks the next search as the first of a run, then OnTextNotFound.
    void TextNotFound(LPCSTR lpszFind);
    // Whether the selection equals lpszCompare (case-insensitive unless bCase).
    BOOL SameAsSelected(LPCSTR lpszCompare, BOOL bCase, BOOL bWord);
    // Moves the find dialog off the selection.
    void AdjustDialogPosition(CDialog* pDlg);
    static CRichEditFindState& GetFindState();

    // Printing (CRichEditViewPrint.cpp). Pages are laid out by the library itself: text from
    // EM_GETTEXTRANGE in the control's positions, the control's character format, tabs to its
    // first stop (720 twips when none), wrapping at blanks or between characters.
    long PrintPage(CDC* pDC, long nIndexStart, long nIndexStop);
    long PrintInsideRect(CDC* pDC, RECT& rectLayout, long nIndexStart, long nIndexStop, BOOL bOutput);
    // The position after the last character, as the control counts positions.
    long GetTextEnd() const;
    // The text's rectangle on pDC's page in twips from its printable corner (the margins, or
    // 400 twips each side when they leave no room for a line).
    CRect GetPrintRectOn(CDC* pDC) const;
    // Pages that [nStart, nStop) takes on pDC, counted without drawing (nStop -1: the end).
    UINT CountPages(CDC* pDC, long nStart, long nStop);
    UINT CountPrintedPages(CDC* pDC, CPrintInfo* pInfo) override;
    // Reads the whole text for the job (OnBeginPrinting), or lets it go (OnEndPrinting): as
    // UTF-16 where the control hands its text out so, else in the ANSI code page.
    void KeepPrintText(BOOL bKeep);
    CString m_strPrintText;          // the job's text while it runs
    BOOL m_bPrintTextKept = FALSE;
    std::wstring m_strPrintWide;     // the same as UTF-16, one unit a position
    BOOL m_bPrintWideKept = FALSE;
    void SetMargins(const CRect& rectMargin) { m_rectMargin = rectMargin; }
    CRect GetMargins() const { return m_rectMargin; }
    void SetPaperSize(CSize sizePaper) { m_sizePaper = sizePaper; }
    CSize GetPaperSize() const { return m_sizePaper; }
    CRect GetPrintRect() const;
    CRect GetPageRect() const;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    void OnInitialUpdate() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    int m_nWordWrap = WrapToWindow;
    int m_nBulletIndent = 720;
    CRect m_rectMargin;        // print margins in twips (left, top, right, bottom)
    CSize m_sizePaper;         // paper size in twips
    CDWordArray m_aPageStart;  // first character of every printed page
    CLIPFORMAT m_nPasteType = 0;
    long m_lInitialSearchPos = 0;
    BOOL m_bFirstSearch = TRUE;
    BOOL m_bSyncCharFormat = TRUE;
    BOOL m_bSyncParaFormat = TRUE;
    CHARFORMATA m_charformat;
    PARAFORMAT m_paraformat;

    // Handlers of the base class (Edit menu and notifications).
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditClear();
    afx_msg void OnEditUndo();
    afx_msg void OnEditSelectAll();
    afx_msg void OnEditFind();
    afx_msg void OnEditReplace();
    afx_msg void OnEditRepeat();
    afx_msg void OnUpdateNeedSel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedClip(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedText(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedFind(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnEditChange();
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnFindReplaceCmd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPasteMessage(WPARAM wParam, LPARAM lParam);

protected:
    // The control's OLE callback; forwards the paste and drop questions to the view.
    class COleCallback : public IRichEditOleCallback {
    public:
        explicit COleCallback(CRichEditView* pView) : m_pView(pView) {}
        STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
        STDMETHOD_(ULONG, AddRef)() override { return 1; }
        STDMETHOD_(ULONG, Release)() override { return 1; }
        STDMETHOD(GetNewStorage)(LPSTORAGE* lplpstg) override;
        STDMETHOD(GetInPlaceContext)(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*, LPOLEINPLACEFRAMEINFO) override;
        STDMETHOD(ShowContainerUI)(BOOL) override { return S_OK; }
        STDMETHOD(QueryInsertObject)(LPCLSID, LPSTORAGE, LONG) override { return S_FALSE; }
        STDMETHOD(DeleteObject)(LPOLEOBJECT) override { return S_OK; }
        STDMETHOD(QueryAcceptData)(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD reco, BOOL fReally,
                                   HGLOBAL hMetaPict) override;
        STDMETHOD(ContextSensitiveHelp)(BOOL) override { return S_OK; }
        STDMETHOD(GetClipboardData)(CHARRANGE*, DWORD, LPDATAOBJECT* lplpdataobj) override;
        STDMETHOD(GetDragDropEffect)(BOOL fDrag, DWORD grfKeyState, LPDWORD pdwEffect) override;
        STDMETHOD(GetContextMenu)(WORD seltype, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg, HMENU* lphmenu) override;

    private:
        CRichEditView* m_pView;
    };

    CRichEditCtrl m_ctrl;   // the control's members on this view's window
    COleCallback m_callback{this};
    void PostNcDestroy() override;
    // Puts an empty control with this one's settings in its place (DeleteContents of a long text).
    BOOL ReplaceControl();

    DECLARE_MESSAGE_MAP()
};
