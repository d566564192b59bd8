// The scroll tip beside the dragged vertical thumb and automatic scrolling with the middle
// button, driven with real mouse input into the editor in front.
#include <windows.h>

#include <richedit.h>

#include <cstdlib>
#include <string>

#include "editor.h"
#include "menuprobe/view_probe.h"
#include "pointer.h"

namespace e2e {
namespace {

class ScrollMouse : public EditorScenario {
protected:
    void TearDown() override {
        MouseButton(MOUSEEVENTF_LEFTUP);
        EditorScenario::TearDown();
    }

    // Opens `lines` numbered lines, each padded to `width` characters, with the frame in front.
    void OpenLines(int lines, int width = 0) {
        std::string text;
        for (int i = 1; i <= lines; ++i) {
            std::string line = "line " + std::to_string(i);
            if (static_cast<int>(line.size()) < width) line += std::string(width - line.size(), 'x');
            text += line + "\r\n";
        }
        std::string path = InDir("lines.txt");
        ASSERT_TRUE(WriteFileBytes(path, text));
        OpenInEditor(path);
        ASSERT_NE(Edit(), nullptr);
        ASSERT_TRUE(BringToForeground(Frame()));
        Sync();
    }

    int FirstVisibleLine() const {
        return static_cast<int>(SendMessageA(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0));
    }

    // The view's window rectangle on the screen.
    RECT ViewRect() const {
        RECT r{};
        GetWindowRect(Edit(), &r);
        return r;
    }

    // Where a fresh text's vertical thumb is grabbed: 4 pixels into it.
    POINT ThumbPoint() const {
        RECT r = ViewRect();
        return {r.right - GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL) / 2,
                r.top + GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYVSCROLL) + 4};
    }

    // The tip: the one visible window of the editor owned by the frame, or null.
    HWND Tip() {
        for (HWND w : VisibleOwnedPopups(Editor().Id(), Frame()))
            if (WindowClass(w) != "#32768" && WindowClass(w) != "#32770") return w;
        return nullptr;
    }

    // The centre of the view's client area on the screen.
    POINT ClientCentre() const {
        RECT c{};
        GetClientRect(Edit(), &c);
        POINT p{c.right / 2, c.bottom / 2};
        ClientToScreen(Edit(), &p);
        return p;
    }

    // The cursor shown now is cursor resource `id` (154 to 158) of the editor.
    ::testing::AssertionResult ShowsCursor(int id) {
        ViewReport report = ReadViewProbe(Edit());
        if (!report.ok) return ::testing::AssertionFailure() << "view probe failed";
        UINT_PTR want = report.cursors[id - 154];
        UINT_PTR shown = reinterpret_cast<UINT_PTR>(CurrentCursor());
        if (want != 0 && shown == want && report.cursor == want)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "cursor " << id << " is " << want << ", shown "
                                             << shown << ", in the editor " << report.cursor;
    }

    bool ShowsAnyScrollCursor() {
        ViewReport report = ReadViewProbe(Edit());
        UINT_PTR shown = reinterpret_cast<UINT_PTR>(CurrentCursor());
        for (UINT_PTR c : report.cursors)
            if (c && (c == shown || c == report.cursor)) return true;
        return false;
    }

    // A middle click at the screen point.
    void MiddleClick(POINT p) {
        ASSERT_TRUE(MouseClickAt(p.x, p.y, 1));
        Sync();
    }
    // Puts the pointer at an offset from p without any button (WM_SETCURSOR follows).
    void PointAt(POINT p, int dx, int dy) {
        SetCursorPos(p.x + dx, p.y + dy);
        Sleep(50);
    }
};

