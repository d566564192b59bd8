// The flat toolbar and the mapped bitmap button in a frame of the test's own: flat mode only
// once a bitmap is loaded, checked buttons pressed in both modes, the four images of a
// mapped button through the mouse states, and its recolouring when the system colours change.
#include "classlib.h"
#include "frame/FlatToolBar.h"
#include "controls/MappedBitmapButton.h"
#include "resource.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
class CFrameBarsApp : public CWinApp {
public:
    CFrameBarsApp() : CWinApp("Frame Bars Test") {}
};
CFrameBarsApp theApp;

int g_wrapCheck = 0;   // what the Word Wrap update handler sets
int g_clicks = 0;      // BN_CLICKED of the mapped button

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

constexpr UINT kButtonID = 1000;

// The image a drawing shows, told by two pixels of the preview strip: (0, 0) is the face,
// white when hot, black when pressed; the magnifier's ring at (13, 9) is black, grey
// when disabled.
int ImageOf(HDC hdc) {
    COLORREF corner = GetPixel(hdc, 0, 0), ring = GetPixel(hdc, 13, 9);
    if (corner == GetSysColor(COLOR_BTNTEXT)) return 2;
    if (corner == GetSysColor(COLOR_BTNHIGHLIGHT)) return 1;
    if (ring == GetSysColor(COLOR_BTNSHADOW)) return 3;
    if (ring == GetSysColor(COLOR_BTNTEXT)) return 0;
    return -1;
}

// A 23 x 22 picture in memory.
class CPicture {
public:
    CPicture() {
        BITMAPINFO bi = {};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 23, -22, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        hdc = CreateCompatibleDC(nullptr);
        hbm = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(hdc, hbm);
    }
    ~CPicture() {
        SelectObject(hdc, old);
        DeleteObject(hbm);
        DeleteDC(hdc);
    }
    HDC hdc;
    HBITMAP hbm;
    HGDIOBJ old;
};

// Records which image every real drawing (through the parent's WM_DRAWITEM) showed.
class CProbeButton : public CMappedBitmapButton {
public:
    std::vector<int> shown;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        CMappedBitmapButton::DrawItem(lpDIS);
        CPicture pic;
        DRAWITEMSTRUCT copy = *lpDIS;
        copy.hDC = pic.hdc;
        SetRect(&copy.rcItem, 0, 0, 23, 22);
        CMappedBitmapButton::DrawItem(&copy);
        shown.push_back(ImageOf(pic.hdc));
    }
    int Last() const { return shown.empty() ? -1 : shown.back(); }
};

class CTestFrame : public CFrameWnd {
public:
    CFlatToolBar m_wndFormatBar;
    CProbeButton m_button;
    HWND m_hButton = nullptr;

    BOOL Make() {
        if (!Create(nullptr, "Frame Bars", WS_OVERLAPPEDWINDOW, CRect(50, 50, 650, 450))) return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        m_hButton = ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 200, 200, 60, 40, m_hWnd,
                                      (HMENU)(UINT_PTR)kButtonID, AfxGetInstanceHandle(), nullptr);
        ShowWindow(SW_SHOW);
        return m_hButton != nullptr;
    }
    afx_msg void OnUpdateWrap(CCmdUI* pCmdUI) { pCmdUI->SetCheck(g_wrapCheck); }
    afx_msg void OnWrap() {}
    afx_msg void OnClicked() { g_clicks++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WORDWRAP, OnUpdateWrap)
    ON_COMMAND(ID_VIEW_WORDWRAP, OnWrap)
    ON_COMMAND(kButtonID, OnClicked)
END_MESSAGE_MAP()

class FrameBars : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxWinInit(GetModuleHandleA(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL); }
    void SetUp() override {
        g_wrapCheck = 0;
        g_clicks = 0;
        f = new CTestFrame;
        ASSERT_TRUE(f->Make());
        theApp.m_pMainWnd = f;
        Pump();
    }
    void TearDown() override {
        if (f && f->m_hWnd) f->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        Pump();
    }
    CTestFrame* f = nullptr;
};

// Flat needs the pictures: before LoadToolBar the control has no image list and SetFlat(TRUE)
// changes nothing; afterwards it switches both ways.
TEST_F(FrameBars, SetFlatBeforeAndAfterBitmap) {
    CFlatToolBar& bar = f->m_wndFormatBar;
    EXPECT_FALSE(bar.m_bFlat);
    ASSERT_TRUE(bar.Create(f, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_FORMATBAR));
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);   // the control's style from creation on
    EXPECT_FALSE(bar.m_bFlat);
    EXPECT_FALSE(bar.IsFlatSupported());
    bar.SetFlat(TRUE);
    EXPECT_FALSE(bar.m_bFlat);
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);

    ASSERT_TRUE(bar.LoadToolBar(IDR_FORMATBAR));
    EXPECT_TRUE(bar.IsFlatSupported());
    bar.SetFlat(FALSE);
    EXPECT_FALSE(bar.m_bFlat);
    EXPECT_FALSE(bar.GetStyle() & TBSTYLE_FLAT);
    bar.SetFlat(TRUE);
    EXPECT_TRUE(bar.m_bFlat);
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    f->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    f->RecalcLayout();
    Pump();
    EXPECT_TRUE(bar.m_bFlat);
}

