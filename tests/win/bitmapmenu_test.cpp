// The bitmap-menu organizer on a frame of the test's own: attaching once only, the images
// collected from the frame's toolbars, popups turned owner-drawn with their text kept and
// renewed when the framework relabels an item, mnemonics answered, the window menu left
// alone, and the frame's procedure given back.
#include "classlib.h"
#include "OXBitmapMenu.h"
#include "resource.h"
#include <gtest/gtest.h>

namespace {

class CMenuApp : public CWinApp {
public:
    CMenuApp() : CWinApp("Bitmap Menu Test") {}
};
CMenuApp theApp;

CString g_undoText = "&Undo\tCtrl+Z";   // what the update handler of Undo shows

class CMenuFrame : public CFrameWnd {
public:
    BOOL Make() {
        if (!Create(nullptr, "Menus", WS_OVERLAPPEDWINDOW, CRect(50, 50, 600, 400))) return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!m_wndBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_TOOLBAR) ||
            !m_wndBar.LoadToolBar(IDR_TOOLBAR_SDI) ||
            !m_wndImages.Create(this, WS_CHILD | CBRS_TOP, ID_VIEW_IMAGEBAR) ||
            !m_wndImages.LoadToolBar(IDR_IMAGEBAR))
            return FALSE;
        DockControlBar(&m_wndBar);
        m_hMenu = ::CreatePopupMenu();
        ::AppendMenuA(m_hMenu, MF_STRING, ID_FILE_NEW, "&New\tCtrl+N");
        ::AppendMenuA(m_hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuA(m_hMenu, MF_STRING, ID_EDIT_UNDO, "&Undo\tCtrl+Z");
        ::AppendMenuA(m_hMenu, MF_STRING, 32843, "&Go to...\tCtrl+G");   // on the image bar only
        ::AppendMenuA(m_hMenu, MF_STRING, 40000, "No &image");
        return TRUE;
    }
    void OnNew() {}
    void OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->SetText(g_undoText); }
    void OnGoTo() {}
    void OnNoImage() {}

    CToolBar m_wndBar, m_wndImages;
    HMENU m_hMenu = nullptr;
    COXBitmapMenuOrganizer m_organizer;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuFrame, CFrameWnd)
    ON_COMMAND(ID_FILE_NEW, OnNew)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_COMMAND(32843, OnGoTo)
    ON_COMMAND(40000, OnNoImage)
END_MESSAGE_MAP()

// The popup opened as the system does it: WM_INITMENUPOPUP to the frame.
void OpenPopup(CMenuFrame* f, HMENU menu, BOOL bSysMenu = FALSE) {
    ::SendMessageA(f->m_hWnd, WM_INITMENUPOPUP, (WPARAM)menu, MAKELPARAM(0, bSysMenu));
}

MENUITEMINFOA ItemInfo(HMENU menu, UINT pos) {
    MENUITEMINFOA mii;
    ZeroMemory(&mii, sizeof mii);
    mii.cbSize = sizeof mii;
    mii.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID | MIIM_STATE;
    ::GetMenuItemInfoA(menu, pos, TRUE, &mii);
    return mii;
}

class BitmapMenu : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CMenuFrame;
        ASSERT_TRUE(frame->Make());
    }
    void TearDown() override {
        if (frame && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    }
    CMenuFrame* frame = nullptr;
};

TEST_F(BitmapMenu, AttachOnceAndImagesOfEveryToolbar) {
    COXBitmapMenuOrganizer& o = frame->m_organizer;
    EXPECT_FALSE(o.AttachFrameWnd(nullptr));
    ASSERT_TRUE(o.AttachFrameWnd(frame));
    EXPECT_FALSE(o.AttachFrameWnd(frame));   // a second attach
    COXBitmapMenuOrganizer other;
    EXPECT_FALSE(other.AttachFrameWnd(frame));   // another organizer on the same frame
    ASSERT_TRUE(o.AutoSetMenuImage());
    EXPECT_EQ(o.GetMenuImage(ID_FILE_NEW), 0);   // New is the first image of the Standard bar
    EXPECT_GE(o.GetMenuImage(ID_FILE_PRINT), 0);
    EXPECT_GE(o.GetMenuImage(32843), 0);         // from the hidden image bar
    EXPECT_EQ(o.GetMenuImage(40000), -1);
    EXPECT_EQ(ImageList_GetImageCount(o.GetImageList()), 15 + 18);
}

