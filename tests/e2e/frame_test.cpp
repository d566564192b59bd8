// The main frames through the real program: the caption under the three caption options, the
// window placement kept across runs, MDI children opened maximized, the tray icon, full-screen
// mode, the mouse wheel, dropped files and the bitmap menus.
#include <windows.h>

#include <algorithm>

#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "editor.h"
#include "framehook/frame_hook.h"
#include "menuprobe/menu_probe.h"
#include "ids.h"

namespace e2e {
namespace {

// Posted to the frame with WM_LBUTTONDOWN as lParam, this stands in for a click on the tray icon,
// so a test can restore the frame without using the real mouse.
constexpr UINT kTrayNotify = WM_USER + 150;

class Frames : public EditorScenario {
protected:
    void TearDown() override {
        // Only the tests for old systems create this key, which makes Wine report another Windows
        // version to the editor. Left in place it would change how the editor behaves in later
        // tests. The result is ignored because the key is usually absent.
        RegDeleteTreeAt(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\verbix.exe");
        EditorScenario::TearDown();
    }

    // A text file in the scenario's folder.
    std::string MakeFile(const std::string& name, const std::string& text = "text\r\n") {
        std::string path = InDir(name);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void. The path is returned even when the write failed.
        EXPECT_TRUE(WriteFileBytes(path, text));
        return path;
    }

    RECT WindowRect(HWND window) const {
        // Zeroed first, so that a null window gives the rectangle (0,0,0,0) and not random values.
        RECT r = {0, 0, 0, 0};
        GetWindowRect(window, &r);
        return r;
    }

    // Waits until the condition holds; its last value.
    template <class Condition>
    bool WaitUntil(Condition condition, DWORD timeoutMs = 5000) {
        return e2e::WaitUntil([&] { return static_cast<bool>(condition()); }, timeoutMs) || condition();
    }

    // The active MDI child frame, or null.
    HWND ActiveChild() const {
        // With a single-document frame there is no MDIClient window, so the result is null there
        // as well as when no child is open.
        HWND client = FindChild(Frame(), "MDIClient");
        return client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
    }

    // Gives 0 both for an MDI frame without children and for a frame that has no MDIClient, so 0
    // alone does not show which mode is running.
    int ChildCount() const {
        HWND client = FindChild(Frame(), "MDIClient");
        return client ? static_cast<int>(ChildWindows(client).size()) : 0;
    }

    // The bar with this control id: docked inside the frame's dock bars, or floating in a
    // window the frame owns; null when there is none.
    HWND Bar(int id) const {
        // The frame's own tree comes first; a floating bar is not in it and is found through the
        // top-level windows owned by the frame. Hidden bars are returned too, so callers test
        // visibility separately.
        if (HWND bar = FindById(Frame(), id)) return bar;
        for (HWND top : TopLevelWindows(WindowProcessId(Frame())))
            if (GetWindow(top, GW_OWNER) == Frame())
                if (HWND bar = FindById(top, id)) return bar;
        return nullptr;
    }
    // Searches depth first: a child, then everything below it, then the next sibling. The id alone
    // does not decide, the window must also be a toolbar or a status bar, so another control with
    // the same number is passed over.
    static HWND FindById(HWND parent, int id) {
        for (HWND child : ChildWindows(parent)) {
            if (GetDlgCtrlID(child) == id && (WindowClass(child) == "ToolbarWindow32" ||
                                              WindowClass(child) == "msctls_statusbar32"))
                return child;
            if (HWND inner = FindById(child, id)) return inner;
        }
        return nullptr;
    }

    void MinimizeByCaption() {
        // Sends exactly SC_MINIMIZE with its low bits clear; the tray code reacts to that value
        // only, as TrayIconTipClicksAndMenu shows.
        PostMessageA(Frame(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Sync();
    }
};

// Screen-filling rectangles.
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// Tests compare these strings instead of the rectangles when a failure should print both sets of
// coordinates.
std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// ------------------------------------------------------------------------- bars

constexpr int kStandardBar = 59392, kStatusBar = 59393, kFormatBar = 139, kMiscBar = 140, kImageBar = 32927;

TEST_F(Frames, FirstLayoutAndPanes) {
    for (DWORD mdi : {0u, 1u}) {
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        OpenInEditor(MakeFile("notes.txt", "one\r\ntwo three\r\n"));
        HWND standard = Bar(kStandardBar), format = Bar(kFormatBar), misc = Bar(kMiscBar);
        ASSERT_TRUE(standard && format && misc) << mdi;
        RECT s = WindowRect(standard), f = WindowRect(format), m = WindowRect(misc);
        EXPECT_EQ(s.top, f.top);
        EXPECT_EQ(f.top, m.top);
        EXPECT_LT(s.right, f.left + 2);
        EXPECT_LT(f.right, m.left + 2);
        EXPECT_LT(s.top, WindowRect(Edit()).top);
        EXPECT_FALSE(IsWindowVisible(Bar(kImageBar)));
        EXPECT_EQ(ToolbarCommands(standard).size(), mdi ? 19u : 18u);  // with 3 separators
        DWORD load = 0;
        EXPECT_TRUE(GetSetting("General", "LoadToolbarPositions", &load));
        EXPECT_EQ(load, 1u);

        HWND status = Bar(kStatusBar);
        ASSERT_NE(status, nullptr);
        ASSERT_EQ(StatusPaneCount(status), 9);
        EXPECT_EQ(StatusPaneText(status, 0), "Ready");
        EXPECT_EQ(StatusPaneText(status, 1), "ln 1, Col 1");
        EXPECT_EQ(StatusPaneText(status, 2), "Sel: 0");
        EXPECT_EQ(StatusPaneText(status, 3), "Char: 1");
        EXPECT_EQ(StatusPaneText(status, 4), "");
        // A selection made backwards from the end of line 2 to line 1: line and column of
        // its end, the character of its start.
        SendMessageA(Edit(), EM_SETSEL, 14, 2);
        Sync();
        EXPECT_EQ(StatusPaneText(status, 1), "ln 2, Col 10");
        EXPECT_EQ(StatusPaneText(status, 2), "Sel: 12");
        EXPECT_EQ(StatusPaneText(status, 3), "Char: 3");
        PostKey(Edit(), VK_INSERT);
        Sync();
        EXPECT_EQ(StatusPaneText(status, 4), "OVR");
        PostKey(Edit(), VK_INSERT);
        Sync();
        EXPECT_EQ(StatusPaneText(status, 4), "");
        ASSERT_TRUE(CloseEditor());
    }
}

// A modal box that comes before the first idle pass (the About box, posted while the editor is
// still reading a large file) holds off the panes' updates: behind it each pane is blank or shows
// its real value, never the text its width was measured with ("ln 999999, Col 9999", "OVR",
// "UTF-16 LE", ...). The real values are the ones the panes show once the box is gone.
TEST_F(Frames, PanesUnderAModalBoxAtStart) {
    for (DWORD mdi : {0u, 1u}) {
        SCOPED_TRACE(mdi);
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        std::string text;
        while (text.size() < 2000000) text += "a line of the large start-up file\r\n";
        ASSERT_TRUE(StartEditor("\"" + MakeFile("large.txt", text) + "\""));
        PostCommandToFrame(kAbout);
        HWND about = WaitForTopLevel(Editor().Id(), "#32770", "About Verbix", kAppearMs);
        ASSERT_NE(about, nullptr);
        HWND status = Bar(kStatusBar);
        ASSERT_NE(status, nullptr);
        ASSERT_EQ(StatusPaneCount(status), 9);
        std::vector<std::string> under;
        for (int pane = 1; pane < 9; ++pane) under.push_back(StatusPaneText(status, pane));
        MaybeSaveScreenPicture(mdi ? "about-at-start-mdi" : "about-at-start-sdi");
        PressButton(about, IDOK);
        ASSERT_TRUE(WaitForWindowGone(about, kAppearMs));
        Sync();
        EXPECT_EQ(StatusPaneText(status, 1), "ln 1, Col 1");
        for (int pane = 1; pane < 9; ++pane) {
            const std::string real = StatusPaneText(status, pane);
            const std::string& shown = under[static_cast<size_t>(pane - 1)];
            EXPECT_TRUE(shown.empty() || shown == real) << pane << ": \"" << shown << "\", then \"" << real << "\"";
        }
        ASSERT_TRUE(CloseEditor());
    }
}

// The number 32776 is both the word wrap command and its button on the Format bar. The button must
// look pressed as well as checked while wrapping is on, with either toolbar style.
TEST_F(Frames, WordWrapButtonPressedAndTooltip) {
    for (DWORD flat : {0u, 1u}) {
        ASSERT_TRUE(SetSetting("General", "WordWrap", 1));
        ASSERT_TRUE(SetSetting("General", "FlatToolbar", flat));
        OpenInEditor(MakeFile("notes.txt"));
        HWND format = Bar(kFormatBar);
        ASSERT_NE(format, nullptr);
        // The masked style is turned into a bool first, because the flag's own bit value would
        // never equal 1.
        EXPECT_EQ((GetWindowLongA(format, GWL_STYLE) & TBSTYLE_FLAT) != 0, flat == 1);
        const int on = ToolbarButtonState(format, 32776);
        EXPECT_NE(on & TBSTATE_CHECKED, 0) << flat;
        EXPECT_NE(on & TBSTATE_PRESSED, 0) << flat;
        Command(32776);
        const int off = ToolbarButtonState(format, 32776);
        EXPECT_EQ(off & (TBSTATE_CHECKED | TBSTATE_PRESSED), 0) << flat;
        if (flat) {
            // A tooltip control normally shows its tip only while its window is active, so the
            // frame has to be in the foreground first.
            BringToForeground(Frame());
            EXPECT_EQ(ToolbarTooltip(Bar(kStandardBar), 57600), "New");
        }
        ASSERT_TRUE(CloseEditor());
    }
}

// Leaving full-screen mode must bring back the bars that were visible before, not all of them. The
// Format bar is hidden beforehand to tell the two apart.
TEST_F(Frames, FullScreenKeepsAHiddenBarHiddenAndCloseInFullScreen) {
    ASSERT_TRUE(SetSetting("General", "RememberPosition", 1));
    OpenInEditor(MakeFile("notes.txt"));
    Command(kFormatBar);   // hide the Format bar
    ASSERT_FALSE(IsWindowVisible(Bar(kFormatBar)));
    // The second round would fail if the first one had overwritten the remembered visibility with
    // the full-screen state.
    for (int i = 0; i < 2; ++i) {
        Command(kFullScreen);
        EXPECT_FALSE(IsWindowVisible(Bar(kStandardBar)));
        EXPECT_FALSE(IsWindowVisible(Bar(kStatusBar)));
        Command(kFullScreen);
        EXPECT_TRUE(IsWindowVisible(Bar(kStandardBar)));
        EXPECT_TRUE(IsWindowVisible(Bar(kMiscBar)));
        EXPECT_TRUE(IsWindowVisible(Bar(kStatusBar)));
        EXPECT_FALSE(IsWindowVisible(Bar(kFormatBar)));
    }
    // Closed in full-screen mode: the next start has the bars the user had, and the
    // full-screen rectangle as the frame position.
    Command(kFullScreen);
    ASSERT_TRUE(CloseEditor());
    DWORD top = 0;
    ASSERT_TRUE(GetSetting("FramePosition", "top", &top));
    // The registry holds an unsigned number, so the cast restores the sign: a top of -4 is read as
    // 4294967292. In full-screen mode the frame starts above the screen, hence a negative value.
    EXPECT_LT(static_cast<int>(top), 0);
    OpenInEditor(InDir("notes.txt"));
    EXPECT_TRUE(IsWindowVisible(Bar(kStandardBar)));
    EXPECT_TRUE(IsWindowVisible(Bar(kMiscBar)));
    EXPECT_TRUE(IsWindowVisible(Bar(kStatusBar)));
    EXPECT_FALSE(IsWindowVisible(Bar(kFormatBar)));
}

// The entry of the saved layout that describes bar `id`: "Toolbar Positions-Bar<n>", or "".
std::string BarSection(int id) {
    // Stays 0 when the summary is missing; the loop then does not run and the result is "". An
    // entry whose BarID cannot be read is skipped, and the first match wins.
    DWORD count = 0;
    RegGetDword(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Toolbar Positions-Summary", "Bars", &count);
    for (DWORD n = 0; n < count; ++n) {
        std::string section = "Toolbar Positions-Bar" + std::to_string(n);
        DWORD barId = 0;
        if (RegGetDword(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\" + section, "BarID", &barId) &&
            static_cast<int>(barId) == id)
            return section;
    }
    return std::string();
}

// The bar's top-level window: the frame when docked, a floating frame otherwise.
HWND BarRoot(HWND bar) { return GetAncestor(bar, GA_ROOT); }

// The first run only makes the editor write a layout. The test then edits the Misc. bar's entry in
// the registry, since that is simpler to repeat exactly than dragging the bar.
TEST_F(Frames, FloatedBarComesBack) {
    const std::string path = MakeFile("notes.txt");
    OpenInEditor(path);
    ASSERT_TRUE(CloseEditor());
    const std::string misc = BarSection(kMiscBar);
    ASSERT_FALSE(misc.empty());
    ASSERT_TRUE(SetSetting(misc, "Floating", 1));
    ASSERT_TRUE(SetSetting(misc, "XPos", 500));
    ASSERT_TRUE(SetSetting(misc, "YPos", 400));
    // The first pass reads the values set by the test, the second reads what the editor saved
    // itself when it closed. A position that drifts or a floating flag that is lost on saving
    // shows up only in the second.
    for (int run = 0; run < 2; ++run) {
        OpenInEditor(path);
        HWND bar = Bar(kMiscBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_NE(BarRoot(bar), Frame()) << run;
        EXPECT_TRUE(IsWindowVisible(bar));
        RECT r = WindowRect(BarRoot(bar));
        // Accepts a left edge from 492 to 508. What is measured is the floating window around the
        // bar, not the bar itself.
        EXPECT_NEAR(r.left, 500, 8) << run;
        EXPECT_NEAR(r.top, 400, 8) << run;
        // Floating one bar must leave the others docked in the frame.
        EXPECT_EQ(BarRoot(Bar(kStandardBar)), Frame());
        ASSERT_TRUE(CloseEditor());   // saved again: floating where it is
    }
}

// Whatever the stored layout says, the editor must start and show its four normal bars on the
// screen. Each entry below breaks the layout in a different way.
TEST_F(Frames, DamagedLayoutLosesNoBar) {
    const std::string path = MakeFile("notes.txt");
    ASSERT_TRUE(SetSetting("General", "LoadToolbarPositions", 1));
    // Only entries 0 to 2 are written below, so the remaining 37 announced ones do not exist.
    ASSERT_TRUE(SetSetting("Toolbar Positions-Summary", "Bars", 40));   // more than there are
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar0", "BarID", 12345));   // no such bar
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar0", "Floating", 1));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar1", "BarID", kMiscBar));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar1", "Visible", 1));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar1", "Floating", 1));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar1", "XPos", 50000));   // far off the screen
    // The cast keeps the bits of the negative number; the registry holds 4294877296.
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar1", "YPos", static_cast<DWORD>(-90000)));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar2", "BarID", kFormatBar));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar2", "DockBarID", 59419));
    // The largest signed 32-bit value: adding anything to it overflows, and as an index it lies
    // far outside any list of rows.
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar2", "Row", 0x7FFFFFFF));
    ASSERT_TRUE(SetSetting("Toolbar Positions-Bar2", "Position", 0x7FFFFFFF));
    OpenInEditor(path);
    ASSERT_TRUE(Editor().Running());
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Standard and the status bar have no entry in the stored layout at all, and must be visible
    // nevertheless.
    for (int id : {kStandardBar, kFormatBar, kMiscBar, kStatusBar}) {
        HWND bar = Bar(id);
        ASSERT_NE(bar, nullptr) << id;
        EXPECT_TRUE(IsWindowVisible(bar)) << id;
        RECT r = WindowRect(bar), common;
        // IntersectRect returns false for an empty intersection, so one shared pixel is enough to
        // pass.
        EXPECT_TRUE(IntersectRect(&common, &r, &screen)) << id << " " << Describe(r);
    }
}

TEST_F(Frames, ToolbarContextMenu) {
    OpenInEditor(MakeFile("notes.txt"));
    HWND standard = Bar(kStandardBar);
    ASSERT_NE(standard, nullptr);
    // The menu key: 5 pixels inside the bar's top-left corner.
    PostMessageA(standard, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(standard), MAKELPARAM(-1, -1));
    HWND menu = nullptr;
    // "#32768" is the window class of popup menus. The lambda stores the window in menu while it
    // polls, and the lines after it use that handle.
    ASSERT_TRUE(WaitUntil([&] { return (menu = FindTopLevel(0, "#32768", nullptr)) && IsWindowVisible(menu); }));
    POINT corner = {0, 0};
    ClientToScreen(standard, &corner);
    RECT r = WindowRect(menu);
    // The position is measured from the client area's corner: with the corner at (10, 60) the menu
    // must open at (15, 65).
    EXPECT_EQ(r.left, corner.x + 5);
    EXPECT_EQ(r.top, corner.y + 5);
    // "&Misc" hides the Misc. bar.
    SendKeyChord(menu, 'M', false);
    // Polled because the menu closes first and the command that hides the bar follows afterwards.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(Bar(kMiscBar)); }));
    // A right click on a bar opens it where the mouse is; "&Misc" shows the bar again.
    RECT b = WindowRect(Bar(kFormatBar));
    // Three pixels inside the right edge and halfway down, so the click lands on the Format bar
    // itself.
    ClickAt(b.right - 3, (b.top + b.bottom) / 2, true);
    ASSERT_TRUE(WaitUntil([&] { return (menu = FindTopLevel(0, "#32768", nullptr)) && IsWindowVisible(menu); }));
    SendKeyChord(menu, 'M', false);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Bar(kMiscBar)); }));
    // Parks the mouse pointer in the corner, so that it no longer rests on a bar.
    SetCursorPos(0, 0);
}

