// Starting the editor: the command line, a missing file, the title mark, the settings read at
// start-up, and the two interface modes.
#include <windows.h>

#include "editor.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr UINT kEmGetLineCount = 0x00BA;  // EM_GETLINECOUNT

class EditorStart : public EditorScenario {};

// A name with blanks, given with and without quotes, opens the same file; in quotes, a dash
// after a blank (the shell's "- Copy" names) is part of the name; switches may stand before
// or after the name.
TEST_F(EditorStart, QuotedAndUnquotedNamesWithBlanksOpenTheSameFile) {
    ASSERT_TRUE(MakeDirs(InDir("dir with blank")));
    std::string path = InDir("dir with blank\\a b.txt");
    std::string copy = InDir("dir with blank\\a b - Copy.txt");
    ASSERT_TRUE(WriteFileBytes(path, "hello\r\nworld"));
    ASSERT_TRUE(WriteFileBytes(copy, "copy"));
    struct Case { std::string args, text, name; } cases[] = {
        {"\"" + path + "\"", "hello\r\nworld", "a b.txt"},
        {path, "hello\r\nworld", "a b.txt"},
        {"\"" + copy + "\"", "copy", "a b - Copy.txt"},
        // Switches before or after the name; unknown ones are ignored.
        {"\"" + path + "\" /x", "hello\r\nworld", "a b.txt"},
        {path + " /nologo", "hello\r\nworld", "a b.txt"},
        {"/x \"" + path + "\" /y", "hello\r\nworld", "a b.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ASSERT_TRUE(StartEditor(c.args));
        Sync();
        EXPECT_EQ(Text(), c.text);
        EXPECT_NE(Caption().find(c.name), std::string::npos) << Caption();
        EXPECT_TRUE(CloseEditor());
    }
}

// A short (8.3) name opens the file under its long name, which the caption shows.
TEST_F(EditorStart, ShortNameOpensUnderLongName) {
    std::string path = InDir("Long File Name.text");
    ASSERT_TRUE(WriteFileBytes(path, "x"));
    char shortName[MAX_PATH];
    DWORD n = GetShortPathNameA(path.c_str(), shortName, MAX_PATH);
    ASSERT_GT(n, 0u);
    ASSERT_NE(BaseName(shortName), BaseName(path)) << "no short name on this file system";
    ASSERT_TRUE(StartEditor(shortName));
    Sync();
    EXPECT_EQ(Text(), "x");
    EXPECT_NE(Caption().find("Long File Name.text"), std::string::npos) << Caption();
}

// A missing file: message 1059; Yes creates it empty and opens it.
TEST_F(EditorStart, MissingFileYesCreatesAndOpensIt) {
    std::string path = InDir("new file.txt");
    HWND box = StartEditorExpectingBox("\"" + path + "\"");
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.caption, "Verbix");
    EXPECT_EQ(info.text, "Cannot find the file \"" + path +
                             "\".\n\nDo you want to create a new file?");
    EXPECT_EQ(info.icon, Icon::Warning);
    EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDYES, IDNO}));
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_TRUE(PathExists(path));
    EXPECT_NE(Caption().find("new file.txt"), std::string::npos) << Caption();
}

// A missing file: No opens an untitled document and creates nothing.
TEST_F(EditorStart, MissingFileNoOpensUntitled) {
    std::string path = InDir("absent.txt");
    HWND box = StartEditorExpectingBox(path);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text,
              "Cannot find the file " + path + ".\n\nDo you want to create a new file?");
    ASSERT_TRUE(PressButton(box, IDNO));
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_FALSE(PathExists(path));
    EXPECT_EQ(Caption(), "Untitled - Verbix");
}

// The " *" mark is added once, at the first change, and goes with the next save.
TEST_F(EditorStart, TitleMarkAppearsOnce) {
    std::string path = InDir("mark.txt");
    ASSERT_TRUE(WriteFileBytes(path, "abc"));
    ASSERT_TRUE(StartEditor("\"" + path + "\""));
    Sync();
    EXPECT_EQ(Caption(), "mark.txt - Verbix");
    Type("x");
    EXPECT_EQ(Caption(), "mark.txt * - Verbix");
    Type("yz");
    EXPECT_EQ(Caption(), "mark.txt * - Verbix");
    Command(kFileSave);
    EXPECT_EQ(Caption(), "mark.txt - Verbix");
    EXPECT_EQ(ReadFileBytes(path), "xyzabc");
}

// An empty profile gives Courier New at 10 points; the font commands store it and leave the
// document unmodified; Increase then Decrease comes back to where it began.
TEST_F(EditorStart, EmptyProfileFontIsCourierNewTenPoints) {
    ASSERT_TRUE(StartEditor());
    Command(kFontIncrease);
    DWORD height = 0;
    ASSERT_TRUE(GetSetting("DefaultFont", "Height", &height));
    EXPECT_EQ(height, 220u);
    Command(kFontDecrease);
    ASSERT_TRUE(GetSetting("DefaultFont", "Height", &height));
    EXPECT_EQ(height, 200u);
    std::string face;
    ASSERT_TRUE(GetSettingString("DefaultFont", "FaceName", &face));
    EXPECT_EQ(face, "Courier New");
    EXPECT_EQ(Caption(), "Untitled - Verbix");
}

