#include "doc/TempFiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace verbix {
namespace {

// The files still to be deleted; what is left of them goes when the program ends.
struct StaleFiles {
    std::vector<std::string> paths;
    ~StaleFiles() { DeleteAll(); }
    void DeleteAll() {
        paths.erase(std::remove_if(paths.begin(), paths.end(),
                                   [](const std::string& p) {
                                       return ::DeleteFileA(p.c_str()) ||
                                              ::GetFileAttributesA(p.c_str()) == INVALID_FILE_ATTRIBUTES;
                                   }),
                    paths.end());
    }
};

StaleFiles& Stale() {
    static StaleFiles stale;
    return stale;
}

}  // namespace

void DeleteTempFile(LPCSTR path) {
    if (!path || !*path) return;
    if (::DeleteFileA(path) || ::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return;
    Stale().paths.emplace_back(path);
}

void DeleteStaleTempFiles() { Stale().DeleteAll(); }

}  // namespace verbix
