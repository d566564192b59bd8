// The tree options control against Wine's tree view: clicks on the icon, the label and the
// indent, a group, space, a double click, radio siblings, and its data exchange.
#include "classlib.h"
#include <gtest/gtest.h>

#include "options/TreeOptionsCtrl.h"

namespace {
class CTreeApp : public CWinApp {
public:
    CTreeApp() : CWinApp("TreeTest") {}
};
CTreeApp theApp;

// Handles what was posted to this thread's windows.
void Pump() {
    for (int i = 0; i < 5; ++i) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(20);
    }
}

// A window with the tree (id 1060), a group of three check boxes and a group of three radio
// buttons, and an image list of eight blank pictures so that items have icons.
struct TreeFixture : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                    300, nullptr, nullptr));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_DISABLEDRAGDROP, CRect(0, 0, 280, 260),
                                &parent, 1060));
        images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 8, 0);
        for (int i = 0; i < 8; ++i) images.Add(::LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION));
        tree.SetImageList(&images, TVSIL_NORMAL);
        group = tree.InsertGroup("Group", 4, nullptr);
        box1 = tree.InsertCheckBox("Box one", group, FALSE);
        box2 = tree.InsertCheckBox("Box two", group, TRUE);
        radios = tree.InsertGroup("Radios", 5, nullptr);
        for (HTREEITEM& r : radio) r = tree.InsertItem("Radio", 2, 2, radios, TVI_LAST);
        tree.SetRadioButton(radio[0]);
        tree.Expand(group, TVE_EXPAND);
        tree.Expand(radios, TVE_EXPAND);
        Pump();
    }
    void TearDown() override { parent.DestroyWindow(); }

    int Image(HTREEITEM h) const {
        int image = -1, selected = -1;
        tree.GetItemImage(h, image, selected);
        EXPECT_EQ(image, selected);
        return image;
    }
    // A click at x (from the left of the item's label; negative: left of it) on the item's row.
    void Click(HTREEITEM h, int x, bool doubleClick = false) {
        RECT r{};
        ASSERT_TRUE(tree.GetItemRect(h, &r, TRUE));
        LPARAM at = MAKELPARAM(x >= 0 ? r.left + x : r.left + x, (r.top + r.bottom) / 2);
        tree.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        tree.PostMessage(WM_LBUTTONUP, 0, at);
        if (doubleClick) {
            tree.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            tree.PostMessage(WM_LBUTTONUP, 0, at);
        }
        Pump();
    }
    void Space(HTREEITEM h) {
        tree.SelectItem(h);
        tree.PostMessage(WM_CHAR, ' ', 1);
        Pump();
    }

    CWnd parent;
    CTreeOptionsCtrl tree;
    CImageList images;
    HTREEITEM group{}, box1{}, box2{}, radios{}, radio[3]{};
};

TEST_F(TreeFixture, ClicksOnIconLabelAndIndentFlipACheckBox) {
    EXPECT_EQ(Image(box1), 0);
    EXPECT_EQ(Image(box2), 1);
    Click(box1, 5);  // the label
    EXPECT_EQ(Image(box1), 1);
    Click(box1, -8);  // the icon
    EXPECT_EQ(Image(box1), 0);
    UINT flags = 0;
    RECT r{};
    tree.GetItemRect(box1, &r, TRUE);
    tree.HitTest(CPoint(2, (r.top + r.bottom) / 2), &flags);
    EXPECT_EQ(flags & TVHT_ONITEMINDENT, (UINT)TVHT_ONITEMINDENT);
    Click(box1, 2 - r.left);  // the indent
    EXPECT_EQ(Image(box1), 1);
    EXPECT_TRUE(tree.IsCheckBox(box1));
    EXPECT_FALSE(tree.IsRadioButton(box1));
    // A click below the last item hits nothing.
    tree.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 250));
    tree.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 250));
    Pump();
    EXPECT_EQ(Image(box1), 1);
    EXPECT_EQ(Image(box2), 1);
}

TEST_F(TreeFixture, GroupsNeverChange) {
    Click(group, 5);
    Space(group);
    Click(group, -8, true);
    EXPECT_EQ(Image(group), 4);
    EXPECT_FALSE(tree.IsCheckBox(group));
    EXPECT_FALSE(tree.IsRadioButton(group));
}

TEST_F(TreeFixture, SpaceTwiceAndADoubleClick) {
    Space(box2);
    EXPECT_EQ(Image(box2), 0);
    Space(box2);
    EXPECT_EQ(Image(box2), 1);
    Click(box1, 5, true);
    EXPECT_EQ(Image(box1), 1);  // flipped once
}

TEST_F(TreeFixture, RadioButtonsSelectOneSibling) {
    EXPECT_EQ(Image(radio[0]), 3);
    EXPECT_EQ(Image(radio[1]), 2);
    Click(radio[1], 5);
    EXPECT_EQ(Image(radio[0]), 2);
    EXPECT_EQ(Image(radio[1]), 3);
    EXPECT_EQ(Image(radio[2]), 2);
    Click(radio[1], 5);  // the selected one stays selected
    EXPECT_EQ(Image(radio[1]), 3);
    Space(radio[2]);
    BOOL on = FALSE;
    tree.GetRadioButton(radio[2], on);
    EXPECT_TRUE(on);
    tree.GetRadioButton(radio[1], on);
    EXPECT_FALSE(on);
    EXPECT_EQ(Image(box1), 0);  // another parent's children are untouched
}

TEST_F(TreeFixture, DataExchangeOfACheckBox) {
    BOOL value = TRUE;
    CDataExchange load(&parent, FALSE);
    DDX_TreeCheck(&load, 1060, box1, value);
    EXPECT_EQ(Image(box1), 1);
    tree.SetCheckBox(box1, FALSE);
    CDataExchange save(&parent, TRUE);
    DDX_TreeCheck(&save, 1060, box1, value);
    EXPECT_FALSE(value);
}

}  // namespace
