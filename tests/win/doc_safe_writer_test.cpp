// The save path's writer: the target is replaced only by a complete file, keeps its attributes
// and creation time, and no temporary file is ever left in its folder.
#include "doc/SafeFileWriter.h"
// This program compiles the writer itself; it links no subsystem objects.
#include "doc/SafeFileWriter.cpp"
#include "doc/TempFiles.cpp"

#include "tests/win/doc_test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace doc_test;

namespace {

const std::vector<std::string> kOnlyTarget{"a.txt"};

// The folder of the writer's temporary file, with its separator.
std::string FolderOfTemp(const CSafeFileWriter& w) {
    return w.TempPath().substr(0, w.TempPath().find_last_of('\\') + 1);
}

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
