// The preview bar's picture button until the frames' mapped bitmap button is available: an
// owner-drawn button showing image 0 (normal), 2 (pressed) or 3 (disabled) of a four-image
// strip loaded with CreateMappedBitmap. Same AutoLoad/LoadBitmap calls as that button, so the
// preview view switches to it by changing one type name (view/MyPreviewView.h).
#pragma once
#include "classlib.h"

class CPreviewBarButton : public CButton {
public:
    BOOL AutoLoad(UINT nID, CWnd* pParent, UINT nBitmapID);
    BOOL LoadBitmap(UINT nBitmapID);
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CImageList m_imageList;
    UINT m_nBitmapID = (UINT)-1;
};
