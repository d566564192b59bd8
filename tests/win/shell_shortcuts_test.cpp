// Shell links against the real shell: saving and loading them, the special folders, and the
// preload shortcut with the preloader it starts (kindlex.exe, built beside this program).
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/Shortcuts.h"

namespace {

const char kPreloaderClass[] = "Verbix DLL Preloader";

class Shortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        // Child processes inherit the error mode, so a failing preloader or test copy does not
        // stop the run with a system error box either.
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        CoInitialize(nullptr);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps runs apart. The copy started by the last test runs this fixture
        // too: with its own id it makes and clears its own folder, not the one its parent still
        // uses.
        dir_ = std::string(temp) + "verbix links " + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(dir_.c_str(), nullptr);
    }
    void TearDown() override {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((dir_ + "\\*").c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            // "." and ".." are tried as well; DeleteFileA just fails on directories.
            do DeleteFileA((dir_ + "\\" + found.cFileName).c_str());
            while (FindNextFileA(find, &found));
            // The search handle keeps the folder in use, so it is closed before the folder is
            // removed.
            FindClose(find);
        }
        RemoveDirectoryA(dir_.c_str());
        CoUninitialize();
    }
    std::string In(const std::string& name) const { return dir_ + "\\" + name; }

    // Path, arguments and description of a saved link.
    static bool Read(const std::string& path, std::string* target, std::string* args, std::string* desc) {
        // Reads the link through the shell's own COM objects rather than the code under test. On
        // failure the three outputs stay as they were.
        IShellLinkA* link = nullptr;
        if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                    reinterpret_cast<void**>(&link))))
            return false;
        IPersistFile* file = nullptr;
        bool ok = false;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR wide[MAX_PATH];
            MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
            if (SUCCEEDED(file->Load(wide, STGM_READ))) {
                char buffer[1024];
                // SLGP_RAWPATH asks for the path as stored, without expanding environment
                // variables.
                link->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH);
                *target = buffer;
                link->GetArguments(buffer, sizeof buffer);
                *args = buffer;
                link->GetDescription(buffer, sizeof buffer);
                *desc = buffer;
                ok = true;
            }
            file->Release();
        }
        link->Release();
        return ok;
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(h);
    }
    // Polls up to 200 times, 100 ms apart, so about 20 seconds, until a window of the class exists
    // or is gone. Null means time ran out in both cases; when absence was awaited, success is the
    // marker HWND(1), which must not be used as a window.
    static HWND WaitForWindow(const char* cls, bool present) {
        for (int i = 0; i < 200; ++i) {
            HWND w = FindWindowA(cls, nullptr);
            if ((w != nullptr) == present) return w ? w : HWND(1);
            Sleep(100);
        }
        return nullptr;
    }

    std::string dir_;
};

TEST_F(Shortcuts, RoundTripWithBlanksArgumentsAndDescription) {
    // The target does not exist: the link is saved all the same.
    const std::string target = "C:\\no such dir\\some program.exe";
    const std::string link = In("a link with blanks.lnk");
    EXPECT_EQ(CreateShortcut(target.c_str(), link.c_str(), "/x \"a b\" c", "A description"), S_OK);
    EXPECT_TRUE(ShortcutExists(link.c_str()));
    std::string t, a, d;
    ASSERT_TRUE(Read(link, &t, &a, &d));
    EXPECT_EQ(t, target);
    EXPECT_EQ(a, "/x \"a b\" c");
    EXPECT_EQ(d, "A description");
}

