// Opening the files dropped onto a main frame.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "classlib.h"

// The name of dropped file `index`, whole whatever its length (empty when it cannot be read).
CString DroppedFileName(HDROP hDrop, UINT index);

// Opens each dropped file as a document, with the message IDS_OPEN_FAILED for each that does not
// open. expandLongName: take each name through its long form first, skipping names that do not
// exist. The drop stays with the caller.
void OpenDroppedFileNames(HDROP hDropInfo, bool expandLongName);

// The same, then the drop is finished (DragFinish).
void OpenDroppedFiles(HDROP hDropInfo, bool expandLongName);
