// The frame of one document in the multiple-document interface.
#pragma once
#include "classlib.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;

protected:
    DECLARE_MESSAGE_MAP()
};
