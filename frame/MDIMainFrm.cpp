#include "frame/MDIMainFrm.h"

#include "resource.h"

IMPLEMENT_DYNCREATE(CMDIMainFrame, CMDIFrameWnd)

CMDIMainFrame::CMDIMainFrame() : CVerbixFrameT(IDR_TOOLBAR_MDI) {}

// Null when no child is open; OnUpdateViewFullScreen disables the command in that same case.
CWnd* CMDIMainFrame::GetFullScreenTarget() { return MDIGetActive(); }
