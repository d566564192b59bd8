// Where a save makes its temporary file, and the name of the backup copy.
#include "doc/SavePathLogic.h"

#include <gtest/gtest.h>

using namespace verbix;

TEST(SavePath, FolderOfPath) {
    struct Case { const char* path; const char* folder; } cases[] = {
        {"C:\\dir\\a.txt", "C:\\dir\\"},
        {"C:\\a.txt", "C:\\"},
        {"\\\\server\\share\\a.txt", "\\\\server\\share\\"},
        {"C:/dir/a.txt", "C:/dir/"},
        {"C:a.txt", "C:"},
        {"a.txt", "."},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

TEST(SavePath, BackupPathOf) {
    struct Case { const char* path; const char* backup; } cases[] = {
        {"C:\\dir\\a.txt", "C:\\dir\\a.bak"},
        {"C:\\dir\\a.b.txt", "C:\\dir\\a.b.bak"},   // only the last extension goes
        {"C:\\dir\\readme", "C:\\dir\\readme.bak"},  // none to replace
        {"C:\\dir.x\\readme", "C:\\dir.x\\readme.bak"},  // a dot in the folder is no extension
        {"C:\\dir\\a.", "C:\\dir\\a.bak"},
        {"C:\\dir\\.log", "C:\\dir\\.bak"},
        {"C:\\dir\\a.bak", "C:\\dir\\a.bak"},
        {"C:a.txt", "C:a.bak"},
    };
    for (const auto& c : cases) EXPECT_EQ(BackupPathOf(c.path), c.backup) << c.path;
}

TEST(SavePath, TempFilePathStaysWithinTheLimit) {
    const std::string deep(245, 'd');  // folders of 249 characters and more leave room for fewer digits
    struct Case { std::string folder; unsigned number; std::size_t maxPath; std::string path; } cases[] = {
        {"C:\\dir\\", 0x1A2B, 260, "C:\\dir\\vbx1A2B.tmp"},
        {"C:\\dir", 0x12345, 260, "C:\\dir\\vbx2345.tmp"},       // separator added, number cut to 4 digits
        {".", 7, 260, ".\\vbx0007.tmp"},
        {"C:", 0xBEEF, 260, "C:vbxBEEF.tmp"},
        {"C:\\" + deep + "\\", 0xABCD, 260, "C:\\" + deep + "\\vbxBCD.tmp"},       // 259 characters
        {"C:\\" + deep + "dd\\", 0xABCD, 260, "C:\\" + deep + "dd\\vbxD.tmp"},     // 259 with one digit
        {"C:\\" + deep + "ddd\\", 0xABCD, 260, ""},                                // not even one digit fits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TempFilePath(c.folder, c.number, c.maxPath), c.path) << c.folder.size();
        EXPECT_LT(TempFilePath(c.folder, c.number, c.maxPath).size(), c.maxPath);
    }
}

TEST(SavePath, IsTempFileName) {
    struct Case { const char* name; bool ours; } cases[] = {
        {"vbx1A2B.tmp", true}, {"VBXbeef.TMP", true}, {"vbx0.tmp", true}, {"vbx12.tmp", true},
        {"vbx.tmp", false}, {"vbx12345.tmp", false}, {"vbxg123.tmp", false}, {"vbx1234.txt", false},
        {"rf1234.tmp", false}, {"xvbx1234.tmp", false}, {"vbx1234.tmp.txt", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTempFileName(c.name), c.ours) << c.name;
}

TEST(SavePath, IsDeviceName) {
    struct Case { const char* path; bool device; } cases[] = {
        {"CON", true}, {"nul", true}, {"C:\\dir\\con.txt", true}, {"com1", true}, {"LPT9", true},
        {"AUX:", true}, {"prn ", true}, {"CONIN$", true}, {"\\\\.\\NUL", true}, {"\\\\.\\COM1", true},
        {"C:\\dir\\Nul.log.txt", true},
        {"console.txt", false}, {"com10", false}, {"com0", false}, {"lpt", false}, {"C:\\con\\a.txt", false},
        {"a.txt", false}, {"\\\\server\\share\\aux1.txt", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsDeviceName(c.path), c.device) << c.path;
}
