// Notepad.exe, the launcher, end to end: the real launcher started as a process, with
// probe.exe standing in for verbix (named by HKLM "Exe Location") and for notepaw.exe beside it.
//
// Each scenario's folder holds "app dir\" (the launcher, and the probe copies when installed) and
// "cwd\" (the launcher's current folder, empty), so that notepaw.exe can only be found beside the
// launcher and every quoted path contains a blank.
#include <windows.h>

#include "scenario.h"

namespace e2e {
namespace {

const char kGeneralKey[] = "Software\\Marrowby\\Verbix\\General";
const char kExeLocation[] = "Exe Location";
const char kString1[] =
    "An error occured while trying to call Verbix. Please ensure it is correctly\ninstalled and has "
    "its \"AppPaths\" setup correctly. Do you want to use the\nWindows version of Notepad instead ?";
const char kPrintArgs[] = "/p \"C:\\dir with blank\\a.txt\"";
constexpr size_t kCommandLineSize = 4096;  // the launcher's buffer, zero included

// Arguments of exactly n bytes, with blanks and quotes inside.
std::string ArgsOfLength(size_t n) {
    const std::string pattern = "/x \"C:\\some dir\\file name.txt\" ";
    std::string s;
    while (s.size() < n) s += pattern;
    s.resize(n);
    if (n > 0) s.back() = 'z';  // no trailing blank, so nothing could be trimmed unnoticed
    return s;
}

class Launcher : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        ASSERT_TRUE(MakeDirs(AppDir()));
        ASSERT_TRUE(MakeDirs(InDir("cwd")));
        ASSERT_TRUE(CopyFileTo(ProgramPath("Notepad.exe"), LauncherExe()));
    }

    std::string AppDir() const { return InDir("app dir"); }
    std::string LauncherExe() const { return JoinPath(AppDir(), "Notepad.exe"); }
    std::string VerbixExe() const { return JoinPath(AppDir(), "probe.exe"); }
    std::string NotepawExe() const { return JoinPath(AppDir(), "notepaw.exe"); }

