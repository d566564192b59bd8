// Driver: what another program does to the editor and its files: WM_COPYDATA messages, file
// times, files held open.
#pragma once
#include <windows.h>

#include <string>

namespace e2e {

// Sends WM_COPYDATA (wParam 0, dwData 0) with the bytes, or with lpData null when data is
// null, or with a null lParam when nullLParam is set; waits at most timeoutMs. True when the
// receiver answered in time.
bool SendCopyData(HWND window, const void* data, DWORD size, DWORD timeoutMs,
                  bool nullLParam = false);
// The same with a string's bytes, no terminating zero counted.
inline bool SendCopyDataString(HWND window, const std::string& bytes, DWORD timeoutMs) {
    return SendCopyData(window, bytes.data(), static_cast<DWORD>(bytes.size()), timeoutMs);
}

// The last-write time of a file; false when it cannot be read.
bool GetWriteTime(const std::string& path, FILETIME* time);
// Sets the last-write time of a file; false on failure.
bool SetWriteTime(const std::string& path, const FILETIME& time);
// A time shifted by a number of 100-ns units (negative: earlier).
FILETIME ShiftTime(const FILETIME& time, long long units);
// The current time as a file time.
FILETIME NowFileTime();

// Holds a file open with the given access and sharing until destroyed.
class HeldFile {
public:
    HeldFile(const std::string& path, DWORD access, DWORD share);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace e2e
