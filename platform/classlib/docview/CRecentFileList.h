// CRecentFileList: the most recently used files, kept in the profile (section
// "Recent File List", values "File1".."FileN") and shown in the File menu in place of
// the placeholder item ID_FILE_MRU_FILE1 ("Recent File", greyed while the list is empty).
#pragma once
#include "CString.h"
#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = 30);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    // The entry (empty when unused).
    CString& operator[](int nIndex) { return m_arrNames[(size_t)nIndex]; }
    // Puts the path first (moving it up when it is already listed).
    virtual void Add(LPCSTR lpszPathName);
    virtual void Remove(int nIndex);
    // The menu text of an entry: the path shortened to the display length; FALSE when unused.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // Replaces the placeholder (the item of pCmdUI) by the entries "&1 name", "&2 name" ...
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    int m_nSize;
    std::vector<CString> m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;   // printf format of the value names, "File%d"
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;      // the placeholder's text
};
