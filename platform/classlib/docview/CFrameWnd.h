// CFrameWnd: a top-level (or MDI child) frame holding a view and its control bars.
// It loads its menu, accelerators, icon and title from one resource id, routes commands
// to the active view first, runs update handlers when a popup menu opens (greying items
// that have no handler), translates accelerators (a disabled command is swallowed), keeps
// its caption in step with the active document, and asks documents to save on close.
#pragma once
#include "CView.h"
#include "Collections.h"

class CDocument;
class CControlBar;
class CDockBar;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;
    enum { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };

    CFrameWnd();
    ~CFrameWnd() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Creates the frame from resource set nIDResource: title (string, up to its first
    // "\n"), menu, accelerators and icon of that id.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // Views and documents.
    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The active MDI child for an MDI frame, else this frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // Sends the views WM_INITIALUPDATE, shows the frame and activates the view.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // The idle update of the frame and everything in it, sent while the frame is still hidden:
    // its first paint then shows the bars and panes as the first idle pass leaves them, and
    // that pass finds nothing to draw again.
    void UpdateBeforeFirstShow();
    // Shows the frame; -1 means the default show state.
    virtual void ActivateFrame(int nCmdShow = -1);

    // Caption: "Title - App" with FWS_PREFIXTITLE, otherwise "App - Title" (FWS_ADDTOTITLE).
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCSTR lpszDocName);
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    HMENU GetDefaultMenu() const { return m_hMenuDefault; }
    virtual HACCEL GetDefaultAccelerator();

    // Layout: control bars first, the view gets the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE) { (void)bNotify; m_nIdleFlags |= idleLayout; }
    void DelayUpdateFrameTitle() { m_nIdleFlags |= idleTitle; }
    void DelayUpdateFrameMenu(HMENU hMenuAlt) { m_hMenuAlt = hMenuAlt; m_nIdleFlags |= idleMenu; }
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    // The status bar (the bar of id AFX_IDW_STATUS_BAR), or nullptr.
    CWnd* GetMessageBar();
    BOOL IsTracking() const { return FALSE; }
    // Runs the delayed menu, title and layout updates.
    void OnIdleUpdateCmdUIFrame();
    // Print preview: hides the bars (every other child window but the status bar, whatever its
    // id), takes the menu and the accelerators away and puts the main pane aside, or brings
    // them back (CPreviewView.cpp).
    virtual void OnSetPreviewMode(BOOL bPreview, struct CPrintPreviewState* pState);
    void BeginModalState();
    void EndModalState();
    BOOL InModalState() const { return m_cModalStack > 0; }

    // Control bars. EnableDocking makes the dock bars of the CBRS_ALIGN_ edges given
    // (ids AFX_IDW_DOCKBAR_TOP ... _BOTTOM). DockControlBar without a rectangle puts the bar
    // in a new row of the dock bar nDockBarID (0: the one of the bar's alignment); with a
    // screen rectangle in the row under it, at its position. FloatControlBar puts the bar
    // in a small frame of its own at a screen point (CBRS_ALIGN_TOP: a row, else a column).
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = 0x2000L /* CBRS_ALIGN_TOP */);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The first bar of the frame's list with that id (docked, floating or hidden).
    CControlBar* GetControlBar(UINT nID);
    // The dock layout of every bar under the profile sections "<name>-Summary" and
    // "<name>-Bar<n>"; loading skips what does not fit this frame.
    void SaveBarState(LPCSTR lpszProfileName) const;
    void LoadBarState(LPCSTR lpszProfileName);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // The edge (CBRS_ALIGN_) under a screen point where a bar dragged there would dock, or 0.
    DWORD CanDock(CPoint ptScreen, DWORD dwDockStyle);
    // Runs the idle update of the bars that float (they are not the frame's descendants).
    void UpdateFloatingBars(WPARAM wParam);
    // Puts the frames of the floating bars back above this frame where they slipped below.
    void RaiseFloatingBars();
    CPtrList m_listControlBars;              // every bar of the frame, in creation order
    CRuntimeClass* m_pFloatingFrameClass = nullptr;   // class of the floating bars' frames

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // Handlers of the base class.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnEndSession(BOOL bEnding);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

    CString m_strTitle;            // the application part of the caption
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    UINT m_nIdleFlags = 0;
    int m_nWindow = -1;            // window number for documents shown in several frames
    BOOL m_bAutoMenuEnable = TRUE; // grey menu items that have no handler
    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;
    CRect m_rectBorder;
    // Set by print preview: closing the frame asks it first; TRUE when it closed the
    // preview instead of the frame.
    BOOL (*m_lpfnCloseProc)(CFrameWnd* pFrame) = nullptr;

protected:
    CView* m_pViewActive = nullptr;
    HMENU m_hMenuAlt = nullptr;
    int m_cModalStack = 0;
    // Translates one keyboard message through the accelerator table (our own matching,
    // so that stale menu states never block a key); TRUE when it was an accelerator.
    BOOL TranslateAccel(HACCEL hAccel, MSG* pMsg);
    // Runs the update handlers of one popup menu.
    void UpdateMenuPopup(CMenu* pPopupMenu);
    friend class CWinApp;
    DECLARE_MESSAGE_MAP()
};
