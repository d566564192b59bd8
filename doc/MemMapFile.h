// Read-only memory-mapped view of a whole file: the source of both text conversions.
#pragma once
#include "classlib.h"

class CMemMapFile : public CObject {
    DECLARE_DYNAMIC(CMemMapFile)
public:
    CMemMapFile();
    ~CMemMapFile() override;

    // Opens fileName with the given share mode and maps all of it for reading. Fails for a
    // missing, unreadable or empty file and for one of 4 GB or more.
    BOOL MapFile(LPCSTR fileName, DWORD shareMode);
    // Start of the mapped bytes, or null when nothing is mapped.
    LPVOID Open() const { return m_lpData; }
    // Unmaps the view and closes both handles; the length becomes 0.
    void UnMap();

    HANDLE m_hFile;
    HANDLE m_hMapping;
    LPVOID m_lpData;
    DWORD m_dwLength;
};
