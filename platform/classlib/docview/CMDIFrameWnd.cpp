// CMDIFrameWnd and CMDIChildWnd.
#include "CMDIFrameWnd.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CWinApp.h"
#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

void AfxHookWindowCreate(CWnd* pWnd);
void AfxUnhookWindowCreate();

CMDIFrameWnd::CMDIFrameWnd() = default;

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    if (!m_hMenuDefault) m_hMenuDefault = ::GetMenu(m_hWnd);
    return TRUE;
}

// The MDI client fills the frame; its Window menu is the default menu's.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (!m_hMenuDefault) m_hMenuDefault = hMenu;
    HMENU hWindow = hMenu ? GetWindowMenuPopup(hMenu) : nullptr;
    return CreateClient(lpcs, CMenu::FromHandle(hWindow));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu) {
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = pWindowMenu ? pWindowMenu->m_hMenu : nullptr;
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES;
    m_hWndMDIClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, style, 0, 0, 0, 0, m_hWnd,
                                        (HMENU)(UINT_PTR)AFX_IDW_PANE_FIRST, AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != nullptr;
}

// The popup (searched from the right) that holds one of the Window commands.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    if (!hMenuBar) return nullptr;
    for (int i = ::GetMenuItemCount(hMenuBar) - 1; i >= 0; i--) {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (!hPopup) continue;
        for (int j = ::GetMenuItemCount(hPopup) - 1; j >= 0; j--) {
            UINT id = ::GetMenuItemID(hPopup, j);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_SPLIT) return hPopup;
        }
    }
    return nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    BOOL bMax = FALSE;
    HWND h = m_hWndMDIClient ? (HWND)::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, (LPARAM)&bMax) : nullptr;
    if (pbMaximized) *pbMaximized = h ? bMax : FALSE;
    CWnd* p = FromHandlePermanent(h);
    return p && p->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(p) : nullptr;
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu) {
    HMENU old = (HMENU)::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, (WPARAM)AfxGetSafeHmenu(pFrameMenu),
                                      (LPARAM)AfxGetSafeHmenu(pWindowMenu));
    ::DrawMenuBar(m_hWnd);
    return CMenu::FromHandle(old);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? (CFrameWnd*)child : (CFrameWnd*)this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

// "App - Doc" (or "Doc - App") for a restored active child; a maximized child's title is
// added by the system.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    BOOL bMax = FALSE;
    CMDIChildWnd* child = MDIGetActive(&bMax);
    CDocument* pDoc = child ? child->GetActiveDocument() : nullptr;
    if (bAddToTitle && child && !bMax && pDoc) {
        int saved = m_nWindow;
        m_nWindow = child->m_nWindow;
        UpdateFrameTitleForDocument(pDoc->GetTitle());
        m_nWindow = saved;
    } else {
        UpdateFrameTitleForDocument(nullptr);
    }
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    if (CMDIChildWnd* child = MDIGetActive()) {
        child->OnUpdateFrameMenu(TRUE, child, hMenuAlt);
        return;
    }
    HMENU h = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    if (h) MDISetMenu(CMenu::FromHandle(h), CMenu::FromHandle(GetWindowMenuPopup(h)));
}

void CMDIFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) { CFrameWnd::DelayUpdateFrameMenu(hMenuAlt); }

// The active child's accelerators (its template's), else the frame's own.
HACCEL CMDIFrameWnd::GetDefaultAccelerator() {
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->m_hAccelTable) return child->m_hAccelTable;
    return m_hAccelTable;
}

void CMDIFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd) return;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
}

// Ctrl+F4 and Ctrl+F6 of the MDI client, then the accelerators.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        CMDIChildWnd* child = MDIGetActive();
        if (child && m_hWndMDIClient && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
        HACCEL hAccel = GetDefaultAccelerator();
        if (hAccel && TranslateAccel(hAccel, pMsg)) return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// The active child's route first, then this frame's (which ends with the application).
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Window-list items go to the system; unhandled menu commands stop here (the system would
// hand them on to the active child).
BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    if (lParam == 0 && nID >= AFX_IDM_FIRST_MDICHILD) return FALSE;
    if (CFrameWnd::OnCommand(wParam, lParam)) return TRUE;
    return lParam == 0;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    default: return FALSE;
    }
    return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

// Another window on the active document.
void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* child = MDIGetActive();
    CDocument* pDoc = child ? child->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    if (!pTemplate) return;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, child);
    if (!pFrame) {
        AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_COMMAND_FAILURE));
        return;
    }
    pTemplate->InitialUpdateFrame(pFrame, pDoc);
}

