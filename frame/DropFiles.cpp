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

// Asks to save the changes of the single document before it makes way for a dropped file;
// FALSE when the user cancelled. Changes the user chose not to save do not ask again.
static bool SingleDocumentMayGo() {
    CWnd* main = AfxGetMainWnd();
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    CDocument* doc = frame ? frame->GetActiveDocument() : nullptr;
    if (!doc || !doc->IsModified()) return true;
    if (!doc->SaveModified()) return false;
    doc->SetModifiedFlag(FALSE);
    return true;
}

void OpenDroppedFiles(HDROP hDropInfo, bool expandLongName) {
    UINT count = DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        CString path = DroppedFileName(hDropInfo, i);
        if (path.IsEmpty()) continue;
        if (expandLongName) {
            CString longName;
            if (!CVerbixApp::ExpandLongPathName(path, longName)) continue;
            path = longName;
            // The one document is replaced: the user may keep it at the prompt to save
            // changes, which ends the drop without a word.
            if (!SingleDocumentMayGo()) break;
        }
        if (!VerbixApp()->OpenDocumentFile(path)) {
            CString message;
            AfxFormatString1(message, IDS_OPEN_FAILED, path);
            AfxMessageBox(message, MB_ICONEXCLAMATION);
        }
    }
    DragFinish(hDropInfo);
}
