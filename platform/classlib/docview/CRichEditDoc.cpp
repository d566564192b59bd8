// CRichEditDoc: the text lives in the view's control.
#include "CRichEditDoc.h"
#include "CRichEditView.h"

IMPLEMENT_DYNAMIC(CRichEditDoc, CDocument)

CRichEditDoc::CRichEditDoc() = default;

BEGIN_MESSAGE_MAP(CRichEditDoc, CDocument)
    ON_COMMAND(ID_FILE_SEND_MAIL, OnFileSendMail)
    ON_UPDATE_COMMAND_UI(ID_FILE_SEND_MAIL, OnUpdateFileSendMail)
END_MESSAGE_MAP()

CRichEditView* CRichEditDoc::GetView() const {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* pView = GetNextView(pos);
        if (pView->IsKindOf(RUNTIME_CLASS(CRichEditView))) return static_cast<CRichEditView*>(pView);
    }
    return nullptr;
}

// The control's text from or to the archive's file.
void CRichEditDoc::Serialize(CArchive& ar) {
    if (CRichEditView* pView = GetView()) pView->Stream(ar, FALSE);
}

void CRichEditDoc::DeleteContents() {
    if (CRichEditView* pView = GetView()) pView->DeleteContents();
}

// Modified when the document says so or the control's own flag is set.
BOOL CRichEditDoc::IsModified() {
    if (m_bModified) return TRUE;
    CRichEditView* pView = GetView();
    return pView && pView->GetSafeHwnd() && pView->GetRichEditCtrl().GetModify();
}

void CRichEditDoc::SetModifiedFlag(BOOL bModified) {
    m_bModified = bModified;
    CRichEditView* pView = GetView();
    if (pView && pView->GetSafeHwnd()) pView->GetRichEditCtrl().SetModify(bModified);
}

BOOL CRichEditDoc::OnNewDocument() { return CDocument::OnNewDocument(); }
BOOL CRichEditDoc::OnOpenDocument(LPCSTR lpszPathName) { return CDocument::OnOpenDocument(lpszPathName); }
BOOL CRichEditDoc::OnSaveDocument(LPCSTR lpszPathName) { return CDocument::OnSaveDocument(lpszPathName); }
void CRichEditDoc::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) { CDocument::SetPathName(lpszPathName, bAddToMRU); }
