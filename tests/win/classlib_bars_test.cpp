// The control bars of the class library in a frame of the test's own: docking in one row
// and on every edge, floating and docking back, dragging, commands from floating bars,
// the saved bar layout (also damaged), idle updates of buttons and panes, tooltips,
// fly-by prompts and the system colour change reaching the bars.
#include "classlib.h"
#include "resource.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
const CString& Company() {
    static CString name = [] {
        CString n;
        n.Format("ClassLibBarsTest%lu", GetCurrentProcessId());
        return n;
    }();
    return name;
}

class CBarsApp : public CWinApp {
public:
    CBarsApp() : CWinApp("Bars Test") {}
};
CBarsApp theApp;

std::vector<UINT> g_commands;   // commands that reached the frame
bool g_disableNew = false;      // the update handler of New disables it

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

CRect WindowRectIn(CWnd* pWnd, CWnd* pIn) {
    CRect rc;
    pWnd->GetWindowRect(&rc);
    pIn->ScreenToClient(&rc);
    return rc;
}

// What the editor's frames do to put a bar right of another in its row.
void DockBarRightOf(CFrameWnd* pFrame, CControlBar* pBar, CControlBar* pLeft) {
    pFrame->RecalcLayout(TRUE);
    CRect rc;
    pLeft->GetWindowRect(&rc);
    rc.OffsetRect(1, 0);
    DWORD s = pLeft->GetBarStyle();
    UINT n = (s & CBRS_ALIGN_TOP) ? AFX_IDW_DOCKBAR_TOP : (s & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
           : (s & CBRS_ALIGN_LEFT) ? AFX_IDW_DOCKBAR_LEFT : (s & CBRS_ALIGN_RIGHT) ? AFX_IDW_DOCKBAR_RIGHT : 0;
    pFrame->DockControlBar(pBar, n, &rc);
}

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_LINECOL, ID_INDICATOR_SEL, ID_INDICATOR_CHAR,
                            ID_INDICATOR_OVERWRITE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

class CTestFrame : public CFrameWnd {
public:
    CToolBar m_wndToolBar, m_wndFormatBar, m_wndMiscBar;
    CStatusBar m_wndStatusBar;
    CWnd m_wndView;

    BOOL Make() {
        if (!Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(100, 100, 900, 700))) return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        struct {
            CToolBar* bar;
            UINT id, res, caption;
        } bars[] = {{&m_wndToolBar, ID_VIEW_TOOLBAR, IDR_TOOLBAR_SDI, IDS_BAR_STANDARD},
                    {&m_wndFormatBar, ID_VIEW_FORMATBAR, IDR_FORMATBAR, IDS_BAR_FORMAT},
                    {&m_wndMiscBar, ID_VIEW_MISCBAR, IDR_MISCBAR, IDS_BAR_MISC}};
        for (auto& b : bars) {
            if (!b.bar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, b.id) || !b.bar->LoadToolBar(b.res)) return FALSE;
            b.bar->SetBarStyle(b.bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
            b.bar->EnableDocking(CBRS_ALIGN_ANY);
            CString caption;
            caption.LoadString(b.caption);
            b.bar->SetWindowText(caption);
            DockControlBar(b.bar);
        }
        if (!m_wndView.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST))
            return FALSE;
        if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_VIEW_STATUS_BAR) ||
            !m_wndStatusBar.SetIndicators(kIndicators, 8))
            return FALSE;
        DockBarRightOf(this, &m_wndFormatBar, &m_wndToolBar);
        DockBarRightOf(this, &m_wndMiscBar, &m_wndFormatBar);
        ShowWindow(SW_SHOW);
        RecalcLayout();
        return TRUE;
    }
    // The parent (dock bar) a bar sits in, by id.
    static UINT DockOf(CControlBar* pBar) { return (UINT)::GetDlgCtrlID(::GetParent(pBar->m_hWnd)); }

    afx_msg void OnNew() { g_commands.push_back(ID_FILE_NEW); }
    afx_msg void OnUpdateNew(CCmdUI* pCmdUI) { pCmdUI->Enable(!g_disableNew); }
    afx_msg void OnOpen() {}
    afx_msg void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    afx_msg void OnUpdateLineCol(CCmdUI* pCmdUI) {
        pCmdUI->Enable();
        m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_LINECOL), "ln 1, Col 1");
        m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_CHAR), "Char: 5");
        m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_SEL), "Sel: 0");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(ID_FILE_NEW, OnNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateNew)
    ON_COMMAND(ID_FILE_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateOpen)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINECOL, OnUpdateLineCol)
    ON_COMMAND_EX(ID_VIEW_FORMATBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FORMATBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

// A toolbar that counts the colour changes it is told of.
class CRecordingBar : public CToolBar {
public:
    int m_nChanges = 0;
    afx_msg void OnSysColorChange() {
        m_nChanges++;
        CToolBar::OnSysColorChange();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingBar, CToolBar)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

class Bars : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AfxWinInit(GetModuleHandleA(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL);
        theApp.SetRegistryKey(Company());
    }
    void SetUp() override {
        g_commands.clear();
        g_disableNew = false;
        f = new CTestFrame;
        ASSERT_TRUE(f->Make());
        theApp.m_pMainWnd = f;
        Pump();
    }
    void TearDown() override {
        if (f && f->m_hWnd) f->DestroyWindow();   // the frame deletes itself
        theApp.m_pMainWnd = nullptr;
        Pump();
        DeleteTree(HKEY_CURRENT_USER, CString("Software\\") + Company());
    }
    static void DeleteTree(HKEY parent, const CString& name) {
        HKEY h;
        if (RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return;
        char sub[256];
        while (RegEnumKeyA(h, 0, sub, sizeof sub) == ERROR_SUCCESS) DeleteTree(h, sub);
        RegCloseKey(h);
        RegDeleteKeyA(parent, name);
    }
    // A drag from a point of the bar (client coordinates) to a screen point.
    static void Drag(CControlBar* pBar, CPoint from, CPoint toScreen) {
        CPoint to = toScreen;
        ::ScreenToClient(pBar->m_hWnd, &to);
        ::PostMessageA(pBar->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        ::PostMessageA(pBar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        ::SendMessageA(pBar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        Pump();
    }
    // A click on a button of a toolbar, as the mouse gives it.
    static void Click(CToolBar& bar, UINT nID) {
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nID), &rc);
        CPoint c = rc.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
        Pump();
    }
    static CString ShownPane(CStatusBar& bar, int i) {
        char buf[128] = "";
        bar.SendMessage(SB_GETTEXTA, (WPARAM)i, (LPARAM)buf);
        return buf;
    }
    CTestFrame* f = nullptr;
};

// The three toolbars share the top row, left to right and touching; the status bar lies
// at the very bottom; the view gets the rest. Bars moved to the other edges lie along them.
TEST_F(Bars, OneRowDockingAndEdges) {
    CRect a = WindowRectIn(&f->m_wndToolBar, f), b = WindowRectIn(&f->m_wndFormatBar, f),
          c = WindowRectIn(&f->m_wndMiscBar, f);
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndToolBar));
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndFormatBar));
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndMiscBar));
    EXPECT_EQ(0, a.top);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.top, c.top);
    EXPECT_EQ(0, a.left);
    EXPECT_EQ(a.right, b.left);
    EXPECT_EQ(b.right, c.left);
    EXPECT_GT(a.Width(), 17 * 16);   // 17 buttons of 23 pixels and separators
    EXPECT_LT(a.Height(), 40);
    CRect client, view = WindowRectIn(&f->m_wndView, f), status = WindowRectIn(&f->m_wndStatusBar, f);
    f->GetClientRect(&client);
    EXPECT_EQ(a.bottom + 2, view.top);   // an etched line between the bars and the view
    EXPECT_EQ(client.bottom, status.bottom);
    EXPECT_EQ(view.bottom, status.top);
    EXPECT_EQ(client.Width(), status.Width());
    EXPECT_TRUE(f->m_wndToolBar.GetBarStyle() & CBRS_ALIGN_TOP);

    // A frame too narrow for the row: the bars that do not fit go on a new line.
    f->SetWindowPos(nullptr, 0, 0, 500, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    f->GetClientRect(&client);
    CRect a2 = WindowRectIn(&f->m_wndToolBar, f), c2 = WindowRectIn(&f->m_wndMiscBar, f);
    EXPECT_EQ(a.top, a2.top);
    EXPECT_GE(c2.top, a2.bottom);
    EXPECT_LE(c2.right, client.right);
    EXPECT_EQ(c2.bottom + 2, WindowRectIn(&f->m_wndView, f).top);
    f->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(c, WindowRectIn(&f->m_wndMiscBar, f));

    f->DockControlBar(&f->m_wndMiscBar, AFX_IDW_DOCKBAR_LEFT);
    f->DockControlBar(&f->m_wndFormatBar, AFX_IDW_DOCKBAR_BOTTOM);
    f->RecalcLayout();
    CRect left = WindowRectIn(&f->m_wndMiscBar, f), bottom = WindowRectIn(&f->m_wndFormatBar, f);
    status = WindowRectIn(&f->m_wndStatusBar, f);
    view = WindowRectIn(&f->m_wndView, f);
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, CTestFrame::DockOf(&f->m_wndMiscBar));
    EXPECT_TRUE(f->m_wndMiscBar.GetBarStyle() & CBRS_ALIGN_LEFT);
    EXPECT_GT(left.Height(), left.Width() * 4);   // a column of ten buttons
    EXPECT_EQ(0, left.left);
    EXPECT_EQ(left.right + 2, view.left);
    EXPECT_EQ(bottom.bottom, status.top);         // the status bar stays under the bottom bars
    EXPECT_EQ(view.bottom + 2, bottom.top);
    EXPECT_EQ(a.bottom + 2, view.top);
    // The lookups by id go through the frame's list.
    EXPECT_EQ(&f->m_wndFormatBar, f->GetControlBar(ID_VIEW_FORMATBAR));
    EXPECT_EQ(&f->m_wndStatusBar, f->GetMessageBar());
}

