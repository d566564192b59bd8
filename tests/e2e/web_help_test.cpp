// Help and the about box end to end: the manual's two forms beside a copy of the editor (and
// the messages when they are missing), and the about box's texts and links.
#include <windows.h>

#include <string>
#include <vector>

#include "../../shell/WebAddresses.h"
#include "driver/shell_state.h"
#include "editor.h"
#include "web/pixels.h"
#include "ids.h"

namespace e2e {
namespace {

const char kHelpFailed[] =
    "Failed to display the help file. Please make sure you have IE 4.0 or later\ninstalled on "
    "your machine. If you prefer to avoid using IE 4, then use the\nPlain HTML option using the "
    "menu item \"Tools -> Options -> Advanced\".";

std::string PlainHelpFailed(const std::string& name) {
    return "Failed to display the plain HTML Help file \"" + name +
           "\".\n\nPlease ensure you have a web browser installed and you have downloaded and\n"
           "installed the plain HTML help files (verbixhelp.zip) from the Verbix Home Page.";
}

// A value of a program's version resource.
std::string VersionValue(const std::string& exe, const std::string& name) {
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &handle);
    std::vector<char> block(size);
    // A program without a version resource gives size 0 and, like a missing value, an empty
    // string.
    if (!size || !GetFileVersionInfoA(exe.c_str(), 0, size, block.data())) return "";
    void* value = nullptr;
    UINT length = 0;
    std::string query = "\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueA(block.data(), query.c_str(), &value, &length)) return "";
    // The value points into block, so the returned string copies it before block is freed.
    return static_cast<const char*>(value);
}

// Searches depth first; parent itself is not tested. GetDlgItem sees only direct children, while
// the controls of a property sheet sit on a page inside it.
HWND FindDescendant(HWND parent, int id) {
    for (HWND child : ChildWindows(parent)) {
        if (GetDlgCtrlID(child) == id) return child;
        if (HWND inner = FindDescendant(child, id)) return inner;
    }
    return nullptr;
}

std::string ClipboardText() {
    std::string text;
    WaitUntil([&] { return OpenClipboard(nullptr) != FALSE; }, 2000);
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(h))) text = p;
        GlobalUnlock(h);
    }
    CloseClipboard();
    return text;
}

// Restores a key under HKEY_CLASSES_ROOT at the end of a scope.
class RegTreeGuard {
public:
    // The tree is read here, so a guard must be built before the test changes the key.
    explicit RegTreeGuard(const std::string& key) : key_(key), saved_(RegReadTree(HKEY_CLASSES_ROOT, key)) {}
    ~RegTreeGuard() { RegWriteTree(HKEY_CLASSES_ROOT, key_, saved_); }

private:
    std::string key_;
    RegTree saved_;
};

class Help : public EditorScenario {
protected:
    // A copy of the editor under this name in the scenario's folder.
    void UseCopy(const std::string& name) {
        // Call this before StartEditor, since the manual is looked for beside the program that
        // runs.
        editorProgram_ = InDir(name);
        ASSERT_TRUE(CopyFileTo(ProgramPath("verbix.exe"), editorProgram_));
    }
    // A missing box gives a text that no expectation matches, so the comparison fails and shows
    // why. The text is read before OK closes the box, and waiting for it to go keeps the next call
    // from finding it again.
    std::string MessageAfter(int command) {
        PostCommandToFrame(command);
        HWND box = Box();
        if (!box) return "<no box>";
        std::string text = ReadDialog(box).text;
        PressButton(box, IDOK);
        WaitForWindowGone(box, kAppearMs);
        return text;
    }
};

