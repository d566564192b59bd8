// Writes a file through a temporary file beside it, which takes the target's place only once
// it is complete and flushed: a failed save never leaves a truncated or partly written target.
#pragma once
#include <windows.h>

#include <string>

#include "platform/win/Scoped.h"

class CSafeFileWriter {
public:
    CSafeFileWriter() = default;
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Checks that target may be written (not read-only, not held for writing elsewhere) and
    // creates the temporary file in its folder. FALSE leaves nothing behind.
    BOOL Begin(LPCSTR target);
    // Appends bytes to the temporary file; FALSE when the system could not write them all.
    BOOL Write(const void* data, DWORD count);
    // Flushes and closes the temporary file, then puts it in the target's place in one atomic
    // rename (or, when another program holds the target without delete sharing, writes it into
    // the target), keeping the target's attributes and creation time. FALSE when the data could
    // not be written out (WriteFailed() tells) or could not replace the target, which then is
    // unchanged, or, when the in-place write failed midway, when the temporary file is left
    // as the whole copy of the text.
    BOOL Commit();
    // Deletes the temporary file; the target stays as it was.
    void Discard();

    // Whether a write, the flush or the close failed (full disk, failing medium).
    BOOL WriteFailed() const { return m_bWriteFailed; }
    const std::string& TempPath() const { return m_temp; }

private:
    BOOL ReplaceTarget();
    BOOL WriteInPlace();
    void RestoreTargetStatus();

    std::string m_target;
    std::string m_temp;
    verbix::ScopedHandle m_hTemp;
    BOOL m_bTargetExisted = FALSE;
    DWORD m_dwTargetAttributes = 0;
    FILETIME m_ftTargetCreation{};
    BOOL m_bWriteFailed = FALSE;
    BOOL m_bKeepTemp = FALSE;  // the target was cut into: the temporary file is the whole copy
};
