// The application commands: MRU Size, the recent-file menu and its failed entries, Close All,
// Save All, Open System Files and New Instance, driven in the running editor.
#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "ids.h"

namespace e2e {
namespace {

class AppCommands : public EditorScenario {
protected:
    // Writes the recent-file list the editor reads at start-up ("File1" first).
    static void SeedRecentFiles(const std::vector<std::string>& paths) {
        const std::string key = std::string(kProfileKey) + "\\Recent File List";
        RegDeleteTreeAt(HKEY_CURRENT_USER, key);
        for (size_t i = 0; i < paths.size(); ++i)
            ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, key, "File" + std::to_string(i + 1), paths[i]));
    }

    // The recent-file entries of the File menu, in menu order.
    std::vector<MenuItem> RecentEntries() {
        std::vector<MenuItem> entries;
        for (const MenuItem& item : ReadMenuNamed(Frame(), "&File"))
            if (item.id >= kRecentFirst && item.id <= kRecentLast) entries.push_back(item);
        return entries;
    }

    // True when some recent-file entry of the File menu mentions the name.
    bool RecentMenuMentions(const std::string& name) {
        for (const MenuItem& item : RecentEntries())
            if (item.text.find(name) != std::string::npos) return true;
        return false;
    }

    // The View > MRU Size item that carries the check mark (-1 none, -2 several).
    int CheckedMRUSize() {
        int checked = -1;
        for (const MenuItem& item : ReadMenuNamed(Frame(), "&View", "MRU Size"))
            if (item.Checked()) checked = checked == -1 ? item.id - kMRUSize0 : -2;
        return checked;
    }

    // The document windows of the MDI frame.
    size_t ChildCount() {
        HWND client = FindChild(Frame(), "MDIClient");
        return client ? ChildWindows(client).size() : 0;
    }

    // The main frames of every running editor.
    static std::vector<HWND> AllFrames() {
        std::vector<HWND> frames;
        HWND w = nullptr;
        while ((w = FindWindowExA(nullptr, w, kFrameClass, nullptr)) != nullptr) frames.push_back(w);
        return frames;
    }

    // Waits until `count` editor frames exist; the number found.
    static size_t WaitForFrames(size_t count) {
        WaitUntil([&] { return AllFrames().size() >= count; }, 20000);
        return AllFrames().size();
    }

    // The text in capitals (for names the file system compares without case).
    static std::string Upper(std::string s) {
        for (char& c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        return s;
    }

    // The system files that exist here, as the editor looks for them.
    static std::vector<std::string> ExistingSystemFiles() {
        char windows[MAX_PATH];
        UINT n = GetWindowsDirectoryA(windows, MAX_PATH);
        std::vector<std::string> found;
        for (const std::string& path :
             {std::string(windows, n) + "\\SYSTEM.INI", std::string(windows, n) + "\\WIN.INI",
              std::string("C:\\CONFIG.SYS"), std::string("C:\\AUTOEXEC.BAT")})
            if (PathExists(path)) found.push_back(path);
        return found;
    }
};

// MRU Size 4 -> 8: message 1000; "4" keeps the check mark until the next start, which shows
// "8" checked and lists eight files.
TEST_F(AppCommands, MRUSizeTakesEffectAtTheNextStart) {
    std::vector<std::string> files;
    for (int i = 1; i <= 9; ++i) {
        files.push_back(InDir("recent" + std::to_string(i) + ".txt"));
        ASSERT_TRUE(WriteFileBytes(files.back(), "x"));
    }
    SeedRecentFiles(files);
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_EQ(CheckedMRUSize(), 4);
    EXPECT_EQ(RecentEntries().size(), 4u);

    PostCommandToFrame(kMRUSize0 + 8);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.caption, "Verbix");
    EXPECT_EQ(info.text, "Some options you changed will only become active when Verbix is next run");
    EXPECT_EQ(info.icon, Icon::None);
    EXPECT_EQ(info.PushButtonIds(), std::vector<int>{IDOK});
    ASSERT_TRUE(PressButton(box, IDOK));
    Sync();
    DWORD stored = 0;
    ASSERT_TRUE(GetSetting("General", "MRUSize", &stored));
    EXPECT_EQ(stored, 8u);
    EXPECT_EQ(CheckedMRUSize(), 4);
    EXPECT_EQ(RecentEntries().size(), 4u);
    ASSERT_TRUE(CloseEditor());

    SeedRecentFiles(files);
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_EQ(CheckedMRUSize(), 8);
    EXPECT_EQ(RecentEntries().size(), 8u);
}