TEST_F(Help, MissingManualsAreNamedAndFrameContextHelpDoesNothing) {
    // The folder holds no manual, and the name shows up in the second message: EDIT.EXE asks for
    // EDIT.htm, so the manual's name follows the program's.
    UseCopy("EDIT.EXE");
    ASSERT_TRUE(StartEditor());
    EXPECT_EQ(MessageAfter(kHelpTopics), kHelpFailed);
    // Context help of the frame's own resources opens nothing.
    PostCommandToFrame(kHelp);
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_TRUE(CloseEditor());

    ASSERT_TRUE(SetSetting("General", "PlainHTMLHelp", 1));
    ASSERT_TRUE(StartEditor());
    EXPECT_EQ(MessageAfter(kHelpTopics), PlainHelpFailed("EDIT.htm"));
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Help, PlainManualOpensInTheBrowser) {
    UseCopy("verbix.exe");
    ASSERT_TRUE(SetSetting("General", "PlainHTMLHelp", 1));
    ASSERT_TRUE(WriteFileBytes(InDir("verbix.htm"), "<html><body>Manual</body></html>"));
    const std::string browser = InDir("browser.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), browser));
    // Both guards stand before the first write and put the keys back even when a failed ASSERT
    // leaves the test early.
    const RegTreeGuard htm(".htm"), htmlfile("htmlfile");
    ASSERT_TRUE(RegSetString(HKEY_CLASSES_ROOT, ".htm", "", "htmlfile"));
    // The extension leads to the class and the class to this command. %1 becomes the document's
    // path, and the quotes keep a path with blanks one argument.
    ASSERT_TRUE(RegSetString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", "",
                             "\"" + browser + "\" \"%1\""));
    ASSERT_TRUE(StartEditor());
    PostCommandToFrame(kHelpTopics);
    ASSERT_TRUE(WaitForPath(ProbeRecordPath(browser), kAppearMs));
    ProbeRecord record;
    ASSERT_TRUE(ReadProbeRecord(ProbeRecordPath(browser), &record));
    EXPECT_NE(record.commandLine.find(InDir("verbix.htm")), std::string::npos) << record.commandLine;
    if (HWND probe = WaitForProbe(browser, kAppearMs)) TellProbeToExit(probe, 0);
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Help, AboutBoxShowsTheVersionResourceAndTheMakersLinks) {
    ASSERT_TRUE(StartEditor());
    PostCommandToFrame(kAbout);
    HWND dlg = Box();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(WindowText(dlg), "About Verbix");
    const std::string exe = ProgramPath("verbix.exe");
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1061)), VersionValue(exe, "Comments"));
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1061)).rfind("Verbix v2.65, built ", 0), 0u);
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1061)).find("  "), std::string::npos);  // "Jan 2", not "Jan  2"
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1062)), VersionValue(exe, "LegalCopyright"));
    HWND web = GetDlgItem(dlg, 1047);
    HWND mail = GetDlgItem(dlg, 1048);
    EXPECT_EQ(WindowText(web), std::string("Web: ") + verbix::kMakerHomePage);
    EXPECT_EQ(WindowText(mail), std::string("Email: ") + (verbix::kMakerMailTo + 7));

    // Copy Shortcut puts the address, not the text, on the clipboard.
    PostMessageA(web, WM_COMMAND, kLinkCopyShortcut, 0);
    Sync();
    EXPECT_EQ(ClipboardText(), verbix::kMakerHomePage);
    PostMessageA(mail, WM_COMMAND, kLinkCopyShortcut, 0);
    Sync();
    EXPECT_EQ(ClipboardText(), verbix::kMakerMailTo);

    // Properties: the text and the address, read only, and no Apply button.
    PostMessageA(web, WM_COMMAND, kLinkProperties, 0);
    HWND sheet = WaitForTopLevel(Editor().Id(), "#32770", "Properties", kAppearMs);
    ASSERT_NE(sheet, nullptr);
    HWND text = FindDescendant(sheet, 1028);
    HWND address = FindDescendant(sheet, 1007);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(WindowText(text), WindowText(web));
    EXPECT_EQ(WindowText(address), verbix::kMakerHomePage);
    EXPECT_TRUE(GetWindowLongA(text, GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(GetWindowLongA(address, GWL_STYLE) & ES_READONLY);
    HWND apply = GetDlgItem(sheet, 0x3021);
    EXPECT_TRUE(!apply || !IsWindowVisible(apply));
    PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitForWindowGone(sheet, kAppearMs));

    // Blue, red while the mouse is over it, blue again once it has left.
    BringToForeground(dlg);
    WaitUntil([&] { return CountPixels(web, RGB(0, 0, 255)) > 10; }, kAppearMs);
    EXPECT_GT(CountPixels(web, RGB(0, 0, 255)), 10);
    RECT r;
    GetWindowRect(web, &r);
    SetCursorPos(r.left + 3, r.top + 3);
    Sleep(100);
    SetCursorPos(r.left + 5, r.top + 4);
    WaitUntil([&] { return CountPixels(web, RGB(255, 0, 0)) > 10; }, kAppearMs);
    EXPECT_GT(CountPixels(web, RGB(255, 0, 0)), 10) << "not red while hovered";
    SetCursorPos(r.right + 40, r.bottom + 40);
    WaitUntil([&] { return CountPixels(web, RGB(255, 0, 0)) == 0; }, kAppearMs);
    EXPECT_EQ(CountPixels(web, RGB(255, 0, 0)), 0) << "still red after the mouse left";
    EXPECT_GT(CountPixels(web, RGB(0, 0, 255)), 10);

    // The keyboard's context menu opens 5 pixels inside the link's corner.
    PostMessageA(web, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(web), MAKELPARAM(-1, -1));
    HWND menu = WaitForTopLevel(Editor().Id(), "#32768", nullptr, kAppearMs);
    ASSERT_NE(menu, nullptr);
    RECT m;
    GetWindowRect(menu, &m);
    POINT origin{0, 0};
    ClientToScreen(web, &origin);
    EXPECT_EQ(m.left, origin.x + 5);
    EXPECT_EQ(m.top, origin.y + 5);
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    WaitForWindowGone(menu, 5000);
    PressButton(dlg, IDOK);
    EXPECT_TRUE(WaitForWindowGone(dlg, kAppearMs));
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