    // The verbix stand-in in the app folder, and HKLM "Exe Location" naming it.
    void InstallVerbix() {
        ASSERT_TRUE(CopyFileTo(ProbeProgram(), VerbixExe()));
        ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, VerbixExe()));
    }
    // The backed-up system editor stand-in beside the launcher.
    void InstallNotepaw() { ASSERT_TRUE(CopyFileTo(ProbeProgram(), NotepawExe())); }

    // Starts the launcher with this whole command line from the cwd folder.
    Process& RunCommandLine(const std::string& commandLine, int show = SW_SHOWNORMAL,
                            const std::string& applicationName = std::string()) {
        StartOptions options;
        options.currentDir = InDir("cwd");
        options.applicationName = applicationName;
        Process& p = Start(commandLine, show, options);
        EXPECT_TRUE(p.Started()) << p.StartError();
        return p;
    }
    // Starts the launcher as "<quoted launcher path>", then, when args is not empty, a blank and args.
    Process& Run(const std::string& args, int show = SW_SHOWNORMAL) {
        return RunCommandLine("\"" + LauncherExe() + "\"" + (args.empty() ? "" : " " + args), show);
    }

    // Waits for the probe at exe, checks that the launcher waits for it, ends it and checks that
    // the launcher then ends with 0; returns what the probe recorded.
    ProbeRecord ExpectStartedAndWaitedFor(Process& launcher, const std::string& exe) {
        ProbeRecord record;
        HWND probe = WaitForProbe(exe, kAppearMs);
        EXPECT_NE(probe, nullptr) << "no program started at " << exe;
        if (!probe) return record;
        EXPECT_TRUE(ReadProbeRecord(ProbeRecordPath(exe), &record));
        EXPECT_EQ(FindDialog(launcher.Id()), nullptr) << "the launcher shows a dialog";
        EXPECT_FALSE(launcher.WaitForExit(kStayMs)) << "the launcher did not wait";
        EXPECT_TRUE(TellProbeToExit(probe, 42));
        EXPECT_TRUE(launcher.WaitForExit(kExitMs));
        EXPECT_EQ(launcher.ExitCode(), 0u);
        return record;
    }

    // The verbix stand-in's path made exactly n characters long with "\." (and "\..\app dir")
    // parts, so that it still names the program.
    std::string PaddedVerbixPath(size_t n) {
        std::string dir = AppDir();
        const std::string tail = "\\probe.exe";
        if ((n - dir.size() - tail.size()) % 2) dir += "\\..\\" + BaseName(AppDir());
        while (dir.size() + tail.size() < n) dir += "\\.";
        std::string path = dir + tail;
        EXPECT_EQ(path.size(), n);
        EXPECT_TRUE(PathExists(path)) << path;
        return path;
    }

    // Checks that the launcher ends with 0 on its own and that nothing was started.
    void ExpectNothingStarted(Process& launcher) {
        EXPECT_TRUE(launcher.WaitForExit(kExitMs)) << "the launcher did not end";
        EXPECT_EQ(launcher.ExitCode(), 0u);
        EXPECT_FALSE(PathExists(ProbeRecordPath(VerbixExe()))) << "verbix was started";
        EXPECT_FALSE(PathExists(ProbeRecordPath(NotepawExe()))) << "notepaw.exe was started";
        EXPECT_EQ(FindTopLevel(0, probe::kWindowClass, nullptr), nullptr);
    }

    // Waits for the launcher's message box and checks that it is string 1 in a Yes/No box
    // without icon, captioned "Verbix"; returns the box.
    HWND ExpectQuestion(Process& launcher) {
        HWND box = WaitForDialog(launcher.Id(), kAppearMs);
        EXPECT_NE(box, nullptr) << "no message box";
        if (!box) return nullptr;
        DialogInfo d = ReadDialog(box);
        EXPECT_EQ(d.caption, "Verbix");
        EXPECT_EQ(d.text, kString1);
        EXPECT_EQ(d.icon, Icon::None) << IconName(d.icon);
        EXPECT_EQ(d.PushButtonIds(), (std::vector<int>{IDYES, IDNO}));
        return box;
    }
};

// ---------------------------------------------------------------- forwarding to verbix

struct ForwardCase {
    const char* name;
    std::string launcherArgs;  // what follows the quoted launcher path on its command line
    std::string verbixArgs;    // what must follow the quoted verbix path ("" : nothing, no blank)
};
void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.name; }


class LauncherForwards : public Launcher, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(LauncherForwards, CommandLineByteForByte) {
    const ForwardCase& c = GetParam();
    InstallVerbix();
    InstallNotepaw();
    Process& launcher = RunCommandLine("\"" + LauncherExe() + "\"" + c.launcherArgs);
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, VerbixExe());
    std::string expected = "\"" + VerbixExe() + "\"" + (c.verbixArgs.empty() ? "" : " " + c.verbixArgs);
    EXPECT_EQ(r.commandLine, expected);
    EXPECT_EQ(r.show, SW_SHOWNORMAL);
    EXPECT_FALSE(PathExists(ProbeRecordPath(NotepawExe())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherForwards,
    ::testing::Values(
        ForwardCase{"NoArguments", "", ""},
        ForwardCase{"OnlyBlanksAfterProgram", "  \t ", ""},
        ForwardCase{"SwitchAndQuotedPathWithBlank", std::string(" ") + kPrintArgs, kPrintArgs},
        ForwardCase{"BlanksAfterProgramDropped", std::string(" \t  ") + kPrintArgs, kPrintArgs},
        ForwardCase{"InnerAndTrailingBlanksKept", " a  \"b\"\"c\" \t ", "a  \"b\"\"c\" \t "},
        ForwardCase{"QuotesAndSpeakSwitch", " /sm \"C:\\a b\\c.txt\" \"\"", "/sm \"C:\\a b\\c.txt\" \"\""},
        ForwardCase{"NoBlankAfterQuotedProgram", "/p x.txt", "/p x.txt"}),
    [](const ::testing::TestParamInfo<ForwardCase>& info) { return std::string(info.param.name); });

TEST_F(Launcher, UnquotedProgramNameIsSkipped) {
    InstallVerbix();
    Process& launcher = RunCommandLine(std::string("Notepad.exe ") + kPrintArgs, SW_SHOWNORMAL, LauncherExe());
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, VerbixExe());
    EXPECT_EQ(r.commandLine, "\"" + VerbixExe() + "\" " + kPrintArgs);
}

