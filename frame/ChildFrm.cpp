#include "frame/ChildFrm.h"

#include "app/VerbixApp.h"
#include "frame/VerbixFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CChildFrame::CChildFrame() = default;

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) { return CMDIChildWnd::PreCreateWindow(cs); }

void CChildFrame::ActivateFrame(int nCmdShow) {
    // New child windows open maximised when the option asks for it.
    if (nCmdShow == -1 && VerbixApp()->m_bMDIMaximize) nCmdShow = SW_SHOWMAXIMIZED;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

// The child enlarged in full-screen mode may grow beyond the MDI client to cover the screen.
void CChildFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    IVerbixFrame* main = VerbixMainFrame();
    if (main && main->GetFullScreenMaxInfo(this, lpMMI)) return;
    CMDIChildWnd::OnGetMinMaxInfo(lpMMI);
}

// Full-screen mode must not outlive the child it enlarged.
void CChildFrame::OnDestroy() {
    if (IVerbixFrame* main = VerbixMainFrame()) main->OnFullScreenWindowDestroyed(this);
    CMDIChildWnd::OnDestroy();
}
