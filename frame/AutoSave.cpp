// Automatic saving, the change watch and Revert for both main frames.
#include "frame/AutoSave.h"

#include "app/Recovery.h"
#include "app/VerbixApp.h"
#include "doc/VerbixDoc.h"
#include "resource.h"

namespace {

// The active document of the frame's active frame, as the editor's document class.
CVerbixDoc* ActiveVerbixDoc(CFrameWnd* pFrame) {
    CFrameWnd* active = pFrame->GetActiveFrame();
    CDocument* doc = active ? active->GetActiveDocument() : nullptr;
    return dynamic_cast<CVerbixDoc*>(doc);
}

// Saves every due document under its name, through the same path as Save. A document whose
// file another program changed since it was loaded or saved is left alone: saving it
// unasked would destroy that program's change.
void AutoSaveDueDocuments() {
    CVerbixApp* app = VerbixApp();
    for (POSITION tpos = app->GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* pTemplate = app->GetNextDocTemplate(tpos);
        for (POSITION dpos = pTemplate->GetFirstDocPosition(); dpos;) {
            CVerbixDoc* doc = dynamic_cast<CVerbixDoc*>(pTemplate->GetNextDoc(dpos));
            if (!doc || !doc->IsAutoSaveDue() || doc->IsModifiedOutside()) continue;
            app->m_nFileFormat = doc->m_nFormat;
            doc->DoSave(doc->GetPathName(), TRUE);
        }
    }
}

// Offers to reload the active document when another program changed its file.
void CheckActiveDocument(CFrameWnd* pFrame, BOOL bMDI) {
    CVerbixDoc* doc = ActiveVerbixDoc(pFrame);
    if (!doc) return;
    if (!bMDI && !VerbixApp()->m_bFileNotification) return;
    if (doc->GetPathName().IsEmpty() || doc->IsModified()) return;
    if (!doc->IsModifiedOutside() || !doc->m_bWatchChanges || doc->IsFailedReloadChange()) return;
    if (::GetActiveWindow() != pFrame->GetSafeHwnd()) return;
    AfxGetMainWnd()->BringWindowToTop();
    CString msg;
    AfxFormatString1(msg, IDS_MODIFIED_OUTSIDE, doc->GetPathName());
    if (AfxMessageBox(msg, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        // On failure the document is still there; on success (MDI) it may be gone.
        if (!RevertActiveDocument(pFrame, bMDI)) doc->RememberFailedReload();
    } else
        doc->m_bWatchChanges = FALSE;
}

void ReportRevertFailed(const CString& path) {
    CString msg;
    AfxFormatString1(msg, IDS_OPEN_FAILED, path);
    AfxMessageBox(msg, MB_ICONEXCLAMATION);
}

}  // namespace

void RunFrameTimerTick(CFrameWnd* pFrame, BOOL& bInTimer, BOOL bMDI) {
    if (bInTimer) return;
    bInTimer = TRUE;
    // A disabled frame has a dialog or box open, possibly a failed save's: a save of the same
    // document inside it would overwrite that save's state.
    if (VerbixApp()->m_bAutoSave && pFrame->IsWindowEnabled()) AutoSaveDueDocuments();
    CheckActiveDocument(pFrame, bMDI);
    verbix::recovery::Tick(pFrame);
    bInTimer = FALSE;
}

BOOL RevertActiveDocument(CFrameWnd* pFrame, BOOL bMDI) {
    CVerbixDoc* doc = ActiveVerbixDoc(pFrame);
    if (!doc) return FALSE;
    const CString path = doc->GetPathName();
    if (path.IsEmpty()) return FALSE;
    const BOOL wasModified = doc->IsModified();
    if (!bMDI) {
        // The single document loads the file again in place; a failed load leaves the text,
        // which must keep its mark so that closing still asks.
        POSITION pos = VerbixApp()->GetFirstDocTemplatePosition();
        CDocTemplate* pTemplate = pos ? VerbixApp()->GetNextDocTemplate(pos) : nullptr;
        if (!pTemplate) return FALSE;
        doc->SetModifiedFlag(FALSE);
        doc->ReleaseWriteAccess();
        if (!pTemplate->OpenDocumentFile(path, TRUE)) {
            doc->SetModifiedFlag(wasModified);
            ReportRevertFailed(path);
            return FALSE;
        }
        return TRUE;
    }
    // MDI: the file opens in a new window first; the old one closes only once that worked.
    CFrameWnd* child = pFrame->GetActiveFrame();
    CDocTemplate* pTemplate = doc->GetDocTemplate();
    if (!child || child == pFrame || !pTemplate) return FALSE;
    doc->ReleaseWriteAccess();
    if (!pTemplate->OpenDocumentFile(path, TRUE)) {
        doc->SetModifiedFlag(wasModified);
        ReportRevertFailed(path);
        return FALSE;
    }
    doc->SetModifiedFlag(FALSE);
    child->SendMessage(WM_CLOSE);
    return TRUE;
}

void UpdateRevertCommand(CFrameWnd* pFrame, CCmdUI* pCmdUI) {
    CVerbixDoc* doc = ActiveVerbixDoc(pFrame);
    pCmdUI->Enable(doc && !doc->GetPathName().IsEmpty() && doc->IsModified() && !doc->m_bLogStamp);
}
