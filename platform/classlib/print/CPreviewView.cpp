// Print preview: CView::DoPrintPreview, the frame's preview mode and CPreviewView.
// Pages are drawn by the print view's own OnPrepareDC and OnPrint on a context whose output
// is the screen and whose attributes are the printer's, mapped (MM_ANISOTROPIC) from printer
// pixels of the printable area into the page's box.
#include "CPreviewView.h"

#include <algorithm>

#include "AfxGlobals.h"
#include "CControlBar.h"
#include "CDialogBar.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "CommonDialogs.h"
#include "Controls.h"
#include "platform/win/Scoped.h"

void AfxHookWindowCreate(CWnd* pWnd);
void AfxUnhookWindowCreate();

namespace {

constexpr int kGap = 8;          // pixels around and between pages
constexpr int kShadow = 3;       // the page's shadow
constexpr int kScrollLine = 16;  // one line of scrolling

// A context that draws on hOut and asks hAttrib (the printer) for everything else.
struct PreviewDC : CDC {
    PreviewDC(HDC hOut, HDC hAttrib) {
        m_hDC = hOut;
        m_hAttribDC = hAttrib;
        m_bPrinting = TRUE;
    }
    ~PreviewDC() override { m_hDC = m_hAttribDC = nullptr; }
};


// A frame closed while its active view is a preview closes the preview instead.
BOOL ClosePreviewOf(CFrameWnd* pFrame) {
    auto* pPreview = dynamic_cast<CPreviewView*>(pFrame->GetActiveView());
    if (!pPreview) return FALSE;
    pPreview->ClosePreview();
    return TRUE;
}
}  // namespace

// ---------------------------------------------------------------- starting and the frame

// Starts the preview of pPrintView's job in the main frame; FALSE with nothing changed when it
// cannot (no printer, no bar, no view).
BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState) {
    auto* pParent = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!pParent || !pPrintView || !pPreviewViewClass || !pState) return FALSE;
    auto* pView = dynamic_cast<CPreviewView*>(pPreviewViewClass->CreateObject());
    if (!pView) return FALSE;
    pView->m_pOrigView = this;
    pView->m_pPreviewState = pState;
    if (!pView->SetPrintView(pPrintView)) {
        delete pView;
        return FALSE;
    }
    pState->hWndFocusOld = ::GetFocus();
    pParent->OnSetPreviewMode(TRUE, pState);

    // The bar first: the view's creation attaches its buttons.
    auto* pBar = new CDialogBar;
    if (!pBar->Create(pParent, nIDResource, CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        delete pBar;
        delete pView;
        pParent->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }
    pView->m_pToolBar = pBar;
    CCreateContext context;
    context.m_pCurrentFrame = pParent;
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST,
                       &context)) {
        // A window that failed to be created has deleted its object already.
        pBar->DestroyWindow();
        pParent->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }
    // The preview shows the print view's document: the frame's caption and the tray tip keep
    // its title. The document's own list of views does not take it.
    pView->m_pDocument = pPrintView->GetDocument();
    pParent->SetActiveView(pView);
    pView->SetFocus();
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    pParent->RecalcLayout();
    pParent->UpdateWindow();
    return TRUE;
}

