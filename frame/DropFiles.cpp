#include "frame/DropFiles.h"

#include "app/VerbixApp.h"
#include "resource.h"

void OpenDroppedFiles(HDROP hDropInfo, bool expandLongName) {
    UINT count = DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char name[MAX_PATH];
        if (!DragQueryFileA(hDropInfo, i, name, MAX_PATH)) continue;
        CString path = name;
        if (expandLongName) {
            CString longName;
            if (!CVerbixApp::ExpandLongPathName(path, longName)) continue;
            path = longName;
        }
        if (!VerbixApp()->OpenDocumentFile(path)) {
            CString message;
            AfxFormatString1(message, IDS_OPEN_FAILED, path);
            AfxMessageBox(message, MB_ICONEXCLAMATION);
        }
    }
    DragFinish(hDropInfo);
}
