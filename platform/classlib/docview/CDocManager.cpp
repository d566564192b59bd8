// CDocManager: the templates and the application-wide document commands.
#include "CDocManager.h"
#include "CommonDialogs.h"
#include "CWinApp.h"
#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::~CDocManager() {
    for (POSITION pos = m_templateList.GetHeadPosition(); pos;) {
        auto* t = (CDocTemplate*)m_templateList.GetNext(pos);
        if (t->m_bAutoDelete) delete t;
    }
    m_templateList.RemoveAll();
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const { return (CDocTemplate*)m_templateList.GetNext(pos); }

int CDocManager::GetOpenDocumentCount() {
    int n = 0;
    for (POSITION tp = GetFirstDocTemplatePosition(); tp;) {
        CDocTemplate* t = GetNextDocTemplate(tp);
        for (POSITION dp = t->GetFirstDocPosition(); dp; t->GetNextDoc(dp)) n++;
    }
    return n;
}

// The plain Open or Save As dialog with one filter per template and "All Files (*.*)".
BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
    CString filter;
    CString defExt;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* t = GetNextDocTemplate(pos);
        CString name, ext;
        if (t->GetDocString(name, CDocTemplate::filterName) && !name.IsEmpty() &&
            t->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) {
            filter += name + "|*" + ext + "|";
            if (defExt.IsEmpty() && (!pTemplate || pTemplate == t)) defExt = ext.Mid(ext[0] == '.' ? 1 : 0);
        }
    }
    filter += AfxLoadFrameworkString(AFX_IDS_ALLFILTER) + "|*.*||";
    CFileDialog dlg(bOpenFileDialog, defExt.IsEmpty() ? nullptr : (LPCSTR)defExt, fileName,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, nullptr);
    CString title = AfxLoadFrameworkString(nIDSTitle);
    dlg.m_ofn.Flags |= lFlags;
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK) return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

// Quotes around the name are removed; an open document of that path comes to the front.
CDocument* CDocManager::OpenDocumentFile(LPCSTR lpszFileName) {
    CString name = lpszFileName ? lpszFileName : "";
    if (!name.IsEmpty() && name[0] == '"') name = name.Mid(1);
    int q = name.ReverseFind('"');
    if (q >= 0) name = name.Left(q);
    if (name.IsEmpty()) return nullptr;
    char path[MAX_PATH];
    // A name too long for a full path would be cut to another file's name: open nothing.
    if (!AfxFullPath(path, name)) return nullptr;
    CDocTemplate* pBest = nullptr;
    CDocTemplate::Confidence best = CDocTemplate::noAttempt;
    CDocument* pOpen = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* t = GetNextDocTemplate(pos);
        CDocument* pMatch = nullptr;
        CDocTemplate::Confidence c = t->MatchDocType(path, pMatch);
        if (c > best) {
            best = c;
            pBest = t;
            pOpen = pMatch;
        }
        if (c == CDocTemplate::yesAlreadyOpen) break;
    }
    if (best == CDocTemplate::yesAlreadyOpen && pOpen) {
        POSITION vp = pOpen->GetFirstViewPosition();
        if (vp) {
            CView* pView = pOpen->GetNextView(vp);
            if (CFrameWnd* pFrame = pView->GetParentFrame()) {
                pFrame->ActivateFrame();
                CFrameWnd* top = pFrame->GetTopLevelFrame();
                if (top && top != pFrame) top->ActivateFrame();
            }
        }
        return pOpen;
    }
    if (!pBest) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return pBest->OpenDocumentFile(path);
}

BOOL CDocManager::SaveAllModified() {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew() {
    POSITION pos = GetFirstDocTemplatePosition();
    if (!pos) return;
    GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
    if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(newName);
}

void CDocManager::OnIdle() {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) GetNextDocTemplate(pos)->OnIdle();
}
