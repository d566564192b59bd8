// Print preview through the real editor with the test printer (printer.h): its button bar and
// the buttons' states, turning pages, one and two pages, zooming, closing back to the editing
// view, printing from the preview, the page count kept for the next time, and MDI.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor.h"
#include "printer.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr int kOnePageImage = 322;
constexpr int kTwoPageImage = 324;
constexpr DWORD kJobMs = 30000;
constexpr int kFormatBar = 139;
constexpr int kWordWrap = 32776;

// The tool bar with this id among a window's descendants, or null.
HWND FindToolbar(HWND parent, int id) {
    for (HWND child : ChildWindows(parent)) {
        if (GetDlgCtrlID(child) == id && WindowClass(child) == "ToolbarWindow32") return child;
        if (HWND inner = FindToolbar(child, id)) return inner;
    }
    return nullptr;
}

std::string Lines(int count) {
    std::string out;
    char line[64];
    for (int i = 1; i <= count; ++i) {
        snprintf(line, sizeof line, "Preview line %03d\r\n", i);
        out += line;
    }
    return out;
}

// The pixels of a screen rectangle, as 32-bit values.
std::vector<DWORD> ScreenPixels(const RECT& r) {
    int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<DWORD> out(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + w * h);
    for (DWORD& p : out) p &= 0xFFFFFF;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return out;
}

// Image 0 of a bitmap strip of verbix.exe as CreateMappedBitmap gives it, drawn the same way.
std::vector<DWORD> StripImage0(int bitmapId, int* width, int* height) {
    HMODULE exe = LoadLibraryExA(ProgramPath("verbix.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HBITMAP strip = exe ? CreateMappedBitmap(exe, bitmapId, 0, nullptr, 0) : nullptr;
    std::vector<DWORD> out;
    if (!strip) return out;
    BITMAP info = {};
    GetObjectA(strip, sizeof info, &info);
    *width = info.bmWidth / 4;
    *height = info.bmHeight;
    HDC screen = GetDC(nullptr);
    HDC src = CreateCompatibleDC(screen), dst = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = *width;
    bi.bmiHeader.biHeight = -*height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ o1 = SelectObject(src, strip), o2 = SelectObject(dst, bmp);
    BitBlt(dst, 0, 0, *width, *height, src, 0, 0, SRCCOPY);
    GdiFlush();
    out.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + *width * *height);
    for (DWORD& p : out) p &= 0xFFFFFF;
    SelectObject(src, o1);
    SelectObject(dst, o2);
    DeleteObject(bmp);
    DeleteObject(strip);
    DeleteDC(src);
    DeleteDC(dst);
    ReleaseDC(nullptr, screen);
    FreeLibrary(exe);
    return out;
}

// The window with the keyboard focus in the thread of window.
HWND FocusOf(HWND window) {
    GUITHREADINFO info = {sizeof info};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

class Preview : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        ASSERT_TRUE(printer_.Install(Dir()));
    }
    void TearDown() override {
        EditorScenario::TearDown();
        printer_.Remove();
    }

    void OpenLines(int count) {
        std::string path = InDir("preview.txt");
        ASSERT_TRUE(WriteFileBytes(path, Lines(count)));
        OpenInEditor(path);
        BringToForeground(Frame());
    }

    // Opens the preview; its bar, or null.
    HWND OpenPreview() {
        Command(kPreview);
        Sync();
        return GetDlgItem(Frame(), kPreviewBar);
    }
    HWND Bar() const { return GetDlgItem(Frame(), kPreviewBar); }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(Bar(), id)) != FALSE; }
    // The status bar's first pane, or "" without a status bar.
    std::string StatusText() const {
        HWND status = FindChild(Frame(), STATUSCLASSNAMEA);
        return status ? WindowText(status) : std::string();
    }
    // The preview's page numbers, where the frame has a status bar to show them.
    void ExpectStatus(const std::string& expected) const {
        std::string shown = StatusText();
        if (!shown.empty()) {
            EXPECT_EQ(shown, expected);
        }
    }
    // Whether the picture button shows image 0 of the strip.
    bool ButtonShows(int id, int bitmapId) const {
        int w = 0, h = 0;
        std::vector<DWORD> expected = StripImage0(bitmapId, &w, &h);
        RECT r;
        GetWindowRect(GetDlgItem(Bar(), id), &r);
        if (expected.empty() || r.right - r.left != w || r.bottom - r.top != h) return false;
        return ScreenPixels(r) == expected;
    }
    // With VERBIX_E2E_SHOTS set to a folder, a picture of the screen there (BMP) to look at.
    void Shot(const std::string& name) {
        char dir[MAX_PATH];
        if (!GetEnvironmentVariableA("VERBIX_E2E_SHOTS", dir, sizeof dir)) return;
        RECT r;
        GetWindowRect(Frame(), &r);
        std::vector<DWORD> px = ScreenPixels(r);
        BITMAPFILEHEADER fh = {};
        BITMAPINFOHEADER ih = {};
        ih.biSize = sizeof ih;
        ih.biWidth = r.right - r.left;
        ih.biHeight = -(r.bottom - r.top);
        ih.biPlanes = 1;
        ih.biBitCount = 32;
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof ih;
        fh.bfSize = fh.bfOffBits + (DWORD)(px.size() * 4);
        std::string bytes(reinterpret_cast<char*>(&fh), sizeof fh);
        bytes.append(reinterpret_cast<char*>(&ih), sizeof ih);
        bytes.append(reinterpret_cast<char*>(px.data()), px.size() * 4);
        WriteFileBytes(JoinPath(dir, name + ".bmp"), bytes);
    }

    TestPrinter printer_;
};