// A floating bar sits in a small captioned frame owned by the frame; its buttons' commands
// reach the frame; a double click on its caption docks it back where it was; the close
// box hides it and the View command brings it back.
TEST_F(Bars, FloatDockBackAndCommands) {
    CRect before = WindowRectIn(&f->m_wndFormatBar, f);
    f->FloatControlBar(&f->m_wndFormatBar, CPoint(300, 400));
    Pump();
    ASSERT_TRUE(f->m_wndFormatBar.IsFloating());
    EXPECT_TRUE(f->m_wndFormatBar.GetBarStyle() & CBRS_FLOATING);
    HWND mini = ::GetParent(::GetParent(f->m_wndFormatBar.m_hWnd));
    EXPECT_EQ(f->m_hWnd, ::GetWindow(mini, GW_OWNER));
    EXPECT_TRUE(::IsWindowVisible(mini));
    char caption[64] = "";
    ::GetWindowTextA(mini, caption, sizeof caption);
    EXPECT_STREQ("Format", caption);
    CRect rcMini;
    ::GetWindowRect(mini, &rcMini);
    EXPECT_EQ(CPoint(300, 400), rcMini.TopLeft());
    // It stays above the frame, also after the frame was shown again and brought to the top.
    f->ShowWindow(SW_HIDE);
    f->ShowWindow(SW_SHOW);
    f->BringWindowToTop();
    for (int i = 0; i < 3; i++) {
        Sleep(50);
        Pump();
    }
    theApp.OnIdle(0);
    bool above = false;
    for (HWND h = ::GetWindow(f->m_hWnd, GW_HWNDPREV); h && !above; h = ::GetWindow(h, GW_HWNDPREV)) above = h == mini;
    EXPECT_TRUE(above);
    // The Misc. bar keeps its place in the row.
    EXPECT_EQ(before.right, WindowRectIn(&f->m_wndMiscBar, f).left);

    // A command from the floating bar (New moved there for the test) reaches the frame.
    f->m_wndFormatBar.SetButtonInfo(0, ID_FILE_NEW, TBBS_BUTTON, 0);
    Click(f->m_wndFormatBar, ID_FILE_NEW);
    ASSERT_EQ(1u, g_commands.size());
    f->m_wndFormatBar.SetButtonInfo(0, ID_FORMAT_FONT, TBBS_BUTTON, 0);

    ::SendMessageA(mini, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(310, 405));
    Pump();
    EXPECT_FALSE(f->m_wndFormatBar.IsFloating());
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndFormatBar));
    EXPECT_EQ(before, WindowRectIn(&f->m_wndFormatBar, f));
    EXPECT_FALSE(::IsWindow(mini));

    // Close box: hidden; the menu command (the frame's bar list) shows it again.
    f->FloatControlBar(&f->m_wndMiscBar, CPoint(500, 500));
    Pump();
    mini = ::GetParent(::GetParent(f->m_wndMiscBar.m_hWnd));
    ::SendMessageA(mini, WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_FALSE(f->m_wndMiscBar.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(::IsWindowVisible(mini));
    CTestCmdUI state;
    state.m_nID = ID_VIEW_MISCBAR;
    f->OnUpdateControlBarMenu(&state);
    EXPECT_EQ(0, state.m_nCheck);
    EXPECT_TRUE(f->OnBarCheck(ID_VIEW_MISCBAR));
    EXPECT_TRUE(f->m_wndMiscBar.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(::IsWindowVisible(mini));
    f->OnUpdateControlBarMenu(&state);
    EXPECT_EQ(1, state.m_nCheck);
}

// Dragging by the gripper: onto the left edge docks there as a column; off the frame floats
// at the drop point; a floating bar dragged by its caption onto the top edge docks again.
TEST_F(Bars, DragToEdgeAndOffFrame) {
    CRect client;
    f->GetClientRect(&client);
    f->ClientToScreen(&client);
    Drag(&f->m_wndMiscBar, CPoint(-4, 5), CPoint(client.left + 5, client.top + 200));
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, CTestFrame::DockOf(&f->m_wndMiscBar));
    CRect rc = WindowRectIn(&f->m_wndMiscBar, f);
    EXPECT_GT(rc.Height(), rc.Width());

    Drag(&f->m_wndFormatBar, CPoint(-4, 5), CPoint(client.right + 100, client.top + 300));
    ASSERT_TRUE(f->m_wndFormatBar.IsFloating());
    HWND mini = ::GetParent(::GetParent(f->m_wndFormatBar.m_hWnd));
    CRect rcMini;
    ::GetWindowRect(mini, &rcMini);
    EXPECT_GT(rcMini.left, client.right);

    // By the caption, back to the top row, right of the Standard bar.
    CRect std = WindowRectIn(&f->m_wndToolBar, f);
    CPoint grab(rcMini.left + 10, rcMini.top + 5);
    CPoint drop(client.left + std.right + 30, client.top + 5);
    ::PostMessageA(mini, WM_MOUSEMOVE, MK_LBUTTON, 0);
    CPoint dropInBar = drop;
    ::ScreenToClient(f->m_wndFormatBar.m_hWnd, &dropInBar);
    ::PostMessageA(f->m_wndFormatBar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(dropInBar.x, dropInBar.y));
    ::SendMessageA(mini, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(grab.x, grab.y));
    Pump();
    EXPECT_FALSE(f->m_wndFormatBar.IsFloating());
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndFormatBar));
    EXPECT_EQ(std.top, WindowRectIn(&f->m_wndFormatBar, f).top);
    EXPECT_GE(WindowRectIn(&f->m_wndFormatBar, f).left, std.right);
}

