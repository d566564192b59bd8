// The application's fields that a document reads and, around a save, sets: the line-end
// format, encoding and OEM translation of the save in progress (or the file dialog's choice),
// and the backup, caption and auto-save options. The document sees the application only through these.
#pragma once
#include <windows.h>

struct DocumentSettings {
    int& fileFormat;
    int& fileEncoding;  // verbix::TextEncoding
    BOOL& oemTranslation;
    const BOOL& createBackup;
    const BOOL& fullCaption;
    const int& autoSaveMinutes;
};

// The application's, shared by every document.
DocumentSettings& AppDocumentSettings();
