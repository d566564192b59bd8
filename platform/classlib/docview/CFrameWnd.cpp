// CFrameWnd: creation from a resource set, the view, command routing, menu updates,
// accelerators, the caption and closing.
#include "CFrameWnd.h"
#include "CDocument.h"
#include "CDocTemplate.h"
#include "CWinApp.h"
#include "AfxGlobals.h"
#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;

// CWnd's frame lookups live with the frame class they look for.
CFrameWnd* CWnd::GetParentFrame() const {
    if (!m_hWnd) return nullptr;
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p && p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
    CFrameWnd* frame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? (CFrameWnd*)this : GetParentFrame();
    while (frame) {
        CFrameWnd* up = frame->GetParentFrame();
        if (!up) break;
        frame = up;
    }
    return frame;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_DROPFILES()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_RECALCPARENT, OnRecalcParent)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU hMenu = nullptr;
    if (lpszMenuName) hMenu = ::LoadMenuA(AfxGetResourceHandle(), lpszMenuName);
    m_hMenuDefault = hMenu;
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT) x = y = cx = cy = CW_USEDEFAULT;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, AfxGetSafeHwnd(pParentWnd), hMenu,
                  (LPVOID)pContext)) {
        // The object may be gone (PostNcDestroy); only the menu is ours to free.
        if (hMenu) ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

// Title, menu, accelerators and icon of resource set nIDResource.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString full;
    if (full.LoadString(nIDResource)) {
        int nl = full.Find('\n');
        m_strTitle = nl >= 0 ? full.Left(nl) : full;
    }
    m_hAccelTable = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1), hIcon);
    CString title = m_strTitle;
    if (!Create(lpszClass, title, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCEA(nIDResource), 0, pContext))
        return FALSE;
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

// FWS_ADDTOTITLE implies the document title first on Windows 4.0 and later; older systems
// put the program's name first.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    if ((cs.style & FWS_ADDTOTITLE) && LOBYTE(LOWORD(::GetVersion())) >= 4) cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

// The view from the creation context (an MDI child's context comes inside MDICREATESTRUCT).
int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    auto* pContext = (CCreateContext*)lpcs->lpCreateParams;
    if (GetExStyle() & WS_EX_MDICHILD) pContext = (CCreateContext*)((MDICREATESTRUCTA*)lpcs->lpCreateParams)->lParam;
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    if (!OnCreateClient(lpcs, pContext)) return -1;
    RecalcLayout();
    // The status line starts with the idle prompt ("Ready").
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* obj = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(obj);
    if (!pView) {
        delete obj;
        return nullptr;
    }
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) return nullptr;
    return pView;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld) return;
    m_pViewActive = pViewNew;
    if (bNotify && pViewOld) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (bNotify && pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

// Views get WM_INITIALUPDATE, the frame is shown (the main window with the program's
// show command), the view activated and the caption set.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* pView = GetActiveView();
    if (!pView) {
        CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            pView = static_cast<CView*>(pWnd);
            SetActiveView(pView, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView) pView->OnActivateFrame(WA_INACTIVE, this);
        int nCmdShow = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1;
            UpdateBeforeFirstShow();
        }
        ActivateFrame(nCmdShow);
        if (pView) pView->OnActivateView(TRUE, pView, pView);
    }
    (void)pDoc;
    OnUpdateFrameTitle(TRUE);
    if (CFrameWnd* top = GetTopLevelFrame())
        if (top != this) top->OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::UpdateBeforeFirstShow() {
    if (IsWindowVisible()) return;
    HWND h = m_hWnd;
    SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    if (::IsWindow(h)) SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        if (!IsWindowVisible()) nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic()) nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE &&
            nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWMINIMIZED)
            BringWindowToTop();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc) UpdateFrameTitleForDocument(pDoc->GetTitle());
    else UpdateFrameTitleForDocument(nullptr);
}

