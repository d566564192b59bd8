// CView and CCtrlView: creation inside a frame, document binding, activation, printing.
#include "CView.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CommonDialogs.h"
#include "CWinApp.h"
#include "AfxGlobals.h"
#include "CCommandLineInfo.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CCtrlView, CView)

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {}

CPrintInfo::~CPrintInfo() {
    if (m_pPD && m_pPD->m_pd.hDC) ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

UINT CPrintInfo::GetFromPage() const { return m_pPD ? m_pPD->m_pd.nFromPage : 0; }
UINT CPrintInfo::GetToPage() const { return m_pPD ? m_pPD->m_pd.nToPage : 0; }

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

// A bordered view gets the sunken client edge instead.
BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

// Joins the document of the creation context.
int CView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* pContext = (CCreateContext*)lpcs->lpCreateParams;
    if (pContext && pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

// Leaves the frame's active view and the document.
void CView::OnDestroy() {
    if (CFrameWnd* pFrame = GetParentFrame()) {
        if (pFrame->GetActiveView() == this) pFrame->SetActiveView(nullptr, FALSE);
    }
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
    if (m_pDocument) m_pDocument->RemoveView(this);
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* pSender, LPARAM, CObject*) {
    (void)pSender;
    Invalidate(TRUE);
}

// The active view takes the focus.
void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    if (bActivate && pActivateView == this) {
        CFrameWnd* pFrame = GetParentFrame();
        if (pFrame && ::GetFocus() != m_hWnd && (::GetActiveWindow() == AfxGetSafeHwnd(pFrame->GetTopLevelParent()) ||
                                                 ::IsChild(::GetActiveWindow(), m_hWnd)))
            SetFocus();
    }
}

// The view's map, then its document's route.
BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

// The Print dialog, or the default printer when printing directly (or the printer the command
// line names, for /pt). Without a printer a direct print says so; the dialog says it itself.
BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CWinApp* app = AfxGetApp();
    if (!app || !pInfo->m_pPD) return FALSE;
    PRINTDLGA& pd = pInfo->m_pPD->m_pd;
    pd.nMinPage = (WORD)pInfo->GetMinPage();
    pd.nMaxPage = (WORD)pInfo->GetMaxPage();
    if (pd.nFromPage < pd.nMinPage) pd.nFromPage = pd.nMinPage;
    if (pd.nToPage > pd.nMaxPage || pd.nToPage == 0) pd.nToPage = pd.nMaxPage;
    if (pInfo->m_bDirect && app->m_pCmdInfo && app->m_pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo &&
        !app->m_pCmdInfo->m_strPrinterName.IsEmpty()) {
        // The printer by its name, on its own port (the driver and port given are its own).
        pd.hDC = ::CreateDCA("WINSPOOL", app->m_pCmdInfo->m_strPrinterName, nullptr, nullptr);
        if (!pd.hDC) AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_NO_PRINTER), MB_OK | MB_ICONEXCLAMATION);
        return pd.hDC != nullptr;
    }
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (!app->GetPrinterDeviceDefaults(&pd)) {
            if (pInfo->m_bDirect) AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_NO_PRINTER), MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        if (!pd.hDC) pd.hDC = pInfo->m_pPD->CreatePrinterDC();
        return pd.hDC != nullptr;
    }
    if (app->DoPrintDialog(pInfo->m_pPD) != IDOK) return FALSE;
    if (!pd.hDC) pd.hDC = pInfo->m_pPD->CreatePrinterDC();
    return pd.hDC != nullptr;
}

// The file a job goes to when "Print to file" was checked: asked for, FALSE when cancelled.
static BOOL AskPrintFileName(CString& name) {
    CFileDialog dlg(FALSE, "prn", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                    AfxLoadFrameworkString(AFX_IDS_PRINTFILTER));
    CString title = AfxLoadFrameworkString(AFX_IDS_PRINTTOFILE);
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK) return FALSE;
    name = dlg.GetPathName();
    return TRUE;
}

// Printing loop: prepare, start the document, print every page, end. The last page is read
// again after every page: a view may end the job early by lowering it.
void CView::OnFilePrint() {
    CPrintInfo printInfo;
    const MSG* cur = GetCurrentMessage();
    if (cur->message == WM_COMMAND && LOWORD(cur->wParam) == ID_FILE_PRINT_DIRECT) printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo)) return;
    CString outputName;
    if (printInfo.m_pPD->m_pd.Flags & PD_PRINTTOFILE) {
        // Without an output name the job would vanish silently.
        if (!AskPrintFileName(outputName)) return;
    }
    CDC dc;
    dc.Attach(printInfo.m_pPD->m_pd.hDC);
    dc.m_bPrinting = TRUE;
    CDocument* pDoc = GetDocument();
    CString title = pDoc ? pDoc->GetTitle() : CString();
    DOCINFOA di = {sizeof di, title, outputName.IsEmpty() ? nullptr : outputName.GetString(), nullptr, 0};
    OnBeginPrinting(&dc, &printInfo);
    if (dc.StartDoc(&di) <= 0) {
        OnEndPrinting(&dc, &printInfo);
        dc.Detach();
        AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_FAILED_TO_START_PRINT));
        return;
    }
    UINT from = printInfo.GetMinPage();
    UINT to = 0xFFFF;
    if (printInfo.m_pPD->m_pd.Flags & PD_PAGENUMS) {
        from = printInfo.GetFromPage();
        to = printInfo.GetToPage();
    }
    BOOL bError = FALSE;
    for (printInfo.m_nCurPage = from;
         printInfo.m_nCurPage <= to && printInfo.m_nCurPage <= printInfo.GetMaxPage() && printInfo.m_bContinuePrinting;
         printInfo.m_nCurPage++) {
        OnPrepareDC(&dc, &printInfo);
        if (!printInfo.m_bContinuePrinting) break;
        if (dc.StartPage() < 0) { bError = TRUE; break; }
        printInfo.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        OnPrint(&dc, &printInfo);
        if (dc.EndPage() < 0) { bError = TRUE; break; }
    }
    if (bError) dc.AbortDoc(); else dc.EndDoc();
    OnEndPrinting(&dc, &printInfo);
    dc.Detach();
}

// A view without a preview bar of its own cannot preview.
void CView::OnFilePrintPreview() { AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_COMMAND_FAILURE)); }

BEGIN_MESSAGE_MAP(CCtrlView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// The window class is the control's.
BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = m_strClass;
    cs.style |= m_dwDefaultStyle;
    return CView::PreCreateWindow(cs);
}