TEST_F(ScrollMouse, TipFollowsTheDraggedThumbWithTheFirstVisibleLine) {
    OpenLines(500);
    POINT thumb = ThumbPoint();
    ASSERT_TRUE(MouseMoveTo(thumb.x, thumb.y));
    ASSERT_TRUE(MouseButton(MOUSEEVENTF_LEFTDOWN));
    int y = thumb.y;
    for (int step = 0; step < 6; ++step) {
        y += 20;
        ASSERT_TRUE(MouseMoveTo(thumb.x, y));
        Sync();
        HWND tip = Tip();
        ASSERT_NE(tip, nullptr) << "no tip at step " << step;
        EXPECT_EQ(WindowText(tip), "Line " + std::to_string(FirstVisibleLine() + 1));
        RECT t{};
        GetWindowRect(tip, &t);
        RECT c{};
        GetClientRect(Edit(), &c);
        POINT clientRight{c.right, 0};
        ClientToScreen(Edit(), &clientRight);
        EXPECT_EQ(t.left, clientRight.x + GetSystemMetrics(SM_CXVSCROLL) - 30);
        // Centred on the thumb, which the pointer holds 4 pixels below its top.
        ViewReport bar = ReadViewProbe(Edit());
        ASSERT_TRUE(bar.ok);
        long track = c.bottom - 2 * GetSystemMetrics(SM_CYVSCROLL);
        long thumb = static_cast<long>(static_cast<long long>(bar.vert.page) * track /
                                       (bar.vert.max - bar.vert.min + 1));
        EXPECT_LE(std::abs((t.top + t.bottom) / 2 - (y - 4 + thumb / 2)), 3)
            << "tip " << t.top << "-" << t.bottom << ", pointer " << y << ", thumb " << thumb;
        EXPECT_EQ(GetForegroundWindow(), Frame());
    }
    EXPECT_GT(FirstVisibleLine(), 0);
    ASSERT_TRUE(MouseButton(MOUSEEVENTF_LEFTUP));
    Sync();
    EXPECT_EQ(Tip(), nullptr) << "the tip stays after the release";

    // Arrow and track clicks show nothing.
    RECT r = ViewRect();
    int x = thumb.x;
    int arrowY = r.bottom - GetSystemMetrics(SM_CYEDGE) - GetSystemMetrics(SM_CYVSCROLL) / 2;
    ASSERT_TRUE(MouseMoveTo(x, arrowY));
    ASSERT_TRUE(MouseButton(MOUSEEVENTF_LEFTDOWN));
    Sync();
    EXPECT_EQ(Tip(), nullptr) << "a tip for the arrow";
    ASSERT_TRUE(MouseButton(MOUSEEVENTF_LEFTUP));
    ASSERT_TRUE(MouseClickAt(x, r.top + GetSystemMetrics(SM_CYVSCROLL) + 2, 0));
    Sync();
    EXPECT_EQ(Tip(), nullptr) << "a tip for the track";
}

