// The Open and Save As dialogs of the editor: the stored file types in the type box, an OEM
// translation box and, for Save As, the line-end format.
#pragma once
#include "classlib.h"

// Open, with the OEM translation box (1024).
class CFileOpenDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    BOOL m_bOEM = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnFileNameOK() override;
};

// Save As, with the line-end format (1039: "PC", "Unix / Amiga", "Macintosh"), the OEM box
// and the encoding (1095, numbered as verbix::TextEncoding). OEM translation writes ANSI:
// ticked, it makes the encoding ANSI.
class CFileSaveDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    int m_nFormatIndex = 0;
    BOOL m_bOEM = FALSE;
    int m_nEncodingIndex = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;
};

// The stored file types, in order (Filters\Number entries "0", "1", ...).
std::vector<CString> ReadFileTypes();
// Replaces the stored list: Number, then "0" to "N-1"; higher entries stay as they are.
void WriteFileTypes(const std::vector<CString>& entries);
