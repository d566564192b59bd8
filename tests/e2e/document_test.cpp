// Loading and saving through the real editor: line ends and their formats, the ".LOG" stamp,
// backups, write access, files held by other programs, and saves that fail.
#include <windows.h>

#include "editor.h"
#include "ids.h"

namespace e2e {
namespace {

class Document : public EditorScenario {
protected:
    // The names in the scenario folder other than the given ones (left-over temporary files).
    std::vector<std::string> OtherFiles(const std::vector<std::string>& known) {
        std::vector<std::string> others;
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA(InDir("*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) return others;
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            bool isKnown = false;
            for (const std::string& k : known) isKnown = isKnown || SameName(k, name);
            if (!isKnown) others.push_back(name);
        } while (FindNextFileA(find, &found));
        FindClose(find);
        return others;
    }
};

// Each line-end convention loads as CR LF text and a plain Save writes the bytes back as they
// were.
TEST_F(Document, LineEndsLoadAsCrLfAndSaveBackByteForByte) {
    struct Case { const char* name; std::string file; std::string editor; } cases[] = {
        {"unix.txt", "one\ntwo\n\nthree", "one\r\ntwo\r\n\r\nthree"},
        {"mac.txt", "one\rtwo\r\rthree\r", "one\r\ntwo\r\n\r\nthree\r\n"},
        {"pc.txt", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"lfcr.txt", "a\n\rb\n\rc", "a\n\rb\n\rc"},
        {"mixed-last-mac.txt", "a\nb\rc", "a\r\nb\r\nc"},
        {"empty.txt", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = InDir(c.name);
        ASSERT_TRUE(WriteFileBytes(path, c.file));
        OpenInEditor(path);
        EXPECT_EQ(Text(), c.editor);
        TouchText();
        Command(kFileSave);
        if (std::string(c.name) == "mixed-last-mac.txt")
            EXPECT_EQ(ReadFileBytes(path), "a\rb\rc");  // the last lone line end decides
        else
            EXPECT_EQ(ReadFileBytes(path), c.file);
        EXPECT_TRUE(CloseEditor());
    }
}

// A PC file opened after a Unix file in the same window is saved with CR LF.
TEST_F(Document, PcFileAfterUnixFileSavesCrLf) {
    std::string unix = InDir("first-unix.txt"), pc = InDir("second-pc.txt");
    ASSERT_TRUE(WriteFileBytes(unix, "u1\nu2\n"));
    ASSERT_TRUE(WriteFileBytes(pc, "p1\r\np2\r\n"));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List",
                             "File1", pc));
    OpenInEditor(unix);
    Command(kRecentFile2);  // the PC file, now second in the recent list
    Sync();
    EXPECT_EQ(Text(), "p1\r\np2\r\n");
    Type("x");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(pc), "xp1\r\np2\r\n");
    EXPECT_EQ(ReadFileBytes(unix), "u1\nu2\n");
}

// ".LOG" files of five bytes or more get a time stamp and count as modified; four bytes, or
// lower case, get nothing.
TEST_F(Document, LogStampRules) {
    struct Case { const char* name; const char* bytes; bool stamped; } cases[] = {
        {"log5.txt", ".LOG\n", true},
        {"log4.txt", ".LOG", false},
        {"lower.txt", ".log\nabc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = InDir(c.name);
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        OpenInEditor(path);
        std::string text = Text();
        bool marked = Caption().find(" *") != std::string::npos;
        EXPECT_EQ(marked, c.stamped) << Caption();
        // A modified document asks whether to save it when the editor closes.
        PostMessageA(Frame(), WM_CLOSE, 0, 0);
        HWND ask = c.stamped ? Box() : nullptr;
        if (c.stamped) {
            EXPECT_EQ(text.compare(0, 8, ".LOG\r\n\r\n"), 0) << text;
            EXPECT_GT(text.size(), 10u) << text;
            EXPECT_EQ(text.find("\r\n", 8), std::string::npos) << "no line end after the stamp";
            ASSERT_NE(ask, nullptr) << "the stamped document counts as modified";
            EXPECT_EQ(ReadDialog(ask).text, std::string("Save changes to ") + c.name + "?");
            PressButton(ask, IDNO);
        } else {
            std::string expected = c.bytes;
            if (expected == ".log\nabc") expected = ".log\r\nabc";
            EXPECT_EQ(text, expected);
        }
        EXPECT_TRUE(Editor().WaitForExit(kExitMs)) << "no save question for an unstamped file";
        EXPECT_EQ(ReadFileBytes(path), c.bytes) << "closing without saving keeps the file";
    }
}

// With backups on, a save also writes <name>.bak with the saved text, replacing an older one.
TEST_F(Document, BackupReplacesOlderBak) {
    ASSERT_TRUE(SetSetting("Save", "CreateBackup", 1));
    std::string path = InDir("a.txt");
    ASSERT_TRUE(WriteFileBytes(path, "line\n"));
    ASSERT_TRUE(WriteFileBytes(InDir("a.bak"), "old backup"));
    OpenInEditor(path);
    Type("new ");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), "new line\n");
    EXPECT_EQ(ReadFileBytes(InDir("a.bak")), "new line\n");
}