// One page: Next, Previous and One/Two Page disabled, Zoom In enabled; Esc closes.
TEST_F(Preview, OnePage) {
    OpenLines(5);
    // The frame's bars: its visible children but the view and the status bar.
    std::vector<HWND> bars;
    for (HWND child : ChildWindows(Frame()))
        if (GetParent(child) == Frame() && IsWindowVisible(child) && GetDlgCtrlID(child) != 0xE900 &&
            !SameName(WindowClass(child), STATUSCLASSNAMEA))
            bars.push_back(child);
    HWND bar = OpenPreview();
    ASSERT_NE(bar, nullptr);
    for (HWND b : bars) EXPECT_FALSE(IsWindowVisible(b)) << WindowClass(b);
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(GetMenu(Frame()), nullptr);
    EXPECT_FALSE(IsWindowVisible(Edit()));
    EXPECT_FALSE(Enabled(kNext));
    EXPECT_FALSE(Enabled(kPrev));
    EXPECT_FALSE(Enabled(kNumPage));
    EXPECT_TRUE(Enabled(kZoomIn));
    EXPECT_FALSE(Enabled(kZoomOut));
    EXPECT_TRUE(Enabled(kClose));
    EXPECT_TRUE(Enabled(kPrintButton));
    // A tooltip control (owned by the bar's top-level window) with the bar's seven controls.
    bool barTips = false;
    for (HWND w : TopLevelWindows(Editor().Id()))
        if (SameName(WindowClass(w), TOOLTIPS_CLASSA) && GetWindow(w, GW_OWNER) == Frame())
            barTips = barTips || SendMessageA(w, TTM_GETTOOLCOUNT, 0, 0) == 7;
    EXPECT_TRUE(barTips);
    Shot("preview-one-page");
    HWND view = GetDlgItem(Frame(), 0xE900);
    ASSERT_NE(view, nullptr);
    // The accelerators are out of action: Ctrl+P opens no Print dialog.
    EXPECT_TRUE(SendKeyChord(Frame(), 'P', true));
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    PostKey(view, VK_ESCAPE);
    Sync();
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Edit()));
    EXPECT_NE(GetMenu(Frame()), nullptr);
    for (HWND b : bars) EXPECT_TRUE(IsWindowVisible(b)) << WindowClass(b);
    // The accelerators are back: Ctrl+P opens the Print dialog.
    EXPECT_TRUE(SendKeyChord(Frame(), 'P', true));
    HWND print = Box();
    ASSERT_NE(print, nullptr);
    PressButton(print, IDCANCEL);
    WaitForWindowGone(print, kAppearMs);
    Sync();
    // The tooltips went with the bar.
    for (HWND w : TopLevelWindows(Editor().Id()))
        EXPECT_FALSE(SameName(WindowClass(w), TOOLTIPS_CLASSA) && SendMessageA(w, TTM_GETTOOLCOUNT, 0, 0) == 7);
    // Closing the window while it previews closes the preview only.
    ASSERT_NE(OpenPreview(), nullptr);
    PostMessageA(Frame(), WM_CLOSE, 0, 0);
    Sync();
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_TRUE(Editor().Running());
    EXPECT_TRUE(IsWindowVisible(Edit()));
    EXPECT_TRUE(CloseEditor());
}