// "Doc - App" with FWS_PREFIXTITLE, "App - Doc" without; ":n" when several windows show it.
void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName) {
    CString title;
    if (lpszDocName) {
        CString doc = lpszDocName;
        if (m_nWindow > 0) doc.AppendFormat(":%d", m_nWindow);
        if (m_strTitle.IsEmpty()) title = doc;
        else if (GetStyle() & FWS_PREFIXTITLE) title = doc + " - " + m_strTitle;
        else title = m_strTitle + " - " + doc;
    } else {
        title = m_strTitle;
    }
    AfxSetWindowText(m_hWnd, title);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    HMENU h = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    if (h && ::GetMenu(m_hWnd) != h) ::SetMenu(m_hWnd, h);
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd) return;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    CString s;
    if (!s.LoadString(nID)) s = AfxLoadFrameworkString(nID);
    int nl = s.Find('\n');
    rMessage = nl >= 0 ? s.Left(nl) : s;
}

void CFrameWnd::SetMessageText(LPCSTR lpszText) { SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)lpszText); }
void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID); }

void CFrameWnd::OnIdleUpdateCmdUIFrame() {
    if (m_nIdleFlags & idleMenu) OnUpdateFrameMenu(m_hMenuAlt);
    if (m_nIdleFlags & idleTitle) OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout) RecalcLayout();
    m_nIdleFlags = 0;
}

void CFrameWnd::BeginModalState() {
    if (m_cModalStack++ == 0) EnableWindow(FALSE);
}

void CFrameWnd::EndModalState() {
    if (m_cModalStack > 0 && --m_cModalStack == 0) EnableWindow(TRUE);
}

// Accelerators of the frame (the key messages of the frame's own windows).
BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = GetDefaultAccelerator();
        if (hAccel && TranslateAccel(hAccel, pMsg)) return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// Matches the key against the table with the current Shift, Ctrl and Alt state and sends
// the command (as an accelerator) to the frame.
BOOL CFrameWnd::TranslateAccel(HACCEL hAccel, MSG* pMsg) {
    UINT msg = pMsg->message;
    if (msg != WM_KEYDOWN && msg != WM_SYSKEYDOWN && msg != WM_CHAR && msg != WM_SYSCHAR) return FALSE;
    if (!::IsWindowEnabled(m_hWnd)) return FALSE;
    int n = ::CopyAcceleratorTableA(hAccel, nullptr, 0);
    if (n <= 0) return FALSE;
    std::vector<ACCEL> table((size_t)n);
    ::CopyAcceleratorTableA(hAccel, table.data(), n);
    bool shift = ::GetKeyState(VK_SHIFT) < 0;
    bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    bool alt = ::GetKeyState(VK_MENU) < 0 || ((msg == WM_SYSKEYDOWN || msg == WM_SYSCHAR) && (pMsg->lParam & (1 << 29)));
    for (const ACCEL& a : table) {
        bool match;
        if (a.fVirt & FVIRTKEY) {
            match = (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && a.key == (WORD)pMsg->wParam &&
                    shift == ((a.fVirt & FSHIFT) != 0) && ctrl == ((a.fVirt & FCONTROL) != 0) && alt == ((a.fVirt & FALT) != 0);
        } else {
            match = ((msg == WM_CHAR && !(a.fVirt & FALT)) || (msg == WM_SYSCHAR && (a.fVirt & FALT))) &&
                    a.key == (WORD)pMsg->wParam;
        }
        if (match) {
            ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
            return TRUE;
        }
    }
    return FALSE;
}

// The route: the active view (then its document), this frame, the application (the
// application only from top-level frames, so that it comes last).
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CView* pView = GetActiveView();
    if (pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (GetStyle() & WS_CHILD) return FALSE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

void CFrameWnd::PostNcDestroy() { delete this; }

// Runs each item's update handler; items without any handler are greyed. Handlers may
// add or remove items (the recent-file list does); the walk follows the changed menu.
void CFrameWnd::UpdateMenuPopup(CMenu* pPopupMenu) {
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = (UINT)pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0) continue;   // separator
        if (state.m_nID == (UINT)-1) {
            // A popup: updated through its first item, never greyed for want of a handler.
            state.m_pSubMenu = pPopupMenu->GetSubMenu((int)state.m_nIndex);
            if (!state.m_pSubMenu) continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == (UINT)-1) continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < AFX_FIRST_SYSCOMMAND);
        }
        UINT nCount = (UINT)pPopupMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pPopupMenu->GetMenuItemID((int)state.m_nIndex) == state.m_nID) state.m_nIndex++;
        }
        state.m_nIndexMax = nCount;
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    Default();
    if (bSysMenu || !pPopupMenu) return;
    UpdateMenuPopup(pPopupMenu);
}

