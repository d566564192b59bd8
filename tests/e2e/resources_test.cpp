// The resources of the shipped small programs (the launcher and the preloader), read from the built files:
// string texts exactly as the program shows them and the icon groups.
#include <windows.h>

#include "scenario.h"

namespace e2e {
namespace {

// A program file loaded as data, for its resources.
class ResourceFile {
public:
    explicit ResourceFile(const std::string& path)
        : module_(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~ResourceFile() {
        if (module_) FreeLibrary(module_);
    }
    HMODULE Module() const { return module_; }
    // String table entry id, or "<missing>".
    std::string String(UINT id) const {
        char buf[1024];
        int n = LoadStringA(module_, id, buf, sizeof buf);
        return n > 0 ? std::string(buf, n) : std::string("<missing>");
    }
    // True when an icon group of this id exists and yields an icon of the given size.
    bool HasIcon(UINT id, int size) const {
        if (!FindResourceA(module_, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */))
            return false;
        HANDLE icon = LoadImageA(module_, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0);
        if (!icon) return false;
        ICONINFO info;
        bool ok = GetIconInfo(static_cast<HICON>(icon), &info) != FALSE;
        BITMAP bm = {};
        if (ok) {
            GetObjectA(info.hbmMask, sizeof bm, &bm);
            if (info.hbmColor) DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        DestroyIcon(static_cast<HICON>(icon));
        return ok && bm.bmWidth == size;
    }

private:
    HMODULE module_;
};

TEST(Resources, LauncherStringsAndTwoIconGroups) {
    ResourceFile notepad(ProgramPath("Notepad.exe"));
    ASSERT_NE(notepad.Module(), nullptr);
    EXPECT_EQ(notepad.String(1),
              "An error occured while trying to call Verbix. Please ensure it is correctly\ninstalled "
              "and has its \"AppPaths\" setup correctly. Do you want to use the\nWindows version of "
              "Notepad instead ?");
    EXPECT_LE(notepad.String(1).size(), 255u);  // fits the launcher's 256-byte buffer
    EXPECT_EQ(notepad.String(2), "Verbix");
    for (UINT id : {1u, 2u})
        for (int size : {16, 32}) EXPECT_TRUE(notepad.HasIcon(id, size)) << "icon " << id << " " << size;
    EXPECT_FALSE(notepad.HasIcon(3, 32));
}

TEST(Resources, PreloaderStringsAndIcon) {
    ResourceFile kindlex(ProgramPath("kindlex.exe"));
    ASSERT_NE(kindlex.Module(), nullptr);
    EXPECT_EQ(kindlex.String(1),
              "This program is used internally by verbix\nand should not be run directly from the shell");
    EXPECT_EQ(kindlex.String(2), "Verbix DLL Preloader");
    for (int size : {16, 32}) EXPECT_TRUE(kindlex.HasIcon(1, size)) << size;
}

}  // namespace
}  // namespace e2e
