// The recent-file list: profile storage and the File menu entries.
#include "CRecentFileList.h"
#include "CCmdTarget.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "AfxGlobals.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_nSize(nSize), m_arrNames((size_t)nSize), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nStart(nStart), m_nMaxDisplayLength(nMaxDispLen) {}

// The path goes first; an entry for the same file moves up, the last one drops off.
void CRecentFileList::Add(LPCSTR lpszPathName) {
    if (m_nSize <= 0 || !lpszPathName || !*lpszPathName) return;
    char full[MAX_PATH];
    AfxFullPath(full, lpszPathName);
    int found = m_nSize - 1;
    for (int i = 0; i < m_nSize - 1; i++) {
        if (AfxComparePath(m_arrNames[(size_t)i], full)) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; i--) m_arrNames[(size_t)i] = m_arrNames[(size_t)i - 1];
    m_arrNames[0] = full;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize) return;
    for (int i = nIndex; i < m_nSize - 1; i++) m_arrNames[(size_t)i] = m_arrNames[(size_t)i + 1];
    m_arrNames[(size_t)m_nSize - 1].Empty();
}

// The file name alone when it lies in the current folder, else the path shortened
// in the middle ("C:\...\folder\name.txt") to the display length.
BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCSTR lpszCurDir, int nCurDir, BOOL bAtLeastName) const {
    const CString& path = m_arrNames[(size_t)nIndex];
    if (path.IsEmpty()) return FALSE;
    int slash = path.ReverseFind('\\');
    CString name = path.Mid(slash + 1);
    if (lpszCurDir && nCurDir > 0 && slash == nCurDir && path.Left(nCurDir).CompareNoCase(CString(lpszCurDir, nCurDir)) == 0) {
        strName = name;
        return TRUE;
    }
    if (m_nMaxDisplayLength <= 0 || path.GetLength() <= m_nMaxDisplayLength) {
        strName = path;
        return TRUE;
    }
    // Keep the root and as many trailing components as fit.
    int rootEnd = path.Find('\\', path.Left(2) == "\\\\" ? 2 : 0);
    if (path.Left(2) == "\\\\" && rootEnd >= 0) rootEnd = path.Find('\\', rootEnd + 1);
    CString root = rootEnd >= 0 ? path.Left(rootEnd + 1) : CString();
    CString tail = name;
    int pos = slash;
    for (;;) {
        int prev = pos > 0 ? path.Left(pos).ReverseFind('\\') : -1;
        if (prev < rootEnd || prev < 0) break;
        CString longer = path.Mid(prev + 1);
        if (root.GetLength() + 4 + longer.GetLength() > m_nMaxDisplayLength) break;
        tail = longer;
        pos = prev;
    }
    CString shortened = root + "...\\" + tail;
    if (shortened.GetLength() > m_nMaxDisplayLength && bAtLeastName) shortened = name;
    strName = shortened;
    return TRUE;
}

// Replaces the placeholder item of pCmdUI (and earlier entries) by the current entries.
void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (!pMenu) {
        pCmdUI->Enable(!m_arrNames.empty() && !m_arrNames[0].IsEmpty());
        return;
    }
    if (m_strOriginal.IsEmpty()) pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_arrNames.empty() || m_arrNames[0].IsEmpty()) {
        if (!m_strOriginal.IsEmpty())
            pMenu->ModifyMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING, pCmdUI->m_nID, m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    for (int i = 0; i < m_nSize; i++) pMenu->DeleteMenu(pCmdUI->m_nID + (UINT)i, MF_BYCOMMAND);
    char curDir[MAX_PATH];
    DWORD nCurDir = ::GetCurrentDirectoryA(MAX_PATH, curDir);
    if (nCurDir && curDir[nCurDir - 1] == '\\') nCurDir--;   // a drive root keeps its backslash off
    UINT nID = pCmdUI->m_nID;
    for (int i = 0; i < m_nSize; i++) {
        CString name;
        if (!GetDisplayName(name, i, curDir, (int)nCurDir)) break;
        name.Replace("&", "&&");
        int n = i + 1 + (int)m_nStart;
        CString text;
        if (n < 10) text.Format("&%d %s", n, (LPCSTR)name);
        else if (n == 10) text.Format("1&0 %s", (LPCSTR)name);
        else text.Format("%d %s", n, (LPCSTR)name);
        pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, nID++, text);
    }
    pCmdUI->m_nIndex--;   // the last entry added
    pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (int i = 0; i < m_nSize; i++) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[(size_t)i] = app->GetProfileString(m_strSectionName, entry, "");
    }
}

// Writes the used entries and removes the values of unused ones.
void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (int i = 0; i < m_nSize; i++) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        const CString& name = m_arrNames[(size_t)i];
        if (!name.IsEmpty()) app->WriteProfileString(m_strSectionName, entry, name);
        else if (!app->GetProfileString(m_strSectionName, entry, "").IsEmpty())
            app->WriteProfileString(m_strSectionName, entry, nullptr);
    }
}