// The prompt of the highlighted item goes to the message bar.
void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    if (nFlags == 0xFFFF && hSysMenu == nullptr) {
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;   // the menu closed
    } else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP))) {
        m_nIDTracking = 0;
    } else {
        m_nIDTracking = nItemID;   // a command, the system menu's too
    }
    if (m_nIDTracking != m_nIDLastMessage) SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    UINT last = m_nIDLastMessage;
    m_nIDLastMessage = (UINT)wParam;
    if (CWnd* bar = GetMessageBar()) {
        CString text;
        if (lParam) text = (LPCSTR)lParam;
        else if (wParam) GetMessageString((UINT)wParam, text);
        bar->SetWindowText(text);
    }
    return last;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    OnIdleUpdateCmdUIFrame();
    UpdateFloatingBars(wParam);
    return 0;
}

LRESULT CFrameWnd::OnRecalcParent(WPARAM, LPARAM) {
    RecalcLayout();
    return 0;
}

// Context help of the frame: the help context of its resource set.
LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM lParam) {
    if (lParam == 0 && m_nIDHelp != 0) lParam = 0x20000 + m_nIDHelp;
    if (lParam == 0) return FALSE;
    if (CWinApp* app = AfxGetApp()) app->WinHelp((DWORD_PTR)lParam, HELP_CONTEXT);
    return TRUE;
}

// The main window closes only when every document agreed; other frames ask their document.
void CFrameWnd::OnClose() {
    // Closing a frame that shows a print preview closes the preview.
    if (m_lpfnCloseProc && m_lpfnCloseProc(this)) return;
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        if (!pApp->SaveAllModified()) return;
        pApp->CloseAllDocuments(FALSE);
        // In SDI the document took this frame with it.
        if (pApp->m_pMainWnd != this) return;
        DestroyWindow();
        return;
    }
    CDocument* pDocument = GetActiveDocument();
    if (pDocument && !pDocument->CanCloseFrame(this)) return;
    DestroyWindow();
}

// The default menu goes back on the bar, so that a shared menu is not destroyed with us.
void CFrameWnd::OnDestroy() {
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault && !(GetStyle() & WS_CHILD)) ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive && m_pViewActive->m_hWnd) m_pViewActive->SetFocus();
    else CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE && !bMinimized) {
        CView* pView = GetActiveView();
        if (pView) {
            pView->OnActivateFrame(nState, this);
            if (pView->m_hWnd) pView->SetFocus();
        }
    }
}

// Every dropped file is opened as a document.
void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    UINT n = ::DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    CWinApp* app = AfxGetApp();
    for (UINT i = 0; i < n; i++) {
        char name[MAX_PATH];
        ::DragQueryFileA(hDropInfo, i, name, MAX_PATH);
        if (app) app->OpenDocumentFile(name);
    }
    ::DragFinish(hDropInfo);
}

BOOL CFrameWnd::OnQueryEndSession() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) return app->SaveAllModified();
    return TRUE;
}

void CFrameWnd::OnEndSession(BOOL bEnding) {
    CWinApp* app = AfxGetApp();
    if (bEnding && app && app->m_pMainWnd == this) app->CloseAllDocuments(TRUE);
}

// A frame covered by its view needs no background.
BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) {
    if (m_pViewActive) return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}