// Saved and loaded: rows, edges, floating point and visibility come back.
TEST_F(Bars, StateRoundTrip) {
    f->DockControlBar(&f->m_wndMiscBar, AFX_IDW_DOCKBAR_LEFT);
    f->FloatControlBar(&f->m_wndFormatBar, CPoint(420, 380));
    f->ShowControlBar(&f->m_wndStatusBar, FALSE, FALSE);
    Pump();
    CRect std = WindowRectIn(&f->m_wndToolBar, f);
    f->SaveBarState("Test Positions");
    EXPECT_EQ(4u, theApp.GetProfileInt("Test Positions-Summary", "Bars", 0));
    EXPECT_EQ(0u, theApp.GetProfileInt("Test Positions-Bar3", "Visible", 1));
    EXPECT_EQ((UINT)ID_VIEW_STATUS_BAR, theApp.GetProfileInt("Test Positions-Bar3", "BarID", 0));

    // Everything back to the default place, then the saved layout.
    f->DockControlBar(&f->m_wndMiscBar, AFX_IDW_DOCKBAR_TOP);
    f->DockControlBar(&f->m_wndFormatBar, AFX_IDW_DOCKBAR_BOTTOM);
    f->ShowControlBar(&f->m_wndStatusBar, TRUE, FALSE);
    f->RecalcLayout();
    Pump();
    f->LoadBarState("Test Positions");
    Pump();
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, CTestFrame::DockOf(&f->m_wndMiscBar));
    ASSERT_TRUE(f->m_wndFormatBar.IsFloating());
    CRect rcMini;
    ::GetWindowRect(::GetParent(::GetParent(f->m_wndFormatBar.m_hWnd)), &rcMini);
    EXPECT_EQ(CPoint(420, 380), rcMini.TopLeft());
    EXPECT_FALSE(f->m_wndStatusBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(std, WindowRectIn(&f->m_wndToolBar, f));
    // The floating bar remembers its row for the way back.
    f->m_wndFormatBar.ToggleDocking();
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndFormatBar));
    EXPECT_EQ(std.top, WindowRectIn(&f->m_wndFormatBar, f).top);
}

