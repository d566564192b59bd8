// Message maps of class templates: a template over its base class has one table per
// instantiation, chained to that instantiation's base; a class derived from an instantiation
// receives the template's entries, its base's and its own, its own first.
#include "classlib.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::vector<std::string> g_log;

constexpr UINT WM_SHARED = WM_APP + 1;      // the template's entry
constexpr UINT WM_OWN = WM_APP + 2;         // the derived class's entry
constexpr UINT WM_BOTH = WM_APP + 3;        // in the template's and the derived class's table
constexpr UINT WM_BASE = WM_APP + 4;        // the base window class's entry
constexpr UINT ID_SHARED = 100, ID_OWN = 200, ID_BASE = 300;

// A window class of the library user's with a table of its own, to stand below the template.
class CBaseWnd : public CWnd {
public:
    afx_msg LRESULT OnBase(WPARAM, LPARAM) { g_log.push_back("base message"); return 4; }
    afx_msg void OnBaseCommand() { g_log.push_back("base command"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_MESSAGE(WM_BASE, OnBase)
    ON_COMMAND(ID_BASE, OnBaseCommand)
END_MESSAGE_MAP()

template <class TBase>
class CSharedT : public TBase {
public:
    afx_msg LRESULT OnShared(WPARAM w, LPARAM) { g_log.push_back("shared message"); return (LRESULT)w + 1; }
    afx_msg LRESULT OnBothShared(WPARAM, LPARAM) { g_log.push_back("shared both"); return 30; }
    afx_msg void OnSharedCommand() { g_log.push_back("shared command"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_TEMPLATE_MESSAGE_MAP(CSharedT, TBase, TBase)
    ON_MESSAGE(WM_SHARED, OnShared)
    ON_MESSAGE(WM_BOTH, OnBothShared)
    ON_COMMAND(ID_SHARED, OnSharedCommand)
END_MESSAGE_MAP()

class CDerivedWnd : public CSharedT<CBaseWnd> {
public:
    afx_msg LRESULT OnOwn(WPARAM, LPARAM) { g_log.push_back("own message"); return 2; }
    afx_msg LRESULT OnBothOwn(WPARAM, LPARAM) { g_log.push_back("own both"); return 33; }
    afx_msg void OnOwnCommand() { g_log.push_back("own command"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDerivedWnd, CSharedT<CBaseWnd>)
    ON_MESSAGE(WM_OWN, OnOwn)
    ON_MESSAGE(WM_BOTH, OnBothOwn)
    ON_COMMAND(ID_OWN, OnOwnCommand)
END_MESSAGE_MAP()

// The same template straight over the library's window class: no base entries below it.
class CPlainWnd : public CSharedT<CWnd> {};

void Create(CWnd& wnd) {
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "msgmap", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                             nullptr, nullptr));
}
}  // namespace

TEST(TemplateMessageMapTest, DerivedClassGetsTheTemplatesEntriesItsBasesAndItsOwn) {
    CDerivedWnd wnd;
    Create(wnd);
    g_log.clear();
    EXPECT_EQ(8, wnd.SendMessage(WM_SHARED, 7, 0));
    EXPECT_EQ(2, wnd.SendMessage(WM_OWN, 0, 0));
    EXPECT_EQ(33, wnd.SendMessage(WM_BOTH, 0, 0));
    EXPECT_EQ(4, wnd.SendMessage(WM_BASE, 0, 0));
    for (UINT id : {ID_SHARED, ID_OWN, ID_BASE}) EXPECT_TRUE(wnd.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    EXPECT_FALSE(wnd.OnCmdMsg(ID_BASE + 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_log, (std::vector<std::string>{"shared message", "own message", "own both", "base message",
                                                "shared command", "own command", "base command"}));
    wnd.DestroyWindow();
}

TEST(TemplateMessageMapTest, EachInstantiationChainsToItsOwnBase) {
    CPlainWnd wnd;
    Create(wnd);
    g_log.clear();
    EXPECT_EQ(3, wnd.SendMessage(WM_SHARED, 2, 0));
    EXPECT_EQ(30, wnd.SendMessage(WM_BOTH, 0, 0));
    EXPECT_EQ(0, wnd.SendMessage(WM_BASE, 0, 0));   // CBaseWnd is not below this one
    EXPECT_TRUE(wnd.OnCmdMsg(ID_SHARED, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(wnd.OnCmdMsg(ID_BASE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_log, (std::vector<std::string>{"shared message", "shared both", "shared command"}));
    wnd.DestroyWindow();
}