TEST_F(BitmapMenu, PopupsOwnerDrawnWithTheirTexts) {
    COXBitmapMenuOrganizer& o = frame->m_organizer;
    ASSERT_TRUE(o.AttachFrameWnd(frame));
    o.AutoSetMenuImage();
    HMENU menu = frame->m_hMenu;
    OpenPopup(frame, menu);
    for (UINT pos : {0u, 2u, 3u, 4u}) {
        MENUITEMINFOA mii = ItemInfo(menu, pos);
        EXPECT_TRUE(mii.fType & MFT_OWNERDRAW) << pos;
        COXBitmapMenuItem* item = o.FindItem(mii.dwItemData);
        ASSERT_NE(item, nullptr) << pos;
        EXPECT_EQ(item->nID, mii.wID);
    }
    EXPECT_TRUE(ItemInfo(menu, 1).fType & MFT_SEPARATOR);
    EXPECT_EQ(o.FindItem(ItemInfo(menu, 0).dwItemData)->strText, "&New\tCtrl+N");
    EXPECT_EQ(o.FindItem(ItemInfo(menu, 0).dwItemData)->nImage, 0);
    EXPECT_EQ(o.FindItem(ItemInfo(menu, 4).dwItemData)->nImage, -1);

    // The framework relabels Undo: the drawn text follows at the next opening.
    g_undoText = "&Undo Typing\tCtrl+Z";
    OpenPopup(frame, menu);
    EXPECT_EQ(o.FindItem(ItemInfo(menu, 2).dwItemData)->strText, "&Undo Typing\tCtrl+Z");
    g_undoText = "&Undo\tCtrl+Z";

    // Measured and drawn by the organizer.
    MEASUREITEMSTRUCT mis;
    ZeroMemory(&mis, sizeof mis);
    mis.CtlType = ODT_MENU;
    mis.itemID = ID_FILE_NEW;
    mis.itemData = ItemInfo(menu, 0).dwItemData;
    EXPECT_TRUE(::SendMessageA(frame->m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis));
    EXPECT_GE(mis.itemHeight, 16u);
    EXPECT_GT(mis.itemWidth, 40u);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = ::CreateCompatibleBitmap(::GetDC(nullptr), (int)mis.itemWidth, (int)mis.itemHeight);
    ::SelectObject(dc, bmp);
    DRAWITEMSTRUCT dis;
    ZeroMemory(&dis, sizeof dis);
    dis.CtlType = ODT_MENU;
    dis.itemID = ID_FILE_NEW;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hDC = dc;
    dis.rcItem = CRect(0, 0, (int)mis.itemWidth, (int)mis.itemHeight);
    dis.itemData = mis.itemData;
    EXPECT_TRUE(::SendMessageA(frame->m_hWnd, WM_DRAWITEM, 0, (LPARAM)&dis));
    // The image is drawn in the left column: not all of it is the menu colour.
    bool imageDrawn = false;
    for (int x = 3; x < 19 && !imageDrawn; ++x)
        for (int y = 0; y < (int)mis.itemHeight && !imageDrawn; ++y)
            imageDrawn = ::GetPixel(dc, x, y) != ::GetSysColor(COLOR_MENU);
    EXPECT_TRUE(imageDrawn);
    ::DeleteDC(dc);
    ::DeleteObject(bmp);
}

TEST_F(BitmapMenu, MnemonicsAnsweredAndWindowMenuLeftAlone) {
    COXBitmapMenuOrganizer& o = frame->m_organizer;
    ASSERT_TRUE(o.AttachFrameWnd(frame));
    o.AutoSetMenuImage();
    HMENU menu = frame->m_hMenu;
    OpenPopup(frame, menu);
    auto menuChar = [&](char c, UINT flags) {
        return ::SendMessageA(frame->m_hWnd, WM_MENUCHAR, MAKEWPARAM((WORD)c, flags), (LPARAM)menu);
    };
    EXPECT_EQ(menuChar('g', MF_POPUP), MAKELRESULT(3, MNC_EXECUTE));
    EXPECT_EQ(menuChar('U', MF_POPUP), MAKELRESULT(2, MNC_EXECUTE));
    EXPECT_EQ(menuChar('i', MF_POPUP), MAKELRESULT(4, MNC_EXECUTE));
    EXPECT_EQ(HIWORD(menuChar('z', MF_POPUP)), 0);   // no such mnemonic: the default answer
    EXPECT_EQ(HIWORD(menuChar('n', MF_SYSMENU)), 0);

    HMENU sys = ::GetSystemMenu(frame->m_hWnd, FALSE);
    OpenPopup(frame, sys, TRUE);
    for (int pos = 0; pos < ::GetMenuItemCount(sys); ++pos)
        EXPECT_FALSE(ItemInfo(sys, (UINT)pos).fType & MFT_OWNERDRAW) << pos;
}

TEST_F(BitmapMenu, DetachAndDestroyGiveTheProcedureBack) {
    const LONG_PTR own = ::GetWindowLongPtrA(frame->m_hWnd, GWLP_WNDPROC);
    {
        COXBitmapMenuOrganizer o;
        ASSERT_TRUE(o.AttachFrameWnd(frame));
        EXPECT_NE(::GetWindowLongPtrA(frame->m_hWnd, GWLP_WNDPROC), own);
    }   // destroyed: detached
    EXPECT_EQ(::GetWindowLongPtrA(frame->m_hWnd, GWLP_WNDPROC), own);
    // The member organizer dies with the frame after its window: no call through a dead hook.
    ASSERT_TRUE(frame->m_organizer.AttachFrameWnd(frame));
    frame->DestroyWindow();
    frame = nullptr;
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    SUCCEED();
}

}  // namespace

// The menu font is made once and kept from one use to the next; a change of the system's
// settings lets it go, and the next use makes it anew.
TEST_F(BitmapMenu, MenuFontKeptUntilTheSettingsChange) {
    ASSERT_TRUE(frame->m_organizer.AttachFrameWnd(frame));
    HFONT font = COXBitmapMenu::GetMenuFont();
    ASSERT_EQ(::GetObjectType(font), (DWORD)OBJ_FONT);
    EXPECT_EQ(COXBitmapMenu::GetMenuFont(), font);
    ::SendMessageA(frame->m_hWnd, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_EQ(::GetObjectType(font), 0u);   // deleted
    EXPECT_EQ(::GetObjectType(COXBitmapMenu::GetMenuFont()), (DWORD)OBJ_FONT);
}