TEST_F(Shortcuts, BogusEmptyMissingAndOverLongLinks) {
    // The first two files exist but hold no link, so a mere check that the file is there would not
    // pass.
    WriteBytes(In("bogus.lnk"), "this is not a shell link\r\n");
    WriteBytes(In("empty.lnk"), "");
    EXPECT_FALSE(ShortcutExists(In("bogus.lnk").c_str()));
    EXPECT_FALSE(ShortcutExists(In("empty.lnk").c_str()));
    EXPECT_FALSE(ShortcutExists(In("missing.lnk").c_str()));

    const std::string inMissingFolder = In("no such folder\\x.lnk");
    EXPECT_EQ(CreateShortcut("C:\\windows\\notepad.exe", inMissingFolder.c_str(), "", ""),
              HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(ShortcutExists(inMissingFolder.c_str()));

    // A link path beyond MAX_PATH is refused, never cut into a shorter name.
    std::string longName = In(std::string(MAX_PATH, 'n') + ".lnk");
    // The file name alone has 264 characters, over MAX_PATH (260) even before the folder is added.
    EXPECT_TRUE(FAILED(CreateShortcut("C:\\windows\\notepad.exe", longName.c_str(), "", "")));
    EXPECT_FALSE(ShortcutExists(longName.c_str()));
    WIN32_FIND_DATAA found;
    // A name cut short would still begin with "n", and no other file of this test does, so any
    // match means something was written.
    HANDLE find = FindFirstFileA(In("n*").c_str(), &found);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << found.cFileName;
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
}

TEST_F(Shortcuts, SpecialFoldersEndInABackslash) {
    char startup[MAX_PATH], sendTo[MAX_PATH], expected[MAX_PATH];
    ASSERT_TRUE(GetStartupFolder(startup));
    ASSERT_TRUE(GetSendToFolder(sendTo));
    // The shell gives the path without a closing backslash; callers of the two functions append a
    // file name directly, as the preload tests do.
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, expected, CSIDL_STARTUP, FALSE));
    EXPECT_EQ(std::string(startup), std::string(expected) + "\\");
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, expected, CSIDL_SENDTO, FALSE));
    EXPECT_EQ(std::string(sendTo), std::string(expected) + "\\");
}

