// The hyperlink control in-process: the hand cursor, SS_NOTIFY added at the first paint, the
// link colours from its state, statics of other types left alone, and addresses it refuses.
#include "classlib.h"
#include <gtest/gtest.h>

#include "web/HLinkStatic.h"

namespace {

// The tests put real static controls in a parent window, subclass them with CHLinkStatic and send
// the messages Windows would send. Effects are read back from the control's state, its style, the
// cursor, the mouse capture and the device context. The link is declared after the parent and
// unsubclassed at the end of the test, so it lets go of the control before the parent's destructor
// destroys the window and its children.
struct Parent {
    CWnd wnd;
    Parent() {
        LPCSTR cls = AfxRegisterWndClass(0);
        // EXPECT is used because the ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(wnd.CreateEx(0, cls, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    }
    ~Parent() { wnd.DestroyWindow(); }
    HWND Static(DWORD style, const char* text) {
        return ::CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 20,
                                 wnd.m_hWnd, (HMENU)(UINT_PTR)1001, nullptr, nullptr);
    }
};

// The colour and brush the link gives the parent's WM_CTLCOLORSTATIC.
struct Paint {
    HBRUSH brush;
    COLORREF colour;
    int bkMode;
};
// Plays the part of a static about to paint, which asks its parent for colours. The odd text
// colour set first shows whether the handler changed it.
Paint AskColour(Parent& parent, HWND link) {
    HDC dc = ::GetDC(link);
    ::SetTextColor(dc, RGB(1, 2, 3));
    Paint p;
    p.brush = (HBRUSH)parent.wnd.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)link);
    // Colour and mode belong to the device context, so they are read before it is released.
    p.colour = ::GetTextColor(dc);
    p.bkMode = ::GetBkMode(dc);
    ::ReleaseDC(link, dc);
    return p;
}

}  // namespace

TEST(HLinkStatic, HandCursorAndLinkColoursOnAPlainStatic) {
    Parent parent;
    CHLinkStatic link;
    HWND h = parent.Static(SS_LEFT, "Web: http://www.marrowby.com/");
    ASSERT_TRUE(link.SubclassWindow(h));
    EXPECT_FALSE(::GetWindowLongA(h, GWL_STYLE) & SS_NOTIFY);

    Paint p = AskColour(parent, h);
    EXPECT_EQ(p.brush, (HBRUSH)::GetStockObject(NULL_BRUSH));
    EXPECT_EQ(p.colour, RGB(0, 0, 255));
    EXPECT_EQ(p.bkMode, TRANSPARENT);
    EXPECT_TRUE(::GetWindowLongA(h, GWL_STYLE) & SS_NOTIFY) << "SS_NOTIFY is added at the first paint";

    // The hand cursor, and the message counts as handled.
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(::SendMessageA(h, WM_SETCURSOR, (WPARAM)h, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
    // LoadCursorA returns the same shared handle for a system cursor each time, so handles can be
    // compared.
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));

    // Red while the mouse is over it, captured; back to blue when it leaves, released.
    ::SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(link.GetState(), 2);
    // With the capture held, the move to (500, 500), far outside the 200 by 20 control, would
    // still reach it.
    EXPECT_EQ(::GetCapture(), h);
    EXPECT_EQ(AskColour(parent, h).colour, RGB(255, 0, 0));
    ::SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(500, 500));
    EXPECT_EQ(link.GetState(), 0);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(AskColour(parent, h).colour, RGB(0, 0, 255));
    link.UnsubclassWindow();
}

TEST(HLinkStatic, OtherStaticTypesKeepTheirLook) {
    Parent parent;
    for (DWORD type : {(DWORD)SS_ICON, (DWORD)SS_BLACKFRAME, (DWORD)SS_ETCHEDHORZ}) {
        // A new link for each type, so no state carries over from the previous control.
        CHLinkStatic link;
        HWND h = parent.Static(type, "");
        ASSERT_TRUE(link.SubclassWindow(h));
        Paint p = AskColour(parent, h);
        EXPECT_NE(p.brush, (HBRUSH)::GetStockObject(NULL_BRUSH)) << type;
        EXPECT_NE(p.colour, RGB(0, 0, 255)) << type;
        link.UnsubclassWindow();
        ::DestroyWindow(h);
    }
}

TEST(HLinkStatic, RefusesAddressesThatAreNoWebPageOrMail) {
    Parent parent;
    CHLinkStatic link;
    HWND h = parent.Static(SS_LEFT, "x");
    ASSERT_TRUE(link.SubclassWindow(h));
    for (const char* address : {"", "x", "C:\\windows\\notepad.exe", "file:///C:/windows/notepad.exe",
                                "javascript:alert(1)", "\\\\srv\\share\\x.exe"}) {
        link.SetHyperLink(address);
        EXPECT_FALSE(link.Open()) << address;
        ::SendMessageA(h, WM_COMMAND, 32776, 0);
        // The state must still be 0 after both the direct call and the command message.
        EXPECT_EQ(link.GetState(), 0) << address;
    }
    link.UnsubclassWindow();
}
