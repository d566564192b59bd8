// The editor's print preview view: the platform's preview with picture buttons on its bar.
#pragma once
#include "classlib.h"
#include "controls/MappedBitmapButton.h"

// The bar's picture buttons.
using CPreviewButton = CMappedBitmapButton;

class CMyPreviewView : public CPreviewView {
    DECLARE_DYNCREATE(CMyPreviewView)
public:
    CPreviewButton m_btnPrint;
    CPreviewButton m_btnNext;
    CPreviewButton m_btnPrev;
    CPreviewButton m_btnNumPage;
    CPreviewButton m_btnZoomIn;
    CPreviewButton m_btnZoomOut;
    BOOL m_bTwoPageImage = FALSE;   // the One/Two Page button shows the two-page image

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
