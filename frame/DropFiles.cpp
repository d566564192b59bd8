#include "frame/DropFiles.h"

#include "app/VerbixApp.h"
#include "resource.h"

#include <vector>

CString DroppedFileName(HDROP hDrop, UINT index) {
    UINT length = DragQueryFileA(hDrop, index, nullptr, 0);
    if (length == 0) return CString();
    std::vector<char> name(length + 1);
    if (!DragQueryFileA(hDrop, index, name.data(), length + 1)) return CString();
    return CString(name.data());
}

// Asks to save the changes of the single document before it makes way for the dropped file;
// FALSE when the user cancelled. Changes the user chose not to save do not ask again, and
// `discarded` names the document whose flag was cleared for that. The file already open
// only comes to the front, so it asks nothing.
static bool SingleDocumentMayGo(const CString& path, CDocument*& discarded) {
    discarded = nullptr;
    CWnd* main = AfxGetMainWnd();
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    CDocument* doc = frame ? frame->GetActiveDocument() : nullptr;
    if (!doc || !doc->IsModified()) return true;
    if (!doc->GetPathName().IsEmpty() && AfxComparePath(doc->GetPathName(), path)) return true;
    if (!doc->SaveModified()) return false;
    if (doc->IsModified()) {
        doc->SetModifiedFlag(FALSE);
        discarded = doc;
    }
    return true;
}

void OpenDroppedFileNames(HDROP hDropInfo, bool expandLongName) {
    UINT count = DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    CDocument* discarded = nullptr;
    CString discardedPath;
    for (UINT i = 0; i < count; ++i) {
        CString path = DroppedFileName(hDropInfo, i);
        if (path.IsEmpty()) continue;
        if (expandLongName) {
            CString longName;
            if (!CVerbixApp::ExpandLongPathName(path, longName)) continue;
            path = longName;
            // The one document is replaced: the user may keep it at the prompt to save
            // changes, which ends the drop without a word.
            if (!SingleDocumentMayGo(path, discarded)) break;
            if (discarded) discardedPath = discarded->GetPathName();
        }
        if (!VerbixApp()->OpenDocumentFile(path)) {
            // The file did not replace the text the user let go: it is still unsaved.
            if (discarded && discarded->GetPathName() == discardedPath && !discarded->IsModified())
                discarded->SetModifiedFlag(TRUE);
            discarded = nullptr;
            CString message;
            AfxFormatString1(message, IDS_OPEN_FAILED, path);
            AfxMessageBox(message, MB_ICONEXCLAMATION);
        }
    }
}

void OpenDroppedFiles(HDROP hDropInfo, bool expandLongName) {
    OpenDroppedFileNames(hDropInfo, expandLongName);
    DragFinish(hDropInfo);
}