// MRU Size 0: after the next start the File menu has no "Recent File" line and no two
// separators stand together, in the SDI menu and the two MDI menus alike.
TEST_F(AppCommands, MRUSizeZeroLeavesNoRecentLineNorDoubledSeparator) {
    const struct {
        DWORD useMDI;
        DWORD startWithEmpty;
        const char* menu;
    } modes[] = {{0, 1, "SDI"}, {1, 1, "MDI child"}, {1, 0, "MDI frame"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.menu);
        ASSERT_TRUE(SetSetting("General", "UseMDI", mode.useMDI));
        ASSERT_TRUE(SetSetting("General", "StartWithEmpty", mode.startWithEmpty));
        ASSERT_TRUE(SetSetting("General", "MRUSize", 0));
        ASSERT_TRUE(StartEditor());
        Sync();
        std::vector<MenuItem> file = ReadMenuNamed(Frame(), "&File");
        ASSERT_GT(file.size(), 3u);
        EXPECT_EQ(FindMenuId(file, kRecentFirst), nullptr);
        EXPECT_EQ(FindMenuItem(file, "Recent File"), -1);
        for (size_t i = 1; i < file.size(); ++i)
            EXPECT_FALSE(file[i - 1].Separator() && file[i].Separator()) << "separators at " << i;
        EXPECT_FALSE(file.front().Separator());
        EXPECT_FALSE(file.back().Separator());
        // The menu read a second time (updated again) is the same.
        EXPECT_EQ(ReadMenuNamed(Frame(), "&File").size(), file.size());
        ASSERT_TRUE(CloseEditor());
    }
}

// With the default length and nothing opened yet, the placeholder stays, greyed.
TEST_F(AppCommands, EmptyRecentListShowsTheGreyedPlaceholder) {
    ASSERT_TRUE(StartEditor());
    Sync();
    std::vector<MenuItem> file = ReadMenuNamed(Frame(), "&File");
    const MenuItem* placeholder = FindMenuId(file, kRecentFirst);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text, "Recent File");
    EXPECT_TRUE(placeholder->Grayed());
}

// A recent entry whose file was deleted: message 1031 with OK and Cancel; Cancel does nothing
// more, OK opens the Open dialog; either way the entry leaves the menu.
TEST_F(AppCommands, RecentEntryOfADeletedFile) {
    const std::string kept = InDir("kept.txt");
    const std::string goneCancel = InDir("gone cancel.txt");
    const std::string goneOk = InDir("gone ok.txt");
    ASSERT_TRUE(WriteFileBytes(kept, "kept"));
    SeedRecentFiles({goneCancel, goneOk, kept});
    ASSERT_TRUE(StartEditor());
    Sync();
    ASSERT_EQ(RecentEntries().size(), 3u);

    struct Step {
        std::string path;
        int answer;
    };
    for (const Step& step : {Step{goneCancel, IDCANCEL}, Step{goneOk, IDOK}}) {
        SCOPED_TRACE(step.path);
        ASSERT_TRUE(RecentMenuMentions(BaseName(step.path)));
        PostCommandToFrame(kRecentFirst);  // the deleted file is always the first entry left
        HWND box = Box();
        ASSERT_NE(box, nullptr);
        DialogInfo info = ReadDialog(box);
        EXPECT_EQ(info.caption, "Verbix");
        EXPECT_EQ(info.text, "Could not open the file " + step.path);
        EXPECT_EQ(info.icon, Icon::Warning);
        EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDOK, IDCANCEL}));
        ASSERT_TRUE(PressButton(box, step.answer));
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        Sync();
        if (step.answer == IDCANCEL) {
            EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
        } else {
            HWND next = Box();
            ASSERT_NE(next, nullptr) << "no Open dialog";
            EXPECT_TRUE(ReadDialog(next).text.empty());  // a file dialog, not another message
            PressButton(next, IDCANCEL);
            ASSERT_TRUE(WaitForWindowGone(next, kAppearMs));
            Sync();
        }
        EXPECT_FALSE(RecentMenuMentions(BaseName(step.path)));
        EXPECT_EQ(Caption(), "Untitled - Verbix");
    }
    std::vector<MenuItem> left = RecentEntries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].text.find("kept.txt"), std::string::npos) << left[0].text;
}

// Close All with three modified documents, Cancel at the second: the first is saved and
// closed, the second and third stay open and unsaved.
TEST_F(AppCommands, CloseAllStopsAtTheFirstCancel) {
    const std::string f1 = InDir("one.txt"), f2 = InDir("two.txt"), f3 = InDir("three.txt");
    for (const std::string& f : {f1, f2, f3}) ASSERT_TRUE(WriteFileBytes(f, "text"));
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    SeedRecentFiles({f2, f3});
    ASSERT_TRUE(StartEditor("\"" + f1 + "\""));
    Sync();
    Type("1");
    Command(kRecentFirst + 1);  // two.txt (the list is one, two, three)
    Type("2");
    Command(kRecentFirst + 2);  // three.txt (the list is now two, one, three)
    Type("3");
    ASSERT_EQ(ChildCount(), 3u);

    PostCommandToFrame(kCloseAll);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find("one.txt"), std::string::npos) << ReadDialog(box).text;
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find("two.txt"), std::string::npos) << ReadDialog(box).text;
    ASSERT_TRUE(PressButton(box, IDCANCEL));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << "asked about the third document";
    EXPECT_EQ(ChildCount(), 2u);
    EXPECT_EQ(ReadFileBytes(f1), "1text");
    EXPECT_EQ(ReadFileBytes(f2), "text");
    EXPECT_EQ(ReadFileBytes(f3), "text");
}