// ------------------------------------------------------------------------- caption

TEST_F(Frames, CaptionUnderTheThreeOptions) {
    const std::string path = MakeFile("notes.txt");
    // FullCaption wins over OnlyFilename for the name, as the last row shows: both are set and the
    // whole path appears. OnlyFilename still removes the program's name there, and TitlePrefix
    // matters only while that name is shown.
    struct Row { DWORD full, only, prefix; std::string caption; } rows[] = {
        {0, 0, 1, "notes.txt - Verbix"},
        {0, 0, 0, "Verbix - notes.txt"},
        {0, 1, 1, "notes.txt"},
        {0, 1, 0, "notes.txt"},
        {1, 0, 1, path + " - Verbix"},
        {1, 1, 0, path},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(SetSetting("General", "FullCaption", row.full));
        ASSERT_TRUE(SetSetting("General", "OnlyFilename", row.only));
        ASSERT_TRUE(SetSetting("General", "TitlePrefix", row.prefix));
        OpenInEditor(path);
        // On a failure the three options are printed as digits, such as 110 for the last row.
        EXPECT_EQ(Caption(), row.caption) << row.full << row.only << row.prefix;
        ASSERT_TRUE(CloseEditor());
    }
    // No document name with only the file name shown: an empty caption.
    ASSERT_TRUE(SetSetting("General", "OnlyFilename", 1));
    ASSERT_TRUE(SetSetting("General", "FullCaption", 0));
    ASSERT_TRUE(StartEditor());
    Sync();
    // The document's name stands alone, since OnlyFilename drops the program's name; the
    // TitlePrefix of 0 left by the last row has no effect.
    EXPECT_EQ(Caption(), "Untitled");
}

