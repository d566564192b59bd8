// Names that cannot be opened as files, from the command line and handed to a running
// instance: only a name that does not exist is offered for creation, anything else is told
// why it cannot be opened; devices are never opened; long names in messages are shortened,
// never dropped.
#include <windows.h>

#include <string>
#include <vector>

#include "editor.h"

namespace e2e {
namespace {

constexpr int kRecentFile1 = 57616;

// A drive letter that names no drive here.
std::string MissingDrive() {
    for (char d = 'Q'; d <= 'Y'; ++d) {
        const char root[] = {d, ':', '\\', '\0'};
        if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR) return std::string(1, d) + ":";
    }
    return "";
}

class OpenNames : public EditorScenario {
protected:
    // The texts of the editor's boxes until it ends, each answered with OK.
    std::vector<std::string> BoxesUntilExit() {
        std::vector<std::string> texts;
        for (DWORD start = GetTickCount(); GetTickCount() - start < kExitMs;) {
            if (Editor().WaitForExit(100)) break;
            if (HWND box = FindDialog(Editor().Id())) {
                texts.push_back(ReadDialog(box).text);
                PressButton(box, IDOK);
                WaitForWindowGone(box, kAppearMs);
            }
        }
        EXPECT_FALSE(Editor().Running());
        return texts;
    }
};

struct NameCase {
    std::string name;
    std::string message;  // the one box, with %1 for the name
};

std::string Expand(const std::string& message, const std::string& name) {
    std::string out = message;
    size_t at = out.find("%1");
    if (at != std::string::npos) out.replace(at, 2, name);
    return out;
}

const char kDevice[] = "Cannot open \"%1\": it is the name of a device, not of a file.";
const char kFolder[] = "Cannot open \"%1\": it is a folder, not a file.";
const char kInUse[] = "Cannot open the file \"%1\": another program is using it.";
const char kNoDrive[] = "Cannot open the file \"%1\": there is no such drive.";

TEST_F(OpenNames, ExistingNamesThatAreNoReadableFileAreToldWhy) {
    ASSERT_TRUE(MakeDirs(InDir("folder")));
    const std::string held = InDir("held.txt");
    ASSERT_TRUE(WriteFileBytes(held, "being written"));
    HANDLE writer = CreateFileA(held.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    std::vector<NameCase> cases = {
        {"CON", kDevice}, {"NUL", kDevice}, {"COM1", kDevice}, {"LPT1", kDevice}, {"AUX", kDevice},
        {"PRN", kDevice}, {"con.txt", kDevice}, {InDir("nul.txt"), kDevice}, {"\\\\.\\NUL", kDevice},
        {"CONIN$", kDevice}, {InDir("folder"), kFolder}, {held, kInUse},
    };
    const std::string drive = MissingDrive();
    if (!drive.empty()) cases.push_back({drive + "\\a.txt", kNoDrive});
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        editorProgram_.clear();
        StartEditorExpectingBox("\"" + c.name + "\"");
        EXPECT_EQ(BoxesUntilExit(), std::vector<std::string>{Expand(c.message, c.name)});
    }
    CloseHandle(writer);
    EXPECT_EQ(ReadFileBytes(held), "being written");
}

// Yes to create a file that cannot be created says why before the program ends.
TEST_F(OpenNames, FileThatCannotBeCreatedIsTold) {
    const std::string path = InDir("no such folder\\a.txt");
    HWND box = StartEditorExpectingBox("\"" + path + "\"");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "Cannot find the file \"" + path + "\".\n\nDo you want to create a new file?");
    PressButton(box, IDYES);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    EXPECT_EQ(BoxesUntilExit(), std::vector<std::string>{"Cannot create the file \"" + path +
                                                         "\". Check that its folder exists and that you may "
                                                         "write to it."});
}

