// File associations end to end: the start-up dialog over a fixture registry, Yes and No with
// their exact registry writes, Check Now, Check at startup, Revert, and the emulated versions.
#include <windows.h>

#include <string>
#include <vector>

#include "menuprobe/menu_probe.h"
#include "shell_test.h"

namespace e2e {
namespace {

// The position of a label is the type's number in the tests below: list item i, MakeClass(i, ...),
// EditKey(i), PrintKey(i) and SpeakKey(i, ...) mean the same type. So 0 is txtfile, 4 is regfile
// and 5 is cmdfile, and a reordering here would break the literal numbers and check vectors in the
// tests. cmdfile stands last because the Windows 95 list simply ends before it, at five items.
const std::vector<std::string> kLabels = {
    "Text files (*.txt)", "Ini files (*.ini)", "Batch files (*.bat)", "Inf files (*.inf)",
    "Registry files (*.reg)", "4Dos / NT batch files (*.cmd)"};

class Associations : public ShellScenario {
protected:
    // Every class with its editor verb and print commands pointing at the system editor, but
    // txtfile at verbix and no cmdfile at all.
    void MixedFixture() {
        MakeClass(0, Quoted(Exe()) + " \"%1\"", "notepad /p %1");
        for (int i = 1; i < 5; ++i) MakeClass(i, "notepad.exe %1", "notepad.exe /p %1");
    }
    // Every type that counts pointing at verbix, in the forms users' registries hold.
    void AssociatedFixture() {
        MakeClass(0, Quoted(Exe()) + " \"%1\"", "");
        MakeClass(1, Exe() + " %1", "");
        MakeClass(2, "%SystemRoot%\\VERBIX.EXE \"%1\"", "");
        MakeClass(3, "c:\\tools\\verbix.exe %1", "");
        MakeClass(4, "regedit.exe %1", "");  // regfile never counts
        MakeClass(5, Quoted(Exe()) + " \"%1\"", "");
    }
    // The Tools > File Associations menu.
    std::vector<MenuItem> AssociationMenu() {
        return ReadMenuNamed(Frame(), "&Tools", "File Associations");
    }
    // True when the frame's timer ticked twice and still no dialog of the editor is shown.
    bool NoDialogWhileTicking() { return WaitForFrameTicks(2) && !FindDialog(Editor().Id()); }
};

TEST_F(Associations, StartupDialogShowsTheTypesThenNoWithNever) {
    MixedFixture();
    RegTree before = RegReadTree(HKEY_LOCAL_MACHINE, "Software\\Classes\\txtfile");
    ASSERT_TRUE(StartEditor());
    HWND dialog = WaitForAssociations();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(Frame())) << "the dialog comes after the frame";
    // Behind the question the panes show the state of the empty document, not the texts
    // their widths were measured with ("Ln 999999, Col 9999", "Sel: 999999", "OVR", ...).
    HWND status = FindChild(Frame(), "msctls_statusbar32");
    ASSERT_NE(status, nullptr);
    for (int pane = 1; pane < StatusPaneCount(status); ++pane) {
        const std::string shown = StatusPaneText(status, pane);
        EXPECT_EQ(shown.find("9999"), std::string::npos) << pane << ": " << shown;
        EXPECT_NE(shown, "OVR") << pane;
    }
    HWND list = List(dialog);
    ASSERT_EQ(ListCount(list), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ListItemText(list, i), kLabels[i]);
    EXPECT_EQ(ListChecks(dialog), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    for (int box : {kNeverBox, kSpeechBox, kSendToBox, kAppPathBox, kSubstituteBox})
        EXPECT_FALSE(Checked(dialog, box)) << box;
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDOK)), "&Yes");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDCANCEL)), "&No");

    // A click in an item's box toggles it; No takes nothing but the Never box.
    ASSERT_TRUE(ToggleCheckListItem(list, 1));
    EXPECT_EQ(CheckListState(list, 1), 1);
    Check(dialog, kNeverBox);
    Check(dialog, kAppPathBox);
    Answer(dialog, IDCANCEL);
    DWORD check = 1;
    EXPECT_TRUE(GetSetting("General", "CheckAssociation", &check));
    EXPECT_EQ(check, 0u);
    EXPECT_EQ(Value(EditKey(1)), "notepad.exe %1");
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    EXPECT_TRUE(RegReadTree(HKEY_LOCAL_MACHINE, "Software\\Classes\\txtfile") == before);
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Associations, YesWritesEveryChoiceThenCheckNowThenRevert) {
    MixedFixture();
    bool ok = false;
    // Read before Yes replaces the system editor; the backup and the reverted file are both
    // compared with these bytes.
    const std::string original = ReadFileBytes(SystemEditorPath(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(StartEditor());
    HWND dialog = WaitForAssociations();
    ASSERT_NE(dialog, nullptr);
    HWND list = List(dialog);
    // Begins at 1 because txtfile is ticked already and a toggle would clear it.
    for (int i = 1; i < 6; ++i) ASSERT_TRUE(ToggleCheckListItem(list, i)) << i;
    // The Never box is left out on purpose: the check further down that no CheckAssociation value
    // exists depends on it.
    for (int box : {kSpeechBox, kSendToBox, kAppPathBox, kSubstituteBox}) Check(dialog, box);
    Answer(dialog, IDOK);
    ASSERT_EQ(FindDialog(Editor().Id()), nullptr) << "a message after Yes";

    const std::string exe = Exe(), q = Quoted(exe);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Value(EditKey(i)), q + " \"%1\"") << i;
        EXPECT_EQ(Value(PrintKey(i)), q + " /p \"%1\"") << i;
    }
    // No cmdfile class: no open or print command, but the Speak verbs create their path.
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, EditKey(5)));
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, PrintKey(5)));
    // Runs to 6, unlike the loop above, because the Speak verbs are also written for cmdfile. The
    // flag of SpeakKey selects between the /s and the /sm command.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Value(SpeakKey(i, false) + "\\command"), q + " /s \"%1\"") << i;
        EXPECT_EQ(Value(SpeakKey(i, true) + "\\command"), q + " /sm \"%1\"") << i;
    }
    std::string appPath, path;
    EXPECT_TRUE(RegGetString(HKEY_LOCAL_MACHINE, kAppPathsKey, "", &appPath));
    EXPECT_EQ(appPath, exe);
    EXPECT_TRUE(RegGetString(HKEY_LOCAL_MACHINE, kAppPathsKey, "Path", &path));
    // Two directories joined by a semicolon: with C:\WINDOWS as the Windows directory, the value
    // is C:\WINDOWS;C:\WINDOWS\LHSP.
    EXPECT_EQ(path, WindowsDir() + ";" + WindowsDir() + "\\LHSP");
    ShortcutInfo link;
    ASSERT_TRUE(ReadShortcut(SendToShortcutPath(), &link));
    EXPECT_TRUE(SameName(link.target, exe)) << link.target;
    EXPECT_EQ(link.arguments, "");
    EXPECT_EQ(link.description, "Verbix");
    // The launcher now stands in the system editor's place, and the next check finds the former
    // file in the backup.
    EXPECT_TRUE(ReadFileBytes(SystemEditorPath()) == ReadFileBytes(ProgramPath("Notepad.exe")));
    EXPECT_TRUE(ReadFileBytes(EditorBackupPath()) == original);
    std::string location;
    EXPECT_TRUE(RegGetString(HKEY_LOCAL_MACHINE, kGeneralMachineKey, "Exe Location", &location));
    EXPECT_EQ(location, exe);
    EXPECT_FALSE(RegValueExists(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General",
                                "CheckAssociation"));
    // The App Paths entry works as the shell reads it.
    EXPECT_GT(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", "verbix.exe", nullptr,
                                                       nullptr, SW_SHOWMINNOACTIVE)), 32);
    // ShellExecute does not wait for the program it starts, so this gives the second instance time
    // to come up before the test goes on.
    Sleep(500);

    // Now associated: Check Now says so.
    PostCommandToFrame(kCheckNow);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text,
              "Verbix is currently your default text editor for all the standard text file types.");
    EXPECT_EQ(info.icon, Icon::Warning);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));

    // Revert: the system editor's commands everywhere, the extras gone, no message.
    PostCommandToFrame(kRevertToNotepad);
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    for (int i = 0; i < 5; ++i) {
        // Revert writes fixed commands and does not bring back earlier ones: type 1 began as
        // notepad.exe %1 and ends as NOTEPAD "%1".
        EXPECT_EQ(Value(EditKey(i)), "NOTEPAD \"%1\"") << i;
        EXPECT_EQ(Value(PrintKey(i)), "NOTEPAD /p \"%1\"") << i;
    }
    for (int i = 0; i < 6; ++i) {
        // Tests the verb's own key, not its command subkey, so an empty verb left behind would
        // fail.
        EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, SpeakKey(i, false))) << i;
        EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, SpeakKey(i, true))) << i;
    }
    EXPECT_TRUE(RegKeyExists(HKEY_CLASSES_ROOT, "cmdfile\\shell")) << "created parents stay";
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, EditKey(5)));
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    EXPECT_FALSE(PathExists(SendToShortcutPath()));
    EXPECT_TRUE(ReadFileBytes(SystemEditorPath()) == original);
    EXPECT_FALSE(PathExists(EditorBackupPath()));
    // Exe Location outlives Revert; only its presence is tested here, not its text.
    EXPECT_TRUE(RegGetString(HKEY_LOCAL_MACHINE, kGeneralMachineKey, "Exe Location", &location));
    EXPECT_FALSE(RegValueExists(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General",
                                "CheckAssociation"));
    EXPECT_TRUE(CloseEditor());
    KillProcessesWithWindowClass(kFrameClass);  // the App Paths start
}