TEST_F(Launcher, ExeLocationOfAnyTypeIsUsed) {
    InstallVerbix();
    std::string path = VerbixExe();
    ASSERT_TRUE(RegSetBytes(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation,
                            std::string(path.c_str(), path.size() + 1), REG_BINARY));
    Process& launcher = Run("a.txt");
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, VerbixExe());
    EXPECT_EQ(r.commandLine, "\"" + VerbixExe() + "\" a.txt");
}

TEST_F(Launcher, ExeLocationOf259CharactersIsUsed) {
    InstallVerbix();
    std::string path = PaddedVerbixPath(259);
    ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, path));
    Process& launcher = Run("a.txt");
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, VerbixExe());
    EXPECT_EQ(r.commandLine, "\"" + path + "\" a.txt");
}

// ---------------------------------------------------------------- show command

struct ShowCase {
    const char* name;
    int launcherShow;  // the show command the launcher is started with (or kNoShowCommand)
    WORD verbixShow;   // what verbix must receive
};
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }


class LauncherShow : public Launcher, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LauncherShow, PassesItsShowCommand) {
    const ShowCase& c = GetParam();
    InstallVerbix();
    Process& launcher = Run(kPrintArgs, c.launcherShow);
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, VerbixExe());
    EXPECT_EQ(r.show, c.verbixShow);
    EXPECT_EQ(r.flags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
    EXPECT_EQ(r.commandLine, "\"" + VerbixExe() + "\" " + kPrintArgs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherShow,
    ::testing::Values(ShowCase{"ShowMinNoActive", SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
                      ShowCase{"Minimize", SW_MINIMIZE, SW_MINIMIZE},
                      ShowCase{"ShowMaximized", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
                      ShowCase{"ShowNormal", SW_SHOWNORMAL, SW_SHOWNORMAL},
                      ShowCase{"Hide", SW_HIDE, SW_HIDE},
                      ShowCase{"NoneGivenIsShowDefault", kNoShowCommand, SW_SHOWDEFAULT}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- waiting

TEST_F(Launcher, CallerIsReleasedOnlyWhenStartedProgramEnds) {
    InstallVerbix();
    Process& launcher = Run(kPrintArgs);
    HWND probe = WaitForProbe(VerbixExe(), kAppearMs);
    ASSERT_NE(probe, nullptr);
    // A caller waiting on the launcher's handle, as a program waits for the system editor.
    EXPECT_EQ(WaitForSingleObject(launcher.Handle(), 2 * kStayMs), static_cast<DWORD>(WAIT_TIMEOUT));
    ASSERT_TRUE(TellProbeToExit(probe, 42));
    EXPECT_EQ(WaitForSingleObject(launcher.Handle(), kExitMs), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(launcher.ExitCode(), 0u);  // not the started program's 42
}

// ---------------------------------------------------------------- key missing: notepaw.exe

struct FallbackCase {
    const char* name;
    std::string args;
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }


class LauncherKeyMissing : public Launcher, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(LauncherKeyMissing, SilentlyStartsNotepawBesideIt) {
    const FallbackCase& c = GetParam();
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), VerbixExe()));  // present, but no key names it
    InstallNotepaw();
    ASSERT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kGeneralKey));
    Process& launcher = Run(c.args);
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, NotepawExe());
    EXPECT_EQ(r.commandLine, "notepaw.exe" + (c.args.empty() ? "" : " " + c.args));
    EXPECT_TRUE(SameName(r.exe, NotepawExe())) << r.exe;
    EXPECT_FALSE(PathExists(ProbeRecordPath(VerbixExe())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherKeyMissing,
    ::testing::Values(FallbackCase{"NoArguments", ""}, FallbackCase{"WithArguments", kPrintArgs},
                      FallbackCase{"LongestThatFits", ArgsOfLength(kCommandLineSize - 1 - 12)}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST_F(Launcher, KeyMissingWithoutNotepawEndsShowingNothing) {
    Process& launcher = Run(kPrintArgs);
    ExpectNothingStarted(launcher);
}

// Programs planted in the launcher's current folder under the names it starts are never
// run: it starts programs only by their full paths, a recorded editor path that is not one
// counts as broken.
TEST_F(Launcher, ProgramsPlantedInTheCurrentFolderNeverRun) {
    const std::string plantedNotepaw = InDir("cwd\\notepaw.exe"), plantedVerbix = InDir("cwd\\probe.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), plantedNotepaw));
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), plantedVerbix));
    {
        SCOPED_TRACE("key missing, no notepaw.exe beside the launcher");
        Process& launcher = Run(kPrintArgs);
        ExpectNothingStarted(launcher);
    }
    {
        SCOPED_TRACE("a bare program name recorded, Yes to the question");
        ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, "probe.exe"));
        Process& launcher = Run(kPrintArgs);
        HWND box = ExpectQuestion(launcher);
        ASSERT_NE(box, nullptr);
        PressButton(box, IDYES);
        ExpectNothingStarted(launcher);
    }
    EXPECT_FALSE(PathExists(ProbeRecordPath(plantedNotepaw))) << "the planted notepaw.exe ran";
    EXPECT_FALSE(PathExists(ProbeRecordPath(plantedVerbix))) << "the planted probe.exe ran";
}

