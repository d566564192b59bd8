// The commands that act on the whole application: New Instance, Close All, Save All, Open
// System Files (MDI; the SDI frame has its own), the MRU Size menu and the recent-file entries.
#include <cstddef>
#include <vector>

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "doc/VerbixDoc.h"
#include "resource.h"
#include "platform/win/SystemPaths.h"

namespace {

// Every open document of every template, in the framework's order. Taken as a snapshot, so
// that closing one while walking the list cannot disturb the walk.
std::vector<CDocument*> AllDocuments(CWinApp* app) {
    std::vector<CDocument*> docs;
    POSITION tpos = app->GetFirstDocTemplatePosition();
    while (tpos) {
        CDocTemplate* tmpl = app->GetNextDocTemplate(tpos);
        if (!tmpl) continue;
        POSITION dpos = tmpl->GetFirstDocPosition();
        while (dpos) {
            if (CDocument* doc = tmpl->GetNextDoc(dpos)) docs.push_back(doc);
        }
    }
    return docs;
}

// True when the menu item at the position is a separator; a position outside the menu counts
// as one too, so that the placeholder at either end of a menu is treated like one between
// separators.
bool IsSeparatorAt(CMenu* menu, int pos) {
    if (pos < 0 || pos >= menu->GetMenuItemCount()) return true;
    MENUITEMINFOA info{};
    // The size of the record before Windows 98 and 2000 added hbmpItem, which every version
    // accepts.
    info.cbSize = offsetof(MENUITEMINFOA, hbmpItem);
    info.fMask = MIIM_TYPE;
    if (!menu->GetMenuItemInfo(static_cast<UINT>(pos), &info, TRUE)) return false;
    return (info.fType & MFT_SEPARATOR) != 0;
}

// True when the file exists (its status can be read).
bool FileExists(const CString& path) {
    CFileStatus status;
    return CFile::GetStatus(path, status) != FALSE;
}

}  // namespace

BOOL CVerbixApp::GetProgramPath(CString& path) {
    std::string exe;
    if (!verbix::ProgramPath(exe)) return FALSE;
    path = CString(exe.data(), static_cast<int>(exe.size()));
    return TRUE;
}

std::vector<CString> CVerbixApp::GetExistingSystemFiles() {
    std::vector<CString> candidates;
    CString windows = verbix::WindowsFolder().c_str();
    if (!windows.IsEmpty()) {
        // The root folder "C:\" already ends in a backslash.
        if (windows[windows.GetLength() - 1] == '\\') windows = windows.Left(windows.GetLength() - 1);
        candidates.push_back(windows + "\\SYSTEM.INI");
        candidates.push_back(windows + "\\WIN.INI");
    }
    candidates.push_back("C:\\CONFIG.SYS");
    candidates.push_back("C:\\AUTOEXEC.BAT");
    std::vector<CString> existing;
    for (const CString& file : candidates)
        if (FileExists(file)) existing.push_back(file);
    return existing;
}

BOOL CVerbixApp::RunProgramInstance(const CString& tail) {
    CString exe;
    if (!GetProgramPath(exe)) return FALSE;
    // The program's path is quoted, so that a folder with blanks in its name can never make
    // the system start a different program from a shorter prefix of the path.
    CString commandLine = "\"" + exe + "\"";
    if (!tail.IsEmpty()) commandLine += " " + tail;
    WinExec(commandLine, SW_SHOW);
    return TRUE;
}

void CVerbixApp::OnNewInstance() { RunProgramInstance(CString()); }

void CVerbixApp::OnUpdateNewInstance(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bReuseInstance); }

void CVerbixApp::OnCloseAll() {
    for (CDocument* doc : AllDocuments(this)) {
        if (!doc->SaveModified()) return;  // Cancel, or the save failed: the rest stay open
        doc->OnCloseDocument();
    }
}

void CVerbixApp::OnSaveAll() {
    for (CDocument* doc : AllDocuments(this)) {
        // Each document is saved in its own line-end format, as its Save command would.
        if (CVerbixDoc* verbixDoc = DYNAMIC_DOWNCAST(CVerbixDoc, doc))
            m_nFileFormat = verbixDoc->m_nFormat;
        CString path = doc->GetPathName();
        // No path: DoSave asks for one with the Save As dialog. A failure has shown its
        // message; the others are saved all the same.
        doc->DoSave(path.IsEmpty() ? nullptr : static_cast<LPCSTR>(path), TRUE);
    }
}

void CVerbixApp::OnUpdateSaveAll(CCmdUI* pCmdUI) { pCmdUI->Enable(!AllDocuments(this).empty()); }

void CVerbixApp::OnOpenSystemFiles() {
    // While the flag is set AddToRecentFileList adds nothing.
    m_bOpeningSystemFiles = TRUE;
    for (const CString& file : GetExistingSystemFiles()) OpenDocumentFile(file);
    m_bOpeningSystemFiles = FALSE;
}

void CVerbixApp::OnMRUSize(UINT nID) {
    // Stored for the next start; the running list keeps its length (and its check mark).
    WriteProfile(settings::General::MRUSize, static_cast<int>(nID - ID_VIEW_MRUSIZE_0));
    AfxMessageBox(IDS_RESTART_NEEDED, MB_OK);
}

void CVerbixApp::OnUpdateMRUSize(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID - ID_VIEW_MRUSIZE_0) == m_nMRUSize);
}

void CVerbixApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    CWinApp::OnUpdateRecentFileMenu(pCmdUI);
    if (m_nMRUSize != 0 || !pCmdUI->m_pMenu) return;
    // No list is kept: the placeholder goes, and with it one of two separators it stood
    // between.
    CMenu* menu = pCmdUI->m_pMenu;
    const int pos = static_cast<int>(pCmdUI->m_nIndex);
    if (pos >= menu->GetMenuItemCount() || menu->GetMenuItemID(pos) != pCmdUI->m_nID) return;
    const bool separatorBefore = IsSeparatorAt(menu, pos - 1);
    const bool separatorAfter = IsSeparatorAt(menu, pos + 1);
    menu->DeleteMenu(static_cast<UINT>(pos), MF_BYPOSITION);
    int next = pos;  // the position of the first item the update has not reached yet
    if (separatorBefore && separatorAfter) {
        if (pos > 0) {
            menu->DeleteMenu(static_cast<UINT>(pos - 1), MF_BYPOSITION);
            next = pos - 1;
        } else if (pos < menu->GetMenuItemCount()) {
            menu->DeleteMenu(static_cast<UINT>(pos), MF_BYPOSITION);
        }
    }
    // The menu update goes on after the item at m_nIndex (unsigned, as the loop counts).
    pCmdUI->m_nIndex = static_cast<UINT>(next - 1);
    pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    pCmdUI->m_bEnableChanged = TRUE;
}

BOOL CVerbixApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) return FALSE;
    const int index = static_cast<int>(nID - ID_FILE_MRU_FIRST);
    if (index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
    // A copy: the entry itself goes when the file cannot be opened.
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return FALSE;
    if (OpenDocumentFile(path) == nullptr) {
        m_pRecentFileList->Remove(index);
        CString prompt;
        AfxFormatString1(prompt, IDS_OPEN_FAILED, path);
        if (AfxMessageBox(prompt, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK && m_pMainWnd)
            m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    }
    return TRUE;
}
