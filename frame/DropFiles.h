// Opening the files dropped onto a main frame.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "classlib.h"

// The name of dropped file `index`, whole whatever its length (empty when it cannot be read).
CString DroppedFileName(HDROP hDrop, UINT index);

// Opens each dropped file as a document, with message 1031 for each that does not open.
// expandLongName: take each name through its long form first, skipping names that do not exist.
void OpenDroppedFiles(HDROP hDropInfo, bool expandLongName);