TEST_F(Frames, FullCaptionOfARelativeName) {
    MakeFile("notes.txt");
    ASSERT_TRUE(SetSetting("General", "FullCaption", 1));
    StartOptions options;
    // The command line holds only "notes.txt", so the name can be resolved only through this
    // current directory. The caption must nevertheless show the full path.
    options.currentDir = Dir();
    Process& editor = Start("\"" + ProgramPath("verbix.exe") + "\" notes.txt", SW_SHOWNORMAL, options);
    HWND frame = WaitForTopLevel(editor.Id(), kFrameClass, nullptr, kAppearMs);
    ASSERT_NE(frame, nullptr);
    const std::string want = InDir("notes.txt") + " - Verbix";
    // The frame can appear before it has its final caption, so the text is polled.
    EXPECT_TRUE(WaitUntil([&] { return WindowText(frame) == want; })) << WindowText(frame);
}

// The same three settings give the bare path in a single-document frame. With MDI the program's
// name stays, and stays last; only FullCaption has an effect.
TEST_F(Frames, MdiCaptionIgnoresTheSdiOptions) {
    const std::string path = MakeFile("notes.txt");
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(SetSetting("General", "OnlyFilename", 1));
    ASSERT_TRUE(SetSetting("General", "TitlePrefix", 0));
    ASSERT_TRUE(SetSetting("General", "FullCaption", 1));
    OpenInEditor(path);
    EXPECT_EQ(Caption(), path + " - Verbix");
    EXPECT_EQ(WindowText(ActiveChild()), path);
}