// Preview mode: bars (but the status bar) hidden, menu and accelerators out of action, the
// main pane put aside for the preview view. Leaving it puts everything back.
void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    if (bPreview) {
        m_lpfnCloseProc = ClosePreviewOf;
        pState->hMenu = ::GetMenu(m_hWnd);
        ::SetMenu(m_hWnd, nullptr);
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = nullptr;
        m_nIdleFlags &= ~idleMenu;
        pState->pViewActiveOld = m_pViewActive;
        pState->hiddenBars.clear();
        // Every bar goes (tool bars, dock bars, whatever their ids), but the status bar.
        for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            UINT id = (UINT)::GetDlgCtrlID(child);
            if (id != AFX_IDW_STATUS_BAR && id != AFX_IDW_PREVIEW_BAR && id != pState->nIDMainPane &&
                ::IsWindowVisible(child))
                pState->hiddenBars.push_back(child);
        }
        for (HWND bar : pState->hiddenBars) ::ShowWindow(bar, SW_HIDE);
        if (HWND pane = ::GetDlgItem(m_hWnd, (int)pState->nIDMainPane)) {
            ::ShowWindow(pane, SW_HIDE);
            ::SetWindowLongPtrA(pane, GWLP_ID, AFX_IDW_PANE_SAVE);
        }
    } else {
        if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE)) {
            ::SetWindowLongPtrA(pane, GWLP_ID, (LONG_PTR)pState->nIDMainPane);
            ::ShowWindow(pane, SW_SHOW);
        }
        for (HWND bar : pState->hiddenBars)
            if (::IsWindow(bar)) ::ShowWindow(bar, SW_SHOW);
        m_hAccelTable = pState->hAccelTable;
        if (pState->hMenu) {
            ::SetMenu(m_hWnd, pState->hMenu);
            ::DrawMenuBar(m_hWnd);
        }
        SetActiveView(pState->pViewActiveOld);
        RecalcLayout();
        if (pState->hWndFocusOld && ::IsWindow(pState->hWndFocusOld)) ::SetFocus(pState->hWndFocusOld);
        else if (pState->pViewActiveOld) pState->pViewActiveOld->SetFocus();
    }
}

// ---------------------------------------------------------------- CPreviewView

IMPLEMENT_DYNCREATE(CPreviewView, CView)

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView() { delete m_pPreviewInfo; }   // deletes the printer's context too

void CPreviewView::EndPreviewJob() {
    if (!m_pPreviewInfo) return;
    m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
    if (m_pPrintView && m_hPrinterDC) {
        PreviewDC dc(m_hPrinterDC, m_hPrinterDC);
        m_pPrintView->OnEndPrinting(&dc, m_pPreviewInfo);
    }
    delete m_pPreviewInfo;
    m_pPreviewInfo = nullptr;
    m_hPrinterDC = nullptr;
}

// Destroyed with its frame (the print view still exists then): the job ends all the same.
void CPreviewView::OnDestroy() {
    EndPreviewJob();
    CView::OnDestroy();
}

// The job of pPrintView as the print command would prepare it (m_bPreview: no dialog), begun
// on the printer's context; its pages counted once.
BOOL CPreviewView::SetPrintView(CView* pPrintView) {
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    CWinApp* app = AfxGetApp();
    m_nPages = app && app->m_nNumPreviewPages == 2 ? 2 : 1;
    m_pPreviewInfo->m_nNumPreviewPages = m_nPages;
    m_nZoomOutPages = m_nPages;
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo) || !m_pPreviewInfo->m_pPD->m_pd.hDC) {
        delete m_pPreviewInfo;
        m_pPreviewInfo = nullptr;
        return FALSE;
    }
    m_hPrinterDC = m_pPreviewInfo->m_pPD->m_pd.hDC;
    m_sizePage = CSize(::GetDeviceCaps(m_hPrinterDC, PHYSICALWIDTH), ::GetDeviceCaps(m_hPrinterDC, PHYSICALHEIGHT));
    if (m_sizePage.cx <= 0 || m_sizePage.cy <= 0)
        m_sizePage = CSize(::GetDeviceCaps(m_hPrinterDC, HORZRES), ::GetDeviceCaps(m_hPrinterDC, VERTRES));
    PreviewDC dc(m_hPrinterDC, m_hPrinterDC);
    pPrintView->OnBeginPrinting(&dc, m_pPreviewInfo);
    m_nJobPages = pPrintView->CountPrintedPages(&dc, m_pPreviewInfo);
    return TRUE;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CView::OnCreate(lpcs) == -1) return -1;
    ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
    return 0;
}

void CPreviewView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// Keys are the preview's own: the frame's accelerators are out of action (Alt+F4 still works).
BOOL CPreviewView::PreTranslateMessage(MSG* pMsg) {
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message == WM_CHAR) && pMsg->hwnd == m_hWnd) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageA(pMsg);
        return TRUE;
    }
    return CView::PreTranslateMessage(pMsg);
}

void CPreviewView::SetCurrentPage(UINT nPage, BOOL bClearRatios) {
    (void)bClearRatios;
    if (nPage < 1) nPage = 1;
    m_nCurrentPage = nPage;
    m_ptScroll = CPoint(0, 0);
    UpdateScrollBars();
    Invalidate(TRUE);
}

