// CVerbixFrameT: the main frames' shared members and their one message map, instantiated for
// the single-document and the multiple-document frame.
#include "frame/VerbixFrameT.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "app/WindowClass.h"
#include "doc/TextEncoding.h"
#include "doc/VerbixDoc.h"
#include "frame/AutoSave.h"
#include "frame/DropFiles.h"
#include "frame/HandOff.h"
#include "frame/WindowPosition.h"
#include "resource.h"
#include "view/VerbixView.h"

namespace {

// The size of the tray record in the extended layout, and the oldest layout that every shell
// takes (its tip holds 63 characters).
constexpr DWORD kTrayRecordSize = NOTIFYICONDATAA_V2_SIZE;
constexpr DWORD kTrayRecordSizeOld = NOTIFYICONDATAA_V1_SIZE;
static_assert(kTrayRecordSize == 488 && kTrayRecordSizeOld == 88, "the shell's tray records");

// The section prefix of the toolbar layout.
constexpr const char* kToolbarPositions = verbix::settings::section::ToolbarPositions;

// The active view of the frame's active frame when it is the editor's view, else null.
CVerbixView* ActiveVerbixView(CFrameWnd* frame) {
    // In print preview the frame's own view is the preview, also in MDI where a child stays
    // active behind it: no editor view is active then.
    if (dynamic_cast<CPreviewView*>(frame->GetActiveView())) return nullptr;
    CFrameWnd* active = frame->GetActiveFrame();
    if (!active) return nullptr;
    return dynamic_cast<CVerbixView*>(active->GetActiveView());
}

CString Number(long n) {
    CString s;
    s.Format("%ld", n);
    return s;
}

// Shows the window normal at the rectangle without repainting in between.
void Place(CWnd& wnd, const CRect& rect) {
    WINDOWPLACEMENT wp;
    wp.length = sizeof wp;
    wnd.GetWindowPlacement(&wp);
    wp.showCmd = SW_SHOWNORMAL;
    wp.rcNormalPosition = rect;
    wnd.LockWindowUpdate();
    wnd.SetWindowPlacement(&wp);
    wnd.UnlockWindowUpdate();
}

}  // namespace

IVerbixFrame* VerbixMainFrame() { return dynamic_cast<IVerbixFrame*>(AfxGetMainWnd()); }

BEGIN_TEMPLATE_MESSAGE_MAP(CVerbixFrameT, TBase, TBase)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINECOL, OnUpdateLineCol)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_OVERWRITE, OnUpdateOverwrite)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_ENCODING, OnUpdateEncoding)
    ON_WM_CREATE()
    ON_COMMAND(ID_TRAY_OPEN, OnTrayOpen)
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_MESSAGE(WM_ENABLE, OnEnableFrame)
    ON_WM_SYSCOMMAND()
    ON_COMMAND(ID_VIEW_FULLSCREEN, OnViewFullScreen)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FULLSCREEN, OnUpdateViewFullScreen)
    ON_WM_GETMINMAXINFO()
    ON_WM_TIMER()
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
    ON_COMMAND(ID_FILE_REVERT, OnRevert)
    ON_UPDATE_COMMAND_UI(ID_FILE_REVERT, OnUpdateRevert)
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_TRAYNOTIFY, OnTrayNotify)
    ON_COMMAND_EX(ID_VIEW_MISCBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_MISCBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_FORMATBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FORMATBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

template <class TBase>
CVerbixFrameT<TBase>::CVerbixFrameT(UINT nStandardBar) : m_nStandardBar(nStandardBar) {
    ZeroMemory(&m_wpFullScreenWnd, sizeof m_wpFullScreenWnd);
    ZeroMemory(&m_wpFrame, sizeof m_wpFrame);
    ZeroMemory(&m_nid, sizeof m_nid);
}

template <class TBase>
CVerbixFrameT<TBase>::~CVerbixFrameT() {
    DeleteFullScreenBar();
    if (m_nid.hIcon) ::DestroyIcon(m_nid.hIcon);
}

template <class TBase>
BOOL CVerbixFrameT<TBase>::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = verbix::kWindowClass;
    return TBase::PreCreateWindow(cs);
}

