// The save path's writer: the target is replaced only by a complete file, keeps its attributes
// and creation time, and no temporary file is ever left in its folder.
#include "doc/SafeFileWriter.h"
#include "doc/TempFiles.h"
// Linked with the writer's own sources (see CMakeLists.txt).

#include "tests/win/doc_test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace doc_test;

namespace {

const std::vector<std::string> kOnlyTarget{"a.txt"};

// The folder of the writer's temporary file, with its separator.
std::string FolderOfTemp(const CSafeFileWriter& w) {
    return w.TempPath().substr(0, w.TempPath().find_last_of('\\') + 1);
}

bool PathFileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

TEST(SafeFileWriter, CreatesANewFileAndLeavesNoTemporary) {
    TempFolder dir;
    CSafeFileWriter w;
    ASSERT_TRUE(w.Begin((dir / "a.txt").c_str()));
    EXPECT_EQ(FolderOfTemp(w), dir / "");
    EXPECT_TRUE(w.Write("one\n", 4));
    EXPECT_TRUE(w.Write("two\n", 4));
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(ReadAll(dir / "a.txt"), "one\ntwo\n");
    EXPECT_EQ(dir.Files(), kOnlyTarget);
}

TEST(SafeFileWriter, ReplacesKeepingAttributesAndCreationTime) {
    TempFolder dir;
    const std::string path = dir / "a.txt";
    WriteAll(path, "old text that is longer than the new one");
    // An old creation time and the hidden bit, which a replacement must not lose.
    SYSTEMTIME st{2001, 2, 0, 3, 4, 5, 6, 0};
    FILETIME created;
    SystemTimeToFileTime(&st, &created);
    HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFileTime(h, &created, nullptr, nullptr);
    CloseHandle(h);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    // Not every file system keeps a creation time that can be set (Wine on Linux does not).
    WIN32_FILE_ATTRIBUTE_DATA before;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &before));
    const bool keepsCreation = CompareFileTime(&before.ftCreationTime, &created) == 0;

    CSafeFileWriter w;
    ASSERT_TRUE(w.Begin(path.c_str()));
    EXPECT_TRUE(w.Write("new", 3));
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(ReadAll(path), "new");
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
              (DWORD)(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    if (keepsCreation) EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &created), 0);
    else printf("note: this file system sets no creation times; that part is not checked\n");
    EXPECT_EQ(dir.Files(), kOnlyTarget);
}

TEST(SafeFileWriter, UncommittedOrRefusedSavesLeaveTheTargetAsItWas) {
    TempFolder dir;
    const std::string path = dir / "a.txt";
    WriteAll(path, "original");
    {  // given up half-way: discarded by the destructor
        CSafeFileWriter w;
        ASSERT_TRUE(w.Begin(path.c_str()));
        w.Write("partial", 7);
    }
    EXPECT_EQ(ReadAll(path), "original");
    EXPECT_EQ(dir.Files(), kOnlyTarget);

    // Another program holds the file open for writing.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    {
        CSafeFileWriter w;
        EXPECT_FALSE(w.Begin(path.c_str()));
    }
    CloseHandle(holder);
    EXPECT_EQ(ReadAll(path), "original");

    // The read-only attribute is set.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        CSafeFileWriter w;
        EXPECT_FALSE(w.Begin(path.c_str()));
    }
    EXPECT_EQ(ReadAll(path), "original");
    EXPECT_EQ(dir.Files(), kOnlyTarget);

    // The folder does not exist.
    CSafeFileWriter w;
    EXPECT_FALSE(w.Begin((dir / "missing\\b.txt").c_str()));
}

// A full disk: run with VERBIX_FULL_DIR naming a folder on a small file system (for example
// a 64 KB tmpfs seen through drive Z:), holding a file "a.txt" that the test may replace.
TEST(SafeFileWriter, FullDiskKeepsTheOriginal) {
    char dirName[MAX_PATH];
    if (!GetEnvironmentVariableA("VERBIX_FULL_DIR", dirName, MAX_PATH))
        GTEST_SKIP() << "VERBIX_FULL_DIR not set";
    std::string path = std::string(dirName) + "\\a.txt";
    WriteAll(path, "original");
    std::string block(64 * 1024, 'x');
    CSafeFileWriter w;
    ASSERT_TRUE(w.Begin(path.c_str()));
    BOOL ok = TRUE;
    for (int i = 0; i < 64 && ok; ++i) ok = w.Write(block.data(), (DWORD)block.size());
    if (ok) ok = w.Commit();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(w.WriteFailed());
    w.Discard();
    EXPECT_EQ(ReadAll(path), "original");
}

