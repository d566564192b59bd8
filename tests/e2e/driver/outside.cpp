// Driver: WM_COPYDATA, file times and held files.
#include "outside.h"

namespace e2e {

// Acts on windows and files from the outside: a message sent with a time limit, write times read
// and set, and a file handle kept for an object's lifetime. A time from GetWriteTime or
// NowFileTime can pass through ShiftTime into SetWriteTime to make a file look older or newer. A
// HeldFile that could not open its file keeps INVALID_HANDLE_VALUE, so callers need to ask Held.
bool SendCopyData(HWND window, const void* data, DWORD size, DWORD timeoutMs, bool nullLParam) {
    COPYDATASTRUCT cds{};
    cds.dwData = 0;
    cds.cbData = size;
    cds.lpData = const_cast<void*>(data);
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_COPYDATA, 0,
                               nullLParam ? 0 : reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL,
                               timeoutMs, &result) != 0;
}

bool GetWriteTime(const std::string& path, FILETIME* time) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    *time = data.ftLastWriteTime;
    return true;
}

bool SetWriteTime(const std::string& path, const FILETIME& time) {
    // Attribute access is all SetFileTime needs, so the file's data is not opened for writing.
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // The null pointers leave the creation and last-access times as they are.
    BOOL ok = SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    return ok != FALSE;
}

FILETIME ShiftTime(const FILETIME& time, long long units) {
    ULARGE_INTEGER v;
    v.LowPart = time.dwLowDateTime;
    v.HighPart = time.dwHighDateTime;
    // Adding to the joined 64-bit value carries between the halves: low 0xFFFFFFFF plus 1 gives
    // low 0 and high one more. One second is 10,000,000 units.
    v.QuadPart += units;
    FILETIME out;
    out.dwLowDateTime = v.LowPart;
    out.dwHighDateTime = v.HighPart;
    return out;
}

FILETIME NowFileTime() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return now;
}

HeldFile::HeldFile(const std::string& path, DWORD access, DWORD share) {
    handle_ = CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
}

HeldFile::~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

}  // namespace e2e
