// Owner-draw and colour messages reach the control or menu object they are about;
// PreSubclassWindow runs before a binding; CImageList owns its list.
#include "classlib.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Shared by every handler here and compared whole, so an extra, missing or reordered call fails a
// test. The Parent constructor empties it; a test clears it again wherever earlier entries would
// mix with the next check.
std::vector<std::string> g_log;

class CTestButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT p) override { g_log.push_back("button draw " + std::to_string(p->CtlID)); }
    void PreSubclassWindow() override { g_log.push_back("button presubclass"); }
};

class CTestList : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT p) override { g_log.push_back("list draw " + std::to_string(p->itemID)); }
    void MeasureItem(LPMEASUREITEMSTRUCT p) override {
        p->itemHeight = 31;
        g_log.push_back("list measure");
    }
    // Adds nothing to the log; the test sees this call only through its result, -1, coming back
    // from SendMessage.
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return -1; }
    void DeleteItem(LPDELETEITEMSTRUCT) override { g_log.push_back("list delete"); }
};

class CTestMenu : public CMenu {
public:
    void DrawItem(LPDRAWITEMSTRUCT p) override { g_log.push_back("menu draw " + std::to_string(p->itemID)); }
    void MeasureItem(LPMEASUREITEMSTRUCT p) override {
        p->itemWidth = 77;
        p->itemHeight = 19;
        g_log.push_back("menu measure " + std::to_string(p->itemID));
    }
};