// Before Windows 4.0 the caption puts the program's name first, whatever TitlePrefix says.
TEST_F(Frames, CaptionOnOldSystemsPutsTheProgramFirst) {
    const std::string path = MakeFile("notes.txt");
    // Wine reads this key for the named program and reports Windows NT 3.51 to it. TearDown
    // removes the key.
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\verbix.exe", "Version", "nt351"));
    for (DWORD mdi : {0u, 1u}) {
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        OpenInEditor(path);
        EXPECT_EQ(Caption(), "Verbix - notes.txt") << mdi;
        ASSERT_TRUE(CloseEditor());
    }
}

// ------------------------------------------------------------------------- placement

TEST_F(Frames, PlacementKeptAcrossRuns) {
    const std::string path = MakeFile("notes.txt");
    ASSERT_TRUE(SetSetting("General", "RememberPosition", 1));
    OpenInEditor(path);
    SetWindowPos(Frame(), nullptr, 120, 80, 640, 480, SWP_NOZORDER);
    Sync();
    ASSERT_TRUE(CloseEditor());
    DWORD show = 0, left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(GetSetting("FramePosition", "CmdShow", &show));
    EXPECT_TRUE(GetSetting("FramePosition", "left", &left));
    EXPECT_TRUE(GetSetting("FramePosition", "top", &top));
    EXPECT_TRUE(GetSetting("FramePosition", "right", &right));
    EXPECT_TRUE(GetSetting("FramePosition", "bottom", &bottom));
    // 1 is SW_SHOWNORMAL, and the edges are stored rather than the size: 120 + 640 = 760 and 80 +
    // 480 = 560.
    EXPECT_EQ(show, 1u);
    EXPECT_EQ(left, 120u);
    EXPECT_EQ(top, 80u);
    EXPECT_EQ(right, 760u);
    EXPECT_EQ(bottom, 560u);
    OpenInEditor(path);
    EXPECT_EQ(Describe(WindowRect(Frame())), "(120,80,760,560)");

    // Closed maximized: back maximized.
    ShowWindow(Frame(), SW_MAXIMIZE);
    Sync();
    ASSERT_TRUE(CloseEditor());
    EXPECT_TRUE(GetSetting("FramePosition", "CmdShow", &show));
    // 3 is SW_SHOWMAXIMIZED.
    EXPECT_EQ(show, 3u);
    OpenInEditor(path);
    EXPECT_TRUE(IsZoomed(Frame()));
}

