// Temporary files of loads and saves that could not be deleted when their time came (a
// failing medium, a virus scanner holding them): kept in a list and deleted later, before the
// next temporary file is made and when the program ends, so that none is left behind.
#pragma once
#include <windows.h>

namespace verbix {

// Deletes a temporary file, or remembers it when that fails and the file is still there.
void DeleteTempFile(LPCSTR path);
// Tries again to delete the files that could not be deleted before.
void DeleteStaleTempFiles();

}  // namespace verbix
