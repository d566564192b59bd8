// CMappedBitmapButton: an owner-drawn push button showing one of four images of a bitmap
// strip (normal, hot, pressed, disabled; each a quarter of the strip's width), with the
// strip's black, greys and white mapped to the current system colours, and hot-tracking.
#pragma once
#include "classlib.h"

class CMappedBitmapButton : public CButton {
    DECLARE_DYNAMIC(CMappedBitmapButton)
public:
    CMappedBitmapButton();

    // Subclasses the dialog control nID of pParent, loads the strip and sizes the button
    // to one image; FALSE when subclassing or loading fails.
    BOOL AutoLoad(UINT nID, CWnd* pParent, UINT nBitmapID);
    // (Re)builds the four images from the bitmap resource.
    BOOL LoadBitmap(UINT nBitmapID);
    // The window gets the size of image 0, where it is.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CImageList m_imageList;   // the four button images
    UINT m_nBitmapID;         // resource id of the loaded strip; -1 before
    BOOL m_bTracking;         // holds the mouse capture for hot-tracking
    BOOL m_bHot;              // the mouse is over the button
    BOOL m_bPressed;          // the left button is down on it

protected:
    // Invalidates with erase and paints at once.
    void RedrawNow();

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()
};
