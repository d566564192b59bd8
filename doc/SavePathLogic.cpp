#include "doc/SavePathLogic.h"

#include <algorithm>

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

std::string TempFilePath(const std::string& folder, unsigned number, std::size_t maxPath) {
    std::string base = folder;
    if (base.empty() || (base.back() != '\\' && base.back() != '/' && base.back() != ':')) base += '\\';
    const std::size_t fixed = base.size() + (sizeof kTempFilePrefix - 1) + 4;  // prefix and ".tmp"
    if (fixed + 1 >= maxPath) return std::string();
    const std::size_t digits = std::min<std::size_t>(4, maxPath - 1 - fixed);
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t i = 0; i < digits; ++i) hex.insert(hex.begin(), kHex[(number >> (4 * i)) & 0xF]);
    return base + kTempFilePrefix + hex + ".tmp";
}

bool IsTempFileName(const std::string& name) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (name.size() < 8 || name.size() > 11) return false;
    const std::size_t digits = name.size() - 7;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = lower(name[i]);
        if (i < 3) {
            if (c != kTempFilePrefix[i]) return false;
        } else if (i < 3 + digits) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        } else if (c != ".tmp"[i - 3 - digits]) {
            return false;
        }
    }
    return true;
}

bool IsDeviceName(const std::string& path) {
    if (path.size() >= 4 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
        path[2] == '.' && (path[3] == '\\' || path[3] == '/'))
        return true;
    std::string name = path.substr(FileNameStart(path));
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    for (const char* d : kDevices)
        if (name == d) return true;
    return name.size() == 4 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "LPT") == 0) &&
           name[3] >= '1' && name[3] <= '9';
}

std::string Unquoted(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') return path.substr(1, path.size() - 2);
    return path;
}

}  // namespace verbix