// A stored rectangle that touches the screen is taken, brought wholly into the work area so
// that the caption can be reached (its size kept where it fits); one that misses the screen
// is not taken.
TEST_F(Frames, StoredRectangleMustTouchTheScreen) {
    ASSERT_TRUE(SetSetting("General", "RememberPosition", 1));
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    struct Row { long l, t, r, b; bool applied; } rows[] = {
        {1279, 1023, 1900, 1500, true},   // one pixel on the 1280 x 1024 screen
        {1280, 100, 1900, 500, false},    // wholly right of it
        {-700, -500, 0, 0, false},        // wholly above and left
        {-3000, 100, -3000 + 4400, 700, true},  // far left and wider than the screen
        {100, -500, 700, 100, true},      // the caption above the screen
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.l) + "," + std::to_string(row.t));
        ASSERT_TRUE(SetSetting("FramePosition", "CmdShow", 1));
        ASSERT_TRUE(SetSetting("FramePosition", "left", static_cast<DWORD>(row.l)));
        ASSERT_TRUE(SetSetting("FramePosition", "top", static_cast<DWORD>(row.t)));
        ASSERT_TRUE(SetSetting("FramePosition", "right", static_cast<DWORD>(row.r)));
        ASSERT_TRUE(SetSetting("FramePosition", "bottom", static_cast<DWORD>(row.b)));
        ASSERT_TRUE(StartEditor());
        Sync();
        RECT r = WindowRect(Frame());
        if (row.applied) {
            const long cx = std::min(row.r - row.l, work.right - work.left);
            const long cy = std::min(row.b - row.t, work.bottom - work.top);
            EXPECT_EQ(r.right - r.left, cx) << Describe(r);
            EXPECT_EQ(r.bottom - r.top, cy) << Describe(r);
            EXPECT_TRUE(r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom)
                << Describe(r);
        } else {
            RECT stored = {row.l, row.t, row.r, row.b};
            EXPECT_FALSE(SameRect(r, stored)) << Describe(r);
        }
        EXPECT_TRUE(IsWindowVisible(Frame()));
        // Kill instead of closing: the position is not stored again.
        Editor().Kill();
    }
}

TEST_F(Frames, MdiChildrenMaximizedOnRequest) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(SetSetting("General", "MDIMaximize", 1));
    OpenInEditor(MakeFile("a.txt"));
    ASSERT_NE(ActiveChild(), nullptr);
    EXPECT_TRUE(IsZoomed(ActiveChild()));
    // The second child comes from the New command and not from a file, and must open maximized
    // too.
    Command(kFileNew);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_TRUE(IsZoomed(ActiveChild()));
}

// Maximizing and restoring a child keeps the document's name once in the main caption: the
// system adds a maximized child's title itself.
TEST_F(Frames, MdiCaptionNamesTheDocumentOnceMaximizedAndRestored) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    OpenInEditor(MakeFile("a.txt"));
    HWND child = ActiveChild();
    ASSERT_NE(child, nullptr);
    HWND client = FindChild(Frame(), "MDIClient");
    auto times = [this] {
        const std::string caption = Caption();
        int n = 0;
        for (size_t at = caption.find("a.txt"); at != std::string::npos; at = caption.find("a.txt", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(times(), 1) << Caption();
    SendMessageA(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
    Sync();
    ASSERT_TRUE(IsZoomed(child));
    EXPECT_EQ(times(), 1) << Caption();
    SendMessageA(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
    Sync();
    ASSERT_FALSE(IsZoomed(child));
    EXPECT_EQ(times(), 1) << Caption();
}

// The colours along the middle of a window's title bar, as the screen shows them.
std::vector<COLORREF> CaptionRow(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    const int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    HDC screen = GetDC(nullptr);
    std::vector<COLORREF> row;
    for (int x = r.left + 4; x < r.right - 4; x += 2) row.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return row;
}

// At start the frame, which has the focus, and its document show active title bars: the same
// as after a dialog has taken the activation and given it back.
TEST_F(Frames, MdiTitleBarsActiveAtStart) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    OpenInEditor(MakeFile("a.txt"));
    HWND child = ActiveChild();
    ASSERT_NE(child, nullptr);
    Sync();
    const std::vector<COLORREF> frameAtStart = CaptionRow(Frame()), childAtStart = CaptionRow(child);
    PostCommandToFrame(57664);  // About
    HWND about = WaitForTopLevel(Editor().Id(), "#32770", "About Verbix", kAppearMs);
    ASSERT_NE(about, nullptr);
    PressButton(about, IDOK);
    ASSERT_TRUE(WaitForWindowGone(about, kAppearMs));
    Sync();
    EXPECT_EQ(GetForegroundWindow(), Frame());
    EXPECT_EQ(CaptionRow(Frame()), frameAtStart);
    EXPECT_EQ(CaptionRow(child), childAtStart);
}

// The Window menu lists every document by its caption, also one titled after its window was
// made (a new document), with bitmap menus and without.
TEST_F(Frames, WindowMenuListsEveryDocumentByItsTitle) {
    for (DWORD bitmaps : {0u, 1u}) {
        SCOPED_TRACE(bitmaps);
        ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
        ASSERT_TRUE(SetSetting("General", "BitmapMenu", bitmaps));
        OpenInEditor(MakeFile("a.txt"));
        Command(kFileNew);
        ASSERT_EQ(ChildCount(), 2);
        std::vector<std::string> listed;
        for (const MenuItem& item : ReadMenuNamed(Frame(), "&Window"))
            if (item.text.rfind("&1 ", 0) == 0 || item.text.rfind("&2 ", 0) == 0) listed.push_back(item.text);
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_NE(listed[0].find("a.txt"), std::string::npos) << listed[0];
        EXPECT_EQ(listed[1], "&2 " + WindowText(ActiveChild()));
        ASSERT_TRUE(CloseEditor());
    }
}

// New Instance: the second frame does not lie exactly over the first, but a caption lower and
// to the right, as the system cascades new windows.
TEST_F(Frames, NewInstanceCascadesFromTheFirstFrame) {
    OpenInEditor(MakeFile("a.txt"));
    PostCommandToFrame(32790);  // Tools > New Instance
    HWND second = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND top : TopLevelWindows(0))
            if (top != Frame() && WindowClass(top) == kFrameClass && IsWindowVisible(top)) second = top;
        return second != nullptr;
    }, 20000));
    const DWORD secondProcess = WindowProcessId(second);
    RECT first, next;
    GetWindowRect(Frame(), &first);
    // The second frame is placed once its start-up has ended: when it answers.
    DWORD_PTR answer = 0;
    ASSERT_TRUE(WaitUntil([&] {
        return SendMessageTimeoutA(second, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer) &&
               GetWindowRect(second, &next) && (next.left != first.left || next.top != first.top);
    }, 20000));
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    EXPECT_EQ(next.left - first.left, step);
    EXPECT_EQ(next.top - first.top, step);
    KillProcessId(secondProcess);
}

// ------------------------------------------------------------------------- tray

