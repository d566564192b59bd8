// The driver itself, against the probe program: processes, probe records, message boxes (text,
// icon, buttons), commands and keystrokes, registry, files and folders.
#include <windows.h>

#include "scenario.h"

namespace e2e {
namespace {

class Driver : public Scenario {};

TEST_F(Driver, ProbeRecordsCommandLineAndShowCommandAndExitsWithChosenCode) {
    std::string exe = InDir("probe.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), exe));
    // The uneven blanks, the tab and the empty argument show whether the command line reaches the
    // program character by character; the record is compared with this same string.
    std::string commandLine = "\"" + exe + "\"  a \"b c\" \t\"\"  ";
    Process& p = Start(commandLine, SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(p.Started()) << p.StartError();
    HWND w = WaitForProbe(exe, kAppearMs);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WindowProcessId(w), p.Id());
    // The probe's window is found although it is hidden, so the search cannot depend on
    // visibility.
    EXPECT_FALSE(IsWindowVisible(w));
    ProbeRecord r;
    ASSERT_TRUE(ReadProbeRecord(ProbeRecordPath(exe), &r));
    EXPECT_EQ(r.pid, p.Id());
    EXPECT_TRUE(SameName(r.exe, exe)) << r.exe;
    EXPECT_EQ(r.commandLine, commandLine);
    EXPECT_EQ(r.show, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(r.flags & STARTF_USESHOWWINDOW);
    // Shows that the probe waits for the exit message, so the code 42 below comes from that
    // message and not from an earlier end.
    EXPECT_FALSE(p.WaitForExit(200));
    ASSERT_TRUE(TellProbeToExit(w, 42));
    ASSERT_TRUE(p.WaitForExit(kExitMs));
    EXPECT_EQ(p.ExitCode(), 42u);
}

TEST_F(Driver, StartsWithoutShowCommandAndInFolder) {
    std::string exe = InDir("probe.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), exe));
    // Set before the start, because a child process receives its copy of the environment when it
    // is created.
    ScopedEnv code(probe::kExitCodeVariable, "7");
    StartOptions options;
    // The program is named here, so the command line can be the bare word "probe", which the
    // record must then show without a path.
    options.applicationName = exe;
    options.currentDir = Dir();
    Process& p = Start("probe", kNoShowCommand, options);
    HWND w = WaitForProbe(exe, kAppearMs);
    ASSERT_NE(w, nullptr);
    ProbeRecord r;
    ASSERT_TRUE(ReadProbeRecord(ProbeRecordPath(exe), &r));
    EXPECT_EQ(r.commandLine, "probe");
    // Without a show command the start-up flag must be absent, the counterpart of the
    // SW_SHOWMINNOACTIVE case in the test above.
    EXPECT_FALSE(r.flags & STARTF_USESHOWWINDOW);
    // No exit code travels with WM_CLOSE, so the 7 expected below is the one from the environment
    // variable.
    PostMessageA(w, WM_CLOSE, 0, 0);
    ASSERT_TRUE(p.WaitForExit(kExitMs));
    EXPECT_EQ(p.ExitCode(), 7u);
}

// Start returns a Process even when nothing could be started; the failure shows in Started and
// StartError.
TEST_F(Driver, FailedStartReportsError) {
    Process& p = Start("\"" + InDir("missing.exe") + "\"");
    EXPECT_FALSE(p.Started());
    EXPECT_NE(p.StartError(), 0u);
}

// A message box of the probe: flags, then what the driver must read.
struct BoxCase {
    const char* name;
    UINT flags;
    Icon icon;
    // Compared as a whole vector, so the order of the buttons counts as well as their ids.
    std::vector<int> buttons;
    // The id of the button to press, which is also the exit code expected from the probe.
    int press;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }


class DriverBox : public Scenario, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(DriverBox, ReadsMessageBoxAndPressesButton) {
    const BoxCase& c = GetParam();
    std::string exe = InDir("probe.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), exe));
    // The flags travel as a decimal number: MB_OK | MB_ICONERROR is 0x10 and gives "msgbox:16".
    ScopedEnv mode(probe::kModeVariable, "msgbox:" + std::to_string(c.flags));
    Process& p = Start("\"" + exe + "\"");
    HWND box = WaitForDialog(p.Id(), kAppearMs);
    ASSERT_NE(box, nullptr);
    DialogInfo d = ReadDialog(box);
    EXPECT_EQ(d.caption, "Probe caption");
    EXPECT_EQ(d.text, "Probe text");
    EXPECT_EQ(d.icon, c.icon) << IconName(d.icon);
    EXPECT_EQ(d.PushButtonIds(), c.buttons);
    ASSERT_TRUE(PressButton(box, c.press));
    ASSERT_TRUE(p.WaitForExit(kExitMs));
    // The exit code is the proof that the intended button was pressed: for YesNoNoIcon it must be
    // IDNO, 7.
    EXPECT_EQ(p.ExitCode(), static_cast<DWORD>(c.press));
}

// Each row has a different button set and a different icon, one of them none. The last argument
// names the tests after the rows, so a name must be unique and may hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DriverBox,
    ::testing::Values(BoxCase{"YesNoNoIcon", MB_YESNO, Icon::None, {IDYES, IDNO}, IDNO},
                      BoxCase{"OkError", MB_OK | MB_ICONERROR, Icon::Error, {IDOK}, IDOK},
                      BoxCase{"OkCancelQuestion", MB_OKCANCEL | MB_ICONQUESTION, Icon::Question,
                              {IDOK, IDCANCEL}, IDCANCEL},
                      BoxCase{"YesNoCancelWarning", MB_YESNOCANCEL | MB_ICONWARNING, Icon::Warning,
                              {IDYES, IDNO, IDCANCEL}, IDYES},
                      BoxCase{"RetryCancelInformation", MB_RETRYCANCEL | MB_ICONINFORMATION,
                              Icon::Information, {IDRETRY, IDCANCEL}, IDRETRY}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(Driver, PressesButtonByCaption) {
    std::string exe = InDir("probe.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), exe));
    ScopedEnv mode(probe::kModeVariable, "msgbox:" + std::to_string(MB_YESNO));
    Process& p = Start("\"" + exe + "\"");
    HWND box = WaitForDialog(p.Id(), kAppearMs);
    ASSERT_NE(box, nullptr);
    // A caption that no button has must be refused and leave the box open, or the press of "Yes"
    // after it would fail.
    EXPECT_FALSE(PressButton(box, "Maybe"));
    ASSERT_TRUE(PressButton(box, "Yes"));
    ASSERT_TRUE(p.WaitForExit(kExitMs));
    EXPECT_EQ(p.ExitCode(), static_cast<DWORD>(IDYES));
}

TEST_F(Driver, SendsCommandsCharsAndKeys) {
    std::string exe = InDir("probe.exe");
    ASSERT_TRUE(CopyFileTo(ProbeProgram(), exe));
    ScopedEnv mode(probe::kModeVariable, "input");
    Process& p = Start("\"" + exe + "\"");
    HWND w = WaitForProbe(exe, kAppearMs);
    ASSERT_NE(w, nullptr);
    HWND edit = FindChild(w, "Edit");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(PostCommand(w, 1234));
    ASSERT_TRUE(PostChars(edit, "posted "));
    ASSERT_TRUE(SendKeys(w, "Typed!"));
    ASSERT_TRUE(SendKeyChord(w, 'S', true));
    ASSERT_TRUE(PostCommand(w, 77));
    // Everything queued before the exit message has been handled when the probe ends.
    WaitUntil([&] { return WindowText(edit) == "posted Typed!"; }, kAppearMs);
    EXPECT_EQ(WindowText(edit), "posted Typed!");
    ASSERT_TRUE(TellProbeToExit(w, 0));
    ASSERT_TRUE(p.WaitForExit(kExitMs));
    std::string out = ReadFileBytes(InDir("probe.out"));
    std::string::size_type textAt = out.find("\ntext=");
    ASSERT_NE(textAt, std::string::npos) << out;
    EXPECT_EQ(out.substr(textAt + 6), "posted Typed!");
    // Posted and typed input may be handled in either order: look for each entry.
    std::string commands = "," + out.substr(9, textAt - 9) + ",";
    EXPECT_EQ(out.compare(0, 9, "commands="), 0) << out;
    EXPECT_NE(commands.find(",1234,"), std::string::npos) << out;
    EXPECT_NE(commands.find(",77,"), std::string::npos) << out;
    EXPECT_NE(commands.find(",C83,"), std::string::npos) << out;  // 'S' with Ctrl held down
}

TEST_F(Driver, RegistryValuesAndProfileReset) {
    const std::string key = std::string(kMarrowbyKey) + "\\Verbix\\General";
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        ASSERT_TRUE(RegSetString(root, key, "S", "text"));
        ASSERT_TRUE(RegSetDword(root, key, "D", 5));
        // The explicit length keeps the zero byte and what follows; built from the literal alone,
        // the string would end after "a".
        ASSERT_TRUE(RegSetBytes(root, key + "\\Deeper", "B", std::string("a\0b", 3), REG_BINARY));
        std::string s;
        DWORD d = 0;
        ASSERT_TRUE(RegGetString(root, key, "S", &s));
        EXPECT_EQ(s, "text");
        ASSERT_TRUE(RegGetDword(root, key, "D", &d));
        EXPECT_EQ(d, 5u);
        // The binary value is read back through the string function, which must return all three
        // bytes whatever the value's type.
        ASSERT_TRUE(RegGetString(root, key + "\\Deeper", "B", &s));
        EXPECT_EQ(s, std::string("a\0b", 3));
        EXPECT_TRUE(RegValueExists(root, key, "S"));
        EXPECT_TRUE(RegDeleteValueAt(root, key, "S"));
        EXPECT_FALSE(RegValueExists(root, key, "S"));
        EXPECT_FALSE(RegGetString(root, key, "S", &s));
    }
    // The two resets are checked one after the other: the user's must leave the machine's keys in
    // place, and the machine's must remove the nested keys but not their parent, Software.
    EXPECT_TRUE(ResetUserProfile());
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, kMarrowbyKey));
    EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, key + "\\Deeper"));
    EXPECT_TRUE(ResetMachineProfile());
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kMarrowbyKey));
    EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software"));
}

TEST_F(Driver, FilesAndFolders) {
    std::string bytes("line\r\n\0\xff end", 11);
    std::string sub = InDir("a\\b c");
    ASSERT_TRUE(MakeDirs(sub));
    std::string file = JoinPath(sub, "f.bin");
    ASSERT_TRUE(WriteFileBytes(file, bytes));
    bool ok = false;
    EXPECT_EQ(ReadFileBytes(file, &ok), bytes);
    EXPECT_TRUE(ok);
    ReadFileBytes(InDir("none"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(BaseName(file), "f.bin");
    EXPECT_EQ(DirName(file), sub);
    EXPECT_TRUE(SameName(TestProgramDir(), DirName(HelperPath("x.exe"))));
    EXPECT_TRUE(PathExists(ProgramPath("verbix.exe")));
    EXPECT_TRUE(PathExists(ProbeProgram()));
    std::string folder;
    {
        TempDir t("driver");
        folder = t.Path();
        ASSERT_TRUE(WriteFileBytes(t / "x.txt", "x"));
        EXPECT_NE(folder, Dir());
    }
    EXPECT_FALSE(PathExists(folder));
    ASSERT_TRUE(DeleteTree(InDir("a")));
    EXPECT_FALSE(PathExists(sub));
}

}  // namespace
}  // namespace e2e
