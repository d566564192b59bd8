#include "frame/MainFrm.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "frame/FrameLogic.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CVerbixFrameT<CFrameWnd>)
    ON_COMMAND(ID_FILE_OPENSYSTEMFILES, OnOpenSystemFiles)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : CVerbixFrameT(IDR_TOOLBAR_SDI) {}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CVerbixFrameT::PreCreateWindow(cs)) return FALSE;
    if (!VerbixApp()->m_bTitlePrefix) cs.style &= ~FWS_PREFIXTITLE;
    return TRUE;
}

// With only the file name in the caption the application name is left out.
void CMainFrame::PrepareTitle() {
    if (VerbixApp()->m_bOnlyFilename) m_strTitle.Empty();
}

void CMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // A frame without this style keeps whatever caption it has.
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* pDoc = GetActiveDocument();
    // A null name stands for no document and leaves the base title alone; if OnCreate emptied that
    // too, the caption is empty.
    if (bAddToTitle && pDoc) SetCaptionForDocument(pDoc->GetTitle());
    else SetCaptionForDocument(nullptr);
}

void CMainFrame::SetCaptionForDocument(LPCSTR lpszDocName) {
    // m_nWindow is above 0 when the document has several windows. With title "a.txt", window 2 and
    // an empty m_strTitle the caption is "a.txt:2", without a dash.
    const std::string caption = verbix::FrameCaption(lpszDocName, std::string(m_strTitle.GetString()),
                                                     (GetStyle() & FWS_PREFIXTITLE) != 0, m_nWindow);
    // AfxSetWindowText compares with the present text first, which avoids flicker when title
    // updates repeat.
    AfxSetWindowText(m_hWnd, caption.c_str());
}

// Here the view is enlarged, not a child frame; without an active view the menu command is
// disabled.
CWnd* CMainFrame::GetFullScreenTarget() { return GetActiveView(); }

void CMainFrame::OnOpenSystemFiles() {
    // The new instances must not restore this frame's placement, or they would all open on
    // top of it: the setting reads 0 while they start (WinExec returns once the started
    // program waits for input, so it has read its settings by then).
    const int remember = ProfileInt(settings::General::RememberPosition);
    // The user's value is already held in remember at this point; writing 0 before reading it
    // would lose it.
    WriteProfile(settings::General::RememberPosition, 0);
    for (const CString& file : CVerbixApp::GetExistingSystemFiles())
        if (!CVerbixApp::RunProgramInstance(file)) break;  // no executable path
    // Reached after a break and with an empty list as well, so the user's value comes back. An
    // early return added to the loop would leave the setting at 0.
    WriteProfile(settings::General::RememberPosition, remember);
}
