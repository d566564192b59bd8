// Saving through the real editor: zero bytes kept, the target's attributes kept, no temporary
// file left anywhere, and a save into a full disk that keeps the original.
#include <windows.h>

#include "editor.h"
#include "ids.h"

namespace e2e {
namespace {

class DocumentSave : public EditorScenario {
protected:
    static std::string SystemTempDir() {
        char temp[MAX_PATH];
        DWORD n = GetTempPathA(MAX_PATH, temp);
        return std::string(temp, n);
    }
};

// Zero bytes anywhere in a file survive a load and a save, and the line ends stay Unix.
TEST_F(DocumentSave, NulBytesSurviveLoadAndSave) {
    const std::string bytes("\0lead\nmid\0dle\n\0\0\ntail\0", 22);
    std::string path = InDir("zeros.txt");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    OpenInEditor(path);
    TouchText();
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_TRUE(CloseEditor());
}

// A save replaces the file's contents but keeps its hidden attribute, and leaves no temporary
// file in the file's folder or in the system's temporary folder.
TEST_F(DocumentSave, SaveKeepsAttributesAndLeavesNoTemporaryFiles) {
    std::string path = InDir("hidden.txt");
    ASSERT_TRUE(WriteFileBytes(path, "text\n"));
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    const std::vector<std::string> tempBefore = EditorTempFiles(SystemTempDir());
    OpenInEditor(path);
    Type("new ");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), "new text\n");
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(EditorTempFiles(Dir()).empty());
    EXPECT_EQ(EditorTempFiles(SystemTempDir()), tempBefore);
    EXPECT_TRUE(CloseEditor());
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A read-only file: Yes to 1019 clears the attribute (and nothing else), write access follows
// without 1004, and the file then saves.
TEST_F(DocumentSave, ReadOnlyYesClearsAttributeThenSaves) {
    std::string path = InDir("ro.txt");
    ASSERT_TRUE(WriteFileBytes(path, "text\n"));
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    WIN32_FILE_ATTRIBUTE_DATA before, after;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &before));
    OpenInEditor(path);
    PostChars(Edit(), "z");
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << "no 1004 after Yes";
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &after));
    EXPECT_EQ(after.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
              (DWORD)FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(CompareFileTime(&before.ftLastWriteTime, &after.ftLastWriteTime), 0);
    // Held for writing now: another program cannot write the file.
    HANDLE other = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), "ztext\n");
    EXPECT_TRUE(CloseEditor());
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A lone CR that reached the text (the older control keeps one pasted in) is saved as a line
// end of the file's format, and the character after it is kept.
TEST_F(DocumentSave, LoneCrInTextKeepsTheNextCharacter) {
    std::string path = InDir("unix.txt");
    ASSERT_TRUE(WriteFileBytes(path, "end\n"));
    OpenInEditor(path);
    SendMessageA(Edit(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("a\rb"));
    Sync();
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), "a\nbend\n");
    EXPECT_TRUE(CloseEditor());
}

// A save that closing asks for keeps the document's own line ends, whatever format another
// document was last saved in (MDI: a Unix file saved on close after a PC file was saved).
TEST_F(DocumentSave, SaveOnCloseKeepsTheDocumentsOwnFormat) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(SetSetting("General", "StartWithEmpty", 0));
    std::string unix = InDir("unix.txt"), pc = InDir("pc.txt");
    ASSERT_TRUE(WriteFileBytes(unix, "u1\nu2\n"));
    ASSERT_TRUE(WriteFileBytes(pc, "p1\r\np2\r\n"));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List",
                             "File1", pc));
    OpenInEditor(unix);
    Type("x");
    Command(kRecentFile2);  // the PC file in a second window, now the active one
    Sync();
    ASSERT_EQ(Text(), "p1\r\np2\r\n");
    Type("y");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(pc), "yp1\r\np2\r\n");
    EXPECT_TRUE(CloseEditor(IDYES));  // Yes to saving the Unix file
    EXPECT_EQ(ReadFileBytes(unix), "xu1\nu2\n");
}

// A save that runs out of disk space reports 1035, then 1039, and keeps the original file.
// Needs VERBIX_FULL_DIR: a folder on a file system too small for the text (for example a
// 64 KB tmpfs seen through drive Z:), which the scenario may write into.
TEST_F(DocumentSave, FullDiskReportsAndKeepsOriginal) {
    char full[MAX_PATH];
    if (!GetEnvironmentVariableA("VERBIX_FULL_DIR", full, MAX_PATH))
        GTEST_SKIP() << "VERBIX_FULL_DIR not set";
    std::string path = JoinPath(full, "full.txt");
    ASSERT_TRUE(WriteFileBytes(path, "small\n"));
    OpenInEditor(path);
    // More text than the file system can take.
    std::string big(200 * 1024, 'x');
    SendMessageA(Edit(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(big.c_str()));
    Sync();
    PostCommandToFrame(kFileSave);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo first = ReadDialog(box);
    EXPECT_EQ(first.text, "Failed to save the file \"" + path +
                              "\". Please check that you have enough free space available "
                              "before trying to save the file again.");
    EXPECT_EQ(first.icon, Icon::Error);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "Failed to save file \"" + path + "\"");
    PressButton(box, IDOK);
    Sync();
    EXPECT_EQ(ReadFileBytes(path), "small\n");
    EXPECT_TRUE(EditorTempFiles(full).empty());
    EXPECT_TRUE(CloseEditor());
    DeleteFileA(path.c_str());
}

}  // namespace
}  // namespace e2e
