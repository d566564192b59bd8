// kindlex.exe, the preloader, end to end: the real program started as a process, its
// hidden window, the libraries in its address space, the single-copy rule and the "/preload" test.
#include <windows.h>

#include "scenario.h"

namespace e2e {
namespace {

const char kPreloader[] = "Verbix DLL Preloader";  // class name, title and caption (string 2)
const char kString1[] =
    "This program is used internally by verbix\nand should not be run directly from the shell";
const char* const kLibraries[] = {"MSVCRT.DLL",   "MFC42.DLL",    "RICHED32.DLL", "OLE32.DLL",
                                  "OLEAUT32.DLL", "OLEPRO32.DLL", "RICHED20.DLL"};

// The system directory, where "exists on the system" is looked up.
std::string SystemDir() {
    char buf[MAX_PATH];
    UINT n = GetSystemDirectoryA(buf, MAX_PATH);
    return std::string(buf, n);
}

// The preloader windows of every process.
std::vector<HWND> PreloaderWindows() {
    std::vector<HWND> found;
    for (HWND w : TopLevelWindows(0))
        if (WindowClass(w) == kPreloader) found.push_back(w);
    return found;
}

class Preloader : public Scenario {
protected:
    void SetUp() override {
        leftoverClasses_.push_back(kPreloader);
        Scenario::SetUp();
    }

    std::string Kindlex() const { return ProgramPath("kindlex.exe"); }

    // Starts kindlex.exe (quoted) with these arguments from the scenario folder.
    Process& Run(const std::string& args, int show = SW_SHOWNORMAL) {
        StartOptions options;
        options.currentDir = Dir();
        Process& p = Start("\"" + Kindlex() + "\"" + (args.empty() ? "" : " " + args), show, options);
        EXPECT_TRUE(p.Started()) << p.StartError();
        return p;
    }

    // Waits for the preloader's window of this process.
    HWND WaitForWindow(const Process& p) {
        HWND w = WaitForTopLevel(p.Id(), kPreloader, kPreloader, kAppearMs);
        EXPECT_NE(w, nullptr) << "no window \"" << kPreloader << "\"";
        return w;
    }

    // Waits until every library of the list that exists on the system is loaded in the process;
    // returns the modules then (or at the time-out).
    std::vector<std::string> WaitForLibraries(const Process& p) {
        std::vector<std::string> modules;
        WaitUntil([&] {
            modules = ProcessModules(p.Id());
            bool all = !modules.empty();
            for (const char* lib : kLibraries)
                if (PathExists(JoinPath(SystemDir(), lib)) && !HasModule(modules, lib)) all = false;
            return all;
        }, kAppearMs);
        return modules;
    }

    // Checks the refusal: string 1 with the error icon and an OK button, captioned string 2;
    // after OK the program ends with 0 without having made its window.
    void ExpectRefused(Process& p) {
        HWND box = WaitForDialog(p.Id(), kAppearMs);
        ASSERT_NE(box, nullptr) << "no message box";
        DialogInfo d = ReadDialog(box);
        EXPECT_EQ(d.caption, kPreloader);
        EXPECT_EQ(d.text, kString1);
        EXPECT_EQ(d.icon, Icon::Error) << IconName(d.icon);
        EXPECT_EQ(d.PushButtonIds(), std::vector<int>{IDOK});
        EXPECT_EQ(FindTopLevel(p.Id(), kPreloader, nullptr), nullptr);
        ASSERT_TRUE(PressButton(box, IDOK));
        ASSERT_TRUE(p.WaitForExit(kExitMs));
        EXPECT_EQ(p.ExitCode(), 0u);
        EXPECT_TRUE(PreloaderWindows().empty());
    }

