#include "doc/SafeFileWriter.h"

#include "doc/SavePathLogic.h"
#include "doc/TempFiles.h"

namespace {

// The fixed prefix of the editor's temporary file names.
const char kTempPrefix[] = "vbx";

// Attribute bits carried from the old file to its replacement; the archive bit is set as any
// write would set it.
const DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

typedef BOOL(WINAPI* PFN_REPLACEFILEA)(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID);

// ReplaceFileA where the system has it (Windows 2000 and later), else null.
PFN_REPLACEFILEA ReplaceFileEntry() {
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    if (!kernel) return nullptr;
    // Through void* so that the compiler accepts the change of function type.
    return reinterpret_cast<PFN_REPLACEFILEA>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "ReplaceFileA")));
}

BOOL FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

CSafeFileWriter::~CSafeFileWriter() { Discard(); }

// Probes the target the way an in-place save would open it, then makes the temporary file.
BOOL CSafeFileWriter::Begin(LPCSTR target) {
    Discard();
    m_target = target;
    m_bWriteFailed = FALSE;
    WIN32_FILE_ATTRIBUTE_DATA data;
    m_bTargetExisted = ::GetFileAttributesExA(target, GetFileExInfoStandard, &data);
    if (m_bTargetExisted) {
        // A read-only file is refused as the system would refuse to open it for writing
        // (which a privileged account might not be).
        if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
            return FALSE;
        m_dwTargetAttributes = data.dwFileAttributes;
        m_ftTargetCreation = data.ftCreationTime;
        // Fails for a read-only file and for one that another program holds for writing.
        HANDLE probe = ::CreateFileA(target, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE) return FALSE;
        ::CloseHandle(probe);
    }
    char name[MAX_PATH];
    if (!::GetTempFileNameA(verbix::FolderOfPath(m_target).c_str(), kTempPrefix, 0, name))
        return FALSE;
    m_temp = name;
    m_hTemp = ::CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hTemp == INVALID_HANDLE_VALUE) {
        Discard();
        return FALSE;
    }
    return TRUE;
}

// Writes through to the system; a short write counts as a failure.
BOOL CSafeFileWriter::Write(const void* data, DWORD count) {
    if (m_hTemp == INVALID_HANDLE_VALUE || m_bWriteFailed) return FALSE;
    const char* p = static_cast<const char*>(data);
    while (count) {
        DWORD written = 0;
        if (!::WriteFile(m_hTemp, p, count, &written, nullptr) || written == 0) {
            m_bWriteFailed = TRUE;
            return FALSE;
        }
        p += written;
        count -= written;
    }
    return TRUE;
}

// Completes the temporary file and swaps it in; on any failure the temporary file goes.
BOOL CSafeFileWriter::Commit() {
    if (m_hTemp == INVALID_HANDLE_VALUE || m_bWriteFailed) {
        Discard();
        return FALSE;
    }
    BOOL flushed = ::FlushFileBuffers(m_hTemp);
    BOOL closed = ::CloseHandle(m_hTemp);
    m_hTemp = INVALID_HANDLE_VALUE;
    if (!flushed || !closed) {
        m_bWriteFailed = TRUE;
        Discard();
        return FALSE;
    }
    if (!ReplaceTarget()) {
        // With the target gone, the temporary file holds the only copy of the text on disk.
        if (m_bTargetExisted && !FileExists(m_target)) m_temp.clear();
        else Discard();
        return FALSE;
    }
    m_temp.clear();
    return TRUE;
}

// Moves the temporary file over the target: ReplaceFile where there is one, else a
// replacing move, else (systems without either) a rename of the target aside first.
BOOL CSafeFileWriter::ReplaceTarget() {
    if (!m_bTargetExisted || !FileExists(m_target))
        return ::MoveFileA(m_temp.c_str(), m_target.c_str());
    if (PFN_REPLACEFILEA replace = ReplaceFileEntry()) {
        if (replace(m_target.c_str(), m_temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                    nullptr, nullptr)) {
            RestoreTargetStatus();
            return TRUE;
        }
        // Without a backup name, one failure leaves the target removed and the new text
        // under the temporary name: finish the move by hand.
        if (!FileExists(m_target)) {
            if (!::MoveFileA(m_temp.c_str(), m_target.c_str())) return FALSE;
            RestoreTargetStatus();
            return TRUE;
        }
    }
    if (::MoveFileExA(m_temp.c_str(), m_target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        RestoreTargetStatus();
        return TRUE;
    }
    if (::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return FALSE;
    // Old systems: the target is renamed aside, and renamed back when the move fails.
    char aside[MAX_PATH];
    if (!::GetTempFileNameA(verbix::FolderOfPath(m_target).c_str(), kTempPrefix, 0, aside))
        return FALSE;
    ::DeleteFileA(aside);
    if (!::MoveFileA(m_target.c_str(), aside)) return FALSE;
    if (!::MoveFileA(m_temp.c_str(), m_target.c_str())) {
        ::MoveFileA(aside, m_target.c_str());
        return FALSE;
    }
    verbix::DeleteTempFile(aside);
    RestoreTargetStatus();
    return TRUE;
}

// Gives the replacement the old file's creation time and attributes (with the archive bit).
void CSafeFileWriter::RestoreTargetStatus() {
    HANDLE h = ::CreateFileA(m_target.c_str(), FILE_WRITE_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        ::SetFileTime(h, &m_ftTargetCreation, nullptr, nullptr);
        ::CloseHandle(h);
    }
    ::SetFileAttributesA(m_target.c_str(),
                         (m_dwTargetAttributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE);
}

// Closes and deletes the temporary file, if there is one.
void CSafeFileWriter::Discard() {
    if (m_hTemp != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_hTemp);
        m_hTemp = INVALID_HANDLE_VALUE;
    }
    if (!m_temp.empty()) {
        verbix::DeleteTempFile(m_temp.c_str());
        m_temp.clear();
    }
}