void CPreviewView::SetZoomState(UINT nNewState) {
    if (nNewState == m_nZoomState) return;
    if (m_nZoomState == ZOOM_OUT) m_nZoomOutPages = m_nPages;
    m_nZoomState = nNewState;
    m_nPages = m_nZoomState == ZOOM_OUT ? m_nZoomOutPages : 1;
    m_ptScroll = CPoint(0, 0);
    UpdateScrollBars();
    Invalidate(TRUE);
}

// Page boxes: fitted into the window when zoomed out, larger (with scrolling) when zoomed in.
void CPreviewView::LayoutPages(CRect* boxes, UINT count) const {
    CRect client;
    GetClientRect(&client);
    double fitW = (double)(client.Width() - kGap * ((int)count + 1) - kShadow * (int)count) / count / m_sizePage.cx;
    double fitH = (double)(client.Height() - 2 * kGap - kShadow) / m_sizePage.cy;
    double scale = std::max(0.01, std::min(fitW, fitH));
    if (m_nZoomState != ZOOM_OUT) {
        // Zoomed in: the paper's real size on the screen, at least twice the fitted size.
        HDC screen = ::GetDC(nullptr);
        double actual = (double)::GetDeviceCaps(screen, LOGPIXELSX) / ::GetDeviceCaps(m_hPrinterDC, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
        double in = std::max(actual, scale * 2);
        scale = m_nZoomState == ZOOM_IN ? in : (scale + in) / 2;
    }
    int w = (int)(m_sizePage.cx * scale), h = (int)(m_sizePage.cy * scale);
    int total = w * (int)count + (kGap + kShadow) * ((int)count - 1);
    int x = std::max(kGap, (client.Width() - total) / 2) - m_ptScroll.x;
    int y = std::max(kGap, (client.Height() - h - kShadow) / 2) - m_ptScroll.y;
    for (UINT i = 0; i < count; ++i) {
        boxes[i] = CRect(x, y, x + w, y + h);
        x += w + kGap + kShadow;
    }
}

// Draws one page of the job into its box; FALSE when the job has no such page.
BOOL CPreviewView::DrawPage(HDC hScreen, const CRect& box, UINT nPage) {
    if (nPage > m_pPreviewInfo->GetMaxPage()) return FALSE;
    int saved = ::SaveDC(hScreen);
    ::IntersectClipRect(hScreen, box.left, box.top, box.right, box.bottom);
    ::SetMapMode(hScreen, MM_ANISOTROPIC);
    ::SetWindowExtEx(hScreen, m_sizePage.cx, m_sizePage.cy, nullptr);
    ::SetViewportExtEx(hScreen, box.Width(), box.Height(), nullptr);
    // Printer pixels count from the printable area's corner.
    ::SetWindowOrgEx(hScreen, -::GetDeviceCaps(m_hPrinterDC, PHYSICALOFFSETX), -::GetDeviceCaps(m_hPrinterDC, PHYSICALOFFSETY),
                     nullptr);
    ::SetViewportOrgEx(hScreen, box.left, box.top, nullptr);
    PreviewDC dc(hScreen, m_hPrinterDC);
    m_pPreviewInfo->m_nCurPage = nPage;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    m_pPrintView->OnPrepareDC(&dc, m_pPreviewInfo);
    BOOL ok = m_pPreviewInfo->m_bContinuePrinting;
    if (ok) {
        m_pPreviewInfo->m_rectDraw.SetRect(0, 0, ::GetDeviceCaps(m_hPrinterDC, HORZRES), ::GetDeviceCaps(m_hPrinterDC, VERTRES));
        m_pPrintView->OnPrint(&dc, m_pPreviewInfo);
    }
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    ::RestoreDC(hScreen, saved);
    return ok;
}

BOOL CPreviewView::OnEraseBkgnd(CDC*) { return TRUE; }

// The grey ground, then each page shown: white paper with a shadow, and its text.
void CPreviewView::OnDraw(CDC* pDC) {
    if (!m_pPreviewInfo) return;
    CRect client;
    GetClientRect(&client);
    HDC hdc = pDC->m_hDC;
    // Drawn off the screen first, so that the pages do not flicker.
    verbix::ScopedMemoryDC mem(hdc);
    verbix::ScopedGdiObject<HBITMAP> bmp(
        ::CreateCompatibleBitmap(hdc, std::max(1, client.Width()), std::max(1, client.Height())));
    verbix::ScopedSelect selectBmp(mem, bmp);
    ::FillRect(mem, &client, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    CRect boxes[2];
    UINT count = std::min<UINT>(m_nPages, 2);
    LayoutPages(boxes, count);
    for (UINT i = 0; i < count; ++i) {
        UINT page = m_nCurrentPage + i;
        if (page > m_pPreviewInfo->GetMaxPage()) break;
        const CRect& box = boxes[i];
        CRect shadow = box;
        shadow.OffsetRect(kShadow, kShadow);
        ::FillRect(mem, &shadow, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        ::FillRect(mem, &box, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        ::FrameRect(mem, &box, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        if (!DrawPage(mem, box, page)) {
            // The job ended before this page: it is not shown.
            CRect both;
            both.UnionRect(&box, &shadow);
            ::FillRect(mem, &both, ::GetSysColorBrush(COLOR_APPWORKSPACE));
            break;
        }
    }
    ::BitBlt(hdc, 0, 0, client.Width(), client.Height(), mem, 0, 0, SRCCOPY);
    ShowPageNumbers();
}

void CPreviewView::ShowPageNumbers() {
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame || !m_pPreviewInfo) return;
    UINT last = m_nCurrentPage + m_nPages - 1;
    UINT total = m_nJobPages ? m_nJobPages : m_pPreviewInfo->GetMaxPage();
    if (last > total) last = total;
    CString fmt, text;
    if (last > m_nCurrentPage) {
        fmt = AfxLoadFrameworkString(AFX_IDS_PREVIEWPAGES);
        text.Format(fmt, m_nCurrentPage, last, total);
    } else {
        fmt = AfxLoadFrameworkString(AFX_IDS_PREVIEWPAGE);
        text.Format(fmt, m_nCurrentPage, total);
    }
    if (CWnd* pBar = pFrame->GetMessageBar()) {
        CString shown;
        pBar->GetWindowText(shown);
        if (shown == text) return;
    }
    pFrame->SetMessageText(text);
}

LRESULT CPreviewView::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    ShowPageNumbers();
    return 0;
}

// The pages are centred: a new size draws them all again.
void CPreviewView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateScrollBars();
    Invalidate(FALSE);
}

// Scroll bars only while zoomed in and the page is larger than the window.
void CPreviewView::UpdateScrollBars() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    if (m_nZoomState == ZOOM_OUT) {
        ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
        m_ptScroll = CPoint(0, 0);
        return;
    }
    CPoint saved = m_ptScroll;
    m_ptScroll = CPoint(0, 0);
    CRect box;
    LayoutPages(&box, 1);
    m_ptScroll = saved;
    int contentW = box.Width() + 2 * kGap + kShadow, contentH = box.Height() + 2 * kGap + kShadow;
    m_ptScroll.x = std::max(0, std::min<int>(m_ptScroll.x, contentW - client.Width()));
    m_ptScroll.y = std::max(0, std::min<int>(m_ptScroll.y, contentH - client.Height()));
    si.nMax = contentW - 1;
    si.nPage = (UINT)std::max(0L, (long)client.Width());
    si.nPos = m_ptScroll.x;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
    si.nMax = contentH - 1;
    si.nPage = (UINT)std::max(0L, (long)client.Height());
    si.nPos = m_ptScroll.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

static int ScrollTo(HWND hWnd, int bar, UINT code, int current) {
    SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(hWnd, bar, &si);
    int pos = current, maxPos = std::max(0, si.nMax - (int)si.nPage + 1);
    switch (code) {
    case SB_LINEUP: pos -= kScrollLine; break;
    case SB_LINEDOWN: pos += kScrollLine; break;
    case SB_PAGEUP: pos -= (int)si.nPage; break;
    case SB_PAGEDOWN: pos += (int)si.nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = maxPos; break;
    default: break;
    }
    return std::max(0, std::min(pos, maxPos));
}

void CPreviewView::OnVScroll(UINT nSBCode, UINT, CScrollBar*) {
    if (m_nZoomState == ZOOM_OUT) return;
    m_ptScroll.y = ScrollTo(m_hWnd, SB_VERT, nSBCode, m_ptScroll.y);
    UpdateScrollBars();
    Invalidate(FALSE);
}

void CPreviewView::OnHScroll(UINT nSBCode, UINT, CScrollBar*) {
    if (m_nZoomState == ZOOM_OUT) return;
    m_ptScroll.x = ScrollTo(m_hWnd, SB_HORZ, nSBCode, m_ptScroll.x);
    UpdateScrollBars();
    Invalidate(FALSE);
}

// Esc closes; Page Up and Page Down turn the pages; the arrows scroll a zoomed page.
void CPreviewView::OnKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
    case VK_ESCAPE: OnPreviewClose(); break;
    case VK_NEXT:
        if (m_nCurrentPage + m_nPages - 1 < GetLastPage()) OnNextPage();
        break;
    case VK_PRIOR:
        if (m_nCurrentPage > 1) OnPrevPage();
        break;
    case VK_UP: OnVScroll(SB_LINEUP, 0, nullptr); break;
    case VK_DOWN: OnVScroll(SB_LINEDOWN, 0, nullptr); break;
    case VK_LEFT: OnHScroll(SB_LINEUP, 0, nullptr); break;
    case VK_RIGHT: OnHScroll(SB_LINEDOWN, 0, nullptr); break;
    default: break;
    }
}

