// CArchive construction.
#include "CArchive.h"

CArchive::CArchive(CFile* pFile, UINT nMode, int, void*) : m_pFile(pFile), m_nMode(nMode) {}

// Flushes a storing archive unless it was closed or aborted.
CArchive::~CArchive() {
    if (m_pFile && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            m_pFile->Flush();
        } catch (CException* e) {
            e->Delete();
        }
    }
}