TEST_F(Launcher, KeyPresentUnderCurrentUserOnlyCountsAsMissing) {
    InstallNotepaw();
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), VerbixExe()));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, kGeneralKey, kExeLocation, VerbixExe()));
    Process& launcher = Run("");
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, NotepawExe());
    EXPECT_EQ(r.commandLine, "notepaw.exe");
}

// ---------------------------------------------------------------- the question of string 1

// How "Exe Location" is broken.
enum class Broken { ValueMissing, NamesMissingProgram, EmptyValue, LongerThan259, FillsBufferWithoutZero };

struct QuestionCase {
    const char* name;
    Broken broken;
};
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }


class LauncherQuestion
    : public Launcher,
      public ::testing::WithParamInterface<std::tuple<QuestionCase, bool /* answer Yes */>> {
protected:
    void Break(Broken broken) {
        ASSERT_TRUE(CopyFileTo(ProbeProgram(), VerbixExe()));
        switch (broken) {
            case Broken::ValueMissing:
                ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, "Other", VerbixExe()));
                break;
            case Broken::NamesMissingProgram:
                ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation,
                                         JoinPath(AppDir(), "missing.exe")));
                break;
            case Broken::EmptyValue:
                ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, ""));
                break;
            case Broken::LongerThan259: {
                // 260 characters: the launcher must not use it, although it names the program.
                std::string path = PaddedVerbixPath(260);
                ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, path));
                break;
            }
            case Broken::FillsBufferWithoutZero: {
                // 260 bytes without a zero: a path of 259 characters that names the program and
                // one byte more, so that a launcher that cut the value would start it. Stored as
                // REG_BINARY (the launcher does not examine the type): for REG_SZ data without a
                // zero, Wine's RegQueryValueExA asks for room to add one and fails the read.
                std::string data = PaddedVerbixPath(259) + "x";
                ASSERT_TRUE(RegSetBytes(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, data, REG_BINARY));
                break;
            }
        }
    }
};