template <class TBase>
BOOL CVerbixFrameT<TBase>::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != CVerbixApp::GetWheelMessage()) return TBase::PreTranslateMessage(pMsg);
    // The wheel scrolls the active view three lines, or with Ctrl changes its font size.
    CView* view = this->GetActiveFrame()->GetActiveView();
    const short delta = (short)HIWORD(pMsg->wParam);
    if (!view || !view->m_hWnd) return TRUE;
    if (::GetKeyState(VK_CONTROL) < 0) {
        view->PostMessage(WM_COMMAND, delta < 0 ? ID_VIEW_FONT_DECREASE : ID_VIEW_FONT_INCREASE, 0);
        return TRUE;
    }
    const DWORD style = view->GetStyle();
    UINT message = 0;
    if (style & WS_VSCROLL) message = WM_VSCROLL;
    else if (style & WS_HSCROLL) message = WM_HSCROLL;
    if (message)
        for (int i = 0; i < 3; ++i) view->PostMessage(message, delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    return TRUE;
}

// ---------------------------------------------------------------------- creation

template <class TBase>
int CVerbixFrameT<TBase>::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (TBase::OnCreate(lpCreateStruct) == -1) return -1;
    PrepareTitle();
    if (!CreateFrame()) return -1;
    return 0;
}

// The frame's creation after its title: the bars and their saved layout, the timer and the
// bitmap menus.
template <class TBase>
BOOL CVerbixFrameT<TBase>::CreateFrame() {
    if (!CreateBars()) return FALSE;
    this->SetTimer(kFrameTimer, 1000, nullptr);
    if (VerbixApp()->m_bBitmapMenu && m_menuOrganizer.AttachFrameWnd(this)) m_menuOrganizer.AutoSetMenuImage();
    return TRUE;
}

// The bars of the frame's creation: the toolbars in one top row and the status bar.
template <class TBase>
BOOL CVerbixFrameT<TBase>::CreateBars() {
    static const UINT indicators[] = {
        ID_SEPARATOR, ID_INDICATOR_LINECOL, ID_INDICATOR_SEL, ID_INDICATOR_CHAR,
        ID_INDICATOR_OVERWRITE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
        ID_INDICATOR_ENCODING,
    };
    this->EnableDocking(CBRS_ALIGN_ANY);
    const BOOL flat = VerbixApp()->m_bFlatToolbar;
    if (!CreateToolBar(m_wndToolBar, ID_VIEW_TOOLBAR, m_nStandardBar, IDS_BAR_STANDARD, flat) ||
        !CreateToolBar(m_wndFormatBar, ID_VIEW_FORMATBAR, IDR_FORMATBAR, IDS_BAR_FORMAT, flat) ||
        !CreateToolBar(m_wndMiscBar, ID_VIEW_MISCBAR, IDR_MISCBAR, IDS_BAR_MISC, flat))
        return FALSE;
    if (!m_wndImageBar.Create(this, WS_CHILD | CBRS_TOP, ID_VIEW_IMAGEBAR) ||
        !m_wndImageBar.LoadToolBar(IDR_IMAGEBAR))
        return FALSE;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_VIEW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, (int)(sizeof indicators / sizeof indicators[0])))
        return FALSE;
    // The panes' strings only size them. Until the first idle pass, which a modal box at
    // start-up holds off, the panes the frame fills show nothing, and the lock-key panes,
    // whose update only shows or hides their string, start hidden.
    for (int i = 1; i < m_wndStatusBar.GetCount(); ++i) {
        const UINT id = m_wndStatusBar.GetItemID(i);
        if (id == ID_INDICATOR_CAPS || id == ID_INDICATOR_NUM || id == ID_INDICATOR_SCRL)
            m_wndStatusBar.SetPaneStyle(i, m_wndStatusBar.GetPaneStyle(i) | SBPS_DISABLED);
        else
            m_wndStatusBar.SetPaneText(i, "");
    }
    DockBarRightOf(&m_wndFormatBar, &m_wndToolBar);
    DockBarRightOf(&m_wndMiscBar, &m_wndFormatBar);
    if (ProfileInt(verbix::settings::General::LoadToolbarPositions)) this->LoadBarState(kToolbarPositions);
    WriteProfile(verbix::settings::General::LoadToolbarPositions, 1);
    // The view gets its final size now, before a document is read into it: a resize
    // afterwards would lay the whole text out again.
    this->RecalcLayout();
    return TRUE;
}

