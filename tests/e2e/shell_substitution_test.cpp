// The system editor substitution end to end: verbix runs from a copy in a folder with a blank,
// with the launcher beside it (or not), and puts it over <Windows>\notepad.exe through the File
// Associations dialog; Revert puts the system editor back.
#include <windows.h>

#include <string>
#include <vector>

#include "shell_test.h"

namespace e2e {
namespace {

const char kRestoreFailed[] = "An error occured restoring the Windows copy of Notepad";
const char kCopyFailed[] =
    "Could not copy over the Verbix version of Notepad over the Windows version.\nPlease ensure "
    "that Windows Notepad is not currently in use and that Verbix\nis correctly installed.";
const char kBackupFailed[] = "An error occured backing up the Windows copy of Notepad";

class Substitution : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        bool ok = false;
        original_ = ReadFileBytes(SystemEditorPath(), &ok);
        ASSERT_TRUE(ok);
        launcher_ = ReadFileBytes(ProgramPath("Notepad.exe"), &ok);
        ASSERT_TRUE(ok);
        editorProgram_ = Install("app dir", true);
        MakeClass(0, "notepad.exe %1", "");  // so that the dialog comes at start-up
    }

    // Copies verbix (and the launcher) into a folder of the scenario; verbix's path there.
    std::string Install(const std::string& folder, bool withLauncher) {
        std::string dir = InDir(folder);
        EXPECT_TRUE(MakeDirs(dir));
        EXPECT_TRUE(CopyFileTo(ProgramPath("verbix.exe"), JoinPath(dir, "verbix.exe")));
        if (withLauncher) {
            EXPECT_TRUE(CopyFileTo(ProgramPath("Notepad.exe"), JoinPath(dir, "Notepad.exe")));
        }
        return JoinPath(dir, "verbix.exe");
    }

    // Starts the editor, which offers the dialog, and answers it with only Substitute checked.
    void StartAndSubstitute() {
        ASSERT_TRUE(StartEditor());
        HWND dialog = WaitForAssociations();
        ASSERT_NE(dialog, nullptr);
        Check(dialog, kSubstituteBox);
        Answer(dialog, IDOK);
    }

    // Expects a message box with this text, no icon and OK, and presses OK.
    void ExpectMessage(const char* text) {
        HWND box = Box();
        ASSERT_NE(box, nullptr) << "no message";
        DialogInfo info = ReadDialog(box);
        EXPECT_EQ(info.text, text);
        EXPECT_EQ(info.icon, Icon::None) << IconName(info.icon);
        EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDOK}));
        PressButton(box, IDOK);
        EXPECT_TRUE(WaitForWindowGone(box, kAppearMs));
        Sync();
    }
    void ExpectNoMessage() { EXPECT_EQ(FindDialog(Editor().Id()), nullptr); }

    void ExpectOriginalInPlace() {
        EXPECT_TRUE(ReadFileBytes(SystemEditorPath()) == original_) << "the system editor changed";
        EXPECT_FALSE(PathExists(EditorBackupPath())) << "a backup is left";
        ExpectNoTemporaryFiles();
    }
    void ExpectSubstituted() {
        EXPECT_TRUE(ReadFileBytes(SystemEditorPath()) == launcher_) << "the launcher is not in place";
        EXPECT_TRUE(ReadFileBytes(EditorBackupPath()) == original_) << "the backup is not the original";
        ExpectNoTemporaryFiles();
    }
    // The copies go through temporary files in the Windows folder: none may be left there.
    void ExpectNoTemporaryFiles() {
        const std::vector<std::string> left = EditorTempFiles(WindowsDir());
        EXPECT_TRUE(left.empty()) << "left over: " << left.front();
    }
    std::string ExeLocation() {
        std::string value;
        return RegGetString(HKEY_LOCAL_MACHINE, kGeneralMachineKey, "Exe Location", &value) ? value
                                                                                              : "<none>";
    }

    std::string original_, launcher_;
};

