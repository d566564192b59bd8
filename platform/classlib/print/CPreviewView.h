// Print preview. Declares CPrintPreviewState (what the frame gives up while it previews) and
// CPreviewView (the view that shows the pages); the bar of buttons above the pages is a
// CDialogBar. CView::DoPrintPreview starts it; CPreviewView::OnPreviewClose ends it.
#pragma once
#include <vector>

#include "CView.h"

class CDialogBar;
class CFrameWnd;

// What the frame gave up for the preview, restored when it closes.
struct CPrintPreviewState {
    UINT nIDMainPane = AFX_IDW_PANE_FIRST;   // the pane the preview stands in for
    HMENU hMenu = nullptr;                   // the frame's menu
    HACCEL hAccelTable = nullptr;            // the frame's accelerators
    CView* pViewActiveOld = nullptr;         // the frame's active view
    HWND hWndFocusOld = nullptr;             // the window that had the focus
    std::vector<HWND> hiddenBars;            // control bars hidden for the preview
};

// The view that shows one or two pages of the print view's job, drawn by the print view's
// own printing operations on a context that draws on the screen with the printer's attributes.
class CPreviewView : public CView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    enum { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };

    CPreviewView();
    ~CPreviewView() override;

    // Prepares the job of pPrintView for previewing; FALSE when it cannot (no printer).
    BOOL SetPrintView(CView* pPrintView);
    void SetCurrentPage(UINT nPage, BOOL bClearRatios);
    void SetZoomState(UINT nNewState);
    // Ends the preview: the print view's OnEndPrinting, the frame back as it was.
    virtual void ClosePreview();

    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNumPageChange();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);

protected:
    friend class CView;   // DoPrintPreview sets the preview up
    CView* m_pOrigView = nullptr;               // the view the preview was started from
    CView* m_pPrintView = nullptr;              // the view whose job is shown
    CPrintPreviewState* m_pPreviewState = nullptr;
    CDialogBar* m_pToolBar = nullptr;           // the button bar (created before this view)

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    // The page boxes on the screen (client coordinates, scrolled) for the current zoom.
    void LayoutPages(CRect* boxes, UINT count) const;
    // Draws page nPage into box on the screen context hScreen; FALSE when the job has no such page.
    BOOL DrawPage(HDC hScreen, const CRect& box, UINT nPage);
    void UpdateScrollBars();
    // "Page n of m" (or "Pages n-n+1 of m") in the frame's status bar.
    void ShowPageNumbers();

    CPrintInfo* m_pPreviewInfo = nullptr;   // the job being previewed
    HDC m_hPrinterDC = nullptr;             // the printer's context (attributes only)
    UINT m_nZoomState = ZOOM_OUT;
    UINT m_nZoomOutPages = 1;               // pages shown when zoomed out (kept while zoomed in)
    UINT m_nPages = 1;                      // pages shown now
    UINT m_nMaxPages = 2;                   // most pages shown at once
    UINT m_nCurrentPage = 1;                // first page shown
    UINT m_nJobPages = 0;                   // pages of the job, counted when it was prepared
    CSize m_sizePage;                       // the paper in printer pixels
    CPoint m_ptScroll;                      // scroll position while zoomed in (pixels)
    // The job's last page as far as known (0xFFFF until the job reached its end; 0 once ended).
    UINT GetLastPage() const { return m_pPreviewInfo ? m_pPreviewInfo->GetMaxPage() : 0; }
    // Ends the print view's job (OnEndPrinting) once.
    void EndPreviewJob();

    DECLARE_MESSAGE_MAP()
};
