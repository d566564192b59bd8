// CCheckListBox: the checks as item data, the item height set when the list is subclassed,
// toggling by Space and by a click in the box (not beside it), the check styles and the
// notification to the parent.
#include "classlib.h"
#include <gtest/gtest.h>

#include <vector>

namespace {

// A parent that records the check-change notifications it receives.
class CNotifiedParent : public CWnd {
public:
    std::vector<int> m_changes;  // control ids
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == CLBN_CHKCHANGE) m_changes.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class CheckList : public ::testing::Test {
protected:
    void SetUp() override {
        LPCSTR cls = AfxRegisterWndClass(0);
        ASSERT_TRUE(parent.CreateEx(0, cls, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
        // Created (and measured) first, subclassed afterwards, as a dialog's list is.
        HWND h = ::CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY |
                                   LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                   0, 0, 200, 150, parent.m_hWnd, (HMENU)(UINT_PTR)1042, nullptr, nullptr);
        ASSERT_NE(h, nullptr);
        ::SendMessageA(h, WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT), FALSE);
        ASSERT_TRUE(list.SubclassDlgItem(1042, &parent));
        for (const char* s : {"one", "two", "three"}) list.AddString(s);
    }
    void TearDown() override { parent.DestroyWindow(); }

    // A click at x inside item i.
    void Click(int i, int x) {
        int h = list.GetItemHeight(0);
        LPARAM at = MAKELPARAM(x, i * h + h / 2);
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        list.SendMessage(WM_LBUTTONUP, 0, at);
    }
    void Space() {
        list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        list.SendMessage(WM_KEYUP, VK_SPACE, 0);
    }

    CNotifiedParent parent;
    CCheckListBox list;
};

TEST_F(CheckList, ChecksAreItemDataAndTheHeightFitsTheBox) {
    EXPECT_GE(list.GetItemHeight(0), 15);  // the box and a margin
    TEXTMETRICA tm{};
    HDC dc = ::GetDC(list.m_hWnd);
    ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::GetTextMetricsA(dc, &tm);
    ::ReleaseDC(list.m_hWnd, dc);
    EXPECT_GE(list.GetItemHeight(0), tm.tmHeight);
    EXPECT_EQ(list.GetCheck(0), 0);
    list.SetCheck(1, 1);
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(::SendMessageA(list.m_hWnd, LB_GETITEMDATA, 1, 0), 1);
    list.SetCheck(2, 2);  // no third state with the default style
    EXPECT_EQ(list.GetCheck(2), 0);
    EXPECT_EQ(list.GetCheck(7), 0);  // no such item
    list.SetCheck(7, 1);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(CheckList, SpaceAndAClickInTheBoxToggleAndNotify) {
    Click(0, 5);
    EXPECT_EQ(list.GetCheck(0), 1);
    Click(0, 5);
    EXPECT_EQ(list.GetCheck(0), 0);
    Click(1, 80);  // on the text: selects, leaves the check
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(list.GetCurSel(), 1);
    Space();
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(parent.m_changes, (std::vector<int>{1042, 1042, 1042}));
}

TEST_F(CheckList, CheckStyles) {
    list.SetCheckStyle(BS_AUTO3STATE);
    EXPECT_EQ(list.GetCheckStyle(), static_cast<UINT>(BS_AUTO3STATE));
    for (int expected : {1, 2, 0}) {
        Click(2, 5);
        EXPECT_EQ(list.GetCheck(2), expected);
    }
    list.SetCheckStyle(BS_CHECKBOX);  // the user's toggle only notifies
    Click(2, 5);
    EXPECT_EQ(list.GetCheck(2), 0);
    EXPECT_EQ(parent.m_changes.size(), 4u);
    list.SetCheckStyle(BS_PUSHBUTTON);  // not a check style: ignored
    EXPECT_EQ(list.GetCheckStyle(), static_cast<UINT>(BS_CHECKBOX));
}

}  // namespace
