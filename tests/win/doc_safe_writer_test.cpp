// The save path's writer: the target is replaced only by a complete file, keeps its attributes
// and creation time, and no temporary file is ever left in its folder.
#include "doc/SafeFileWriter.h"
// This program compiles the writer itself; it links no subsystem objects.
#include "doc/SafeFileWriter.cpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fresh empty folder under the system's temporary folder, removed with what it holds.
class TempFolder {
public:
    TempFolder() {
        char base[MAX_PATH], name[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        GetTempFileNameA(base, "dts", 0, name);
        DeleteFileA(name);
        CreateDirectoryA(name, nullptr);
        m_path = std::string(name) + "\\";
    }
    ~TempFolder() {
        for (const auto& f : Files()) {
            SetFileAttributesA((m_path + f).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA((m_path + f).c_str());
        }
        RemoveDirectoryA(m_path.c_str());
    }
    std::string operator/(const char* name) const { return m_path + name; }
    // Names of the files in the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((m_path + "*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return names;
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        return names;
    }

private:
    std::string m_path;
};

void WriteAll(const std::string& path, const std::string& bytes) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n;
    WriteFile(h, bytes.data(), (DWORD)bytes.size(), &n, nullptr);
    CloseHandle(h);
}

std::string ReadAll(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string s(GetFileSize(h, nullptr), '\0');
    DWORD n = 0;
    if (!s.empty()) ReadFile(h, &s[0], (DWORD)s.size(), &n, nullptr);
    CloseHandle(h);
    return s;
}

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

    CSafeFileWriter w;
    ASSERT_TRUE(w.Begin(path.c_str()));
    EXPECT_TRUE(w.Write("new", 3));
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(ReadAll(path), "new");
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
              (DWORD)(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &created), 0);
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
