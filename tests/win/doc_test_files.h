// Files and folders for the document's Windows tests.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doc_test {

// A fresh empty folder under the system's temporary folder, removed with what it holds.
class TempFolder {
public:
    TempFolder() {
        char base[MAX_PATH], name[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        // With 0 as its third argument GetTempFileNameA creates an empty file to claim the name;
        // that file must go before CreateDirectoryA can use the same name.
        GetTempFileNameA(base, "dts", 0, name);
        DeleteFileA(name);
        CreateDirectoryA(name, nullptr);
        m_path = std::string(name) + "\\";
    }
    ~TempFolder() {
        for (const auto& f : Files()) {
            // DeleteFileA refuses a read-only file, and tests set that attribute, so it is cleared
            // first.
            SetFileAttributesA((m_path + f).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA((m_path + f).c_str());
        }
        // Succeeds on an empty folder only; Files() skips subfolders, so a test that makes one
        // must remove it itself.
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
            // The pattern also finds "." and ".."; both are directories and drop out here.
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        return names;
    }

private:
    std::string m_path;
};

inline void WriteAll(const std::string& path, const std::string& bytes) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // A failed ASSERT_NE leaves only this function, not the calling test, and needs it to return
    // void.
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n;
    WriteFile(h, bytes.data(), (DWORD)bytes.size(), &n, nullptr);
    CloseHandle(h);
}

inline std::string ReadAll(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    // Any failed open gives this text, so a comparison with the expected bytes fails visibly.
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string s(GetFileSize(h, nullptr), '\0');
    DWORD n = 0;
    if (!s.empty()) ReadFile(h, &s[0], (DWORD)s.size(), &n, nullptr);
    CloseHandle(h);
    return s;
}

}  // namespace doc_test
