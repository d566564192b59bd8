// The read-only mapping that both conversions read their source through.
#include "doc/MemMapFile.h"
// Linked with the reader's own source (see CMakeLists.txt).

#include "tests/win/doc_test_files.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace doc_test;

TEST(MemMapFile, MapsTheWholeFileAndUnmaps) {
    TempFolder dir;
    const std::string path = dir / "a.txt";
    WriteAll(path, std::string("one\r\ntwo\0three", 14));
    CMemMapFile map;
    EXPECT_STREQ(map.GetRuntimeClass()->m_lpszClassName, "CMemMapFile");
    EXPECT_TRUE(map.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_EQ(map.Open(), nullptr);
    ASSERT_TRUE(map.MapFile(path.c_str(), FILE_SHARE_READ));
    ASSERT_EQ(map.m_dwLength, 14u);
    EXPECT_EQ(std::memcmp(map.Open(), "one\r\ntwo\0three", 14), 0);
    // Mapping again replaces the first mapping.
    WriteAll(dir / "b.txt", "xy");
    ASSERT_TRUE(map.MapFile((dir / "b.txt").c_str(), FILE_SHARE_READ));
    EXPECT_EQ(map.m_dwLength, 2u);
    map.UnMap();
    EXPECT_EQ(map.m_dwLength, 0u);
    EXPECT_EQ(map.Open(), nullptr);
    EXPECT_EQ(map.m_hFile, INVALID_HANDLE_VALUE);
    // Nothing holds the files any more.
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}

TEST(MemMapFile, RefusesEmptyMissingAndWriteHeldFiles) {
    TempFolder dir;
    const std::string empty = dir / "empty.txt", held = dir / "held.txt";
    WriteAll(empty, "");
    WriteAll(held, "text");
    CMemMapFile map;
    EXPECT_FALSE(map.MapFile(empty.c_str(), FILE_SHARE_READ));
    EXPECT_FALSE(map.MapFile((dir / "missing.txt").c_str(), FILE_SHARE_READ));
    EXPECT_EQ(map.m_dwLength, 0u);
    EXPECT_EQ(map.m_hFile, INVALID_HANDLE_VALUE);

    // Another program writes the file: sharing reads only, the load cannot map it; the save's
    // reading of its own temporary file shares writing as well.
    HANDLE writer = CreateFileA(held.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(map.MapFile(held.c_str(), FILE_SHARE_READ));
    EXPECT_TRUE(map.MapFile(held.c_str(), FILE_SHARE_READ | FILE_SHARE_WRITE));
    EXPECT_EQ(map.m_dwLength, 4u);
    map.UnMap();
    CloseHandle(writer);
}