TEST_F(Associations, YesWithNothingCheckedChangesNothing) {
    MixedFixture();
    // Replaces the fixture's verbix command for txtfile, so that the dialog opens with no type
    // ticked.
    MakeClass(0, "notepad.exe %1", "notepad.exe /p %1");
    std::vector<RegTree> before;
    // Stored in the order of Keys(), because the loop after the answer pairs snapshots and keys by
    // index.
    for (const auto& k : ShellStateGuard::Keys()) before.push_back(RegReadTree(k.first, k.second));
    ASSERT_TRUE(StartEditor());
    HWND dialog = WaitForAssociations();
    ASSERT_NE(dialog, nullptr);
    Answer(dialog, IDOK);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(RegReadTree(ShellStateGuard::Keys()[i].first, ShellStateGuard::Keys()[i].second) ==
                    before[i])
            << ShellStateGuard::Keys()[i].second;
    EXPECT_FALSE(PathExists(SendToShortcutPath()));
    EXPECT_FALSE(PathExists(EditorBackupPath()));
    // A Yes with choices records Exe Location under this key; without choices not even the key may
    // appear.
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kGeneralMachineKey));
    EXPECT_FALSE(RegValueExists(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General",
                                "CheckAssociation"));
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Associations, AssociatedStartsSilentlyAndCheckAtStartupToggles) {
    AssociatedFixture();
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_TRUE(NoDialogWhileTicking());
    std::vector<MenuItem> menu = AssociationMenu();
    for (int id : {kCheckAtStartup, kCheckNow, kRevertToNotepad}) {
        const MenuItem* item = FindMenuId(menu, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->Grayed()) << id;
    }
    EXPECT_TRUE(FindMenuId(menu, kCheckAtStartup)->Checked());
    Command(kCheckAtStartup);
    DWORD check = 1;
    EXPECT_TRUE(GetSetting("General", "CheckAssociation", &check));
    EXPECT_EQ(check, 0u);
    EXPECT_FALSE(FindMenuId(AssociationMenu(), kCheckAtStartup)->Checked());
    Command(kCheckAtStartup);
    EXPECT_TRUE(GetSetting("General", "CheckAssociation", &check));
    EXPECT_EQ(check, 1u);

    PostCommandToFrame(kCheckNow);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text,
              "Verbix is currently your default text editor for all the standard text file types.");
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForWindowGone(box, kAppearMs));
    EXPECT_TRUE(CloseEditor());
}

