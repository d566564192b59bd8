// The view's File Properties command: the shell's Properties sheet of the document's file.
#include "app/VerbixApp.h"
#include "doc/VerbixDoc.h"
#include "shell/ShellDesktopFolder.h"
#include "view/VerbixView.h"

void CVerbixView::OnFileProperties() {
    CString path = GetDocument()->GetPathName();
    if (path.IsEmpty()) return;
    if (CShellDesktopFolder* folder = VerbixApp()->GetShellDesktopFolder()) {
        CWnd* main = AfxGetMainWnd();
        folder->ShowFileProperties(path, main ? main->GetSafeHwnd() : nullptr);
    }
}

void CVerbixView::OnUpdateFileProperties(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!GetDocument()->GetPathName().IsEmpty());
}