// Damaged states: unknown ids, a count beyond the sections, rows and positions far out,
// a dock bar that does not exist, a floating point off the screen, a second entry for
// one id. Nothing crashes, every bar stays docked or floats on the screen.
TEST_F(Bars, DamagedStateKeepsEveryBar) {
    const char* p = "Bad Positions";
    theApp.WriteProfileInt("Bad Positions-Summary", "Bars", 40);
    theApp.WriteProfileInt("Bad Positions-Summary", "ScreenCX", 100000);
    theApp.WriteProfileInt("Bad Positions-Bar0", "BarID", 777);
    theApp.WriteProfileInt("Bad Positions-Bar1", "BarID", ID_VIEW_TOOLBAR);
    theApp.WriteProfileInt("Bad Positions-Bar1", "Floating", 1);
    theApp.WriteProfileInt("Bad Positions-Bar1", "XPos", 2147483647);
    theApp.WriteProfileInt("Bad Positions-Bar1", "YPos", -99999);
    theApp.WriteProfileInt("Bad Positions-Bar2", "BarID", ID_VIEW_FORMATBAR);
    theApp.WriteProfileInt("Bad Positions-Bar2", "DockBarID", AFX_IDW_DOCKBAR_TOP);
    theApp.WriteProfileInt("Bad Positions-Bar2", "Row", 2000000000);
    theApp.WriteProfileInt("Bad Positions-Bar3", "BarID", ID_VIEW_MISCBAR);
    theApp.WriteProfileInt("Bad Positions-Bar3", "DockBarID", 12345);
    theApp.WriteProfileInt("Bad Positions-Bar2", "Position", 30000);
    theApp.WriteProfileInt("Bad Positions-Bar4", "BarID", ID_VIEW_FORMATBAR);
    theApp.WriteProfileInt("Bad Positions-Bar4", "Visible", 0);
    theApp.WriteProfileInt("Bad Positions-Bar5", "BarID", AFX_IDW_DOCKBAR_LEFT);
    theApp.WriteProfileInt("Bad Positions-Bar5", "Visible", 0);
    f->LoadBarState(p);
    Pump();
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_TRUE(f->m_wndToolBar.IsFloating());
    CRect rcMini;
    ::GetWindowRect(::GetParent(::GetParent(f->m_wndToolBar.m_hWnd)), &rcMini);
    EXPECT_GE(rcMini.left, 0);
    EXPECT_GE(rcMini.top, 0);
    EXPECT_LE(rcMini.right, screenW);
    EXPECT_LE(rcMini.bottom, screenH);
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndFormatBar));
    EXPECT_TRUE(f->m_wndFormatBar.GetStyle() & WS_VISIBLE);   // the second entry is skipped
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, CTestFrame::DockOf(&f->m_wndMiscBar));
    EXPECT_TRUE(::IsWindowVisible(f->GetControlBar(AFX_IDW_DOCKBAR_LEFT)->m_hWnd));
    // A docked bar placed far along its row is pulled back into the frame.
    CRect client;
    f->GetClientRect(&client);
    EXPECT_LE(WindowRectIn(&f->m_wndFormatBar, f).right, client.right);
    EXPECT_LE(WindowRectIn(&f->m_wndMiscBar, f).right, client.right);
    EXPECT_EQ(8, f->m_listControlBars.GetCount());   // four dock bars, three toolbars, the status bar
}