// A read-only file: the first change asks 1019; No leaves the attribute and brings 1004.
TEST_F(Document, ReadOnlyFileAsksThenRefusesWriteAccess) {
    std::string path = InDir("ro.txt");
    ASSERT_TRUE(WriteFileBytes(path, "locked"));
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    OpenInEditor(path);
    PostChars(Edit(), "z");
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo ask = ReadDialog(box);
    EXPECT_EQ(ask.text,
              "The file you are trying to modify has the read only attribute set. Do you want "
              "to turn this attribute off?");
    EXPECT_EQ(ask.icon, Icon::Warning);
    EXPECT_EQ(ask.PushButtonIds(), (std::vector<int>{IDYES, IDNO}));
    ASSERT_TRUE(PressButton(box, IDNO));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo refused = ReadDialog(box);
    EXPECT_EQ(refused.text,
              "Verbix could not get write access to the file.\nYou will not be able to save to "
              "the original filename\nuntil you get this access.");
    EXPECT_EQ(refused.icon, Icon::Warning);
    PressButton(box, IDOK);
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A file another program holds open for writing does not load; the document says nothing (the
// only box is start-up's question about a file it could not open).
TEST_F(Document, FileHeldForWritingDoesNotLoad) {
    std::string path = InDir("held.txt");
    ASSERT_TRUE(WriteFileBytes(path, "held text"));
    HANDLE held = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    HWND box = StartEditorExpectingBox("\"" + path + "\"");
    ASSERT_NE(box, nullptr);
    // The file exists: it is not offered for creation, the user is told it is in use.
    EXPECT_EQ(ReadDialog(box).text, "Cannot open the file \"" + path + "\": another program is using it.");
    PressButton(box, IDOK);
    EXPECT_TRUE(Editor().WaitForExit(kExitMs));
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(path), "held text");
}

// A save whose target cannot be replaced keeps the original intact and leaves no temporary
// file behind; the failure is reported with 1039.
TEST_F(Document, FailedSaveKeepsOriginal) {
    std::string path = InDir("keep.txt");
    ASSERT_TRUE(WriteFileBytes(path, "original\r\n"));
    OpenInEditor(path);
    // Another program now holds the file without letting anyone write, replace or delete it.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PostChars(Edit(), "changed ");
    HWND box = Box();  // 1004: no write access
    ASSERT_NE(box, nullptr);
    PressButton(box, IDOK);
    Sync();
    PostCommandToFrame(kFileSave);
    box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text, "Failed to save file \"" + path + "\"");
    PressButton(box, IDOK);
    Sync();
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(path), "original\r\n");
    EXPECT_TRUE(OtherFiles({"keep.txt"}).empty());
    EXPECT_NE(Caption().find(" *"), std::string::npos) << "still modified";
}

}  // namespace
}  // namespace e2e