// On: the shortcut to kindlex.exe beside this program and a hidden preloader; a log-on
// (wineboot) runs it again; off: both gone.
TEST_F(Shortcuts, PreloadOnStartsThePreloaderAndALogOnRunsItOffRemovesBoth) {
    char startup[MAX_PATH];
    ASSERT_TRUE(GetStartupFolder(startup));
    const std::string link = std::string(startup) + "Preload Verbix DLLs.lnk";
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string kindlex = exe;
    // The + 1 keeps the backslash: "C:\t\test.exe" becomes "C:\t\kindlex.exe".
    kindlex = kindlex.substr(0, kindlex.rfind('\\') + 1) + "kindlex.exe";
    // Starts from the off state, since a run that stopped at a failed ASSERT can leave the
    // shortcut and the preloader behind.
    SetPreload(FALSE);
    ASSERT_FALSE(PreloadShortcutExists());

    ASSERT_TRUE(SetPreload(TRUE));
    EXPECT_TRUE(PreloadShortcutExists());
    std::string t, a, d;
    ASSERT_TRUE(Read(link, &t, &a, &d));
    EXPECT_EQ(lstrcmpiA(t.c_str(), kindlex.c_str()), 0) << t;
    EXPECT_EQ(a, "/preload");
    EXPECT_EQ(d, "Verbix Preloader");
    HWND preloader = WaitForWindow(kPreloaderClass, true);
    ASSERT_NE(preloader, nullptr) << "no preloader started";
    EXPECT_FALSE(IsWindowVisible(preloader));

    // A log-on starts what the Startup folder holds.
    SendMessageA(FindWindowA(kPreloaderClass, nullptr), WM_CLOSE, 0, 0);
    ASSERT_NE(WaitForWindow(kPreloaderClass, false), nullptr);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    char command[] = "wineboot.exe";
    ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    // Gives wineboot up to a minute; the preloader's window may appear later still, so it gets its
    // own wait below.
    WaitForSingleObject(pi.hProcess, 60000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    EXPECT_NE(WaitForWindow(kPreloaderClass, true), nullptr) << "the log-on did not run the shortcut";

    ASSERT_TRUE(SetPreload(FALSE));
    EXPECT_NE(WaitForWindow(kPreloaderClass, false), nullptr) << "the preloader still runs";
    EXPECT_FALSE(PreloadShortcutExists());
    // Looks for the file itself, as PreloadShortcutExists could also be false for a file that is
    // there but is no link.
    EXPECT_EQ(GetFileAttributesA(link.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A copy of this program in a folder without kindlex.exe switches preload on: the shortcut is
// written all the same, pointing at the missing preloader, and message 1022 tells the user.
TEST_F(Shortcuts, PreloadWithoutThePreloaderSaysSoAndStillWritesTheShortcut) {
    // This body runs in two processes, and the variable marks the child. With no buffer the call
    // returns the size needed, 2 for "1", and 0 when the variable is not set.
    if (GetEnvironmentVariableA("VERBIX_PRELOAD_CHILD", nullptr, 0)) {
        SetPreload(TRUE);  // the parent answers the message
        return;
    }
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    const std::string copy = In("test copy.exe");
    ASSERT_TRUE(CopyFileA(exe, copy.c_str(), FALSE));
    // The child gets a copy of this process's environment, so the variable is set just for the
    // start and cleared before the ASSERT, which could otherwise leave it set for later tests.
    SetEnvironmentVariableA("VERBIX_PRELOAD_CHILD", "1");
    // The quotes hold the path together, as it contains blanks; the filter makes the copy run this
    // test alone.
    std::string command = "\"" + copy + "\" --gtest_filter=Shortcuts.PreloadWithoutThePreloader*";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA("VERBIX_PRELOAD_CHILD", nullptr);
    ASSERT_TRUE(started);
    HWND box = nullptr;
    for (int i = 0; i < 200 && !box; ++i, Sleep(100)) {
        // "#32770" is the class of every standard dialog box, so the process id decides whether
        // this one is the child's. Without a window pid stays 0 and matches nothing.
        HWND w = FindWindowA("#32770", nullptr);
        DWORD pid = 0;
        if (w) GetWindowThreadProcessId(w, &pid);
        if (pid == pi.dwProcessId) box = w;
    }
    ASSERT_NE(box, nullptr) << "no message";
    char text[512] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_STREQ(text,
                 "Cannot locate the kindlex.exe program. This is a file which is shipped with the Verbix "
                 "distribution.\nPlease ensure it is located in the directory where you have Verbix installed.");
    bool icon = false;  // the exclamation icon: a static icon control in the box
    // The type of a static control is a value within the style, not a single bit, so it is masked
    // out and compared whole.
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if ((GetWindowLongA(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(c)) icon = true;
    EXPECT_TRUE(icon);
    // Acts as a press of OK: the box closes and SetPreload returns in the child.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // Once the child has ended its shortcut is final, and TearDown can delete the copy, which
    // Windows refuses while it runs.
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);

    char startup[MAX_PATH];
    ASSERT_TRUE(GetStartupFolder(startup));
    const std::string link = std::string(startup) + "Preload Verbix DLLs.lnk";
    std::string t, a, d;
    EXPECT_TRUE(Read(link, &t, &a, &d));
    // The target lies beside the copy, not beside this program: the path comes from the folder of
    // the running executable.
    EXPECT_EQ(lstrcmpiA(t.c_str(), In("kindlex.exe").c_str()), 0) << t;
    // Holds only if no preloader ran before this test, so the preload test above has to end with
    // preload off.
    EXPECT_EQ(FindWindowA(kPreloaderClass, nullptr), nullptr);
    // The Startup folder is the user's own, shared by both processes, so the parent removes what
    // the child wrote.
    ASSERT_TRUE(SetPreload(FALSE));
    EXPECT_FALSE(PreloadShortcutExists());
}

}  // namespace