// Word wrap is off in an empty profile, and the switch persists across starts.
TEST_F(EditorStart, WordWrapPersistsAcrossStarts) {
    std::string path = InDir("long.txt");
    ASSERT_TRUE(WriteFileBytes(path, std::string(600, 'w') + " " + std::string(600, 'x')));
    ASSERT_TRUE(StartEditor("\"" + path + "\""));
    Sync();
    EXPECT_EQ(SendMessageA(Edit(), kEmGetLineCount, 0, 0), 1);
    Command(kWordWrap);
    EXPECT_GT(SendMessageA(Edit(), kEmGetLineCount, 0, 0), 1);
    DWORD wrap = 0;
    ASSERT_TRUE(GetSetting("General", "WordWrap", &wrap));
    EXPECT_EQ(wrap, 1u);
    ASSERT_TRUE(CloseEditor());

    ASSERT_TRUE(StartEditor("\"" + path + "\""));
    Sync();
    EXPECT_GT(SendMessageA(Edit(), kEmGetLineCount, 0, 0), 1);
}

// MDI mode starts with an empty document, or with none when StartWithEmpty is 0.
TEST_F(EditorStart, MDIStartsWithOrWithoutEmptyDocument) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(StartEditor());
    Sync();
    HWND client = FindChild(Frame(), "MDIClient");
    ASSERT_NE(client, nullptr);
    EXPECT_NE(Edit(), nullptr);
    EXPECT_EQ(ChildWindows(client).size(), 1u);
    ASSERT_TRUE(CloseEditor());

    ASSERT_TRUE(SetSetting("General", "StartWithEmpty", 0));
    ASSERT_TRUE(StartEditor());
    Sync();
    client = FindChild(Frame(), "MDIClient");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Frame()));
    Command(kFileNew);
    EXPECT_NE(Edit(), nullptr);
}

// The automation switches: the editor serves neither DDE nor automation, so /dde, /Embedding
// and /Automation start it with its frame shown (on the file, when one is named), and
// /Unregister ends it at once; no process lives on without a visible frame.
TEST_F(EditorStart, AutomationSwitchesNeverLeaveAHiddenProcess) {
    const std::string path = InDir("dde.txt");
    ASSERT_TRUE(WriteFileBytes(path, "dde"));
    for (int mdi : {0, 1}) {
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        for (const std::string& args : {std::string("/dde"), std::string("/Embedding"), std::string("/Automation"),
                                        "/dde \"" + path + "\""}) {
            SCOPED_TRACE(args + (mdi ? " (MDI)" : " (SDI)"));
            ASSERT_TRUE(StartEditor(args));
            Sync();
            EXPECT_TRUE(IsWindowVisible(Frame()));
            if (args.find(path) != std::string::npos) {
                EXPECT_EQ(Text(), "dde");
            }
            EXPECT_TRUE(CloseEditor());
        }
        SCOPED_TRACE(mdi ? "/Unregister (MDI)" : "/Unregister (SDI)");
        Process& p = Start("\"" + ProgramPath("verbix.exe") + "\" /Unregister");
        bool visible = false;
        for (DWORD start = GetTickCount(); !p.WaitForExit(50) && GetTickCount() - start < kExitMs;)
            for (HWND w : TopLevelWindows(p.Id())) visible = visible || IsWindowVisible(w);
        EXPECT_FALSE(p.Running());
        EXPECT_FALSE(visible);
    }
}

// An empty profile: the two default file types are written at the first start.
TEST_F(EditorStart, EmptyProfileWritesDefaultFilters) {
    ASSERT_TRUE(StartEditor());
    Sync();
    ExpectFilters({"Text Files (*.txt)", "All Files (*.*)"});
}

// A right click opens the editing context menu at once and does not move the caret.
TEST_F(EditorStart, RightClickShowsContextMenuWithoutMovingCaret) {
    std::string path = InDir("menu.txt");
    ASSERT_TRUE(WriteFileBytes(path, "first line\r\nsecond line"));
    ASSERT_TRUE(StartEditor("\"" + path + "\""));
    Sync();
    HWND edit = Edit();
    ASSERT_NE(edit, nullptr);
    LRESULT before = SendMessageA(edit, EM_GETSEL, 0, 0);
    PostMessageA(edit, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 30));
    HWND menu = WaitForTopLevel(Editor().Id(), "#32768", nullptr, kAppearMs);
    ASSERT_NE(menu, nullptr) << "no popup menu";
    EXPECT_TRUE(IsWindowVisible(menu));
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(WaitForWindowGone(menu, kAppearMs) || !IsWindowVisible(menu));
    Sync();
    EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), before);
}

}  // namespace
}  // namespace e2e