// In single-instance mode the running instance asks or tells for a handed-over name as an
// open of it would.
TEST_F(OpenNames, HandedOverNamesAreAskedOrTold) {
    ASSERT_TRUE(SetSetting("General", "ReuseInstance", 1));
    ASSERT_TRUE(MakeDirs(InDir("folder")));
    ASSERT_TRUE(StartEditor());
    Process& first = Editor();
    const HWND frame = Frame();
    struct Case { std::string name, text; int answer; } cases[] = {
        {InDir("missing.txt"), "Cannot find the file " + InDir("missing.txt") + ".\n\nDo you want to create a new file?",
         IDNO},
        {InDir("folder"), Expand(kFolder, InDir("folder")), IDOK},
        {"COM1", Expand(kDevice, "\\\\.\\COM1"), IDOK},  // as the second instance made it whole
        {InDir("created.txt"), "Cannot find the file " + InDir("created.txt") + ".\n\nDo you want to create a new file?",
         IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Process& second = Start("\"" + ProgramPath("verbix.exe") + "\" " + c.name);
        HWND box = WaitForDialog(first.Id(), kAppearMs);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ReadDialog(box).text, c.text);
        PressButton(box, c.answer);
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        EXPECT_TRUE(second.WaitForExit(kExitMs));
    }
    EXPECT_TRUE(PathExists(InDir("created.txt")));
    EXPECT_FALSE(PathExists(InDir("missing.txt")));
    EXPECT_NE(WindowText(frame).find("created.txt"), std::string::npos) << WindowText(frame);
}

// Names far longer than any path still show in the message, shortened in the middle.
TEST_F(OpenNames, OverlongNamesAreShortenedNotDropped) {
    const std::string verbix = "\"" + ProgramPath("verbix.exe") + "\" ";
    // The whole command line is 32,766 characters, the most the system passes.
    const std::string name = "C:\\" + std::string(32766 - verbix.size() - 11, 'n') + "\\end.txt";
    ASSERT_EQ(verbix.size() + name.size(), 32766u);
    HWND box = StartEditorExpectingBox(name);
    ASSERT_NE(box, nullptr);
    std::string text = ReadDialog(box).text;
    EXPECT_EQ(text.rfind("Cannot find the file C:\\nnn", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("...nnn"), std::string::npos);
    EXPECT_NE(text.find("\\end.txt.\n\nDo you want to create a new file?"), std::string::npos);
    EXPECT_LT(text.size(), 1000u);
    PressButton(box, IDNO);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(CloseEditor());

    // A recent-file entry of 64 KiB.
    const std::string recent = "C:\\" + std::string(65536, 'r') + "\\end.txt";
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List", "File1", recent));
    ASSERT_TRUE(StartEditor());
    PostCommandToFrame(kRecentFile1);
    box = Box();
    ASSERT_NE(box, nullptr);
    text = ReadDialog(box).text;
    EXPECT_EQ(text.rfind("Could not open the file C:\\rrr", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("...rrr"), std::string::npos);
    EXPECT_LT(text.size(), 1000u);
    PressButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    EXPECT_TRUE(CloseEditor());
}

// A name given in its short form without quotes opens under the long names the file system
// stores, for the file and for every folder above it.
TEST_F(OpenNames, ShortNameOpensUnderItsLongNames) {
    TempDir dir("names");
    const std::string folder = dir / "A Long Folder Name";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string file = folder + "\\A long file name.txt";
    ASSERT_TRUE(WriteFileBytes(file, "long"));
    char shortPath[MAX_PATH];
    const DWORD n = GetShortPathNameA(file.c_str(), shortPath, sizeof shortPath);
    ASSERT_TRUE(n > 0 && n < sizeof shortPath);
    if (lstrcmpiA(shortPath, file.c_str()) == 0) GTEST_SKIP() << "this file system keeps no short names";
    char longPath[MAX_PATH];
    ASSERT_NE(GetLongPathNameA(file.c_str(), longPath, sizeof longPath), 0u);
    ASSERT_TRUE(SetSetting("General", "FullCaption", 1));
    // Without quotes: a quoted name is opened as it is written.
    ASSERT_TRUE(StartEditor(shortPath));
    const std::string expected = std::string(longPath) + " - Verbix";
    EXPECT_TRUE(WaitUntil([&] { return Caption() == expected; }, kAppearMs))
        << Caption() << " for " << shortPath;
    EXPECT_EQ(Text(), "long");
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
