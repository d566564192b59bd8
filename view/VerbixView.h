// The editing surface: a rich edit view turned into a plain-text editor.
#pragma once
#include "classlib.h"
#include "view/ScrollTipWnd.h"

class CVerbixDoc;

class CVerbixView : public CRichEditView {
    DECLARE_DYNCREATE(CVerbixView)
public:
    CVerbixView();
    ~CVerbixView() override;

    CVerbixDoc* GetDocument() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    HRESULT QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD dwReco,
                            BOOL bReally, HGLOBAL hMetaFile) override;

    void ShowContextMenu(CPoint point);
    void LoadDefaultFont();
    void SaveDefaultFont();
    BOOL UsesRichEdit20() const;

    BOOL m_bAutoScroll = FALSE;
    BOOL m_bOverwrite = FALSE;
    BOOL m_bDragDrop = TRUE;
    BOOL m_bWordWrap = FALSE;
    CString m_strLastTitle;
    BOOL m_bPrintSelection = FALSE;
    long m_lPrintStart = 0;
    long m_lPrintEnd = 0;
    BOOL m_bPaused = FALSE;
    // Counts the control's change notifications: the status panes tell from it that the
    // text changed since they were last computed.
    unsigned m_nTextChanges = 0;
    POINT m_ptAutoScrollOrigin{};
    UINT m_nAutoScrollTimer = 0;
    CScrollTipWnd m_wndScrollTip;

protected:
    afx_msg void OnTextChange();
    // What the control was last given by the initial update: the font and the wrap mode.
    // Applying either makes the control lay out the whole text again, which takes seconds for
    // a large file, so an initial update that would change nothing skips it.
    CHARFORMAT m_cfApplied{};
    int m_nWrapApplied = -1;
    // Puts the profile's font and wrap mode into the control where they differ from what it has.
    void ApplyStoredFontAndWrap();

    // Applies a character format to the whole text and as the default format.
    void ApplyFormatToAll(CHARFORMAT& cf);
    void StopAutoScroll();

    // Middle-button automatic scrolling and the scroll tip (VerbixViewMouse.cpp).
public:
    void StartAutoScroll(CPoint point);
protected:
    // The pointer's offset from the automatic scrolling origin, in client coordinates.
    CPoint AutoScrollOffset() const;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnTimer(UINT_PTR nIDEvent);
    // A right press stopped automatic scrolling: the context menu of its release is dropped.
    BOOL m_bSwallowContextMenu = FALSE;
    // The release of that press is being handled.
    BOOL m_bInSwallowedRelease = FALSE;
    // End of automatic scrolling.

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
    LRESULT OnGetTextLength(WPARAM, LPARAM);
    LRESULT OnGetText(WPARAM, LPARAM);
    void OnLink(NMHDR* pNotify, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnDropFiles(HDROP hDropInfo);

    void OnWordWrap();
    void OnUpdateWordWrap(CCmdUI* pCmdUI);
    void OnWordSelection();
    void OnUpdateWordSelection(CCmdUI* pCmdUI);
    void OnDragDrop();
    void OnUpdateDragDrop(CCmdUI* pCmdUI);
    void OnFormatFont();
    void OnFontIncrease();
    void OnFontDecrease();
    void ChangeFontSize(int delta);

    // Editing commands (VerbixViewEdit.cpp).
    enum class CaseConversion { Lower, Upper, Toggle, Capitalize };
    // The case commands' common frame: converts the selected text, replaces the selection with
    // it (one undoable step) and selects the same range again.
    void ConvertSelection(CaseConversion conversion);
    // Whether the selection holds at least one character (or is the whole-text pair (0, -1)).
    BOOL HasSelection() const;
    void OnLower();
    void OnUpper();
    void OnToggleCase();
    void OnCapitalize();
    void OnUpdateHasSelection(CCmdUI* pCmdUI);
    void OnDeleteLine();
    void OnUpdateDeleteLine(CCmdUI* pCmdUI);
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    // Whether Paste is possible, as last asked, with the clipboard's sequence number and the
    // control's read-only state it was asked for (a number of 0: the system keeps none).
    DWORD m_dwPasteClipboardSeq = 0;
    BOOL m_bPasteReadOnly = FALSE;
    BOOL m_bCanPaste = FALSE;
    void OnAppendToClipboard();
    void OnUpdateAppendToClipboard(CCmdUI* pCmdUI);
    void OnDateTime();
    void OnGoTo();
    void OnUpdateGoTo(CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

    // Speech commands (speech/ViewSpeech.cpp).
    void OnSpeak();
    void OnUpdateSpeak(CCmdUI* pCmdUI);
    void OnPause();
    void OnUpdatePause(CCmdUI* pCmdUI);

    // Find and replace (VerbixViewFind.cpp).
public:
    void OnFindNext(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord) override;
    void OnReplaceSel(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord,
                      LPCSTR lpszReplace) override;
    void OnReplaceAll(LPCSTR lpszFind, LPCSTR lpszReplace, BOOL bCase, BOOL bWord) override;
    void OnTextNotFound(LPCSTR lpszFind) override;
    // One search step from the selection towards the end (down) or the start (up).
    BOOL FindTextInDirection(LPCSTR lpszFind, BOOL bCase, BOOL bWord, BOOL bNext);

protected:
    void OnEditRepeat();
    void OnFindInFiles();
    void OnUpdateFindInFiles(CCmdUI* pCmdUI);
    // End of find and replace.

    // Printing (VerbixViewPrint.cpp).
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    UINT CountPrintedPages(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    void OnFilePageSetup();
    void OnFilePrintPreview();
    // End of printing.
    // File Properties (VerbixViewShell.cpp).
    void OnFileProperties();
    void OnUpdateFileProperties(CCmdUI* pCmdUI);
    // Spelling (spell/SpellBinding.cpp).
    void OnSpellCheck();
    void OnSpellPreferences();
    void OnSpellDictionaries();
    void OnUpdateSpell(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