TEST_P(LauncherQuestion, AsksThenStartsNotepawOnYesAndNothingOnNo) {
    const QuestionCase& c = std::get<0>(GetParam());
    bool yes = std::get<1>(GetParam());
    Break(c.broken);
    InstallNotepaw();
    Process& launcher = Run(kPrintArgs);
    HWND box = ExpectQuestion(launcher);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(PathExists(ProbeRecordPath(NotepawExe())));  // nothing before the answer
    ASSERT_TRUE(PressButton(box, yes ? IDYES : IDNO));
    if (yes) {
        ProbeRecord r = ExpectStartedAndWaitedFor(launcher, NotepawExe());
        EXPECT_EQ(r.commandLine, std::string("notepaw.exe ") + kPrintArgs);
        EXPECT_EQ(r.show, SW_SHOWNORMAL);
        EXPECT_FALSE(PathExists(ProbeRecordPath(VerbixExe())));
    } else {
        ExpectNothingStarted(launcher);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherQuestion,
    ::testing::Combine(
        ::testing::Values(QuestionCase{"ValueMissing", Broken::ValueMissing},
                          QuestionCase{"NamesProgramThatCannotStart", Broken::NamesMissingProgram},
                          QuestionCase{"EmptyValue", Broken::EmptyValue},
                          QuestionCase{"LongerThan259", Broken::LongerThan259},
                          QuestionCase{"FillsBufferWithoutZero", Broken::FillsBufferWithoutZero}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<LauncherQuestion::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Yes" : "_No");
    });

TEST_F(Launcher, YesWithoutNotepawEndsWithoutFurtherMessage) {
    ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, kGeneralKey, kExeLocation, JoinPath(AppDir(), "missing.exe")));
    Process& launcher = Run(kPrintArgs);
    HWND box = ExpectQuestion(launcher);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    ExpectNothingStarted(launcher);
}

// ---------------------------------------------------------------- over-long command lines
// Decision (launcher.cpp): a command line that would not fit the 4,096-byte buffer is refused,
// never cut; for verbix that is a failed start, so the question of string 1 follows.

TEST_F(Launcher, LongestVerbixCommandLineThatFitsIsPassedWhole) {
    InstallVerbix();
    size_t fixed = VerbixExe().size() + 3;  // the quotes and the blank
    std::string args = ArgsOfLength(kCommandLineSize - 1 - fixed);
    Process& launcher = Run(args);
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, VerbixExe());
    EXPECT_EQ(r.commandLine.size(), kCommandLineSize - 1);
    EXPECT_EQ(r.commandLine, "\"" + VerbixExe() + "\" " + args);
}

TEST_F(Launcher, VerbixCommandLineOneByteTooLongIsRefusedThenNotepawGetsItWhole) {
    InstallVerbix();
    InstallNotepaw();
    size_t fixed = VerbixExe().size() + 3;
    std::string args = ArgsOfLength(kCommandLineSize - fixed);  // one byte more than fits
    Process& launcher = Run(args);
    HWND box = ExpectQuestion(launcher);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(PathExists(ProbeRecordPath(VerbixExe())));
    ASSERT_TRUE(PressButton(box, IDYES));
    ProbeRecord r = ExpectStartedAndWaitedFor(launcher, NotepawExe());
    EXPECT_EQ(r.commandLine, "notepaw.exe " + args);  // not cut
    EXPECT_FALSE(PathExists(ProbeRecordPath(VerbixExe())));
}

struct TooLongCase {
    const char* name;
    bool keyPresent;  // verbix installed (then answered Yes) or key missing
};
void PrintTo(const TooLongCase& c, std::ostream* os) { *os << c.name; }


class LauncherTooLong : public Launcher, public ::testing::WithParamInterface<TooLongCase> {};

TEST_P(LauncherTooLong, NotepawCommandLineThatDoesNotFitStartsNothing) {
    const TooLongCase& c = GetParam();
    if (c.keyPresent) InstallVerbix();
    InstallNotepaw();
    std::string args = ArgsOfLength(kCommandLineSize - 12);  // "notepaw.exe " + args + zero: 4097
    Process& launcher = Run(args);
    if (c.keyPresent) {
        HWND box = ExpectQuestion(launcher);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(PressButton(box, IDYES));
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    }
    ExpectNothingStarted(launcher);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherTooLong,
    ::testing::Values(TooLongCase{"KeyMissing", false}, TooLongCase{"AfterYes", true}),
    [](const ::testing::TestParamInfo<TooLongCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
