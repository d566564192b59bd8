// Names derived from a document's path when it is saved or opened, free of Windows headers.
#pragma once
#include <cstddef>
#include <string>

namespace verbix {

// The folder that holds path, with its trailing separator ("C:\dir\", "\\srv\share\"), the
// drive alone for "C:name", or "." for a bare file name: where the temporary file of a save
// is made, so that it can take the target's place without crossing a volume.
std::string FolderOfPath(const std::string& path);

// The backup name of path: its drive, folder and base name with the extension "bak"
// (the extension being what follows the last dot of the file name, if any).
std::string BackupPathOf(const std::string& path);

// The prefix of the editor's temporary files.
inline constexpr char kTempFilePrefix[] = "vbx";

// The path of a temporary file of the editor in folder (as FolderOfPath gives it): "vbx", the
// number in up to four hexadecimal digits, ".tmp". Fewer digits are used where four would make
// the path longer than maxPath - 1 characters; empty when not even one digit fits.
std::string TempFilePath(const std::string& folder, unsigned number, std::size_t maxPath);

// Whether a file name (without folder) is one TempFilePath makes.
bool IsTempFileName(const std::string& name);

// Whether path names a device rather than a file: a name in the device namespace ("\\\\.\\...")
// or one whose file name, before its first dot and without trailing blanks or colon, is a
// reserved device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$, CLOCK$),
// in any folder and with any extension ("C:\\dir\\con.txt").
bool IsDeviceName(const std::string& path);

// path without one pair of enclosing double quotes.
std::string Unquoted(const std::string& path);

}  // namespace verbix