class CColourStatic : public CStatic {
public:
    HBRUSH m_hBrush = nullptr;   // null: leaves the message to the parent's default
    HBRUSH CtlColor(CDC*, UINT nCtlColor) {
        g_log.push_back("ctlcolor " + std::to_string(nCtlColor));
        return m_hBrush;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CColourStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

struct Parent {
    CWnd wnd;
    // Empties the log before creating the window, so a test must construct its Parent before doing
    // anything it wants logged.
    Parent() {
        g_log.clear();
        LPCSTR cls = AfxRegisterWndClass(0);
        EXPECT_TRUE(wnd.CreateEx(0, cls, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    }
    // For a child window the menu argument of CreateWindowExA carries the control id, the number
    // that later arrives as CtlID and in wParam.
    HWND Child(LPCSTR cls, DWORD style, UINT id) {
        return ::CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 100, wnd.m_hWnd,
                                 (HMENU)(UINT_PTR)id, nullptr, nullptr);
    }
};
}

TEST(OwnerDrawTest, ControlsAnswerTheirParentsOwnerDrawMessages) {
    Parent parent;
    CTestButton button;
    HWND hButton = parent.Child("BUTTON", BS_OWNERDRAW, 1001);
    ASSERT_TRUE(button.SubclassWindow(hButton));
    EXPECT_EQ(g_log, std::vector<std::string>{"button presubclass"});
    // Drops the subclassing entry, so that the next comparison holds drawing alone.
    g_log.clear();
    ::ShowWindow(parent.wnd.m_hWnd, SW_SHOW);
    ::InvalidateRect(hButton, nullptr, TRUE);
    ::UpdateWindow(hButton);   // the real control asks its parent to draw it
    EXPECT_EQ(g_log, std::vector<std::string>{"button draw 1001"});

    // A list is measured when it is created, before it can be subclassed; later messages
    // about it reach the object.
    CTestList list;
    HWND hList = parent.Child("LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 1002);
    ASSERT_TRUE(list.SubclassWindow(hList));
    g_log.clear();
    // WM_MEASUREITEM names its control by id only and has no window handle, so 1002 must match the
    // id given to Child. The height starts at 0, so 31 can only come from MeasureItem.
    MEASUREITEMSTRUCT mis = {ODT_LISTBOX, 1002, 0, 0, 0, 0};
    parent.wnd.SendMessage(WM_MEASUREITEM, 1002, (LPARAM)&mis);
    EXPECT_EQ(mis.itemHeight, 31u);
    COMPAREITEMSTRUCT cis = {ODT_LISTBOX, 1002, hList};
    EXPECT_EQ(parent.wnd.SendMessage(WM_COMPAREITEM, 1002, (LPARAM)&cis), -1);
    DELETEITEMSTRUCT dis = {ODT_LISTBOX, 1002, 0, hList, 0};
    parent.wnd.SendMessage(WM_DELETEITEM, 1002, (LPARAM)&dis);
    // Item 4 need not exist in the list: the message is sent by hand, and DrawItem only logs the
    // item number, so the null device context is never used.
    DRAWITEMSTRUCT ds = {ODT_LISTBOX, 1002, 4, ODA_DRAWENTIRE, 0, hList, nullptr, {}, 0};
    parent.wnd.SendMessage(WM_DRAWITEM, 1002, (LPARAM)&ds);
    // Four messages were sent but three are logged, since CompareItem writes no entry.
    EXPECT_EQ(g_log, (std::vector<std::string>{"list measure", "list delete", "list draw 4"}));

    // A control without an object of its own: the default processing, no crash.
    HWND hOther = parent.Child("BUTTON", BS_OWNERDRAW, 1003);
    DRAWITEMSTRUCT other = {ODT_BUTTON, 1003, 0, ODA_DRAWENTIRE, 0, hOther, nullptr, {}, 0};
    g_log.clear();
    parent.wnd.SendMessage(WM_DRAWITEM, 1003, (LPARAM)&other);
    EXPECT_TRUE(g_log.empty());
    // Both objects let go of their windows while these still exist; destroying the parent then
    // destroys the children.
    button.UnsubclassWindow();
    list.UnsubclassWindow();
    parent.wnd.DestroyWindow();
}

TEST(OwnerDrawTest, OwnerDrawnMenuItemsGoToTheMenuObject) {
    Parent parent;
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    CTestMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // With MF_OWNERDRAW the last argument is the item's data, not a string; the same 1 is the
    // final field of the structures below.
    popup.AppendMenu(MF_OWNERDRAW, 4001, (LPCSTR)(UINT_PTR)1);
    bar.AppendMenu(MF_POPUP, (UINT_PTR)popup.m_hMenu, "&File");
    ::SetMenu(parent.wnd.m_hWnd, bar.m_hMenu);

    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 4001, 0, 0, 1};
    parent.wnd.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
    EXPECT_EQ(mis.itemWidth, 77u);
    // For a menu, hwndItem holds the handle of the menu containing the item, hence the cast.
    DRAWITEMSTRUCT ds = {ODT_MENU, 0, 4001, ODA_DRAWENTIRE, 0, (HWND)popup.m_hMenu, nullptr, {}, 1};
    parent.wnd.SendMessage(WM_DRAWITEM, 0, (LPARAM)&ds);
    EXPECT_EQ(g_log, (std::vector<std::string>{"menu measure 4001", "menu draw 4001"}));

    // A popup tracked on its own belongs to no window's menu: still found by its object.
    ::SetMenu(parent.wnd.m_hWnd, nullptr);
    g_log.clear();
    // Clears the 77 left by the first call, so the check proves that MeasureItem ran again.
    mis.itemWidth = 0;
    parent.wnd.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
    EXPECT_EQ(mis.itemWidth, 77u);
    // RemoveMenu takes the popup out of the bar without destroying it. Left in, it would be
    // destroyed along with the bar.
    bar.RemoveMenu(0, MF_BYPOSITION);
    parent.wnd.DestroyWindow();
    EXPECT_EQ(CMenu::FromHandlePermanent(popup.m_hMenu), &popup);
    // Detach ends the link between handle and object and hands the menu to the test, which
    // destroys it itself.
    HMENU h = popup.Detach();
    EXPECT_EQ(CMenu::FromHandlePermanent(h), nullptr);
    ::DestroyMenu(h);
}

TEST(OwnerDrawTest, ColourMessagesAreReflectedToTheControl) {
    Parent parent;
    CColourStatic label;
    HWND hLabel = parent.Child("STATIC", 0, 1004);
    ASSERT_TRUE(label.SubclassWindow(hLabel));
    HDC dc = ::GetDC(hLabel);
    // A stock brush belongs to the system, so nothing has to delete it.
    label.m_hBrush = (HBRUSH)::GetStockObject(BLACK_BRUSH);
    EXPECT_EQ((HBRUSH)parent.wnd.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)hLabel), label.m_hBrush);
    label.m_hBrush = nullptr;   // not handled: the parent's default answer
    LRESULT r = parent.wnd.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)hLabel);
    EXPECT_NE((HBRUSH)r, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    // Two entries show that the control was asked both times, even when its null answer left the
    // choice to the parent.
    EXPECT_EQ(g_log, (std::vector<std::string>{"ctlcolor " + std::to_string(CTLCOLOR_STATIC),
                                               "ctlcolor " + std::to_string(CTLCOLOR_STATIC)}));
    ::ReleaseDC(hLabel, dc);
    label.UnsubclassWindow();
    parent.wnd.DestroyWindow();
}

TEST(ImageListTest, OwnsItsListAndAddsMaskedBitmaps) {
    CImageList list;
    EXPECT_EQ(list.GetSafeHandle(), nullptr);
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    HDC screen = ::GetDC(nullptr);
    CBitmap strip;
    // 48 by 16 pixels is three 16-pixel images side by side, so one Add brings the count to 3 and
    // returns 0, the index of the first.
    strip.Attach(::CreateCompatibleBitmap(screen, 48, 16));
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(list.GetImageCount(), 3);
    int cx = 0, cy = 0;
    EXPECT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 16);
    // Compares handles, not object addresses, so it does not require FromHandle to return the same
    // object.
    EXPECT_EQ(CImageList::FromHandle(list.m_hImageList)->m_hImageList, list.m_hImageList);
    HIMAGELIST h = list.Detach();
    EXPECT_EQ(list.GetSafeHandle(), nullptr);
    EXPECT_TRUE(list.Attach(h));
    EXPECT_TRUE(list.DeleteImageList());
    // The first call already gave up the list, so a second finds nothing to delete and reports
    // failure.
    EXPECT_FALSE(list.DeleteImageList());
}
