#include "doc/MemMapFile.h"

IMPLEMENT_DYNAMIC(CMemMapFile, CObject)

CMemMapFile::CMemMapFile()
    : m_hFile(INVALID_HANDLE_VALUE), m_hMapping(nullptr), m_lpData(nullptr), m_dwLength(0) {}

CMemMapFile::~CMemMapFile() { UnMap(); }

// Maps the whole file; any failure leaves the object empty again.
BOOL CMemMapFile::MapFile(LPCSTR fileName, DWORD shareMode) {
    UnMap();  // a second call must not leak the first mapping
    m_hFile = ::CreateFileA(fileName, GENERIC_READ, shareMode, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE) {
        UnMap();
        return FALSE;
    }
    DWORD high = 0;
    ::SetLastError(NO_ERROR);  // a 4 GB - 1 length is a valid result, not an error
    DWORD low = ::GetFileSize(m_hFile, &high);
    if ((low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) || high != 0 || low == 0) {
        UnMap();
        return FALSE;
    }
    m_dwLength = low;
    m_hMapping = ::CreateFileMappingA(m_hFile, nullptr, PAGE_READONLY, 0, m_dwLength, nullptr);
    if (!m_hMapping) {
        UnMap();
        return FALSE;
    }
    m_lpData = ::MapViewOfFile(m_hMapping, FILE_MAP_READ, 0, 0, 0);
    if (!m_lpData) {
        UnMap();
        return FALSE;
    }
    return TRUE;
}

// Releases the view, the mapping and the file, in that order.
void CMemMapFile::UnMap() {
    if (m_lpData) {
        ::UnmapViewOfFile(m_lpData);
        m_lpData = nullptr;
    }
    if (m_hMapping) {
        ::CloseHandle(m_hMapping);
        m_hMapping = nullptr;
    }
    if (m_hFile != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }
    m_dwLength = 0;
}
