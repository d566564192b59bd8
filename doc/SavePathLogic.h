// Names derived from a document's path when it is saved, free of Windows headers.
#pragma once
#include <string>

namespace verbix {

// The folder that holds path, with its trailing separator ("C:\dir\", "\\srv\share\"), the
// drive alone for "C:name", or "." for a bare file name: where the temporary file of a save
// is made, so that it can take the target's place without crossing a volume.
std::string FolderOfPath(const std::string& path);

// The backup name of path: its drive, folder and base name with the extension "bak"
// (the extension being what follows the last dot of the file name, if any).
std::string BackupPathOf(const std::string& path);

}  // namespace verbix
