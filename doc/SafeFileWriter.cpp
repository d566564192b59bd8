#include "doc/SafeFileWriter.h"

#include "doc/SavePathLogic.h"
#include "doc/TempFiles.h"

namespace {

// Attribute bits carried from the old file to its replacement; the archive bit is set as any
// write would set it.
const DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

BOOL FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Errors of a rename that another program's open handle refuses.
bool IsSharingError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// Copies all of source's bytes over dest from its start and cuts dest there; both are open.
BOOL CopyContents(HANDLE source, HANDLE dest) {
    static char buffer[64 * 1024];
    if (::SetFilePointer(source, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
        ::SetFilePointer(dest, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return FALSE;
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(source, buffer, sizeof buffer, &read, nullptr)) return FALSE;
        if (read == 0) break;
        for (DWORD done = 0; done < read;) {
            DWORD written = 0;
            if (!::WriteFile(dest, buffer + done, read - done, &written, nullptr) || written == 0) return FALSE;
            done += written;
        }
    }
    return ::SetEndOfFile(dest) && ::FlushFileBuffers(dest);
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
        const bool writable = verbix::ScopedHandle(::CreateFileA(target, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
                                  .Valid();
        if (!writable) return FALSE;
    }
    const std::string folder = verbix::FolderOfPath(m_target);
    // What ended processes left in this folder goes first.
    verbix::SweepTempFiles(folder);
    m_hTemp.Reset(verbix::CreateTempFile(folder, GENERIC_WRITE, 0, m_temp));
    return m_hTemp.Valid();
}

// Writes through to the system; a short write counts as a failure.
BOOL CSafeFileWriter::Write(const void* data, DWORD count) {
    if (!m_hTemp.Valid() || m_bWriteFailed) return FALSE;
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

// Completes the temporary file, gives it the old file's creation time and attributes, and
// swaps it in; on any failure the temporary file goes, unless it holds the only whole copy.
BOOL CSafeFileWriter::Commit() {
    if (!m_hTemp.Valid() || m_bWriteFailed) {
        Discard();
        return FALSE;
    }
    BOOL flushed = ::FlushFileBuffers(m_hTemp);
    if (flushed && m_bTargetExisted) ::SetFileTime(m_hTemp, &m_ftTargetCreation, nullptr, nullptr);
    const BOOL closed = m_hTemp.Close();
    if (!flushed || !closed) {
        m_bWriteFailed = TRUE;
        Discard();
        return FALSE;
    }
    if (m_bTargetExisted)
        ::SetFileAttributesA(m_temp.c_str(), (m_dwTargetAttributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE);
    if (!ReplaceTarget()) {
        // With the target gone or cut short, the temporary file holds the only whole copy of
        // the text on disk.
        if (m_bKeepTemp || (m_bTargetExisted && !FileExists(m_target))) {
            m_temp.clear();
        } else {
            Discard();
        }
        return FALSE;
    }
    m_temp.clear();
    return TRUE;
}

// Puts the temporary file in the target's place. The name changes hands in one atomic rename,
// so that at every instant it holds the old bytes or the new ones. When the rename is refused
// because another program holds the target without delete sharing, the text is written into
// the target itself while the temporary copy stays whole on disk. Systems without a replacing
// rename get the old file renamed aside first.
BOOL CSafeFileWriter::ReplaceTarget() {
    m_bKeepTemp = FALSE;
    if (!m_bTargetExisted || !FileExists(m_target))
        return ::MoveFileA(m_temp.c_str(), m_target.c_str());
    if (::MoveFileExA(m_temp.c_str(), m_target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return TRUE;
    const DWORD error = ::GetLastError();
    if (IsSharingError(error)) return WriteInPlace();
    if (error != ERROR_CALL_NOT_IMPLEMENTED) return FALSE;
    // Old systems: the target is renamed aside, and renamed back when the move fails.
    std::string aside;
    if (!verbix::ScopedHandle(verbix::CreateTempFile(verbix::FolderOfPath(m_target), GENERIC_WRITE, 0, aside))
             .Valid())
        return FALSE;
    ::DeleteFileA(aside.c_str());
    if (!::MoveFileA(m_target.c_str(), aside.c_str())) return FALSE;
    if (!::MoveFileA(m_temp.c_str(), m_target.c_str())) {
        ::MoveFileA(aside.c_str(), m_target.c_str());
        return FALSE;
    }
    verbix::DeleteTempFile(aside.c_str());
    RestoreTargetStatus();
    return TRUE;
}

// Copies the temporary file into the target, which keeps its own name, attributes and
// times. The temporary file stays open (no other instance can sweep it) and on disk until the
// target is written and flushed; it is made read-only first, which tells the sweeps to leave
// it when this process dies midway. Once the target has been touched, a failure keeps it.
BOOL CSafeFileWriter::WriteInPlace() {
    if (!::SetFileAttributesA(m_temp.c_str(), FILE_ATTRIBUTE_READONLY)) return FALSE;
    verbix::ScopedHandle source(::CreateFileA(m_temp.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    verbix::ScopedHandle dest;
    if (source.Valid())
        dest.Reset(::CreateFileA(m_target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!dest.Valid()) {
        source.Reset();
        ::SetFileAttributesA(m_temp.c_str(), FILE_ATTRIBUTE_NORMAL);
        return FALSE;
    }
    m_bKeepTemp = TRUE;
    BOOL ok = CopyContents(source, dest);
    if (!dest.Close()) ok = FALSE;
    source.Reset();
    if (!ok) {
        m_bWriteFailed = TRUE;
        return FALSE;
    }
    m_bKeepTemp = FALSE;
    ::SetFileAttributesA(m_temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    verbix::DeleteTempFile(m_temp.c_str());
    return TRUE;
}

// Gives the replacement the old file's creation time and attributes (with the archive bit).
void CSafeFileWriter::RestoreTargetStatus() {
    {
        verbix::ScopedHandle h(::CreateFileA(m_target.c_str(), FILE_WRITE_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        if (h.Valid()) ::SetFileTime(h, &m_ftTargetCreation, nullptr, nullptr);
    }
    ::SetFileAttributesA(m_target.c_str(),
                         (m_dwTargetAttributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE);
}

// Closes and deletes the temporary file, if there is one.
void CSafeFileWriter::Discard() {
    m_hTemp.Reset();
    if (!m_temp.empty()) {
        verbix::DeleteTempFile(m_temp.c_str());
        m_temp.clear();
    }
}
