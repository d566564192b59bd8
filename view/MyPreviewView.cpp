// The editor's print preview view: tooltips and picture buttons on the preview bar, and a
// One/Two Page button that shows the layout pressing it switches to.
#include "view/MyPreviewView.h"

#include "resource.h"

IMPLEMENT_DYNCREATE(CMyPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CMyPreviewView, CPreviewView)
    ON_WM_CREATE()
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
END_MESSAGE_MAP()

int CMyPreviewView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CPreviewView::OnCreate(lpcs) == -1) return -1;
    m_pToolBar->EnableToolTips(TRUE);
    m_bTwoPageImage = FALSE;
    m_btnPrint.AutoLoad(AFX_ID_PREVIEW_PRINT, m_pToolBar, IDB_PREVIEW_PRINT);
    m_btnNext.AutoLoad(AFX_ID_PREVIEW_NEXT, m_pToolBar, IDB_PREVIEW_NEXT);
    m_btnPrev.AutoLoad(AFX_ID_PREVIEW_PREV, m_pToolBar, IDB_PREVIEW_PREV);
    m_btnNumPage.AutoLoad(AFX_ID_PREVIEW_NUMPAGE, m_pToolBar, IDB_PREVIEW_TWOPAGE);
    m_btnZoomIn.AutoLoad(AFX_ID_PREVIEW_ZOOMIN, m_pToolBar, IDB_PREVIEW_ZOOMIN);
    m_btnZoomOut.AutoLoad(AFX_ID_PREVIEW_ZOOMOUT, m_pToolBar, IDB_PREVIEW_ZOOMOUT);
    return 0;
}

// The two-page image while one page is shown, the one-page image while two are; enabled only
// zoomed out, when two pages may be shown and the job has more than one (or two are shown).
void CMyPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
    UINT n = m_nZoomState != ZOOM_OUT ? m_nZoomOutPages : m_nPages;
    if (m_bTwoPageImage && n == 1) {
        m_btnNumPage.LoadBitmap(IDB_PREVIEW_TWOPAGE);
        m_bTwoPageImage = FALSE;
        m_btnNumPage.Invalidate(TRUE);
    } else if (!m_bTwoPageImage && n != 1) {
        m_btnNumPage.LoadBitmap(IDB_PREVIEW_ONEPAGE);
        m_bTwoPageImage = TRUE;
        m_btnNumPage.Invalidate(TRUE);
    }
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_nMaxPages != 1 &&
                   (GetLastPage() > 1 || m_nPages > 1));
}