// A checked check button (Word Wrap) shows pressed after the idle update, raised or flat;
// unchecked it is raised again.
TEST_F(FrameBars, CheckedButtonShowsPressed) {
    CFlatToolBar& bar = f->m_wndFormatBar;
    ASSERT_TRUE(bar.Create(f, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_FORMATBAR));
    ASSERT_TRUE(bar.LoadToolBar(IDR_FORMATBAR));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    f->DockControlBar(&bar);
    int wrap = bar.CommandToIndex(ID_VIEW_WORDWRAP);
    for (BOOL flat : {FALSE, TRUE}) {
        bar.SetFlat(flat);
        g_wrapCheck = 1;
        theApp.OnIdle(0);
        UINT style = bar.GetButtonStyle(wrap);
        EXPECT_TRUE(style & TBBS_CHECKED) << flat;
        EXPECT_TRUE(style & TBBS_PRESSED) << flat;
        EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONPRESSED, ID_VIEW_WORDWRAP)) << flat;
        g_wrapCheck = 0;
        theApp.OnIdle(0);
        style = bar.GetButtonStyle(wrap);
        EXPECT_FALSE(style & TBBS_CHECKED) << flat;
        EXPECT_FALSE(style & TBBS_PRESSED) << flat;
        // Buttons without a handler are greyed, never pressed.
        UINT font = bar.GetButtonStyle(bar.CommandToIndex(ID_FORMAT_FONT));
        EXPECT_TRUE(font & TBBS_DISABLED);
        EXPECT_FALSE(font & TBBS_PRESSED);
        // Nothing changed: nothing is drawn again.
        f->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        theApp.OnIdle(0);
        EXPECT_FALSE(::GetUpdateRect(bar.m_hWnd, nullptr, FALSE)) << flat;
    }
}

// The mouse walks the button through its images: over it 1, down 2, up 1 (one click for
// the parent), away 0; disabled 3, and never 1 then. New system colours recolour it.
TEST_F(FrameBars, MappedButtonImagesAndRecolouring) {
    CProbeButton& b = f->m_button;
    EXPECT_EQ((UINT)-1, b.m_nBitmapID);
    ASSERT_TRUE(b.AutoLoad(kButtonID, f, IDB_PREVIEW_ZOOMIN));
    EXPECT_EQ((UINT)IDB_PREVIEW_ZOOMIN, b.m_nBitmapID);
    EXPECT_EQ(4, b.m_imageList.GetImageCount());
    CRect rc;
    b.GetWindowRect(&rc);
    EXPECT_EQ(23, rc.Width());
    EXPECT_EQ(22, rc.Height());
    IMAGEINFO info = {};
    ASSERT_TRUE(b.m_imageList.GetImageInfo(0, &info));
    BITMAP bm = {};
    GetObjectA(info.hbmImage, sizeof bm, &bm);
    EXPECT_EQ(24, bm.bmBitsPixel);   // the mapped strip has the display's 32 bits

    b.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(b.m_bHot);
    EXPECT_TRUE(b.m_bTracking);
    EXPECT_EQ(b.m_hWnd, GetCapture());
    EXPECT_EQ(1, b.Last());
    b.SetFocus();
    b.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(2, b.Last());
    b.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1, b.Last());
    EXPECT_EQ(1, g_clicks);
    b.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 40));
    EXPECT_FALSE(b.m_bHot);
    EXPECT_FALSE(b.m_bTracking);
    EXPECT_EQ(0, b.Last());

    b.EnableWindow(FALSE);
    b.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(3, b.Last());
    EXPECT_FALSE(b.m_bHot);
    ReleaseCapture();
    b.m_bTracking = FALSE;
    b.EnableWindow(TRUE);

    // The face of the strip follows COLOR_BTNFACE: the frame passes the change on.
    int which = COLOR_BTNFACE;
    COLORREF saved = GetSysColor(COLOR_BTNFACE), green = RGB(0, 128, 0);
    ASSERT_TRUE(SetSysColors(1, &which, &green));
    Pump();
    CPicture pic;
    ImageList_Draw(b.m_imageList.GetSafeHandle(), 0, pic.hdc, 0, 0, ILD_NORMAL);
    COLORREF face = GetPixel(pic.hdc, 0, 0);
    SetSysColors(1, &which, &saved);
    Pump();
    EXPECT_EQ(green, face);
    ImageList_Draw(b.m_imageList.GetSafeHandle(), 0, pic.hdc, 0, 0, ILD_NORMAL);
    EXPECT_EQ(saved, GetPixel(pic.hdc, 0, 0));
}
}