// One of the three visible toolbars, docked on the top edge.
template <class TBase>
BOOL CVerbixFrameT<TBase>::CreateToolBar(CFlatToolBar& bar, UINT nID, UINT nResource, UINT nCaption, BOOL bFlat) {
    if (!bar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID) || !bar.LoadToolBar(nResource)) return FALSE;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    CString caption;
    caption.LoadString(nCaption);
    bar.SetWindowText(caption);
    this->DockControlBar(&bar);
    bar.SetFlat(bFlat);
    return TRUE;
}

// Docks the bar in the neighbour's row, wanting the place one pixel right of where the
// neighbour lies. That place is worked out as the dock bar's layout would put the row along the
// frame's client width (each bar at its wanted place or right after the one before, a bar that
// passes the end going to a new line), not by laying the frame out first: the bars of the one
// top row cost one layout of the frame, not one for each bar.
template <class TBase>
void CVerbixFrameT<TBase>::DockBarRightOf(CControlBar* pBar, CControlBar* pNeighbour) {
    CDockBar* dock = pNeighbour->m_pDockBar;
    int row = 0, place = 0;
    if (!dock || !dock->GetBarPlace(pNeighbour, row, place)) return;
    const BOOL horz = dock->IsHorzDock();
    CRect client;
    this->GetClientRect(&client);
    const int length = horz ? client.Width() : client.Height();
    int left = 0, end = 0;
    for (CControlBar* bar : dock->GetBars()) {
        int barRow = 0, barPlace = 0;
        if (!dock->GetBarPlace(bar, barRow, barPlace) || barRow != row) continue;
        if (!bar->IsVisible() && bar != pNeighbour) continue;
        const CSize size = bar->CalcFixedLayout(FALSE, horz);
        const int along = horz ? size.cx : size.cy;
        left = std::max(barPlace, end);
        if (length > 0 && end > 0 && left + along > length) left = 0;
        else if (length > 0 && left + along > length && left > 0) left = std::max(0, length - along);
        end = left + along;
        if (bar == pNeighbour) break;
    }
    dock->DockControlBarAt(pBar, row, left + 1);
    this->DelayRecalcLayout();
}

// ---------------------------------------------------------------------- toolbars

template <class TBase>
BOOL CVerbixFrameT<TBase>::CanDrawFlatToolbars() {
    return m_wndToolBar.IsFlatSupported();
}

// The flat option switched: the three visible bars follow and the choice is stored.
template <class TBase>
void CVerbixFrameT<TBase>::ToggleFlatToolbars() {
    const BOOL flat = !m_wndToolBar.m_bFlat;
    WriteProfile(verbix::settings::General::FlatToolbar, flat);
    m_wndToolBar.SetFlat(flat);
    m_wndMiscBar.SetFlat(flat);
    m_wndFormatBar.SetFlat(flat);
}

// Saves the toolbar layout. In full-screen mode the layout the user had is saved: the bars as
// they were, without the floating bar; the frame stays as it is on screen.
template <class TBase>
void CVerbixFrameT<TBase>::SaveToolbarLayout() {
    if (!m_pFullScreenWnd) {
        this->SaveBarState(kToolbarPositions);
        return;
    }
    this->LockWindowUpdate();
    DeleteFullScreenBar();
    ShowBarsAsBefore();
    this->SaveBarState(kToolbarPositions);
    HideBars();
    this->UnlockWindowUpdate();
    CreateFullScreenBar();
}

// ---------------------------------------------------------------------- status panes