// Idle updates: no handler greys a button, an update handler checks one, panes without a
// handler keep what the handler of 104 wrote, a lock key that is off blanks its pane, and
// a floating bar is updated too.
TEST_F(Bars, IdleUpdates) {
    theApp.OnIdle(0);
    CToolBar& bar = f->m_wndToolBar;
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_NEW)) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_SAVE)) & TBBS_DISABLED);
    UINT open = bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_OPEN));
    EXPECT_TRUE(open & TBBS_CHECKED);
    EXPECT_TRUE(open & TBBS_CHECKBOX);
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, ID_FILE_SAVE));
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, ID_FILE_OPEN));

    CStatusBar& sb = f->m_wndStatusBar;
    int ch = sb.CommandToIndex(ID_INDICATOR_CHAR);
    EXPECT_EQ(CString("Char: 5"), ShownPane(sb, ch));
    theApp.OnIdle(0);
    EXPECT_EQ(CString("Char: 5"), ShownPane(sb, ch));
    EXPECT_EQ(CString("Sel: 0"), ShownPane(sb, sb.CommandToIndex(ID_INDICATOR_SEL)));
    EXPECT_EQ(CString("OVR"), ShownPane(sb, sb.CommandToIndex(ID_INDICATOR_OVERWRITE)));
    int caps = sb.CommandToIndex(ID_INDICATOR_CAPS);
    bool capsOn = (GetKeyState(VK_CAPITAL) & 1) != 0;
    EXPECT_EQ(CString(capsOn ? "CAP" : ""), ShownPane(sb, caps));
    EXPECT_EQ(CString("CAP"), sb.GetPaneText(caps));
    Pump();
    EXPECT_EQ(CString("Ready"), ShownPane(sb, 0));
    // An idle pass that changes nothing draws nothing again.
    f->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    theApp.OnIdle(0);
    for (HWND h : {bar.m_hWnd, sb.m_hWnd, ::GetParent(bar.m_hWnd), f->m_hWnd}) EXPECT_FALSE(::GetUpdateRect(h, nullptr, FALSE));
    EXPECT_TRUE(sb.SetPaneText(ch, "Char: 5"));
    EXPECT_FALSE(::GetUpdateRect(sb.m_hWnd, nullptr, FALSE));

    f->FloatControlBar(&bar, CPoint(200, 600));
    g_disableNew = true;
    theApp.OnIdle(0);
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_NEW)) & TBBS_DISABLED);
    g_disableNew = false;
    theApp.OnIdle(0);
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_FILE_NEW)) & TBBS_DISABLED);
}