// A click zooms in one step, and out again from the largest.
void CPreviewView::OnLButtonDown(UINT, CPoint) {
    SetZoomState(m_nZoomState == ZOOM_IN ? ZOOM_OUT : m_nZoomState + 1);
}

void CPreviewView::OnNextPage() { SetCurrentPage(m_nCurrentPage + 1, TRUE); }
void CPreviewView::OnPrevPage() { SetCurrentPage(m_nCurrentPage > 1 ? m_nCurrentPage - 1 : 1, TRUE); }

// One page or two, while zoomed out.
void CPreviewView::OnNumPageChange() {
    if (m_nZoomState != ZOOM_OUT) return;
    m_nPages = m_nPages == 1 ? std::min<UINT>(2, m_nMaxPages) : 1;
    m_nZoomOutPages = m_nPages;
    if (m_pPreviewInfo) m_pPreviewInfo->m_nNumPreviewPages = m_nPages;
    Invalidate(TRUE);
}

void CPreviewView::OnZoomIn() {
    if (m_nZoomState != ZOOM_IN) SetZoomState(m_nZoomState + 1);
}

void CPreviewView::OnZoomOut() {
    if (m_nZoomState != ZOOM_OUT) SetZoomState(m_nZoomState - 1);
}

// The button names the layout it switches to.
void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
    UINT n = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    pCmdUI->SetText(AfxLoadFrameworkString(n == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE));
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_nMaxPages != 1 && (GetLastPage() > 1 || m_nPages > 1));
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nCurrentPage + m_nPages - 1 < GetLastPage());
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurrentPage > 1); }
void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_IN); }
void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_OUT); }