template <class TBase>
void CVerbixFrameT<TBase>::SetPaneText(UINT id, const CString& text) {
    const int index = m_wndStatusBar.CommandToIndex(id);
    if (index >= 0) m_wndStatusBar.SetPaneText(index, text, TRUE);
}

// The line and column, character and selection panes from the active view's selection. The
// line of the caret costs the control time growing with the text, so the panes are recomputed
// only when the view, its selection or its text changed since the last pass.
template <class TBase>
void CVerbixFrameT<TBase>::OnUpdateLineCol(CCmdUI* pCmdUI) {
    pCmdUI->Enable();
    verbix::PositionInputs inputs;
    CVerbixView* view = ActiveVerbixView(this);
    if (view) {
        view->GetRichEditCtrl().GetSel(inputs.start, inputs.end);
        inputs.view = view;
        inputs.length = view->GetRichEditCtrl().GetTextLengthEx(GTL_NUMCHARS, 1200);
        inputs.changes = view->m_nTextChanges;
    }
    if (!m_positionPanes.Changed(inputs)) return;
    CString lineCol, sel, chr;
    if (view) {
        CRichEditCtrl& edit = view->GetRichEditCtrl();
        const long start = inputs.start, end = inputs.end;
        const long line = edit.LineFromChar(end);
        const long column = end - edit.LineIndex((int)line);
        AfxFormatString2(lineCol, IDS_STATUS_LINECOL, Number(line + 1), Number(column + 1));
        AfxFormatString1(chr, IDS_STATUS_CHAR, Number(start + 1));
        AfxFormatString1(sel, IDS_STATUS_SEL, Number(end - start));
    }
    SetPaneText(ID_INDICATOR_LINECOL, lineCol);
    SetPaneText(ID_INDICATOR_CHAR, chr);
    SetPaneText(ID_INDICATOR_SEL, sel);
}

// The overwrite pane: "OVR" while the active view types over.
template <class TBase>
void CVerbixFrameT<TBase>::OnUpdateOverwrite(CCmdUI* pCmdUI) {
    CString text;
    CVerbixView* view = ActiveVerbixView(this);
    if (view && view->m_bOverwrite) text.LoadString(IDS_STATUS_OVR);
    SetPaneText(ID_INDICATOR_OVERWRITE, text);
    pCmdUI->Enable();
}

// The encoding pane: the active document's encoding, blank without one.
template <class TBase>
void CVerbixFrameT<TBase>::OnUpdateEncoding(CCmdUI* pCmdUI) {
    CString text;
    CVerbixView* view = ActiveVerbixView(this);
    if (CVerbixDoc* doc = view ? view->GetDocument() : nullptr)
        text = verbix::EncodingName(doc->m_nEncoding, doc->m_bOEM != FALSE);
    SetPaneText(ID_INDICATOR_ENCODING, text);
    pCmdUI->Enable();
}

// ---------------------------------------------------------------------- tray

// Minimizes the frame to an icon in the tray. When the shell refuses the icon, the frame stays
// minimized on the task bar instead of vanishing.
template <class TBase>
void CVerbixFrameT<TBase>::HideToTray() {
    this->ShowWindow(SW_MINIMIZE);
    CString tip;
    CView* view = this->GetActiveFrame()->GetActiveView();
    if (view && view->GetDocument()) tip = view->GetDocument()->GetTitle();
    else this->GetWindowText(tip);
    if (!AddTrayIcon(tip)) return;
    this->ShowWindow(SW_HIDE);
    m_bInTray = TRUE;
}

// Shows the frame again and removes the icon.
template <class TBase>
void CVerbixFrameT<TBase>::RestoreFromTray() {
    this->ShowWindow(SW_SHOW);
    this->ShowWindow(SW_RESTORE);
    m_bInTray = FALSE;
    DeleteTrayIcon();
}