// An editor verb that names another program under a similar name does not count.
TEST_F(Associations, AnotherFileNameIsNotAssociated) {
    AssociatedFixture();
    // The name ends in VERBIX.EXE, so a plain search for that text in the command would wrongly
    // accept it.
    MakeClass(3, "c:\\tools\\MYVERBIX.EXE %1", "");
    ASSERT_TRUE(StartEditor());
    HWND dialog = WaitForAssociations();
    ASSERT_NE(dialog, nullptr);
    // Item 3 is clear because of MYVERBIX.EXE and item 4 because regfile points at regedit.exe.
    EXPECT_EQ(ListChecks(dialog), (std::vector<int>{1, 1, 1, 0, 0, 1}));
    Answer(dialog, IDCANCEL);
    EXPECT_TRUE(CloseEditor());
}

// Windows 95: five types; cmdfile is neither tested nor written, even when checked before.
TEST_F(Associations, Windows95ListsFiveTypes) {
    ASSERT_TRUE(SetEmulatedVersion("win95"));
    AssociatedFixture();
    MakeClass(0, "notepad.exe %1", "");
    MakeClass(5, "notepad.exe %1", "");
    ASSERT_TRUE(StartEditor());
    HWND dialog = WaitForAssociations();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(ListCount(List(dialog)), 5);
    EXPECT_EQ(ListChecks(dialog), (std::vector<int>{0, 1, 1, 1, 0}));
    Check(dialog, kSpeechBox);
    Answer(dialog, IDOK);
    EXPECT_EQ(Value(EditKey(5)), "notepad.exe %1");
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, SpeakKey(5, false)));
    EXPECT_EQ(Value(SpeakKey(1, false) + "\\command"), Quoted(Exe()) + " /s \"%1\"");
    EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, SpeakKey(0, false))) << "left unchecked";
    EXPECT_TRUE(CloseEditor());
    // cmdfile elsewhere does not bring the dialog back on Windows 95 once txtfile is associated.
    MakeClass(0, Quoted(Exe()) + " \"%1\"", "");
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_TRUE(NoDialogWhileTicking());
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Associations, NT40ListsSixTypesAndYesTakesNever) {
    ASSERT_TRUE(SetEmulatedVersion("nt40"));
    MixedFixture();
    ASSERT_TRUE(StartEditor());
    HWND dialog = WaitForAssociations();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ListCount(List(dialog)), 6);
    Check(dialog, kNeverBox);  // on Yes as on No
    Answer(dialog, IDOK);
    DWORD check = 1;
    EXPECT_TRUE(GetSetting("General", "CheckAssociation", &check));
    EXPECT_EQ(check, 0u);
    EXPECT_TRUE(CloseEditor());
}

// NT 3.51's shell is older than 4: no check at start-up, the three commands greyed.
TEST_F(Associations, NT351HasNoAssociations) {
    ASSERT_TRUE(SetEmulatedVersion("nt351"));
    MixedFixture();
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_TRUE(NoDialogWhileTicking());
    std::vector<MenuItem> menu = AssociationMenu();
    for (int id : {kCheckAtStartup, kCheckNow, kRevertToNotepad}) {
        const MenuItem* item = FindMenuId(menu, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_TRUE(item->Grayed()) << id;
    }
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
