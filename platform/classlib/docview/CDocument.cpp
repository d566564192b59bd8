// CDocument: title and path, modified flag, views, and the New/Open/Save/Close cycle.
#include "CDocument.h"
#include "CArchive.h"
#include "CDocTemplate.h"
#include "CView.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "AfxGlobals.h"
#include "platform/win/Scoped.h"

#include <mapi.h>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument() {
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

// Full path; the file name becomes the title.
void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    char full[MAX_PATH];
    AfxFullPath(full, lpszPathName);
    m_strPathName = full;
    char title[MAX_PATH];
    AfxGetFileTitle(full, title, MAX_PATH);
    SetTitle(title);
    if (bAddToMRU)
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::IsModified() { return m_bModified; }
void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
CView* CDocument::GetNextView(POSITION& rPosition) const { return (CView*)m_viewList.GetNext(rPosition); }

void CDocument::AddView(CView* pView) {
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (!pos) return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

// A document whose last view went away closes itself.
void CDocument::OnChangedViewList() {
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* pView = GetNextView(pos);
        if (pView != pSender) pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::SendInitialUpdate() {
    for (POSITION pos = GetFirstViewPosition(); pos;) GetNextView(pos)->OnInitialUpdate();
}

// Numbers the frames when the document has several ("Title:1", "Title:2") and
// refreshes their captions.
void CDocument::UpdateFrameCounts() {
    CPtrList frames;
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetSafeHwnd() ? pView->GetParentFrame() : nullptr;
        if (pFrame && !frames.Find(pFrame)) frames.AddTail(pFrame);
    }
    int n = frames.GetCount();
    int i = 1;
    for (POSITION pos = frames.GetHeadPosition(); pos;) {
        CFrameWnd* pFrame = (CFrameWnd*)frames.GetNext(pos);
        pFrame->m_nWindow = n > 1 ? i++ : 0;
        pFrame->OnUpdateFrameTitle(TRUE);
        if (CFrameWnd* top = pFrame->GetTopLevelFrame())
            if (top != pFrame) top->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Reads the file through Serialize; a failure is reported and leaves FALSE.
BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!pFile) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);
    CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
    loadArchive.m_pDocument = this;
    try {
        CWaitCursor wait;
        Serialize(loadArchive);
        loadArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Writes the file through Serialize; a failure is reported and leaves FALSE.
BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName) {
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!pFile) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
    saveArchive.m_pDocument = this;
    try {
        CWaitCursor wait;
        Serialize(saveArchive);
        saveArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Destroys the frames showing the document, then the document itself.
void CDocument::OnCloseDocument() {
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;   // not while the frames go
    while (!m_viewList.IsEmpty()) {
        CView* pView = (CView*)m_viewList.GetHead();
        CFrameWnd* pFrame = pView->GetSafeHwnd() ? pView->GetParentFrame() : nullptr;
        if (pFrame) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        }
        // A view that did not go with a frame is removed by hand.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) {
            RemoveView(pView);
            if (pView->GetSafeHwnd()) pView->DestroyWindow();
        }
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

// "Save changes to %1?" with Yes, No and Cancel.
BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString name;
    if (m_strPathName.IsEmpty()) {
        name = m_strTitle;
        if (name.IsEmpty()) name = AfxLoadFrameworkString(AFX_IDS_UNTITLED);
    } else {
        char title[MAX_PATH];
        AfxGetFileTitle(m_strPathName, title, MAX_PATH);
        name = title;
    }
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

// The last frame of a document may close only after the document agreed to.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg) {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pFrame != pFrameArg) return TRUE;   // another frame still shows it
    }
    return SaveModified();
}

CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort) {
    if (!pFile) return;
    if (bAbort) {
        pFile->Abort();
    } else {
        // A failed close is left to the caller's clean-up, which aborts and deletes the
        // file object: it must still be there then.
        pFile->Close();
    }
    delete pFile;
}

// The cause of a file error, or the default message.
void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    (void)bSaving;
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException))) return;   // already reported
    CString prompt;
    if (auto* fe = dynamic_cast<CFileException*>(e)) {
        if (fe->m_strFileName.IsEmpty()) fe->m_strFileName = lpszPathName;
        char text[512];
        if (fe->m_cause != CFileException::none && fe->GetErrorMessage(text, sizeof text)) prompt = text;
    } else if (e && e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
        prompt = AfxLoadFrameworkString(AFX_IDP_FAILED_MEMORY_ALLOC);
    }
    if (prompt.IsEmpty()) prompt = AfxLoadFrameworkString(nIDPDefault);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPDefault);
}

// Save As asks for a name (proposing the title plus the template's extension).
// A failed save leaves the target as the save left it: the library never deletes it.
BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty()) {
        CDocTemplate* pTemplate = GetDocTemplate();
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            newName = m_strTitle;
            int iBad = newName.FindOneOf(" #%;/\\");
            if (iBad != -1) newName = newName.Left(iBad);
            CString strExt;
            if (pTemplate && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty())
                newName += strExt;
        }
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                           OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, pTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    if (!OnSaveDocument(newName)) return FALSE;
    if (bReplace) SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    DWORD attr = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(m_strPathName);
    if (m_strPathName.IsEmpty() || (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY)))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

// The route goes on to the template after the document.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

// Mail is offered only where the system has a mail client (MAPI).
// Whether simple MAPI is there is found out once per process: the profile read and the path
// search took over a millisecond of every idle pass.
void CDocument::OnUpdateFileSendMail(CCmdUI* pCmdUI) {
    static const BOOL available = ::GetProfileIntA("MAIL", "MAPI", 0) != 0 &&
                                  ::SearchPathA(nullptr, "MAPI32.DLL", nullptr, 0, nullptr, nullptr) != 0;
    pCmdUI->Enable(available);
}

// Sends the document as a mail attachment through the system's simple MAPI.
void CDocument::OnFileSendMail() {
    verbix::ScopedLibrary mapi(::LoadLibraryA("MAPI32.DLL"));
    if (!mapi) {
        AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_COMMAND_FAILURE));
        return;
    }
    auto fn = (LPMAPISENDMAIL)(void*)::GetProcAddress(mapi, "MAPISendMail");
    if (!fn) return;
    if ((m_strPathName.IsEmpty() || IsModified()) && !DoFileSave()) return;
    // Position -1: the attachment has no place in the (empty) message text.
    MapiFileDesc file = {0, 0, (ULONG)-1, (LPSTR)(LPCSTR)m_strPathName, (LPSTR)(LPCSTR)m_strTitle, nullptr};
    MapiMessage msg = {};
    msg.nFileCount = 1;
    msg.lpFiles = &file;
    CWnd* pMain = AfxGetMainWnd();
    ULONG r = fn(lhSessionNull, (ULONG_PTR)(pMain ? pMain->m_hWnd : nullptr), &msg, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    if (r != SUCCESS_SUCCESS && r != MAPI_USER_ABORT) AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_COMMAND_FAILURE));
}
