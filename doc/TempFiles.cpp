#include "doc/TempFiles.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "doc/SavePathLogic.h"
#include "platform/win/Scoped.h"

namespace verbix {
namespace {

// The files still to be deleted, and the handles by which this process holds its own; what
// is left of them goes when the program ends.
struct StaleFiles {
    std::vector<std::string> paths;
    std::map<std::string, ScopedHandle> held;
    ~StaleFiles() {
        held.clear();
        DeleteAll();
    }
    void DeleteAll() {
        paths.erase(std::remove_if(paths.begin(), paths.end(),
                                   [](const std::string& p) {
                                       return ::DeleteFileA(p.c_str()) ||
                                              ::GetFileAttributesA(p.c_str()) == INVALID_FILE_ATTRIBUTES;
                                   }),
                    paths.end());
    }
    void Release(const std::string& path) { held.erase(path); }
};

StaleFiles& Stale() {
    static StaleFiles stale;
    return stale;
}

// Where the search for a free name starts: differs between processes and between calls.
unsigned NextNumber() {
    static unsigned counter = ::GetTickCount() ^ (::GetCurrentProcessId() << 4);
    return counter++;
}

}  // namespace

HANDLE CreateTempFile(const std::string& folder, DWORD access, DWORD share, std::string& path) {
    path.clear();
    DeleteStaleTempFiles();
    share &= ~static_cast<DWORD>(FILE_SHARE_DELETE);
    const unsigned start = NextNumber();
    for (unsigned i = 0; i < 0x10000; ++i) {
        const std::string name = TempFilePath(folder, start + i, MAX_PATH);
        if (name.empty()) {
            ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return INVALID_HANDLE_VALUE;
        }
        HANDLE h = ::CreateFileA(name.c_str(), access, share, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            path = name;
            return h;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return INVALID_HANDLE_VALUE;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool MakeHeldTempFile(const std::string& folder, std::string& path) {
    HANDLE h = CreateTempFile(folder, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, path);
    if (h == INVALID_HANDLE_VALUE) return false;
    Stale().held[path].Reset(h);
    return true;
}

void ReleaseTempFile(LPCSTR path) {
    if (path && *path) Stale().Release(path);
}

void DeleteTempFile(LPCSTR path) {
    if (!path || !*path) return;
    Stale().Release(path);
    if (::DeleteFileA(path) || ::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return;
    Stale().paths.emplace_back(path);
}

void DeleteStaleTempFiles() { Stale().DeleteAll(); }

void SweepTempFiles(const std::string& folder) {
    std::string base = folder;
    if (base.empty() || (base.back() != '\\' && base.back() != '/' && base.back() != ':')) base += '\\';
    if (base.size() + 12 >= MAX_PATH) return;
    WIN32_FIND_DATAA found;
    ScopedFind find((base + kTempFilePrefix + "*.tmp").c_str(), &found);
    if (!find.Valid()) return;
    do {
        // A read-only one is the whole copy of a text whose in-place save was cut short.
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) continue;
        if (!IsTempFileName(found.cFileName)) continue;
        // Fails with a sharing violation for a file that a running instance holds.
        ::DeleteFileA((base + found.cFileName).c_str());
    } while (find.Next(&found));
}

std::string SystemTempFolder() {
    char folder[MAX_PATH];
    DWORD len = ::GetTempPathA(MAX_PATH, folder);
    if (len == 0 || len >= MAX_PATH) return std::string();
    return std::string(folder, len);
}

}  // namespace verbix