// Three pages: Next twice, then Next is disabled; One/Two Page swaps its picture; zooming in
// disables it; Close brings back the text and its selection; the page count is kept.
TEST_F(Preview, PagesZoomAndClose) {
    OpenLines(200);
    SendMessageA(Edit(), EM_SETSEL, 30, 30);
    Sync();
    RECT before;
    GetWindowRect(Edit(), &before);
    HWND bar = OpenPreview();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Enabled(kNext));
    EXPECT_FALSE(Enabled(kPrev));
    EXPECT_TRUE(Enabled(kNumPage));
    EXPECT_TRUE(ButtonShows(kNumPage, kTwoPageImage));
    ExpectStatus("Page 1 of 3");
    Command(kNext);
    Command(kNext);
    EXPECT_FALSE(Enabled(kNext));
    EXPECT_TRUE(Enabled(kPrev));
    ExpectStatus("Page 3 of 3");
    Command(kNext);   // disabled: nothing happens
    ExpectStatus("Page 3 of 3");
    HWND view = GetDlgItem(Frame(), 0xE900);
    PostKey(view, VK_PRIOR);
    PostKey(view, VK_PRIOR);
    Sync();
    EXPECT_FALSE(Enabled(kPrev));

    Command(kNumPage);
    EXPECT_TRUE(ButtonShows(kNumPage, kOnePageImage));
    ExpectStatus("Pages 1-2 of 3");
    Shot("preview-two-pages");
    Command(kZoomIn);
    EXPECT_FALSE(Enabled(kNumPage));
    EXPECT_TRUE(Enabled(kZoomOut));
    Command(kZoomIn);
    EXPECT_FALSE(Enabled(kZoomIn));
    Shot("preview-zoomed");
    Command(kZoomOut);
    Command(kZoomOut);
    EXPECT_TRUE(Enabled(kNumPage));
    EXPECT_TRUE(ButtonShows(kNumPage, kOnePageImage));   // still two pages once zoomed out

    Command(kClose);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(Text(), Lines(200));
    EXPECT_EQ(FocusOf(Frame()), Edit());
    DWORD sel = (DWORD)SendMessageA(Edit(), EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(sel), 30);
    EXPECT_EQ(HIWORD(sel), 30);
    // The view gets back the room the frame leaves it (not the room it had without the menu),
    // and the buttons the preview disabled are enabled again, also where their update handler
    // only checks them (Word Wrap).
    RECT after;
    GetWindowRect(Edit(), &after);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom, before.bottom);
    HWND format = FindToolbar(Frame(), kFormatBar);
    ASSERT_NE(format, nullptr);
    EXPECT_NE(ToolbarButtonState(format, kWordWrap) & TBSTATE_ENABLED, 0);
    Command(kWordWrap);
    EXPECT_NE(ToolbarButtonState(format, kWordWrap) & TBSTATE_ENABLED, 0);
    EXPECT_TRUE(CloseEditor());
    DWORD pages = 0;
    EXPECT_TRUE(GetSetting("Settings", "PreviewPages", &pages));
    EXPECT_EQ(pages, 2u);
}

// The preview's Print closes it and prints the job with the Print dialog; the selection stays.
TEST_F(Preview, PrintFromPreview) {
    OpenLines(200);
    SendMessageA(Edit(), EM_SETSEL, 20, 20);
    Sync();
    ASSERT_NE(OpenPreview(), nullptr);
    PostCommandToFrame(kPrintButton);
    HWND dialog = Box();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Bar(), nullptr);
    PressButton(dialog, IDOK);
    ASSERT_TRUE(printer_.WaitForJobs(1, kJobMs));
    Sync();
    EXPECT_EQ(printer_.Jobs()[0].pages.size(), 3u);
    DWORD sel = (DWORD)SendMessageA(Edit(), EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(sel), 20);
    EXPECT_EQ(HIWORD(sel), 20);
    EXPECT_TRUE(CloseEditor());
}

// A selection is previewed alone; in MDI the preview stands in for the documents' area.
// An automatic save during the preview takes the mark off the caption, which keeps the name.
TEST_F(Preview, CaptionKeepsTheNameWhenTheTitleChanges) {
    ASSERT_TRUE(SetSetting("Save", "AutoSave", 1));
    ASSERT_TRUE(SetSetting("Save", "AutoSaveTime", 0));
    OpenLines(5);
    Type("x");
    ASSERT_NE(OpenPreview(), nullptr);
    WaitUntil([&] { return Caption() == "preview.txt - Verbix"; }, 5000);
    EXPECT_EQ(Caption(), "preview.txt - Verbix");
    Command(kClose);
    EXPECT_EQ(Caption(), "preview.txt - Verbix");
}

TEST_F(Preview, SelectionAndMdi) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(SetSetting("Settings", "PreviewPages", 2));
    OpenLines(200);
    LRESULT a = SendMessageA(Edit(), EM_LINEINDEX, 9, 0), b = SendMessageA(Edit(), EM_LINEINDEX, 20, 0);
    SendMessageA(Edit(), EM_SETSEL, a, b);
    Sync();
    HWND bar = OpenPreview();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(IsWindowVisible(FindChild(Frame(), "MDIClient")));
    Shot("preview-mdi-selection");
    // Two pages asked for, but the selection takes one.
    EXPECT_FALSE(Enabled(kNext));
    EXPECT_TRUE(ButtonShows(kNumPage, kOnePageImage));
    EXPECT_TRUE(Enabled(kNumPage));
    ExpectStatus("Page 1 of 1");
    // The child behind the preview is no active editing view: its position panes go blank.
    Sync();
    HWND status = GetDlgItem(Frame(), 59393);
    ASSERT_NE(status, nullptr);
    for (int pane = 1; pane <= 4; ++pane) EXPECT_EQ(StatusPaneText(status, pane), "") << pane;
    Command(kClose);
    EXPECT_TRUE(IsWindowVisible(FindChild(Frame(), "MDIClient")));
    EXPECT_EQ(Text(), Lines(200));
    DWORD sel = (DWORD)SendMessageA(Edit(), EM_GETSEL, 0, 0);
    EXPECT_EQ((LRESULT)LOWORD(sel), a);
    EXPECT_EQ((LRESULT)HIWORD(sel), b);
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