// A viewer that reads the file with read and write sharing but without delete sharing refuses
// the rename: the text goes into the file itself, and no copy is left once it is flushed.
TEST(SafeFileWriter, TargetHeldWithoutDeleteSharingIsWrittenInPlace) {
    TempFolder dir;
    const std::string path = dir / "a.txt";
    WriteAll(path, "old text that is longer than the new one");
    HANDLE viewer = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
    CSafeFileWriter w;
    ASSERT_TRUE(w.Begin(path.c_str()));
    EXPECT_TRUE(w.Write("new", 3));
    EXPECT_TRUE(w.Commit());
    EXPECT_FALSE(w.WriteFailed());
    CloseHandle(viewer);
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(dir.Files(), kOnlyTarget);
}

// The sweep takes what ended processes left and nothing else: not a file this process (or any
// running one) holds, not the read-only whole copy of a save cut short, not other names.
TEST(TempFiles, SweepRemovesOnlyFilesNoProcessHolds) {
    TempFolder dir;
    std::string held;
    ASSERT_TRUE(verbix::MakeHeldTempFile(dir / "", held));
    std::string writing;
    HANDLE writer = verbix::CreateTempFile(dir / "", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, writing);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    WriteAll(dir / "vbx1A2B.tmp", "left by a killed save");
    WriteAll(dir / "VBX7.TMP", "left by a killed save");
    WriteAll(dir / "vbxC0DE.tmp", "the whole copy of an in-place save cut short");
    SetFileAttributesA((dir / "vbxC0DE.tmp").c_str(), FILE_ATTRIBUTE_READONLY);
    WriteAll(dir / "vbx1234.txt", "the user's");
    WriteAll(dir / "vbxnotes.tmp", "the user's");

    verbix::SweepTempFiles(dir / "");
    std::vector<std::string> expected{held.substr(held.rfind('\\') + 1), writing.substr(writing.rfind('\\') + 1),
                                      "vbx1234.txt", "vbxC0DE.tmp", "vbxnotes.tmp"};
    std::vector<std::string> files = dir.Files();
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    });
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(files, expected);

    // Once let go, the files are the sweep's.
    CloseHandle(writer);
    verbix::ReleaseTempFile(held.c_str());
    verbix::SweepTempFiles(dir / "");
    EXPECT_FALSE(PathFileExists(held));
    EXPECT_FALSE(PathFileExists(writing));
}

// Folders so deep that the usual temporary names would pass MAX_PATH: shorter names are made
// while one fits, else the save fails before anything is written; never a stray file.
TEST(SafeFileWriter, DeepFoldersGetShortNamesOrFailCleanly) {
    TempFolder dir;
    std::string folder = dir / "";
    folder.pop_back();
    std::vector<std::string> made;
    while (folder.size() < 240) {
        folder += "\\" + std::string(std::min<size_t>(60, 240 - folder.size()), 'd');
        if (!CreateDirectoryA(folder.c_str(), nullptr)) break;
        made.push_back(folder);
    }
    struct Case { size_t folderLength; bool saves; } cases[] = {{248, true}, {249, true}, {250, true}, {251, false}, {255, false}};
    for (const Case& c : cases) {
        const std::string deep = folder + "\\" + std::string(c.folderLength - folder.size() - 1, 'e');
        ASSERT_EQ(deep.size(), c.folderLength);
        if (!CreateDirectoryA(deep.c_str(), nullptr)) {
            printf("note: no folder of %zu characters can be made here (%lu)\n", c.folderLength, GetLastError());
            continue;
        }
        const std::string target = deep + "\\a";
        WriteAll(target, "old");
        {
            CSafeFileWriter w;
            const bool began = w.Begin(target.c_str());
            EXPECT_EQ(began, c.saves) << c.folderLength;
            if (began) {
                EXPECT_LT(w.TempPath().size(), (size_t)MAX_PATH);
                EXPECT_TRUE(w.Write("new", 3));
                EXPECT_TRUE(w.Commit());
            }
        }
        EXPECT_EQ(ReadAll(target), c.saves ? "new" : "old") << c.folderLength;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((deep + "\\*").c_str(), &fd);
        std::vector<std::string> names;
        if (h != INVALID_HANDLE_VALUE) {
            do {
                if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
            } while (FindNextFileA(h, &fd));
            FindClose(h);
        }
        EXPECT_EQ(names, std::vector<std::string>{"a"}) << c.folderLength;
        DeleteFileA(target.c_str());
        RemoveDirectoryA(deep.c_str());
    }
    for (auto it = made.rbegin(); it != made.rend(); ++it) RemoveDirectoryA(it->c_str());
}
