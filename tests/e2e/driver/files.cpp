// Driver: program locations, files, temporary folders and environment variables.
#include <algorithm>
#include <cctype>

#include "e2e_driver.h"
#include "../../../doc/SavePathLogic.h"

namespace e2e {

// Helpers for paths, files, temporary folders and environment variables, built on the ANSI Win32
// calls. Paths are split and joined purely as text, and the functions that touch the disk report
// success or failure through their results. DeleteTree repeats a best-effort recursive pass until
// the path is gone, and TempDir's destructor relies on it for cleanup. TempDir and ScopedEnv make
// their change in the constructor and undo it in the destructor, so scope decides how long it
// lasts.
std::string TestProgramDir() {
    char buf[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    return DirName(std::string(buf, n));
}

// The build tree's folders beside the one of the running program: bin (the shipped files) and
// tests (the test programs and their helpers); a benchmark runs from a third, bench.
static std::string BuildFolder(const char* name) { return JoinPath(DirName(TestProgramDir()), name); }

std::string ProgramPath(const std::string& fileName) { return JoinPath(BuildFolder("bin"), fileName); }

std::string HelperPath(const std::string& fileName) { return JoinPath(BuildFolder("tests"), fileName); }

// An empty a returns b without a leading backslash, so a relative name stays relative. A separator
// already at the end is reused: "C:\" and "x" give "C:\x".
std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (a.back() == '\\' || a.back() == '/') return a + b;
    return a + "\\" + b;
}

std::string BaseName(const std::string& path) {
    std::string::size_type slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The separator itself is dropped: "C:\a\b.txt" gives "C:\a", but "C:\a" gives "C:". A bare name
// gives an empty string.
std::string DirName(const std::string& path) {
    std::string::size_type slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool SameName(const std::string& a, const std::string& b) {
    // Equal lengths also keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (std::string::size_type i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An empty file and a failed read both return an empty string; only ok tells them apart.
std::string ReadFileBytes(const std::string& path, bool* ok) {
    if (ok) *ok = false;
    // Sharing read, write and delete lets the open succeed while another program has the file open
    // for writing.
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char buf[65536];
    DWORD got = 0;
    bool good = true;
    // good takes the result of each ReadFile. End of file is a successful read of 0 bytes, so the
    // loop ends with good true; an error ends it with good false, and the partial bytes are
    // dropped.
    while ((good = ReadFile(f, buf, sizeof buf, &got, nullptr) != FALSE) && got > 0)
        bytes.append(buf, got);
    CloseHandle(f);
    if (ok) *ok = good;
    return good ? bytes : std::string();
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // CREATE_ALWAYS has already emptied the file, so empty content needs no write. A short write
    // counts as failure.
    bool good = bytes.empty() ||
                (WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                 written == bytes.size());
    // CloseHandle stands first so that the handle is closed even when good is false.
    return CloseHandle(f) && good;
}

bool PathExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CopyFileTo(const std::string& from, const std::string& to) {
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE;
}

bool MakeDirs(const std::string& path) {
    if (path.empty()) return false;
    DWORD attributes = GetFileAttributesA(path.c_str());
    // An existing path is enough only if it is a folder; a file of that name makes the call fail.
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    std::string parent = DirName(path);
    // Parents are made first, and the recursion stops at a drive. For "C:\a\b" it goes to "C:\a",
    // whose parent "C:" is skipped, then creates "C:\a" and "C:\a\b" on the way back.
    if (!parent.empty() && parent.back() != ':' && !MakeDirs(parent)) return false;
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

namespace {
// One attempt at deleting path and everything below it.
void DeleteTreeOnce(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // DeleteFileA refuses read-only files, so the attributes are reset first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(JoinPath(path, "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Following "." or ".." would recurse into the same folder or climb out of the tree.
            if (name != "." && name != "..") DeleteTreeOnce(JoinPath(path, name));
        } while (FindNextFileA(search, &found));
        // An open search handle keeps the folder in use, so it is closed before the folder is
        // removed.
        FindClose(search);
    }
    // This fails while a child is left; DeleteTree notices because the path still exists, and
    // tries again.
    RemoveDirectoryA(path.c_str());
}
}  // namespace

// Returns bare names, folders included, sorted because the search order depends on the file
// system. No match and a missing folder both give an empty list.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(JoinPath(folder, pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(find, &found));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> EditorTempFiles(const std::string& folder) {
    return FilesMatching(folder, std::string(verbix::kTempFilePrefix) + "*.tmp");
}

std::string SystemTempFolder() {
    char temp[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    std::string s(temp, n < MAX_PATH ? n : 0);
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

bool DeleteTree(const std::string& path) {
    // Up to 50 passes 100 ms apart give other programs about 5 seconds to let go of files.
    for (int attempt = 0; attempt < 50; ++attempt) {
        DeleteTreeOnce(path);
        if (!PathExists(path)) return true;
        Sleep(100);
    }
    return false;
}

bool WaitForPath(const std::string& path, DWORD timeoutMs) {
    return WaitUntil([&] { return PathExists(path); }, timeoutMs);
}

TempDir::TempDir(const std::string& tag) {
    char temp[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    std::string base(temp, n);
    // Shared by all TempDir objects, so two made in the same tick with the same tag get different
    // names.
    static unsigned counter = 0;
    for (;;) {
        path_ = JoinPath(base, "verbix-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                                   std::to_string(GetTickCount()) + "-" + std::to_string(++counter));
        if (CreateDirectoryA(path_.c_str(), nullptr)) break;
        // A name already taken leads to another round with a new counter value. Other errors would
        // repeat, so MakeDirs gets one try, which also creates missing parents.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            MakeDirs(path_);
            break;
        }
    }
}

TempDir::~TempDir() { DeleteTree(path_); }

ScopedEnv::ScopedEnv(const std::string& name, const std::string& value) : name_(name) {
    char buf[32768];
    DWORD n = GetEnvironmentVariableA(name.c_str(), buf, sizeof buf);
    // When the buffer is too small, the call returns the needed size instead of a length, hence
    // the upper bound before buf is used.
    had_ = n > 0 && n < sizeof buf;
    if (had_) old_.assign(buf, n);
    SetEnvironmentVariableA(name.c_str(), value.c_str());
}

// A null value removes the variable, which restores the state where there was none to save.
ScopedEnv::~ScopedEnv() { SetEnvironmentVariableA(name_.c_str(), had_ ? old_.c_str() : nullptr); }

}  // namespace e2e