// Adds the icon with the tip: the extended record first, then the oldest one.
template <class TBase>
BOOL CVerbixFrameT<TBase>::AddTrayIcon(const CString& tip) {
    NOTIFYICONDATAA& nid = m_nid;
    ZeroMemory(&nid, sizeof nid);
    nid.cbSize = kTrayRecordSize;
    nid.hWnd = this->m_hWnd;
    nid.uID = 0;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_TRAYNOTIFY;
    lstrcpynA(nid.szTip, tip, 128);
    nid.hIcon = (HICON)::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME),
                                    IMAGE_ICON, 16, 16, 0);
    if (::Shell_NotifyIconA(NIM_ADD, &nid)) return TRUE;
    nid.cbSize = kTrayRecordSizeOld;
    nid.szTip[63] = '\0';
    if (::Shell_NotifyIconA(NIM_ADD, &nid)) return TRUE;
    DestroyTrayIconImage();
    return FALSE;
}

// Removes the icon from the tray and frees its image.
template <class TBase>
void CVerbixFrameT<TBase>::DeleteTrayIcon() {
    ::Shell_NotifyIconA(NIM_DELETE, &m_nid);
    DestroyTrayIconImage();
}

template <class TBase>
void CVerbixFrameT<TBase>::DestroyTrayIconImage() {
    if (m_nid.hIcon) ::DestroyIcon(m_nid.hIcon);
    m_nid.hIcon = nullptr;
}

// The icon's mouse messages: a click restores, a right click shows the tray menu.
template <class TBase>
LRESULT CVerbixFrameT<TBase>::OnTrayNotify(WPARAM, LPARAM lParam) {
    switch ((UINT)lParam) {
    case WM_LBUTTONDOWN:
        if (m_bInTray) RestoreFromTray();
        break;
    case WM_RBUTTONDOWN: {
        CMenu menu;
        if (!menu.LoadMenu(IDR_TRAYMENU)) break;
        CMenu* popup = menu.GetSubMenu(0);
        POINT pt;
        ::GetCursorPos(&pt);
        if (popup) popup->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, AfxGetMainWnd());
        menu.DestroyMenu();
        break;
    }
    default:
        break;
    }
    return 0;
}

template <class TBase>
void CVerbixFrameT<TBase>::OnTrayOpen() {
    if (m_bInTray) RestoreFromTray();
}

// SC_MINIMIZE exactly goes to the tray when the option is on.
template <class TBase>
void CVerbixFrameT<TBase>::OnSysCommand(UINT nID, LPARAM lParam) {
    if (VerbixApp()->m_bMinimizeToTray && nID == SC_MINIMIZE) {
        HideToTray();
        return;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}

// ---------------------------------------------------------------------- full screen

template <class TBase>
void CVerbixFrameT<TBase>::OnViewFullScreen() {
    if (m_pFullScreenWnd) {
        LeaveFullScreen(true);
        return;
    }
    CWnd* target = GetFullScreenTarget();
    if (!target) return;
    m_pFullScreenWnd = target;
    SaveBarVisibility();
    HideBars();
    m_wpFullScreenWnd.length = sizeof(WINDOWPLACEMENT);
    target->GetWindowPlacement(&m_wpFullScreenWnd);
    m_wpFrame.length = sizeof(WINDOWPLACEMENT);
    this->GetWindowPlacement(&m_wpFrame);

    CRect screen;
    RECT work;
    if (::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        screen.SetRect(-work.left, -work.top, ::GetSystemMetrics(SM_CXSCREEN) - work.left,
                       ::GetSystemMetrics(SM_CYSCREEN) - work.top);
    else
        CWnd::GetDesktopWindow()->GetWindowRect(&screen);
    CRect frameRect = screen;
    ::AdjustWindowRect(&frameRect, this->GetStyle(), TRUE);
    frameRect.bottom += ::GetSystemMetrics(SM_CYBORDER);
    m_rectFullScreen = frameRect;
    Place(*this, frameRect);
    CRect targetRect = screen;
    ::AdjustWindowRect(&targetRect, target->GetStyle(), FALSE);
    Place(*target, targetRect);
    CreateFullScreenBar();
}

template <class TBase>
void CVerbixFrameT<TBase>::OnUpdateViewFullScreen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetFullScreenTarget() != nullptr);
}

