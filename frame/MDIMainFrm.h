// The multiple-document main frame. The children, their list in the Window menu and the
// caption of the active child come with the library's MDI frame; the rest is shared with the
// single-document frame through CVerbixFrameT.
#pragma once
#include "classlib.h"
#include "frame/VerbixFrameT.h"

class CMDIMainFrame : public CVerbixFrameT<CMDIFrameWnd> {
    DECLARE_DYNCREATE(CMDIMainFrame)
public:
    CMDIMainFrame();

protected:
    // Full-screen mode enlarges the active child.
    CWnd* GetFullScreenTarget() override;
};