    // Checks that the program went on: its window appears; then closes it.
    void ExpectAccepted(Process& p) {
        HWND w = WaitForWindow(p);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(FindDialog(p.Id()), nullptr);
        ASSERT_TRUE(PostMessageA(w, WM_CLOSE, 0, 0));
        ASSERT_TRUE(p.WaitForExit(kExitMs));
        EXPECT_EQ(p.ExitCode(), 0u);
    }
};

// ---------------------------------------------------------------- the running preloader

struct ShowCase {
    const char* name;
    int show;
};
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }


class PreloaderRuns : public Preloader, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(PreloaderRuns, OneHiddenWindowAndLibrariesLoaded) {
    Process& p = Run("/preload", GetParam().show);
    HWND w = WaitForWindow(p);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PreloaderWindows(), std::vector<HWND>{w});
    EXPECT_EQ(WindowText(w), kPreloader);
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_EQ(GetWindowLongA(w, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(GetWindowLongA(w, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, 0);
    EXPECT_EQ(GetClassLongA(w, GCL_STYLE), static_cast<DWORD>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(GetParent(w), nullptr);
    EXPECT_EQ(GetMenu(w), nullptr);

    std::vector<std::string> modules = WaitForLibraries(p);
    ASSERT_FALSE(modules.empty()) << "modules of the process not readable";
    int present = 0;
    for (const char* lib : kLibraries) {
        bool exists = PathExists(JoinPath(SystemDir(), lib));
        present += exists;
        EXPECT_EQ(HasModule(modules, lib), exists) << lib << (exists ? " exists" : " does not exist");
    }
    EXPECT_GE(present, 6);  // Wine has all but MFC42.DLL
    EXPECT_TRUE(p.Running());
    EXPECT_EQ(FindDialog(p.Id()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreloaderRuns,
    ::testing::Values(ShowCase{"ShowNormal", SW_SHOWNORMAL}, ShowCase{"ShowMaximized", SW_SHOWMAXIMIZED},
                      ShowCase{"ShowMinNoActive", SW_SHOWMINNOACTIVE}, ShowCase{"NoShowCommand", kNoShowCommand}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(Preloader, WmCloseEndsItWithExitCodeZero) {
    Process& p = Run("/preload");
    HWND w = WaitForWindow(p);
    ASSERT_NE(w, nullptr);
    WaitForLibraries(p);
    ASSERT_TRUE(PostMessageA(w, WM_CLOSE, 0, 0));
    ASSERT_TRUE(p.WaitForExit(kExitMs));
    EXPECT_EQ(p.ExitCode(), 0u);
    EXPECT_TRUE(WaitForWindowGone(w, kExitMs));
    EXPECT_TRUE(PreloaderWindows().empty());
}

TEST_F(Preloader, SecondStartEndsAtOnceAndFirstKeepsRunning) {
    Process& first = Run("/preload");
    HWND w = WaitForWindow(first);
    ASSERT_NE(w, nullptr);
    Process& second = Run("/preload");
    // Ended while the first still runs.
    ASSERT_TRUE(second.WaitForExit(kExitMs));
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_EQ(FindDialog(second.Id()), nullptr);
    EXPECT_FALSE(first.WaitForExit(kStayMs));
    EXPECT_EQ(PreloaderWindows(), std::vector<HWND>{w});
    EXPECT_FALSE(IsWindowVisible(w));
    ASSERT_TRUE(PostMessageA(w, WM_CLOSE, 0, 0));  // the first one still answers
    ASSERT_TRUE(first.WaitForExit(kExitMs));
    EXPECT_EQ(first.ExitCode(), 0u);
}

// ---------------------------------------------------------------- the "/preload" test

struct ArgsCase {
    const char* name;
    const char* args;
};
void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }


class PreloaderRefuses : public Preloader, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(PreloaderRefuses, WithString1AndErrorIcon) {
    Process& p = Run(GetParam().args);
    ExpectRefused(p);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreloaderRefuses,
    ::testing::Values(ArgsCase{"NoArguments", ""}, ArgsCase{"Capitals", "/PRELOAD"},
                      ArgsCase{"MixedCase", "/Preload"}, ArgsCase{"NoSlash", "preload"},
                      ArgsCase{"Dash", "-preload"}, ArgsCase{"BlankInside", "/ preload"},
                      ArgsCase{"Shortened", "/preloa"}),
    [](const ::testing::TestParamInfo<ArgsCase>& info) { return std::string(info.param.name); });

class PreloaderAccepts : public Preloader, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(PreloaderAccepts, AndGoesOn) {
    Process& p = Run(GetParam().args);
    ExpectAccepted(p);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreloaderAccepts,
    ::testing::Values(ArgsCase{"Exact", "/preload"}, ArgsCase{"InsideLongerWord", "x/preloadx"},
                      ArgsCase{"AfterOtherSwitch", "/p /preload"}, ArgsCase{"Quoted", "\"/preload\""},
                      ArgsCase{"WithCapitalsToo", "/PRELOAD /preload"}),
    [](const ::testing::TestParamInfo<ArgsCase>& info) { return std::string(info.param.name); });

// A program path that contains "/preload", as the shell may pass it: only the arguments count.
struct PathCase {
    const char* name;
    bool quoted;
    const char* args;
    bool accepted;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }


class PreloaderProgramPath : public Preloader, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PreloaderProgramPath, DoesNotCountAsArgument) {
    const PathCase& c = GetParam();
    std::string exe = InDir("preload\\kindlex.exe");
    ASSERT_TRUE(MakeDirs(DirName(exe)));
    ASSERT_TRUE(CopyFileTo(Kindlex(), exe));
    std::string slashed = exe;  // Windows takes forward slashes in paths too
    for (char& ch : slashed)
        if (ch == '\\') ch = '/';
    ASSERT_NE(slashed.find("/preload/"), std::string::npos);
    ASSERT_EQ(slashed.find(' '), std::string::npos);
    StartOptions options;
    options.applicationName = exe;
    options.currentDir = Dir();
    std::string commandLine = (c.quoted ? "\"" + slashed + "\"" : slashed) + (*c.args ? " " : "") + c.args;
    Process& p = Start(commandLine, SW_SHOWNORMAL, options);
    ASSERT_TRUE(p.Started()) << p.StartError();
    if (c.accepted) ExpectAccepted(p);
    else ExpectRefused(p);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreloaderProgramPath,
    ::testing::Values(PathCase{"QuotedAlone", true, "", false},
                      PathCase{"QuotedWithOtherArgument", true, "/x", false},
                      PathCase{"UnquotedAlone", false, "", false},
                      PathCase{"QuotedWithPreload", true, "/preload", true},
                      PathCase{"UnquotedWithPreload", false, "/preload", true}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the library search path

TEST_F(Preloader, LibraryInCurrentDirectoryIsNotLoaded) {
    // An MFC42.DLL in the folder kindlex runs in (never beside kindlex.exe).
    std::string fake = InDir("MFC42.DLL");
    ASSERT_TRUE(CopyFileTo(JoinPath(HelperPath("searchpath"), "MFC42.DLL"), fake));
    std::string systemCopy = JoinPath(SystemDir(), "MFC42.DLL");
    // Control: a plain LoadLibrary from that folder does find it there, so the check means something.
    {
        char old[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, old);
        ASSERT_TRUE(SetCurrentDirectoryA(Dir().c_str()));
        HMODULE h = LoadLibraryA("MFC42.DLL");
        char loaded[MAX_PATH] = "";
        if (h) GetModuleFileNameA(h, loaded, MAX_PATH);
        if (h) FreeLibrary(h);
        SetCurrentDirectoryA(old);
        if (PathExists(systemCopy)) GTEST_SKIP() << "the system has its own MFC42.DLL";
        ASSERT_TRUE(SameName(loaded, fake)) << "LoadLibrary does not search the current folder here: " << loaded;
    }
    Process& p = Run("/preload");
    ASSERT_NE(WaitForWindow(p), nullptr);
    std::vector<std::string> modules = WaitForLibraries(p);
    ASSERT_TRUE(HasModule(modules, "RICHED20.DLL"));  // the last one: all loads are done
    for (const std::string& m : modules) EXPECT_FALSE(SameName(m, fake)) << m << " loaded";
    EXPECT_FALSE(HasModule(modules, "MFC42.DLL"));
}

}  // namespace
}  // namespace e2e