template <class TBase>
void CVerbixFrameT<TBase>::ExitFullScreen() {
    LeaveFullScreen(true);
}

template <class TBase>
void CVerbixFrameT<TBase>::OnFullScreenWindowDestroyed(CWnd* pWnd) {
    if (pWnd && pWnd == m_pFullScreenWnd) LeaveFullScreen(false);
}

// Leaves full-screen mode. restoreTarget: put the enlarged window back (false when it is being
// destroyed).
template <class TBase>
void CVerbixFrameT<TBase>::LeaveFullScreen(bool restoreTarget) {
    CWnd* target = m_pFullScreenWnd;
    if (!target) return;
    ShowBarsAsBefore();
    DeleteFullScreenBar();
    if (restoreTarget) {
        target->LockWindowUpdate();
        target->SetWindowPlacement(&m_wpFullScreenWnd);
        target->UnlockWindowUpdate();
    }
    this->LockWindowUpdate();
    this->SetWindowPlacement(&m_wpFrame);
    this->UnlockWindowUpdate();
    m_pFullScreenWnd = nullptr;
}

// The full-screen size, for the frame or for the enlarged child.
template <class TBase>
BOOL CVerbixFrameT<TBase>::GetFullScreenMaxInfo(CWnd* pWnd, MINMAXINFO* lpMMI) {
    if (!m_pFullScreenWnd || (pWnd != this && pWnd != m_pFullScreenWnd)) return FALSE;
    const CSize size(m_rectFullScreen.Width(), m_rectFullScreen.Height());
    lpMMI->ptMaxSize = CPoint(size.cx, size.cy);
    lpMMI->ptMaxTrackSize = CPoint(size.cx, size.cy);
    return TRUE;
}

template <class TBase>
void CVerbixFrameT<TBase>::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (!GetFullScreenMaxInfo(this, lpMMI)) TBase::OnGetMinMaxInfo(lpMMI);
}

// The visibility of the four bars before full-screen mode.
template <class TBase>
void CVerbixFrameT<TBase>::SaveBarVisibility() {
    m_bToolBarVisible = m_wndToolBar.IsWindowVisible();
    m_bMiscBarVisible = m_wndMiscBar.IsWindowVisible();
    m_bFormatBarVisible = m_wndFormatBar.IsWindowVisible();
    m_bStatusBarVisible = m_wndStatusBar.IsWindowVisible();
}

template <class TBase>
void CVerbixFrameT<TBase>::HideBars() {
    this->ShowControlBar(&m_wndToolBar, FALSE, FALSE);
    this->ShowControlBar(&m_wndFormatBar, FALSE, FALSE);
    this->ShowControlBar(&m_wndMiscBar, FALSE, FALSE);
    this->ShowControlBar(&m_wndStatusBar, FALSE, FALSE);
}

template <class TBase>
void CVerbixFrameT<TBase>::ShowBarsAsBefore() {
    this->ShowControlBar(&m_wndToolBar, m_bToolBarVisible, FALSE);
    this->ShowControlBar(&m_wndFormatBar, m_bFormatBarVisible, FALSE);
    this->ShowControlBar(&m_wndMiscBar, m_bMiscBarVisible, FALSE);
    this->ShowControlBar(&m_wndStatusBar, m_bStatusBarVisible, FALSE);
}

// The floating one-button bar near the top-right corner of the enlarged window. It shares the
// Standard bar's id; the frame finds the Standard bar first by that id.
template <class TBase>
void CVerbixFrameT<TBase>::CreateFullScreenBar() {
    auto* bar = new CFlatToolBar;
    if (!bar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_TOOLBAR) ||
        !bar->LoadToolBar(IDR_FULLSCREENBAR)) {
        if (bar->m_hWnd) bar->DestroyWindow();
        delete bar;
        return;
    }
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar->EnableDocking(0);
    bar->SetFlat(m_wndToolBar.m_bFlat);
    CRect client;
    m_pFullScreenWnd->GetClientRect(&client);
    this->ClientToScreen(&client);
    m_pFullScreenBar = bar;
    this->FloatControlBar(bar, CPoint(client.right - 70, client.top + 10), CBRS_ALIGN_TOP);
}

