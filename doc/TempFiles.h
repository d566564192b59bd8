// The editor's temporary files ("vbxNNNN.tmp"). Each is opened by the process that makes it
// without delete sharing and stays open until that process deletes it or lets it go, so that
// a file the system still lets be deleted belongs to a process that has ended: the sweeps
// remove those, and can never take one that a running instance uses. Files that could not
// be deleted when their time came (a failing medium, a virus scanner holding them) are kept
// in a list and deleted later, before the next temporary file is made and when the program
// ends, so that none is left behind.
#pragma once
#include <windows.h>

#include <string>

namespace verbix {

// Makes a new, empty temporary file in folder (as FolderOfPath gives it) and opens it with
// the access and sharing given (delete sharing is never granted); path receives its name.
// INVALID_HANDLE_VALUE when no name fits within MAX_PATH or no file could be made (the error
// is then the system's), and path is empty.
HANDLE CreateTempFile(const std::string& folder, DWORD access, DWORD share, std::string& path);
// Makes a new temporary file in folder that this process holds (readable and writable by its
// own later opens) until DeleteTempFile or ReleaseTempFile; false when none could be made.
bool MakeHeldTempFile(const std::string& folder, std::string& path);
// Lets go of a file that MakeHeldTempFile holds, which stays on disk.
void ReleaseTempFile(LPCSTR path);
// Deletes a temporary file (letting go of it first), or remembers it when that fails and the
// file is still there.
void DeleteTempFile(LPCSTR path);
// Tries again to delete the files that could not be deleted before.
void DeleteStaleTempFiles();
// Deletes the temporary files in folder that no running process holds: those of processes
// that ended before they could delete them. Read-only ones stay: such a file is the whole
// text of a save into the file itself that was cut short.
void SweepTempFiles(const std::string& folder);
// The system's temporary folder with its trailing separator; empty when there is none.
std::string SystemTempFolder();

}  // namespace verbix
