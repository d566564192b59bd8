#include "doc/SavePathLogic.h"

namespace verbix {

namespace {

// Index just past the folder part of path: after its last separator or drive colon.
std::size_t FileNameStart(const std::string& path) {
    std::size_t sep = path.find_last_of("\\/");
    if (sep != std::string::npos) return sep + 1;
    if (path.size() >= 2 && path[1] == ':') return 2;
    return 0;
}

}  // namespace

std::string FolderOfPath(const std::string& path) {
    std::size_t start = FileNameStart(path);
    return start ? path.substr(0, start) : std::string(".");
}

std::string BackupPathOf(const std::string& path) {
    std::size_t start = FileNameStart(path);
    std::size_t dot = path.rfind('.');
    std::string base = (dot != std::string::npos && dot >= start) ? path.substr(0, dot) : path;
    return base + ".bak";
}

}  // namespace verbix