TEST_F(Frames, TrayIconTipClicksAndMenu) {
    ASSERT_TRUE(SetSetting("General", "MinimizeToTray", 1));
    OpenInEditor(MakeFile("notes.txt"));
    MinimizeByCaption();
    // In the tray the frame is hidden, not just minimized; a minimized window still counts as
    // visible.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Frame()); }));
    ASSERT_TRUE(TrayIconExists(Frame()));
    EXPECT_EQ(TrayIconTip(), "notes.txt");

    // A left click brings the frame back and the icon goes.
    ASSERT_TRUE(ClickTrayIcon());
    // Both conditions are needed, because IsWindowVisible is also true for a frame that is back on
    // the task bar but still minimized.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Frame()) && !IsIconic(Frame()); }));
    EXPECT_TRUE(WaitUntil([&] { return !TrayIconExists(Frame()); }));

    // The right click's menu: "&Open" restores.
    MinimizeByCaption();
    // Waits for the icon before clicking it, since the icon may be added after the minimize
    // message was handled.
    ASSERT_TRUE(WaitUntil([&] { return TrayIconExists(Frame()); }));
    ASSERT_TRUE(ClickTrayIcon(true));
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = FindTopLevel(0, "#32768", nullptr)) && IsWindowVisible(menu); }));
    SendKeyChord(menu, 'O', false);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Frame()) && !IsIconic(Frame()); }));
    EXPECT_TRUE(WaitUntil([&] { return !TrayIconExists(Frame()); }));

    // Open from the menu does nothing outside the tray.
    Command(kTrayOpen);
    EXPECT_TRUE(IsWindowVisible(Frame()));

    // Anything but SC_MINIMIZE exactly minimizes as usual.
    PostMessageA(Frame(), WM_SYSCOMMAND, SC_MINIMIZE + 1, 0);
    Sync();
    // Windows uses the low four bits of a system command itself and ignores them: 0xF021 still
    // minimizes like 0xF020. The frame compares the whole value, so this one stays out of the
    // tray.
    EXPECT_TRUE(IsIconic(Frame()));
    EXPECT_TRUE(IsWindowVisible(Frame()));
    EXPECT_FALSE(TrayIconExists(Frame()));
}

// MinimizeToTray is not set here, so this also fixes what the default is.
TEST_F(Frames, WithoutTheOptionMinimizeStaysOnTheTaskBar) {
    OpenInEditor(MakeFile("notes.txt"));
    MinimizeByCaption();
    EXPECT_TRUE(IsIconic(Frame()));
    EXPECT_TRUE(IsWindowVisible(Frame()));
    EXPECT_FALSE(TrayIconExists(Frame()));
}

TEST_F(Frames, CloseFromTheTrayCancelledAndDone) {
    ASSERT_TRUE(SetSetting("General", "MinimizeToTray", 1));
    OpenInEditor(MakeFile("notes.txt"));
    // Makes the document differ from its file, so that closing asks whether to save.
    TouchText();
    MinimizeByCaption();
    ASSERT_TRUE(WaitUntil([&] { return TrayIconExists(Frame()); }));
    // Posted and not sent: sending would block the test until the save prompt is answered, and the
    // test itself has to answer it.
    PostMessageA(Frame(), WM_CLOSE, 0, 0);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    PressButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    // Still reachable: the icon is back and a click restores the frame with its text.
    EXPECT_TRUE(TrayIconExists(Frame()));
    // The star marks unsaved changes and appears in the tip as it does in the caption.
    EXPECT_EQ(TrayIconTip(), "notes.txt *");
    PostMessageA(Frame(), kTrayNotify, 0, WM_LBUTTONDOWN);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Frame()); }));
    EXPECT_EQ(Text(), "text\r\n");

    MinimizeByCaption();
    ASSERT_TRUE(WaitUntil([&] { return TrayIconExists(Frame()); }));
    // Taken while the frame exists: after the editor has closed, the old handle is still needed to
    // ask whether its icon was left behind.
    HWND frame = Frame();
    ASSERT_TRUE(CloseEditor(IDNO));
    EXPECT_FALSE(TrayIconExists(frame));
}

TEST_F(Frames, TrayRefusedByTheShell) {
    ASSERT_TRUE(SetSetting("General", "MinimizeToTray", 1));
    // With ".txt" the name has 84 characters, more than the 63 the old record can hold, so the
    // expected tip is 63 times "n" without the extension.
    const std::string name(80, 'n');
    OpenInEditor(MakeFile(name + ".txt"));
    // The extended record refused: the old one carries the icon, its tip cut at 63.
    ASSERT_TRUE(SetTrayAnswer(Frame(), TrayAnswer::RefuseExtended));
    MinimizeByCaption();
    ASSERT_TRUE(WaitUntil([&] { return TrayIconExists(Frame()); }));
    EXPECT_FALSE(IsWindowVisible(Frame()));
    EXPECT_EQ(TrayIconTip(), name.substr(0, 63));
    PostMessageA(Frame(), kTrayNotify, 0, WM_LBUTTONDOWN);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Frame()); }));
    EXPECT_TRUE(WaitUntil([&] { return !TrayIconExists(Frame()); }));

    // Every record refused: the frame stays minimized where the user can reach it.
    ASSERT_TRUE(SetTrayAnswer(Frame(), TrayAnswer::RefuseAll));
    // The frame may only be hidden once an icon is there; hidden without one, the user would have
    // no way back to it.
    MinimizeByCaption();
    EXPECT_TRUE(IsWindowVisible(Frame()));
    EXPECT_TRUE(IsIconic(Frame()));
    EXPECT_FALSE(TrayIconExists(Frame()));
}

// ------------------------------------------------------------------------- full screen

// The floating full-screen button shows its tip; clicked, it leaves full screen with "Ready" on
// the status line, not its own prompt.
TEST_F(Frames, FullScreenButtonTipAndTheStatusLineAfterIt) {
    OpenInEditor(MakeFile("notes.txt"));
    Command(kFullScreen);
    HWND button = nullptr;
    for (HWND top : TopLevelWindows(WindowProcessId(Frame())))
        if (GetWindow(top, GW_OWNER) == Frame() && IsWindowVisible(top))
            if (HWND bar = FindById(top, kStandardBar)) button = bar;
    ASSERT_NE(button, nullptr);
    BringToForeground(Frame());
    MaybeSaveScreenPicture("full-screen-button");
    EXPECT_EQ(ToolbarTooltip(button, kFullScreen), "Full Screen");
    HWND status = Bar(kStatusBar);
    ASSERT_NE(status, nullptr);
    RECT r;
    ASSERT_TRUE(ToolbarButtonRect(button, kFullScreen, &r));
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    SetCursorPos(x - 1, y);
    SetCursorPos(x, y);
    EXPECT_TRUE(WaitUntil([&] { return StatusPaneText(status, 0) == "Shows the document on the whole screen"; }));
    ClickAt(x, y);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(status); }));
    Sync();
    EXPECT_EQ(StatusPaneText(status, 0), "Ready");
    SetCursorPos(0, 0);
}