template <class TBase>
void CVerbixFrameT<TBase>::DeleteFullScreenBar() {
    CFlatToolBar* bar = m_pFullScreenBar;
    if (!bar) return;
    m_pFullScreenBar = nullptr;
    if (bar->m_hWnd) bar->DestroyWindow();
    delete bar;
}

// ---------------------------------------------------------------------- closing

// The close sequence. The framework may still be told to cancel at the prompt to save
// changes; the frame then carries on as before, icon, timer and full screen included. A close
// asked for while a modal window (a dialog, a message box) has disabled the frame waits until
// the frame is enabled again: closing under it would destroy what the modal loop still works on.
template <class TBase>
void CVerbixFrameT<TBase>::OnClose() {
    if (!this->IsWindowEnabled()) {
        m_bClosePending = TRUE;
        return;
    }
    m_bClosePending = FALSE;
    const HWND hWnd = this->m_hWnd;
    if (m_bInTray) DeleteTrayIcon();
    SaveToolbarLayout();
    if (VerbixApp()->m_bRememberPosition) {
        CWindowPosition position;
        position.Store(verbix::settings::section::FramePosition, this);
    }
    this->KillTimer(kFrameTimer);
    CFrameWnd::OnClose();
    if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != this) return;  // closed
    this->SetTimer(kFrameTimer, 1000, nullptr);
    if (m_bInTray && !AddTrayIcon(m_nid.szTip)) {
        // The shell took the icon back: the frame must not stay out of reach.
        m_bInTray = FALSE;
        this->ShowWindow(SW_SHOWMINIMIZED);
    }
}

// The close that waited for the modal window is carried out once it has gone.
template <class TBase>
LRESULT CVerbixFrameT<TBase>::OnEnableFrame(WPARAM wParam, LPARAM) {
    if (wParam && m_bClosePending) {
        m_bClosePending = FALSE;
        this->PostMessage(WM_CLOSE);
    }
    return 0;
}

// The session may end only when no modal window is open: the prompts to save changes cannot be
// shown over it, and the documents cannot be closed under it.
template <class TBase>
BOOL CVerbixFrameT<TBase>::OnQueryEndSession() {
    if (!this->IsWindowEnabled()) return FALSE;
    return CFrameWnd::OnQueryEndSession();
}

template <class TBase>
void CVerbixFrameT<TBase>::OnEndSession(BOOL bEnding) {
    if (!this->IsWindowEnabled()) return;
    CFrameWnd::OnEndSession(bEnding);
}

// ---------------------------------------------------------------------- timer, hand-off, drops

// Timer 1: the change watch and auto-save.
template <class TBase>
void CVerbixFrameT<TBase>::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kFrameTimer) TBase::OnTimer(nIDEvent);
    else RunFrameTimerTick(this, m_bInTimer, kMDI);
}

template <class TBase>
LRESULT CVerbixFrameT<TBase>::OnCopyData(WPARAM, LPARAM lParam) {
    if (OpenHandedOverFile(this, lParam) && m_bInTray) RestoreFromTray();
    return 0;
}

template <class TBase>
void CVerbixFrameT<TBase>::OnRevert() {
    RevertActiveDocument(this, kMDI);
}

template <class TBase>
void CVerbixFrameT<TBase>::OnUpdateRevert(CCmdUI* pCmdUI) {
    UpdateRevertCommand(this, pCmdUI);
}

// The single-document frame takes each dropped name through its long form first.
template <class TBase>
void CVerbixFrameT<TBase>::OnDropFiles(HDROP hDropInfo) {
    this->SetActiveWindow();
    OpenDroppedFiles(hDropInfo, !kMDI);
}

template class CVerbixFrameT<CFrameWnd>;
template class CVerbixFrameT<CMDIFrameWnd>;