// The client follows the frame through RecalcLayout, not the system's default sizing.
void CMDIFrameWnd::OnSize(UINT nType, int, int) {
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CMDIFrameWnd::OnDestroy() { CFrameWnd::OnDestroy(); }

CMDIChildWnd::CMDIChildWnd() = default;

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

// Created through the MDI client (WM_MDICREATE), bound to this object from its first message.
BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (!pParentWnd) {
        CWnd* pMain = AfxGetMainWnd();
        pParentWnd = pMain && pMain->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pMain) : nullptr;
    }
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient) {
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    CREATESTRUCTA cs = {};
    cs.style = dwStyle | WS_CHILD;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.hwndParent = pParentWnd->m_hWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT) cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    MDICREATESTRUCTA mcs = {};
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    mcs.style = cs.style & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = (LPARAM)pContext;
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    AfxUnhookWindowCreate();
    if (!hWnd) return FALSE;   // a window that existed went through PostNcDestroy
    if (cs.style & WS_VISIBLE) {
        ::BringWindowToTop(hWnd);
        ShowWindow((cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (cs.style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
        MDIActivate();
    }
    return TRUE;
}

// The template's shared menu and accelerators, then the child in the main frame's client.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString full;
    if (full.LoadString(nIDResource)) {
        int nl = full.Find('\n');
        m_strTitle = nl >= 0 ? full.Left(nl) : full;
    }
    if (pContext && pContext->m_pNewDocTemplate && pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
        auto* t = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
        m_hMenuShared = t->m_hMenuShared;
        m_hAccelTable = t->m_hAccelTable;
    }
    if (!m_hAccelTable) m_hAccelTable = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1), hIcon);
    CWnd* pParent = pParentWnd;
    CMDIFrameWnd* pMDI = pParent && pParent->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pParent) : nullptr;
    CString title = m_strTitle;
    if (!Create(lpszClass, title, dwDefaultStyle, rectDefault, pMDI, pContext)) return FALSE;
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs) { return CFrameWnd::OnCreate(lpcs); }

// Destroyed through the MDI client; the main caption follows.
BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    HWND hFrame = pFrame ? pFrame->m_hWnd : nullptr;
    MDIDestroy();
    if (hFrame && ::IsWindow(hFrame) && CWnd::FromHandlePermanent(hFrame) == pFrame) pFrame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    HWND client = ::GetParent(m_hWnd);
    CWnd* p = client ? FromHandlePermanent(::GetParent(client)) : nullptr;
    return p && p->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(p) : nullptr;
}

// The default show state keeps the maximized state of the other children.
void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (nCmdShow == -1) {
        BOOL bMax = FALSE;
        CMDIChildWnd* active = pFrame ? pFrame->MDIGetActive(&bMax) : nullptr;
        DWORD style = GetStyle();
        if ((active && active != this && bMax) || (style & WS_MAXIMIZE)) nCmdShow = SW_SHOWMAXIMIZED;
        else if (style & WS_MINIMIZE) nCmdShow = SW_SHOWMINIMIZED;
        else if (!IsWindowVisible()) nCmdShow = SW_SHOWNORMAL;
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    if (pFrame) {
        pFrame->MDIActivate(this);
        OnUpdateFrameMenu(TRUE, this, nullptr);
        pFrame->OnUpdateFrameTitle(TRUE);
    }
}

// Caption: the document title (":n" with several windows); then the main frame's.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE)) {
        CDocument* pDoc = GetActiveDocument();
        CString text = pDoc ? pDoc->GetTitle() : m_strTitle;
        if (m_nWindow > 0) text.AppendFormat(":%d", m_nWindow);
        CString old;
        GetWindowText(old);
        if (old != text) {
            AfxSetWindowText(m_hWnd, text);
            // The Window menu lists the children by the captions they had when it was last
            // built, and Wine does not rename an entry when its child's caption changes.
            if (HWND client = ::GetParent(m_hWnd)) ::SendMessageA(client, WM_MDIREFRESHMENU, 0, 0);
        }
    }
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateFrameTitle(bAddToTitle);
}

// The active child's menu on the bar; the frame's default menu when none is active.
void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt) {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!pFrame) return;
    if (!hMenuAlt) hMenuAlt = bActive ? m_hMenuShared : pFrame->m_hMenuDefault;
    if (bActive) {
        if (hMenuAlt)
            pFrame->MDISetMenu(CMenu::FromHandle(hMenuAlt), CMenu::FromHandle(pFrame->GetWindowMenuPopup(hMenuAlt)));
    } else if (!pActivateWnd && pFrame->m_hMenuDefault) {
        HMENU h = pFrame->m_hMenuDefault;
        pFrame->MDISetMenu(CMenu::FromHandle(h), CMenu::FromHandle(pFrame->GetWindowMenuPopup(h)));
    }
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    (void)pDeactivateWnd;
    Default();
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
    CView* pView = GetActiveView();
    if (pView) {
        pView->OnActivateView(bActivate, pView, pView);
        if (bActivate && pView->m_hWnd) pView->SetFocus();
    }
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

// Accelerators are the main frame's business.
BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

// The main frame's caption names the document only while no child is maximized (the system
// adds a maximized child's title itself): it follows each maximize and restore.
void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        if (::IsWindowVisible(m_hWnd)) pFrame->OnUpdateFrameTitle(TRUE);
}