// Save All with an untitled document between two files: the untitled one gets the Save As
// dialog, and each file is saved in its own line-end format, the one after the cancelled
// dialog as well.
TEST_F(AppCommands, SaveAllSavesEachInItsFormatAndAsksForTheUntitled) {
    const std::string unixFile = InDir("unix.txt"), pcFile = InDir("pc.txt");
    ASSERT_TRUE(WriteFileBytes(unixFile, "a\nb\n"));
    ASSERT_TRUE(WriteFileBytes(pcFile, "c\r\nd\r\n"));
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    SeedRecentFiles({pcFile});
    ASSERT_TRUE(StartEditor("\"" + unixFile + "\""));
    Sync();
    Type("U");
    Command(kFileNew);
    Type("new");
    Command(kRecentFirst + 1);  // pc.txt (the list is now unix, pc)
    Type("P");
    ASSERT_EQ(ChildCount(), 3u);

    PostCommandToFrame(kSaveAll);
    HWND dialog = Box();
    ASSERT_NE(dialog, nullptr) << "no Save As dialog";
    EXPECT_TRUE(ReadDialog(dialog).text.empty());  // a file dialog, not a message
    EXPECT_EQ(ReadFileBytes(unixFile), "Ua\nb\n");  // saved before the untitled one
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    if (HWND box = FindDialog(Editor().Id())) FAIL() << "unexpected box: " << ReadDialog(box).text;
    EXPECT_EQ(ReadFileBytes(unixFile), "Ua\nb\n");
    EXPECT_EQ(ReadFileBytes(pcFile), "Pc\r\nd\r\n");
}

// Open System Files in MDI: each system file that exists opens in its own child window, and
// none of them enters the recent-file list.
TEST_F(AppCommands, OpenSystemFilesInMDILeavesTheRecentListAlone) {
    const std::vector<std::string> system = ExistingSystemFiles();
    ASSERT_FALSE(system.empty()) << "no system file in this Windows folder";
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(SetSetting("General", "StartWithEmpty", 0));
    ASSERT_TRUE(StartEditor());
    Sync();
    ASSERT_EQ(ChildCount(), 0u);
    Command(kOpenSystemFiles);
    EXPECT_EQ(ChildCount(), system.size());
    std::vector<MenuItem> recent = RecentEntries();
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].text, "Recent File");
    // A second time only brings them to the front.
    Command(kOpenSystemFiles);
    EXPECT_EQ(ChildCount(), system.size());
    ASSERT_TRUE(CloseEditor());
    EXPECT_FALSE(RegValueExists(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List", "File1"));
}

// Open System Files in SDI: one new editor per existing system file, and the stored
// "RememberPosition" is as it was afterwards.
TEST_F(AppCommands, OpenSystemFilesInSDIStartsOneInstancePerFile) {
    const std::vector<std::string> system = ExistingSystemFiles();
    ASSERT_FALSE(system.empty());
    ASSERT_TRUE(SetSetting("General", "RememberPosition", 1));
    ASSERT_TRUE(StartEditor());
    Sync();
    Command(kOpenSystemFiles);
    EXPECT_EQ(WaitForFrames(1 + system.size()), 1 + system.size());
    DWORD remember = 0;
    ASSERT_TRUE(GetSetting("General", "RememberPosition", &remember));
    EXPECT_EQ(remember, 1u);
    // Each file is shown by one of the new frames.
    for (const std::string& path : system) {
        bool shown = false;
        for (HWND frame : AllFrames())
            if (frame != Frame() && Upper(WindowText(frame)).find(Upper(BaseName(path))) != std::string::npos)
                shown = true;
        EXPECT_TRUE(shown) << path;
    }
}

// New Instance is available unless single-instance mode is on; when available it starts a
// second editor.
TEST_F(AppCommands, NewInstanceFollowsReuseInstance) {
    ASSERT_TRUE(SetSetting("General", "ReuseInstance", 1));
    ASSERT_TRUE(StartEditor());
    Sync();
    std::vector<MenuItem> tools = ReadMenuNamed(Frame(), "&Tools");
    const MenuItem* item = FindMenuId(tools, kNewInstance);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Grayed());
    ASSERT_TRUE(CloseEditor());

    ASSERT_TRUE(SetSetting("General", "ReuseInstance", 0));
    ASSERT_TRUE(StartEditor());
    Sync();
    tools = ReadMenuNamed(Frame(), "&Tools");
    item = FindMenuId(tools, kNewInstance);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Grayed());
    Command(kNewInstance);
    EXPECT_EQ(WaitForFrames(2), 2u);
}

}  // namespace
}  // namespace e2e