TEST_F(Substitution, LauncherReplacesTheEditorAndForwardsToVerbixUntilRestored) {
    StartAndSubstitute();
    ExpectNoMessage();
    ExpectSubstituted();
    EXPECT_EQ(ExeLocation(), Exe());
    EXPECT_TRUE(ReadFileBytes(System32EditorPath()) == original_) << "system32 was touched";

    // The system editor by its full path now opens the file in verbix, and waits for it.
    ASSERT_TRUE(SetSetting("General", "CheckAssociation", 0));
    const std::string file = InDir("a file with blanks.txt");
    ASSERT_TRUE(WriteFileBytes(file, "forwarded\r\n"));
    Process& launcher = Start("\"" + SystemEditorPath() + "\" \"" + file + "\"");
    ASSERT_TRUE(launcher.Started());
    HWND opened = nullptr;
    WaitUntil([&] {
        for (HWND w : TopLevelWindows(0))
            if (WindowClass(w) == kFrameClass && w != Frame() &&
                WindowText(w).find("a file with blanks.txt") != std::string::npos)
                opened = w;
        return opened != nullptr;
    }, 20000);
    ASSERT_NE(opened, nullptr) << "verbix did not open the file";
    EXPECT_FALSE(launcher.WaitForExit(kStayMs)) << "the launcher did not wait";
    PostMessageA(opened, WM_CLOSE, 0, 0);
    EXPECT_TRUE(launcher.WaitForExit(kExitMs));
    ASSERT_TRUE(RegDeleteValueAt(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General",
                                 "CheckAssociation"));

    // A second substitution, from a verbix that has moved, changes nothing.
    ASSERT_TRUE(CloseEditor());
    const std::string first = Exe();
    editorProgram_ = Install("moved dir", true);
    StartAndSubstitute();
    ExpectNoMessage();
    ExpectSubstituted();
    EXPECT_EQ(ExeLocation(), first);

    // Revert puts the original back without a message, and keeps "Exe Location"; a second
    // Revert finds no backup and says nothing either.
    PostCommandToFrame(kRevertToNotepad);
    Sync();
    ExpectNoMessage();
    ExpectOriginalInPlace();
    EXPECT_EQ(ExeLocation(), first);
    PostCommandToFrame(kRevertToNotepad);
    Sync();
    ExpectNoMessage();
    ExpectOriginalInPlace();
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Substitution, MissingLauncherRemovesTheBackupAgain) {
    editorProgram_ = Install("bare dir", false);
    StartAndSubstitute();
    ExpectMessage(kCopyFailed);
    ExpectOriginalInPlace();
    EXPECT_EQ(ExeLocation(), "<none>");
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Substitution, EditorHeldOpenIsNotReplaced) {
    HANDLE held = CreateFileA(SystemEditorPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    StartAndSubstitute();
    ExpectMessage(kCopyFailed);
    CloseHandle(held);
    ExpectOriginalInPlace();
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Substitution, MissingEditorCannotBeBackedUp) {
    ASSERT_TRUE(DeleteFileA(SystemEditorPath().c_str()));  // the guard puts it back
    StartAndSubstitute();
    ExpectMessage(kBackupFailed);
    EXPECT_FALSE(PathExists(EditorBackupPath()));
    EXPECT_FALSE(PathExists(SystemEditorPath()));
    ExpectNoTemporaryFiles();
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Substitution, RestoreWhileTheLauncherRunsKeepsTheBackup) {
    StartAndSubstitute();
    ExpectSubstituted();
    ASSERT_TRUE(SetSetting("General", "CheckAssociation", 0));
    Process& launcher = Start("\"" + SystemEditorPath() + "\"");
    ASSERT_TRUE(launcher.Started());
    HWND second = nullptr;
    WaitUntil([&] {
        for (HWND w : TopLevelWindows(0))
            if (WindowClass(w) == kFrameClass && w != Frame()) second = w;
        return second != nullptr;
    }, 20000);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(launcher.Running());

    PostCommandToFrame(kRevertToNotepad);
    ExpectMessage(kRestoreFailed);
    ExpectSubstituted();

    PostMessageA(second, WM_CLOSE, 0, 0);
    ASSERT_TRUE(launcher.WaitForExit(kExitMs));
    PostCommandToFrame(kRevertToNotepad);
    Sync();
    ExpectNoMessage();
    ExpectOriginalInPlace();
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
