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