TEST_F(Frames, FullScreenTwiceAndEscape) {
    OpenInEditor(MakeFile("notes.txt"));
    const RECT before = WindowRect(Frame());
    // The first pass leaves full-screen mode with the command, the second with Escape. Both must
    // restore the exact rectangle, and the second entry starts from what the first exit restored.
    for (int i = 0; i < 2; ++i) {
        Command(kFullScreen);
        RECT client;
        GetClientRect(Frame(), &client);
        // A RECT is two points in a row, so a count of 2 converts both corners from client to
        // screen coordinates.
        MapWindowPoints(Frame(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        EXPECT_EQ(client.left, 0);
        EXPECT_EQ(client.top, 0);
        // At least the screen's size: the client area may reach past the edges but must leave no
        // gap.
        EXPECT_GE(client.right, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_GE(client.bottom, GetSystemMetrics(SM_CYSCREEN));
        // The editing control may be a direct child of the frame or sit inside a view window. The
        // outermost of the two below the frame is the one that has to reach the screen's corner.
        RECT view = WindowRect(GetParent(Edit()) == Frame() ? Edit() : GetParent(Edit()));
        EXPECT_LE(view.left, 0);
        EXPECT_LE(view.top, 0);
        if (i == 0) {
            Command(kFullScreen);
        } else {
            PostChars(Edit(), "\x1b");
            Sync();
        }
        EXPECT_EQ(Describe(WindowRect(Frame())), Describe(before)) << i;
    }
    // Escape outside full-screen mode changes nothing in the frame.
    PostChars(Edit(), "\x1b");
    Sync();
    EXPECT_EQ(Describe(WindowRect(Frame())), Describe(before));
}

TEST_F(Frames, MdiFullScreenChildClosed) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    OpenInEditor(MakeFile("a.txt"));
    Command(kFileNew);
    ASSERT_EQ(ChildCount(), 2);
    const RECT before = WindowRect(Frame());
    // Kept before entering full-screen mode, because this is the child that is enlarged and then
    // closed.
    HWND child = ActiveChild();
    Command(kFullScreen);
    RECT grown = WindowRect(child);
    EXPECT_LE(grown.left, 0);
    EXPECT_LE(grown.top, 0);
    EXPECT_GE(grown.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GE(grown.bottom, GetSystemMetrics(SM_CYSCREEN));
    // Closing the enlarged child ends full-screen mode; nothing dangles afterwards.
    Command(kFileClose);
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(Describe(WindowRect(Frame())), Describe(before));
    // Escape and another round of full-screen mode would use the closed child's window if the mode
    // still remembered it. The remaining child serves for this round.
    PostChars(Edit(), "\x1b");
    Sync();
    Command(kFullScreen);
    Command(kFullScreen);
    EXPECT_TRUE(Editor().Running());
    EXPECT_EQ(Describe(WindowRect(Frame())), Describe(before));
    // The last child closed in full-screen mode too.
    Command(kFullScreen);
    Command(kFileClose);
    // With no child left the frame itself must still get its old rectangle back.
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(Describe(WindowRect(Frame())), Describe(before));
    EXPECT_TRUE(Editor().Running());
}

// ------------------------------------------------------------------------- wheel

TEST_F(Frames, WheelScrollsThreeLinesAndCtrlWheelSizesTheFont) {
    std::string text;
    // 300 lines are far more than fit in the window, so the end of the text does not cut the
    // scrolling short.
    for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\r\n";
    OpenInEditor(MakeFile("long.txt", text));
    BringToForeground(Frame());
    RECT r = WindowRect(Edit());
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    ASSERT_TRUE(WheelAt(x, y, -120, false));
    Sync();
    EXPECT_EQ(SendMessageA(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    ASSERT_TRUE(WheelAt(x, y, -360, false));   // one message: three lines whatever the distance
    Sync();
    EXPECT_EQ(SendMessageA(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0), 6);
    ASSERT_TRUE(WheelAt(x, y, 120, false));
    Sync();
    EXPECT_EQ(SendMessageA(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0), 3);

    // With Ctrl the wheel turns up one notch and then down four. The two stored heights are
    // compared with each other, so the test does not depend on the font size at the start.
    ASSERT_TRUE(WheelAt(x, y, 120, true));
    Sync();
    DWORD larger = 0;
    ASSERT_TRUE(GetSetting("DefaultFont", "Height", &larger));
    ASSERT_TRUE(WheelAt(x, y, -480, true));
    Sync();
    DWORD smaller = 0;
    ASSERT_TRUE(GetSetting("DefaultFont", "Height", &smaller));
    EXPECT_LT(smaller, larger);
    SetCursorPos(0, 0);
}

TEST_F(Frames, RegisteredWheelMessageOnOldSystems) {
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\verbix.exe", "Version", "win95"));
    std::string text;
    for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\r\n";
    OpenInEditor(MakeFile("long.txt", text));
    // Windows 95 has no wheel message of its own, and the distance comes in a message registered
    // by name. Registering the same name gives this process the same number as the editor.
    const UINT roll = RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    // The whole wParam is the distance here, so the cast must keep the sign of -120.
    PostMessageA(Edit(), roll, static_cast<WPARAM>(-120), 0);
    Sync();
    EXPECT_EQ(SendMessageA(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    PostMessageA(Edit(), roll, 120, 0);
    Sync();
    EXPECT_EQ(SendMessageA(Edit(), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// ------------------------------------------------------------------------- drops

TEST_F(Frames, SdiDropsOpenOneAfterTheOther) {
    OpenInEditor(MakeFile("first.txt"));
    const std::string a = MakeFile("a.txt", "A\r\n"), b = MakeFile("b.txt", "B\r\n"), c = MakeFile("c.txt", "C\r\n");
    // A single-document frame replaces its text for each name, so the last file remains. The
    // missing one in the middle must neither stop the rest nor bring up a message.
    ASSERT_TRUE(DropFiles(Frame(), {a, InDir("missing.txt"), b, c}));
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "C\r\n");
    EXPECT_EQ(Caption(), "c.txt - Verbix");
}

// A dropped UTF-8 file with its mark opens as such, and so does its entry in the recent-file
// list after another file took its place.
TEST_F(Frames, DroppedUtf8FileAndItsRecentEntry) {
    OpenInEditor(MakeFile("first.txt"));
    const std::string u = MakeFile("u.txt", "\xEF\xBB\xBF\xE2\x82\xAC \xE4\xB8\xAD\r\n");
    HWND status = GetDlgItem(Frame(), 59393);
    ASSERT_TRUE(DropFiles(Frame(), {u}));
    Sync();
    EXPECT_EQ(WindowTextW(Edit()), L"\u20AC \u4E2D\r\n");
    EXPECT_EQ(StatusPaneText(status, 8), "UTF-8 BOM");
    ASSERT_TRUE(DropFiles(Frame(), {MakeFile("b.txt", "B\r\n")}));
    Sync();
    EXPECT_EQ(StatusPaneText(status, 8), "ANSI");
    Command(kRecentFile1 + 1);  // the second entry: u.txt
    EXPECT_EQ(Caption(), "u.txt - Verbix");
    EXPECT_EQ(WindowTextW(Edit()), L"\u20AC \u4E2D\r\n");
    EXPECT_EQ(StatusPaneText(status, 8), "UTF-8 BOM");
}

// A file that fails to open is told and the next name is still tried, whether the files are
// dropped on the frame or on the view itself.
TEST_F(Frames, DroppedFileThatFailsToOpen) {
    OpenInEditor(MakeFile("first.txt"));
    for (const bool onView : {false, true}) {
        SCOPED_TRACE(onView ? "view" : "frame");
        const std::string tag = onView ? "V" : "B";
        const std::string locked = MakeFile("locked" + tag + ".txt", "L\r\n"),
                          next = MakeFile(tag + ".txt", tag + "\r\n");
        HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(hold, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(DropFiles(onView ? Edit() : Frame(), {locked, next}));
        HWND box = Box();
        ASSERT_NE(box, nullptr);
        DialogInfo info = ReadDialog(box);
        EXPECT_EQ(info.text, "Could not open the file " + locked);
        EXPECT_EQ(info.icon, Icon::Warning);
        PressButton(box, IDOK);
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        CloseHandle(hold);
        Sync();
        EXPECT_EQ(Text(), tag + "\r\n");   // the next name is still tried
    }
}

TEST_F(Frames, SdiDropCancelledAtTheSavePrompt) {
    OpenInEditor(MakeFile("first.txt"));
    TouchText();
    const std::string b = MakeFile("b.txt", "B\r\n"), c = MakeFile("c.txt", "C\r\n");
    // Cancel at the prompt ends the whole drop, not only the first file: c.txt must not bring a
    // second prompt.
    ASSERT_TRUE(DropFiles(Frame(), {b, c}));
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find("first.txt"), std::string::npos);
    PressButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    // Nothing more: no failure message, no second prompt, the text kept.
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "text\r\n");
    EXPECT_EQ(Caption(), "first.txt * - Verbix");
}

// Unsaved changes survive a drop that does not replace them: the file already open comes to
// the front without a question, and a file that fails after "No" leaves the text unsaved.
TEST_F(Frames, SdiDropKeepsChangesThatWereNotReplaced) {
    const std::string first = MakeFile("first.txt");
    OpenInEditor(first);
    TouchText();
    // The dropped file is the one already open, so nothing would be lost and no question is due.
    // Reloading it would discard the change and the star with it.
    ASSERT_TRUE(DropFiles(Frame(), {first}));
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Caption(), "first.txt * - Verbix");

    const std::string locked = MakeFile("locked.txt", "L\r\n");
    HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hold, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(DropFiles(Frame(), {locked}));
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find("first.txt"), std::string::npos);
    // "No" permits discarding the changes, but the replacement then fails. The text and its star
    // must survive until a new file has really been read.
    PressButton(box, IDNO);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    // This is the second box, the failure message. The first must be gone before this call, or it
    // could be found again.
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "Could not open the file " + locked);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    CloseHandle(hold);
    Sync();
    EXPECT_EQ(Text(), "text\r\n");
    EXPECT_EQ(Caption(), "first.txt * - Verbix");
}

TEST_F(Frames, MdiDropsOpenAChildEach) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    // Without this the editor could start with an empty child, and the count after the drop would
    // not be that of the dropped files alone.
    ASSERT_TRUE(SetSetting("General", "StartWithEmpty", 0));
    ASSERT_TRUE(StartEditor());
    Sync();
    ASSERT_EQ(ChildCount(), 0);
    ASSERT_TRUE(DropFiles(Frame(), {MakeFile("a.txt"), MakeFile("b.txt"), MakeFile("c.txt")}));
    Sync();
    EXPECT_EQ(ChildCount(), 3);
    // The child opened last is the active one, and its caption is the name without the path.
    EXPECT_EQ(WindowText(ActiveChild()), "c.txt");
}

// ------------------------------------------------------------------------- bitmap menus

TEST_F(Frames, BitmapMenusOnAndOff) {
    for (DWORD on : {1u, 0u}) {
        ASSERT_TRUE(SetSetting("General", "BitmapMenu", on));
        OpenInEditor(MakeFile("notes.txt"));
        std::vector<MenuItem> file = ReadMenuNamed(Frame(), "&File");
        ASSERT_FALSE(file.empty());
        const MenuItem* open = FindMenuId(file, 57601);
        ASSERT_NE(open, nullptr);
        // The flag is the visible sign of a bitmap menu: the program draws the item itself. Its
        // text must read the same in both passes, drawn by the program or by the system.
        EXPECT_EQ((open->state & MF_OWNERDRAW) != 0, on == 1) << on;
        EXPECT_EQ(open->text, "&Open...\tCtrl+O");
        // The window menu is left alone.
        ASSERT_TRUE(CloseEditor());
    }
}

}  // namespace
}  // namespace e2e
