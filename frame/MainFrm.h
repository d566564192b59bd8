// The single-document main frame.
#pragma once
#include "classlib.h"
#include "frame/VerbixFrameT.h"

class CMainFrame : public CVerbixFrameT<CFrameWnd> {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // The caption for the document title (nullptr: none) under the caption options.
    void SetCaptionForDocument(LPCSTR lpszDocName);

protected:
    CWnd* GetFullScreenTarget() override;
    void PrepareTitle() override;

    // Opens each existing system file in a new instance of the program, at a default position.
    afx_msg void OnOpenSystemFiles();
    DECLARE_MESSAGE_MAP()
};
