// The setup program and the portable zip end to end: a silent install puts the files, keys and
// shortcut in place, the installed editor starts through App Paths, the uninstaller refuses
// while the editor runs and afterwards leaves nothing behind; the unzipped portable copy finds
// its compiled manual on F1.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "editor.h"

namespace e2e {
namespace {

constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Verbix";
constexpr char kAppPathKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VERBIX.EXE";
const std::vector<std::string> kProgramFiles = {"verbix.exe", "Notepad.exe", "kindlex.exe",
                                                "verbix.chm", "verbix.htm", "README.txt",
                                                "uninstall.exe"};

std::string PackagesDir() { return JoinPath(DirName(TestProgramDir()), "packages"); }

std::string CommonPrograms() {
    char path[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, path, CSIDL_COMMON_PROGRAMS, FALSE);
    return path;
}

std::string Value(HKEY root, const std::string& key, const std::string& name) {
    std::string v;
    return RegGetString(root, key, name, &v) ? v : "<none>";
}

class Packages : public EditorScenario {
protected:
    // Runs a command line and waits for it; its exit code.
    DWORD Run(const std::string& commandLine) {
        Process& p = Start(commandLine, SW_HIDE);
        if (!p.Started() || !p.WaitForExit(60000)) return 0xFFFF;
        return p.ExitCode();
    }
};

TEST_F(Packages, SilentInstallStartsThroughAppPathsAndUninstallLeavesNothing) {
    const std::string setup = JoinPath(PackagesDir(), "verbix-2.65-setup.exe");
    ASSERT_TRUE(PathExists(setup)) << setup;
    ASSERT_EQ(Run("\"" + setup + "\" /S"), 0u);
    const std::string dir = Value(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation");
    ASSERT_TRUE(PathExists(dir)) << dir;
    EXPECT_TRUE(SameName(BaseName(dir), "Verbix")) << dir;
    for (const std::string& f : kProgramFiles) EXPECT_TRUE(PathExists(JoinPath(dir, f))) << f;
    const std::string uninstaller = JoinPath(dir, "uninstall.exe");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Verbix");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayVersion"), "2.65");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kUninstallKey, "Publisher"), "Marrowby");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayIcon"), JoinPath(dir, "verbix.exe"));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), "\"" + uninstaller + "\"");
    const std::string quiet = Value(HKEY_LOCAL_MACHINE, kUninstallKey, "QuietUninstallString");
    EXPECT_EQ(quiet, "\"" + uninstaller + "\" /S");
    DWORD flag = 0;
    EXPECT_TRUE(RegGetDword(HKEY_LOCAL_MACHINE, kUninstallKey, "NoModify", &flag) && flag == 1);
    EXPECT_TRUE(RegGetDword(HKEY_LOCAL_MACHINE, kUninstallKey, "NoRepair", &flag) && flag == 1);
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppPathKey, ""), JoinPath(dir, "verbix.exe"));
    const std::string shortcut = JoinPath(CommonPrograms(), "Verbix.lnk");
    EXPECT_TRUE(PathExists(shortcut)) << shortcut;

    // The shell finds the installed editor by its name (asked from a program in another
    // folder than the build's, which holds a verbix.exe of its own).
    StartOptions elsewhere;
    elsewhere.currentDir = Dir();
    Start("cmd.exe /c start \"\" verbix.exe", SW_HIDE, elsewhere);
    HWND frame = WaitForTopLevel(0, kFrameClass, nullptr, kAppearMs);
    ASSERT_NE(frame, nullptr);
    const DWORD pid = WindowProcessId(frame);
    std::vector<std::string> modules = ProcessModules(pid);
    ASSERT_FALSE(modules.empty());
    EXPECT_TRUE(SameName(modules[0], JoinPath(dir, "verbix.exe"))) << modules[0];
    HANDLE editor = OpenProcess(SYNCHRONIZE, FALSE, pid);

    // Not while the editor runs (in place, so that its exit code is the uninstaller's own).
    EXPECT_EQ(Run("\"" + uninstaller + "\" /S _?=" + dir), 1u);
    EXPECT_TRUE(PathExists(JoinPath(dir, "verbix.exe")));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(editor, kExitMs), WAIT_OBJECT_0);
    CloseHandle(editor);

    Run(quiet);
    WaitUntil([&] { return !PathExists(dir); }, 10000);
    EXPECT_FALSE(PathExists(dir)) << "the folder is left";
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kAppPathKey));
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kMarrowbyKey));
    EXPECT_FALSE(PathExists(shortcut));
}

// The tree of a help window: its first SysTreeView32 descendant.
HWND FindTree(HWND parent) {
    for (HWND child : ChildWindows(parent)) {
        if (WindowClass(child) == "SysTreeView32") return child;
        if (HWND inner = FindTree(child)) return inner;
    }
    return nullptr;
}

TEST_F(Packages, PortableCopyOpensItsCompiledManualOnF1) {
    editorProgram_ = JoinPath(PackagesDir(), "portable\\Verbix\\verbix.exe");
    ASSERT_TRUE(PathExists(editorProgram_)) << editorProgram_;
    leftoverClasses_.push_back("HH Parent");
    ASSERT_TRUE(StartEditor());
    PostCommandToFrame(57666);
    HWND help = WaitForTopLevel(Editor().Id(), "HH Parent", nullptr, kAppearMs);
    ASSERT_NE(help, nullptr) << "no help window";
    EXPECT_EQ(GetWindow(help, GW_OWNER), Frame());
    EXPECT_EQ(WindowText(help), "Verbix Help");
    HWND tree = FindTree(help);
    ASSERT_NE(tree, nullptr);
    // One entry per page of the contents.
    EXPECT_EQ(SendMessageA(tree, TVM_GETCOUNT, 0, 0), 14);
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << "a message besides the help window";
    // Closing with the help window open ends the editor cleanly.
    EXPECT_TRUE(CloseEditor());
    EXPECT_EQ(Editor().ExitCode(), 0u);
}

}  // namespace
}  // namespace e2e
