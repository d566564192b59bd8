// The Options sheet of the real editor: its pages and tabs, the Advanced tree in each mode,
// what OK and Cancel write and apply, the checks of the Save page, the Captions rules, and the
// File Types page with its File Filter dialog.
#include <windows.h>

#include <memory>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "shell_state.h"
#include "ids.h"

namespace e2e {
namespace {

class Options : public EditorScenario {
protected:
    // Opens the sheet; its window.
    HWND OpenSheet() {
        PostCommandToFrame(kOptions);
        HWND sheet = WaitForTopLevel(Editor().Id(), "#32770", "Options", kAppearMs);
        if (sheet) SyncWith(sheet);
        return sheet;
    }

    // Returns once the window's thread has handled what was posted to it.
    static void SyncWith(HWND window) {
        DWORD_PTR result = 0;
        for (int i = 0; i < 2; ++i) {
            PostMessageA(window, WM_NULL, 0, 0);
            SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
            Sleep(50);
        }
    }

    // A visible dialog of the editor other than those given, waited for (null after a while).
    HWND OtherDialog(std::vector<HWND> known, DWORD timeoutMs = kAppearMs) {
        HWND found = nullptr;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(Editor().Id())) {
                bool old = false;
                for (HWND k : known) old = old || k == w;
                if (!old && IsWindowVisible(w) && WindowClass(w) == "#32770") found = w;
            }
            return found != nullptr;
        }, timeoutMs);
        return found;
    }

    // Presses OK; answers message 1000 when it comes and tells whether it came.
    bool PressOk(HWND sheet) {
        PressButton(sheet, IDOK);
        bool restart = false;
        WaitUntil([&] { return !IsWindow(sheet); }, 5000);
        if (HWND box = OtherDialog({sheet}, 1500)) {
            DialogInfo info = ReadDialog(box);
            restart = info.text == "Some options you changed will only become active when Verbix is next run";
            EXPECT_TRUE(restart) << info.text;
            EXPECT_EQ(info.icon, Icon::None);
            PressButton(box, IDOK);
            WaitForWindowGone(box, kAppearMs);
        }
        EXPECT_TRUE(WaitForWindowGone(sheet, kAppearMs));
        Sync();
        return restart;
    }

    // The page in front after choosing tab `index`.
    static HWND Page(HWND sheet, int index) {
        SelectSheetPage(sheet, index);
        SyncWith(sheet);
        return SheetPage(sheet);
    }

    // The Advanced tree and its item of this text.
    static HWND Tree(HWND sheet) { return GetDlgItem(Page(sheet, 3), 1060); }
    static HTREEITEM Item(HWND tree, const std::string& text) {
        for (const TreeItem& item : TreeItems(tree))
            if (item.text == text) return item.handle;
        return nullptr;
    }
    static int Image(HWND tree, const std::string& text) {
        for (const TreeItem& item : TreeItems(tree))
            if (item.text == text) return item.image;
        return -1;
    }
    // A click on the item: on its label, or `dx` pixels left of it (the icon, or the indent).
    static void Click(HWND tree, HTREEITEM item, int dx = 0, bool doubleClick = false) {
        RECT r{};
        ASSERT_TRUE(TreeItemRect(tree, item, true, &r));
        LPARAM at = MAKELPARAM(dx ? r.left - dx : (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(tree, WM_LBUTTONUP, 0, at);
        if (doubleClick) {
            PostMessageA(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            PostMessageA(tree, WM_LBUTTONUP, 0, at);
        }
        SyncWith(tree);
    }

    // The whole profile under Software\Marrowby\Verbix as "section\name=value" lines.
    static std::vector<std::string> ProfileValues() {
        std::vector<std::string> lines;
        HKEY root = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kProfileKey.c_str(), 0, KEY_READ, &root) != ERROR_SUCCESS) return lines;
        char section[256];
        for (DWORD i = 0;; ++i) {
            DWORD n = sizeof section;
            if (RegEnumKeyExA(root, i, section, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            HKEY key = nullptr;
            if (RegOpenKeyExA(root, section, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
            char name[256];
            BYTE data[1024];
            for (DWORD j = 0;; ++j) {
                DWORD nn = sizeof name, nd = sizeof data, type = 0;
                if (RegEnumValueA(key, j, name, &nn, nullptr, &type, data, &nd) != ERROR_SUCCESS) break;
                std::string value = type == REG_DWORD ? std::to_string(*reinterpret_cast<DWORD*>(data))
                                                      : std::string(reinterpret_cast<char*>(data), nd);
                lines.push_back(std::string(section) + "\\" + name + "=" + value);
            }
            RegCloseKey(key);
        }
        RegCloseKey(root);
        return lines;
    }
};

// Caption, tabs in order, no Apply; OK without changes writes only the Save values and the
// file types, Cancel writes nothing.
TEST_F(Options, SheetPagesAndWhatOkAndCancelWrite) {
    ASSERT_TRUE(StartEditor());
    Sync();
    std::vector<std::string> before = ProfileValues();
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(TabTexts(SheetTab(sheet)), (std::vector<std::string>{"File Types", "Save", "Captions", "Advanced"}));
    HWND apply = GetDlgItem(sheet, 0x3021);
    EXPECT_TRUE(apply == nullptr || !IsWindowVisible(apply));
    EXPECT_EQ(GetWindow(sheet, GW_OWNER), Frame());
    for (int i = 0; i < 4; ++i) {
        Page(sheet, i);
        MaybeSaveScreenPicture("options-page" + std::to_string(i));
    }
    PressButton(sheet, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(sheet, kAppearMs));
    Sync();
    EXPECT_EQ(ProfileValues(), before);

    sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(PressOk(sheet));
    std::vector<std::string> after = ProfileValues();
    std::vector<std::string> expected = before;
    for (const char* v : {"Save\\AutoSaveTime=5", "Save\\AutoSave=0", "Save\\CreateBackup=0"}) expected.push_back(v);
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);  // the file types were written with the values they had
}

// The tree per mode: groups and items in order, MDI only in MDI, "Preload DLL's" only from
// Windows 4.0 on, every check box showing its value.
TEST_F(Options, AdvancedTreePerMode) {
    struct Case {
        const char* version;
        bool mdi;
        std::vector<std::string> items;
    } cases[] = {
        {nullptr, false,
         {"Apperance", " Use Multiple Document Interface (requires restart)", " Flat Toolbars",
          " Bitmap Menus (requires restart)",
          " Always on Top", "Shell", " Minimize to Tray", " Remember Position", " Single Instance", " Preload DLL's",
          "Miscellaneous", " File Notification", " Use Rich Edit 2 Functionality",
          " Use plain HTML help instead of Compiled HTML"}},
        {nullptr, true,
         {"Apperance", " Use Multiple Document Interface (requires restart)", " Flat Toolbars",
          " Bitmap Menus (requires restart)",
          " Always on Top", "Shell", " Minimize to Tray", " Remember Position", " Single Instance", " Preload DLL's",
          "Multiple Document Interface", " Start with New Document", " Create new documents initially maximized",
          "Miscellaneous", " File Notification", " Use Rich Edit 2 Functionality",
          " Use plain HTML help instead of Compiled HTML"}},
        {"nt351", false,
         {"Apperance", " Use Multiple Document Interface (requires restart)", " Flat Toolbars",
          " Bitmap Menus (requires restart)",
          " Always on Top", "Shell", " Minimize to Tray", " Remember Position", " Single Instance",
          "Miscellaneous", " File Notification", " Use Rich Edit 2 Functionality",
          " Use plain HTML help instead of Compiled HTML"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version ? c.version : "default") + (c.mdi ? " MDI" : " SDI"));
        std::unique_ptr<ScopedWineVersion> version;
        if (c.version) version.reset(new ScopedWineVersion("verbix.exe", c.version));
        ASSERT_TRUE(SetSetting("General", "UseMDI", c.mdi));
        ASSERT_TRUE(SetSetting("General", "AutoUpdate", 1));
        ASSERT_TRUE(SetSetting("General", "StartWithEmpty", 1));
        ASSERT_TRUE(StartEditor());
        HWND sheet = OpenSheet();
        ASSERT_NE(sheet, nullptr);
        HWND tree = Tree(sheet);
        std::vector<std::string> shown;
        for (const TreeItem& item : TreeItems(tree)) {
            shown.push_back(std::string(item.depth, ' ') + item.text);
            EXPECT_EQ(item.image, item.selectedImage) << item.text;
            if (item.depth == 0) {
                EXPECT_TRUE(item.expanded) << item.text;
            }
        }
        EXPECT_EQ(shown, c.items);
        EXPECT_EQ(Image(tree, "Apperance"), 4);
        EXPECT_EQ(Image(tree, "Shell"), 5);
        EXPECT_EQ(Image(tree, "Miscellaneous"), 6);
        EXPECT_EQ(Image(tree, "Use Multiple Document Interface (requires restart)"), c.mdi ? 1 : 0);
        EXPECT_EQ(Image(tree, "File Notification"), 1);
        EXPECT_EQ(Image(tree, "Always on Top"), 0);
        if (c.mdi) {
            EXPECT_EQ(Image(tree, "Multiple Document Interface"), 7);
            EXPECT_EQ(Image(tree, "Start with New Document"), 1);
        }
        MaybeSaveScreenPicture(std::string("advanced-") + (c.version ? c.version : "default") + (c.mdi ? "-mdi" : ""));
        PressButton(sheet, IDCANCEL);
        ASSERT_TRUE(WaitForWindowGone(sheet, kAppearMs));
        EXPECT_TRUE(CloseEditor());
    }
}

// MDI on: UseMDI 1, the bar layout not loaded, message 1000, this run still SDI. Taken back in
// the same run: UseMDI 0, the layout loaded again, message 1000, and the next start is SDI.
TEST_F(Options, UseMdiTakesEffectAtTheNextStartAndCanBeTakenBack) {
    ASSERT_TRUE(StartEditor());
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    HWND tree = Tree(sheet);
    const std::string mdi = "Use Multiple Document Interface (requires restart)";
    Click(tree, Item(tree, mdi));
    EXPECT_EQ(Image(tree, mdi), 1);
    EXPECT_TRUE(PressOk(sheet));
    DWORD value = 9;
    EXPECT_TRUE(GetSetting("General", "UseMDI", &value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(GetSetting("General", "LoadToolbarPositions", &value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(FindChild(Frame(), "MDIClient"), nullptr);

    sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    tree = Tree(sheet);
    EXPECT_EQ(Image(tree, mdi), 1);  // what the next start will read
    Click(tree, Item(tree, mdi), 12);  // on the box picture
    EXPECT_EQ(Image(tree, mdi), 0);
    EXPECT_TRUE(PressOk(sheet));
    EXPECT_TRUE(GetSetting("General", "UseMDI", &value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(GetSetting("General", "LoadToolbarPositions", &value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(CloseEditor());
    ASSERT_TRUE(StartEditor());
    EXPECT_EQ(FindChild(Frame(), "MDIClient"), nullptr);
}

// Always on Top sets and clears the frame's topmost style and stores nothing; Single Instance
// greys New Instance at once.
TEST_F(Options, AlwaysOnTopAndSingleInstanceApplyAtOnce) {
    ASSERT_TRUE(StartEditor());
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        std::vector<std::string> before = ProfileValues();
        HWND sheet = OpenSheet();
        ASSERT_NE(sheet, nullptr);
        HWND tree = Tree(sheet);
        Click(tree, Item(tree, "Always on Top"));
        EXPECT_EQ(Image(tree, "Always on Top"), on ? 1 : 0);
        EXPECT_FALSE(PressOk(sheet));
        EXPECT_EQ((GetWindowLongA(Frame(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, on);
        std::vector<std::string> after = ProfileValues();
        for (const std::string& line : after)
            EXPECT_TRUE(line.find("Top") == std::string::npos) << line;
    }
    const MenuItem* item = FindMenuId(ReadMenuNamed(Frame(), "&Tools"), kNewInstance);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Grayed());
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    HWND tree = Tree(sheet);
    Click(tree, Item(tree, "Single Instance"));
    EXPECT_FALSE(PressOk(sheet));
    DWORD value = 0;
    EXPECT_TRUE(GetSetting("General", "ReuseInstance", &value));
    EXPECT_EQ(value, 1u);
    item = FindMenuId(ReadMenuNamed(Frame(), "&Tools"), kNewInstance);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Grayed());
}

// "Flat Toolbars" flips the three bars at once without a message; "Remember Position" stores
// the frame's position at once.
TEST_F(Options, FlatToolbarsAndRememberPositionApplyAtOnce) {
    const std::string position = std::string(kProfileKey) + "\\FramePosition";
    ASSERT_TRUE(StartEditor());
    Sync();
    const int bars[] = {59392, 139, 140};  // Standard, Format, Misc
    for (int id : bars) {
        ASSERT_NE(FindControl(Frame(), id), nullptr) << id;
        EXPECT_EQ(GetWindowLongA(FindControl(Frame(), id), GWL_STYLE) & TBSTYLE_FLAT, 0) << id;
    }
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, position));
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    HWND tree = Tree(sheet);
    EXPECT_EQ(Image(tree, "Flat Toolbars"), 0);
    Click(tree, Item(tree, "Flat Toolbars"));
    Click(tree, Item(tree, "Remember Position"));
    EXPECT_FALSE(PressOk(sheet));
    for (int id : bars)
        EXPECT_NE(GetWindowLongA(FindControl(Frame(), id), GWL_STYLE) & TBSTYLE_FLAT, 0) << id;
    DWORD value = 0;
    EXPECT_TRUE(GetSetting("General", "FlatToolbar", &value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(GetSetting("General", "RememberPosition", &value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, position));
}

// "Preload DLL's" writes the Startup shortcut and starts the preloader, and unticked deletes
// the shortcut and closes the preloader; the item shows whether the shortcut exists.
TEST_F(Options, PreloadWritesAndDeletesTheStartupShortcut) {
    const char kPreloaderClass[] = "Verbix DLL Preloader";
    leftoverClasses_.push_back(kPreloaderClass);
    const std::string link = PreloadShortcutPath();
    DeleteFileA(link.c_str());
    ASSERT_TRUE(StartEditor());
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        HWND sheet = OpenSheet();
        ASSERT_NE(sheet, nullptr);
        HWND tree = Tree(sheet);
        EXPECT_EQ(Image(tree, "Preload DLL's"), on ? 0 : 1);
        Click(tree, Item(tree, "Preload DLL's"));
        EXPECT_FALSE(PressOk(sheet));
        ShortcutInfo info;
        EXPECT_EQ(ReadShortcut(link, &info), on);
        if (on) {
            EXPECT_TRUE(SameName(BaseName(info.target), "kindlex.exe")) << info.target;
            EXPECT_EQ(info.arguments, "/preload");
            EXPECT_NE(WaitForTopLevel(0, kPreloaderClass, nullptr, kAppearMs), nullptr);
        } else {
            HWND preloader = FindTopLevel(0, kPreloaderClass, nullptr);
            EXPECT_TRUE(preloader == nullptr || WaitForWindowGone(preloader, kExitMs));
        }
    }
    DeleteFileA(link.c_str());
}

// With no Startup folder to be found the preload step fails, and the options after it are
// applied all the same: the user pressed OK.
TEST_F(Options, OptionsAfterAFailedPreloadAreApplied) {
    leftoverClasses_.push_back("Verbix DLL Preloader");
    const std::string folders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    const std::string shellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    // The shell's folder keys are put back however the scenario ends.
    struct Restore {
        std::string key;
        RegTree tree;
        ~Restore() { RegWriteTree(HKEY_CURRENT_USER, key, tree); }
    } restoreFolders{folders, RegReadTree(HKEY_CURRENT_USER, folders)},
        restoreShell{shellFolders, RegReadTree(HKEY_CURRENT_USER, shellFolders)};
    const std::string missing = "Q:\\no such drive\\Startup";
    ASSERT_TRUE(RegSetBytes(HKEY_CURRENT_USER, folders, "Startup", missing + std::string(1, '\0'), REG_EXPAND_SZ));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, shellFolders, "Startup", missing));
    ASSERT_TRUE(StartEditor());
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    SendMessageA(GetDlgItem(Page(sheet, 1), 1044), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("9"));
    HWND tree = Tree(sheet);
    Click(tree, Item(tree, "Preload DLL's"));
    Click(tree, Item(tree, "Use Rich Edit 2 Functionality"));
    Click(tree, Item(tree, "Use plain HTML help instead of Compiled HTML"));
    EXPECT_TRUE(PressOk(sheet));
    DWORD value = 0;
    EXPECT_TRUE(GetSetting("Save", "AutoSaveTime", &value));
    EXPECT_EQ(value, 9u);
    EXPECT_TRUE(GetSetting("General", "UseRichEdit20", &value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(GetSetting("General", "PlainHTMLHelp", &value));
    EXPECT_EQ(value, 1u);
    EXPECT_FALSE(PathExists(PreloadShortcutPath()));
    ASSERT_TRUE(WaitForFrameTicks(2));
    EXPECT_EQ(FindTopLevel(0, "Verbix DLL Preloader", nullptr), nullptr);  // the step did not run
}

// The minutes must be a number from 1 to 60: otherwise the framework's message, and the sheet
// stays on the Save page; the box enables the minutes.
TEST_F(Options, SavePageChecksTheMinutes) {
    ASSERT_TRUE(StartEditor());
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    HWND page = Page(sheet, 1);
    HWND minutes = GetDlgItem(page, 1044);
    EXPECT_EQ(WindowText(minutes), "5");
    EXPECT_FALSE(IsWindowEnabled(minutes));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, 1045)));
    PostMessageA(GetDlgItem(page, 1043), BM_CLICK, 0, 0);
    SyncWith(sheet);
    EXPECT_TRUE(IsWindowEnabled(minutes));
    // The arrow key counts up to 60 and stops there.
    SendMessageA(minutes, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("59"));
    for (const char* expected : {"60", "60"}) {
        PostMessageA(minutes, WM_KEYDOWN, VK_UP, 1);
        PostMessageA(minutes, WM_KEYUP, VK_UP, 0xC0000001);
        SyncWith(sheet);
        EXPECT_EQ(WindowText(minutes), expected);
    }
    for (const std::string bad : {"0", "61", "x"}) {
        SCOPED_TRACE(bad);
        // Typed, a letter goes into the box like a digit; the check refuses it.
        SendMessageA(minutes, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        for (char c : bad) PostMessageA(minutes, WM_CHAR, static_cast<unsigned char>(c), 1);
        SyncWith(sheet);
        EXPECT_EQ(WindowText(minutes), bad);
        PostMessageA(sheet, PSM_SETCURSEL, 3, 0);
        HWND box = OtherDialog({sheet});
        ASSERT_NE(box, nullptr);
        DialogInfo info = ReadDialog(box);
        EXPECT_FALSE(info.text.empty());
        PressButton(box, IDOK);
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        SyncWith(sheet);
        EXPECT_EQ(SheetPage(sheet), page);
    }
    SendMessageA(minutes, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("60"));
    EXPECT_FALSE(PressOk(sheet));
    DWORD value = 0;
    EXPECT_TRUE(GetSetting("Save", "AutoSaveTime", &value));
    EXPECT_EQ(value, 60u);
    EXPECT_TRUE(GetSetting("Save", "AutoSave", &value));
    EXPECT_EQ(value, 1u);
}

// "Only show document Title" clears and disables the prefix box and enables it again without
// ticking it; in MDI both boxes are disabled.
TEST_F(Options, CaptionsPageRules) {
    for (bool mdi : {false, true}) {
        SCOPED_TRACE(mdi ? "MDI" : "SDI");
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        ASSERT_TRUE(StartEditor());
        HWND sheet = OpenSheet();
        ASSERT_NE(sheet, nullptr);
        HWND page = Page(sheet, 2);
        HWND only = GetDlgItem(page, 1060), prefix = GetDlgItem(page, 1061);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, 1059)));
        EXPECT_EQ(IsWindowEnabled(only) != 0, !mdi);
        EXPECT_EQ(IsWindowEnabled(prefix) != 0, !mdi);
        MaybeSaveScreenPicture(mdi ? "captions-mdi" : "captions-sdi");
        if (!mdi) {
            EXPECT_EQ(SendMessageA(prefix, BM_GETCHECK, 0, 0), BST_CHECKED);  // default on
            PostMessageA(only, BM_CLICK, 0, 0);
            SyncWith(sheet);
            EXPECT_EQ(SendMessageA(prefix, BM_GETCHECK, 0, 0), BST_UNCHECKED);
            EXPECT_FALSE(IsWindowEnabled(prefix));
            PostMessageA(only, BM_CLICK, 0, 0);
            SyncWith(sheet);
            EXPECT_EQ(SendMessageA(prefix, BM_GETCHECK, 0, 0), BST_UNCHECKED);
            EXPECT_TRUE(IsWindowEnabled(prefix));
            PostMessageA(only, BM_CLICK, 0, 0);
            SyncWith(sheet);
            EXPECT_TRUE(PressOk(sheet));
            DWORD value = 9;
            EXPECT_TRUE(GetSetting("General", "OnlyFilename", &value));
            EXPECT_EQ(value, 1u);
            EXPECT_TRUE(GetSetting("General", "TitlePrefix", &value));
            EXPECT_EQ(value, 0u);
        } else {
            PressButton(sheet, IDCANCEL);
            ASSERT_TRUE(WaitForWindowGone(sheet, kAppearMs));
        }
        EXPECT_TRUE(CloseEditor());
    }
}

class FileTypes : public Options {
protected:
    // Presses a page button that opens the File Filter dialog; the dialog.
    HWND FilterDialogFrom(HWND sheet, HWND page, int button) {
        PressButton(page, button);
        return OtherDialog({sheet});
    }
    // Fills the File Filter dialog and presses OK.
    static void Fill(HWND dialog, const std::string& type, const std::string& extensions) {
        SendMessageA(GetDlgItem(dialog, 1023), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(type.c_str()));
        SendMessageA(GetDlgItem(dialog, 1024), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(extensions.c_str()));
        PressButton(dialog, IDOK);
    }
    static void DoubleClick(HWND page, HWND list, int index) {
        SendMessageA(list, LB_SETCURSEL, index, 0);
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(1021, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    }
};

// Add, Modify, Remove, the moves at both ends, double clicks, message 1010 for an empty field,
// Cancel; five entries shrunk to three; the next Open dialog offers the new list.
TEST_F(FileTypes, EditTheListAndTheNextOpenShowsIt) {
    ASSERT_TRUE(StartEditor());
    HWND sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    HWND page = Page(sheet, 0);
    HWND list = GetDlgItem(page, 1021);
    EXPECT_EQ(ListBoxItems(list), (std::vector<std::string>{"Text Files (*.txt)", "All Files (*.*)"}));

    // Add, with an empty field first: message 1010, the dialog stays with the focus on that field.
    HWND dialog = FilterDialogFrom(sheet, page, 1022);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), "File Filter");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1023)), "");
    MaybeSaveScreenPicture("file-filter");
    // A parenthesis in the file type is refused too: the entry would split at it and give a
    // pattern that matches nothing.
    const std::string kEmpty = "Please enter at least 1 character(s)";
    const std::string kParentheses =
        "The file type cannot contain parentheses: its extensions are added in parentheses after it.";
    struct Refused { const char* type; const char* extensions; const std::string& message; int focus; };
    const Refused refused[] = {
        {"", "*.inf", kEmpty, 1023},
        {"Install Files", "", kEmpty, 1024},
        {"Log Files (*.log)", "*.log", kParentheses, 1023},
        {"Logs) Files", "*.log", kParentheses, 1023},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(std::string(r.type) + " / " + r.extensions);
        Fill(dialog, r.type, r.extensions);
        HWND box = OtherDialog({sheet, dialog});
        ASSERT_NE(box, nullptr);
        DialogInfo info = ReadDialog(box);
        EXPECT_EQ(info.text, r.message);
        EXPECT_EQ(info.icon, Icon::Warning);
        PressButton(box, IDOK);
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        SyncWith(dialog);
        ASSERT_TRUE(IsWindowVisible(dialog));
        GUITHREADINFO gui{sizeof gui};
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui);
        EXPECT_EQ(gui.hwndFocus, GetDlgItem(dialog, r.focus));
    }
    Fill(dialog, "Install Files", "*.inf;*.reg");
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    SyncWith(sheet);
    for (const char* add : {"Four (*.4)", "Five (*.5)"}) {
        dialog = FilterDialogFrom(sheet, page, 1022);
        ASSERT_NE(dialog, nullptr);
        std::string entry = add;
        Fill(dialog, entry.substr(0, entry.find(" (")), entry.substr(entry.find('(') + 1, entry.size() - entry.find('(') - 2));
        ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
        SyncWith(sheet);
    }
    EXPECT_EQ(ListBoxItems(list), (std::vector<std::string>{"Text Files (*.txt)", "All Files (*.*)",
                                                            "Install Files (*.inf;*.reg)", "Four (*.4)", "Five (*.5)"}));

    // Double clicks: nothing on the first two entries, Modify from the third on.
    for (int i : {0, 1}) {
        DoubleClick(page, list, i);
        SyncWith(sheet);
        EXPECT_EQ(OtherDialog({sheet}, 500), nullptr) << i;
    }
    DoubleClick(page, list, 2);
    dialog = OtherDialog({sheet});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1023)), "Install Files");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1024)), "*.inf;*.reg");
    Fill(dialog, "Setup Files", "*.inf");
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    SyncWith(sheet);
    EXPECT_EQ(ListBoxItems(list)[2], "Setup Files (*.inf)");
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);

    // Modify, then Cancel in the dialog: nothing changes.
    SendMessageA(list, LB_SETCURSEL, 3, 0);
    dialog = FilterDialogFrom(sheet, page, 1024);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1023)), "Four");
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    SyncWith(sheet);

    // Moves at both ends keep the selection; a move past an end does nothing.
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    PressButton(page, 1025);  // up at the top
    SyncWith(sheet);
    PressButton(page, 1026);  // down
    SyncWith(sheet);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    SendMessageA(list, LB_SETCURSEL, 4, 0);
    PressButton(page, 1026);  // down at the bottom
    SyncWith(sheet);
    PressButton(page, 1025);  // up
    SyncWith(sheet);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(ListBoxItems(list), (std::vector<std::string>{"All Files (*.*)", "Text Files (*.txt)",
                                                            "Setup Files (*.inf)", "Five (*.5)", "Four (*.4)"}));

    // Cancel writes nothing.
    PressButton(sheet, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(sheet, kAppearMs));
    Sync();
    ExpectFilters({"Text Files (*.txt)", "All Files (*.*)"});

    // Five entries written, then shrunk to three: entries 3 and 4 stay behind.
    sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    page = Page(sheet, 0);
    list = GetDlgItem(page, 1021);
    for (const char* add : {"Three (*.3)", "Four (*.4)", "Five (*.5)"}) {
        dialog = FilterDialogFrom(sheet, page, 1022);
        ASSERT_NE(dialog, nullptr);
        std::string entry = add;
        Fill(dialog, entry.substr(0, entry.find(" (")), entry.substr(entry.find('(') + 1, 3));
        ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
        SyncWith(sheet);
    }
    EXPECT_FALSE(PressOk(sheet));
    ExpectFilters({"Text Files (*.txt)", "All Files (*.*)", "Three (*.3)", "Four (*.4)", "Five (*.5)"});
    sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    page = Page(sheet, 0);
    list = GetDlgItem(page, 1021);
    for (int i = 0; i < 2; ++i) {
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        PressButton(page, 1023);
        SyncWith(sheet);
    }
    SendMessageA(list, LB_SETCURSEL, -1, 0);
    PressButton(page, 1023);  // no selection: nothing
    SyncWith(sheet);
    EXPECT_FALSE(PressOk(sheet));
    DWORD number = 0;
    EXPECT_TRUE(GetSetting("Filters", "Number", &number));
    EXPECT_EQ(number, 3u);
    std::string entry;
    EXPECT_TRUE(GetSettingString("Filters", "2", &entry));
    EXPECT_EQ(entry, "Five (*.5)");
    EXPECT_TRUE(GetSettingString("Filters", "4", &entry));
    EXPECT_EQ(entry, "Five (*.5)");

    PostCommandToFrame(kFileOpen);
    HWND open = Box();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(ComboBoxItems(FindControl(open, 1136)), (std::vector<std::string>{"Three (*.3)", "Four (*.4)", "Five (*.5)"}));
    PressButton(open, IDCANCEL);
    WaitForWindowGone(open, kAppearMs);
}

}  // namespace
}  // namespace e2e
