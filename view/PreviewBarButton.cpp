// The interim preview bar button; see PreviewBarButton.h.
#include "view/PreviewBarButton.h"

#include <commctrl.h>

// Turns an existing child button into a picture button: it is subclassed by id, given a four-image
// strip, then resized to one image, after which DrawItem paints it according to its state.
BOOL CPreviewBarButton::AutoLoad(UINT nID, CWnd* pParent, UINT nBitmapID) {
    if (!SubclassDlgItem(nID, pParent)) return FALSE;
    if (!LoadBitmap(nBitmapID)) return FALSE;
    SizeToContent();
    return TRUE;
}

// The strip recoloured to the system's button colours, cut into four images.
BOOL CPreviewBarButton::LoadBitmap(UINT nBitmapID) {
    // The old list goes first, so the button can be given another picture later.
    m_imageList.DeleteImageList();
    m_nBitmapID = nBitmapID;
    HBITMAP bmp = ::CreateMappedBitmap(AfxGetResourceHandle(), (INT_PTR)nBitmapID, 0, nullptr, 0);
    if (!bmp) return FALSE;
    BITMAP info = {};
    ::GetObjectA(bmp, sizeof info, &info);
    UINT depth = info.bmBitsPixel <= 4 ? ILC_COLOR4 : info.bmBitsPixel <= 8 ? ILC_COLOR8 : info.bmBitsPixel <= 16 ? ILC_COLOR16 : ILC_COLOR24;
    // The strip holds four images side by side, so one is a quarter of its width: 64 pixels make
    // four of 16.
    BOOL ok = m_imageList.Create(info.bmWidth / 4, info.bmHeight, depth, 4, 0) &&
              ImageList_Add(m_imageList, bmp, nullptr) >= 0;
    ::DeleteObject(bmp);
    return ok;
}

void CPreviewBarButton::SizeToContent() {
    int cx = 0, cy = 0;
    if (!m_imageList.GetSafeHandle() || !m_imageList.GetIconSize(&cx, &cy)) return;
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CPreviewBarButton::DrawItem(LPDRAWITEMSTRUCT dis) {
    // Pressed is tested before disabled; image 1 is never drawn.
    int image = (dis->itemState & ODS_SELECTED) ? 2 : (dis->itemState & ODS_DISABLED) ? 3 : 0;
    ImageList_Draw(m_imageList, image, dis->hDC, dis->rcItem.left, dis->rcItem.top, ILD_NORMAL);
}