TEST_F(ScrollMouse, TipEndsAtTheRightScreenEdge) {
    OpenLines(500);
    RECT f{};
    GetWindowRect(Frame(), &f);
    const int screenRight = GetSystemMetrics(SM_CXSCREEN);
    SetWindowPos(Frame(), nullptr, screenRight - (f.right - f.left), f.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    Sync();
    POINT thumb = ThumbPoint();
    ASSERT_LT(thumb.x, screenRight);
    ASSERT_TRUE(MouseMoveTo(thumb.x, thumb.y));
    ASSERT_TRUE(MouseButton(MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(MouseMoveTo(thumb.x, thumb.y + 40));
    Sync();
    HWND tip = Tip();
    ASSERT_NE(tip, nullptr);
    RECT t{};
    GetWindowRect(tip, &t);
    EXPECT_EQ(t.right, GetSystemMetrics(SM_CXFULLSCREEN));
    ASSERT_TRUE(MouseButton(MOUSEEVENTF_LEFTUP));
}

TEST_F(ScrollMouse, MiddleButtonScrollsTowardsThePointer) {
    OpenLines(500, 400);
    POINT o = ClientCentre();
    MiddleClick(o);
    int first = FirstVisibleLine();

    PointAt(o, 0, 10);  // within the rest zone
    ASSERT_TRUE(WaitForFrameTicks(2));
    Sync();
    EXPECT_EQ(FirstVisibleLine(), first);
    EXPECT_TRUE(ShowsCursor(154));

    PointAt(o, 0, 30);
    WaitUntil([&] { return ShowsCursor(155) && FirstVisibleLine() > first; }, kAppearMs);
    Sync();
    EXPECT_TRUE(ShowsCursor(155));
    int down = FirstVisibleLine();
    EXPECT_GT(down, first);

    PointAt(o, 0, -30);
    WaitUntil([&] { return ShowsCursor(156) && FirstVisibleLine() < down; }, kAppearMs);
    Sync();
    EXPECT_TRUE(ShowsCursor(156));
    EXPECT_LT(FirstVisibleLine(), down);

    // Horizontal: from a position scrolled to the right (not to its end, from where Wine's
    // control does not step back by lines), 30 to the left and 10 below.
    PointAt(o, 0, 0);
    SendMessageA(Edit(), WM_HSCROLL, SB_PAGERIGHT, 0);
    Sync();
    int right = ReadViewProbe(Edit()).horz.pos;
    ASSERT_GT(right, 0);
    PointAt(o, -30, 10);
    WaitUntil([&] { return ShowsCursor(157) && ReadViewProbe(Edit()).horz.pos < right; }, kAppearMs);
    Sync();
    EXPECT_TRUE(ShowsCursor(157));
    EXPECT_LT(ReadViewProbe(Edit()).horz.pos, right);

    // A second middle click stops it.
    MiddleClick({o.x - 30, o.y + 10});
    PointAt(o, 0, 40);
    Sync();
    int stopped = FirstVisibleLine();
    ASSERT_TRUE(WaitForFrameTicks(2));
    Sync();
    EXPECT_EQ(FirstVisibleLine(), stopped);
    EXPECT_FALSE(ShowsAnyScrollCursor());
}

TEST_F(ScrollMouse, LeftAndRightClicksStopScrolling) {
    OpenLines(500, 400);
    POINT o = ClientCentre();

    // Left: stops and places the caret.
    MiddleClick(o);
    LRESULT sel = SendMessageA(Edit(), EM_GETSEL, 0, 0);
    ASSERT_TRUE(MouseClickAt(o.x, o.y + 40, 0));
    Sync();
    int stopped = FirstVisibleLine();
    ASSERT_TRUE(WaitForFrameTicks(2));
    Sync();
    EXPECT_EQ(FirstVisibleLine(), stopped);
    EXPECT_NE(SendMessageA(Edit(), EM_GETSEL, 0, 0), sel) << "the caret stayed";

    // Right: stops without a menu; the next right click opens one.
    MiddleClick(o);
    ASSERT_TRUE(MouseClickAt(o.x, o.y + 40, 2));
    Sync();
    stopped = FirstVisibleLine();
    ASSERT_TRUE(WaitForFrameTicks(2));
    Sync();
    EXPECT_EQ(FirstVisibleLine(), stopped);
    EXPECT_EQ(VisibleMenu(Editor().Id()), nullptr) << "a menu after the stopping click";
    ASSERT_TRUE(MouseClickAt(o.x, o.y + 40, 2));
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = VisibleMenu(Editor().Id())) != nullptr; }, 5000);
    ASSERT_NE(menu, nullptr) << "no menu for the next right click";
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    WaitUntil([&] { return !VisibleMenu(Editor().Id()); }, 5000);
    ASSERT_EQ(VisibleMenu(Editor().Id()), nullptr);

    // A press without a release stops it too, and leaves the next right click its menu.
    MiddleClick(o);
    POINT client = {o.x, o.y + 40};
    ScreenToClient(Edit(), &client);
    PostMessageA(Edit(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(client.x, client.y));
    Sync();
    PointAt(o, 0, 40);
    Sync();
    stopped = FirstVisibleLine();
    ASSERT_TRUE(WaitForFrameTicks(2));
    Sync();
    EXPECT_EQ(FirstVisibleLine(), stopped);
    EXPECT_EQ(VisibleMenu(Editor().Id()), nullptr);
    ASSERT_TRUE(MouseClickAt(o.x, o.y + 40, 2));
    menu = nullptr;
    WaitUntil([&] { return (menu = VisibleMenu(Editor().Id())) != nullptr; }, 5000);
    ASSERT_NE(menu, nullptr) << "no menu after a press without release";
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    WaitUntil([&] { return !VisibleMenu(Editor().Id()); }, 5000);
}

TEST_F(ScrollMouse, TextThatFitsDoesNotStartScrolling) {
    OpenLines(3);
    POINT o = ClientCentre();
    MiddleClick(o);
    PointAt(o, 0, 30);
    ASSERT_TRUE(WaitForFrameTicks(2));
    Sync();
    EXPECT_EQ(FirstVisibleLine(), 0);
    EXPECT_FALSE(ShowsAnyScrollCursor());
}

}  // namespace
}  // namespace e2e
