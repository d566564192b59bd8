// Opening the files dropped onto a main frame.
#pragma once
#include <windows.h>
#include <shellapi.h>

// Opens each dropped file as a document, with message 1031 for each that does not open.
// expandLongName: take each name through its long form first, skipping names that do not exist.
void OpenDroppedFiles(HDROP hDropInfo, bool expandLongName);