void CPreviewView::OnPreviewClose() { ClosePreview(); }

// Closes the preview, then prints the job with the Print dialog.
void CPreviewView::OnPreviewPrint() {
    CView* pPrintView = m_pPrintView;
    ClosePreview();
    if (pPrintView) pPrintView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

// The job ends (OnEndPrinting), the page count is kept for the next preview, the bar and this
// view go, and the frame gets its pane, bars, menu, view and focus back.
void CPreviewView::ClosePreview() {
    CFrameWnd* pParent = GetParentFrame();
    CPrintPreviewState* pState = m_pPreviewState;
    if (CWinApp* app = AfxGetApp()) app->m_nNumPreviewPages = (int)m_nZoomOutPages;
    EndPreviewJob();
    if (m_pToolBar) {
        m_pToolBar->DestroyWindow();
        m_pToolBar = nullptr;
    }
    if (pParent && pParent->GetActiveView() == this) pParent->SetActiveView(nullptr, FALSE);
    // The pane's id goes back to the view set aside: this window gives it up first, so that
    // the frame's layout places that view and not this one.
    ShowWindow(SW_HIDE);
    SetDlgCtrlID(0);
    if (pParent && pState) pParent->OnSetPreviewMode(FALSE, pState);
    if (pParent) pParent->SetMessageText(AFX_IDS_IDLEMESSAGE);
    DestroyWindow();   // deletes this object
    delete pState;
}