// A frame that is still hidden takes the idle update before it is first shown, so that its first
// paint shows its bars and panes as they are; a visible frame is left to the idle pass.
TEST_F(Bars, UpdateBeforeFirstShow) {
    CToolBar& bar = f->m_wndToolBar;
    CStatusBar& sb = f->m_wndStatusBar;
    const int save = bar.CommandToIndex(ID_FILE_SAVE);
    f->UpdateBeforeFirstShow();
    EXPECT_FALSE(bar.GetButtonStyle(save) & TBBS_DISABLED) << "shown: no update here";
    f->ShowWindow(SW_HIDE);
    f->UpdateBeforeFirstShow();
    EXPECT_TRUE(bar.GetButtonStyle(save) & TBBS_DISABLED);
    EXPECT_EQ(CString("Char: 5"), ShownPane(sb, sb.CommandToIndex(ID_INDICATOR_CHAR)));
}

// The tooltip is the text after "\n"; the prompt before it shows while the mouse is over
// the button and "Ready" once it leaves; new system colours reach the bars of a frame.
TEST_F(Bars, TooltipFlyByAndColours) {
    CToolBar& bar = f->m_wndToolBar;
    NMTTDISPINFOA di = {};
    di.hdr.hwndFrom = (HWND)bar.SendMessage(TB_GETTOOLTIPS);
    di.hdr.idFrom = ID_FILE_SAVE_AS;
    di.hdr.code = TTN_GETDISPINFOA;
    bar.SendMessage(WM_NOTIFY, 0, (LPARAM)&di);
    EXPECT_STREQ("Save As", di.lpszText);

    CRect rc;
    bar.GetItemRect(bar.CommandToIndex(ID_FILE_NEW), &rc);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    EXPECT_EQ(CString("Creates a new document"), f->m_wndStatusBar.GetPaneText(0));
    // The tip shows also while the bar's window is inactive (a floating bar).
    EXPECT_TRUE(::GetWindowLongA((HWND)bar.SendMessage(TB_GETTOOLTIPS), GWL_STYLE) & TTS_ALWAYSTIP);
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(CString("Ready"), f->m_wndStatusBar.GetPaneText(0));

    // The frame passes the change on to its bars, and so does a floating bar's frame.
    auto* rec = new CRecordingBar;
    ASSERT_TRUE(rec->Create(f, WS_CHILD | WS_VISIBLE | CBRS_TOP, 150));
    ASSERT_TRUE(rec->LoadToolBar(IDR_FULLSCREENBAR));
    rec->m_bAutoDelete = TRUE;
    rec->EnableDocking(CBRS_ALIGN_ANY);
    f->DockControlBar(rec);
    f->SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(1, rec->m_nChanges);
    EXPECT_TRUE(rec->SendMessage(TB_GETIMAGELIST) != 0);
    f->FloatControlBar(rec, CPoint(50, 50));
    ::SendMessageA(::GetParent(::GetParent(rec->m_hWnd)), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(2, rec->m_nChanges);

    // Straight from a button of one bar onto a button of another: the first bar hears that the
    // mouse left after the second showed its prompt, which stays. A bar that goes while its
    // prompt shows (the full-screen button, clicked) gives "Ready" back.
    rec->SetBarStyle(rec->GetBarStyle() | CBRS_FLYBY);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    CRect button;
    rec->GetItemRect(0, &button);
    rec->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(button.CenterPoint().x, button.CenterPoint().y));
    const CString prompt = f->m_wndStatusBar.GetPaneText(0);
    EXPECT_NE(CString("Creates a new document"), prompt);
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(prompt, f->m_wndStatusBar.GetPaneText(0));
    rec->DestroyWindow();
    EXPECT_EQ(CString("Ready"), f->m_wndStatusBar.GetPaneText(0));
}
}
