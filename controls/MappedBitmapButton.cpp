// CMappedBitmapButton: the image strip, drawing and the mouse states.
#include "controls/MappedBitmapButton.h"
#include "controls/MappedBitmapButtonLogic.h"
#include "platform/win/Scoped.h"

IMPLEMENT_DYNAMIC(CMappedBitmapButton, CButton)

BEGIN_MESSAGE_MAP(CMappedBitmapButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CMappedBitmapButton::CMappedBitmapButton() : m_nBitmapID((UINT)-1), m_bTracking(FALSE), m_bHot(FALSE), m_bPressed(FALSE) {}

BOOL CMappedBitmapButton::AutoLoad(UINT nID, CWnd* pParent, UINT nBitmapID) {
    if (!SubclassDlgItem(nID, pParent)) return FALSE;
    if (!LoadBitmap(nBitmapID)) return FALSE;
    SizeToContent();
    return TRUE;
}

// The strip mapped to the system colours, cut into four images in a list of the strip's
// colour depth.
BOOL CMappedBitmapButton::LoadBitmap(UINT nBitmapID) {
    m_imageList.DeleteImageList();
    m_nBitmapID = nBitmapID;
    verbix::ScopedGdiObject<HBITMAP> hbm(
        ::CreateMappedBitmap(AfxGetResourceHandle(), (INT_PTR)nBitmapID, 0, nullptr, 0));
    if (!hbm) return FALSE;
    BITMAP bm = {};
    ::GetObjectA(hbm, sizeof(bm), &bm);
    int depth = mappedbutton::ImageListDepth(bm.bmBitsPixel * bm.bmPlanes);
    UINT flags = depth == 4 ? ILC_COLOR4 : depth == 8 ? ILC_COLOR8 : depth == 16 ? ILC_COLOR16 : ILC_COLOR24;
    BOOL ok = FALSE;
    if (m_imageList.Create(bm.bmWidth / 4, bm.bmHeight, flags, 4, 0))
        ok = ImageList_Add(m_imageList.GetSafeHandle(), hbm, nullptr) != -1;
    return ok;
}

void CMappedBitmapButton::SizeToContent() {
    int cx = 0, cy = 0;
    if (!m_imageList.GetSafeHandle() || !m_imageList.GetIconSize(&cx, &cy)) return;
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CMappedBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    bool disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    if (!m_bPressed && disabled) m_bHot = FALSE;
    int image = mappedbutton::ButtonImage(m_bPressed != FALSE, disabled, m_bHot != FALSE);
    ImageList_Draw(m_imageList.GetSafeHandle(), image, lpDrawItemStruct->hDC, lpDrawItemStruct->rcItem.left,
                   lpDrawItemStruct->rcItem.top, ILD_NORMAL);
}

void CMappedBitmapButton::RedrawNow() {
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
}

// Entering takes the capture and lights the button; leaving drops both.
void CMappedBitmapButton::OnMouseMove(UINT nFlags, CPoint point) {
    Default();
    if (m_bTracking && ::GetCapture() == m_hWnd) {
        CRect rc;
        GetClientRect(&rc);
        if (rc.PtInRect(point)) return;
        m_bPressed = m_bHot = FALSE;
        RedrawNow();
        m_bTracking = FALSE;
        ::ReleaseCapture();
        return;
    }
    SetCapture();
    m_bTracking = TRUE;
    m_bPressed = (nFlags & MK_LBUTTON) != 0;
    m_bHot = TRUE;
    RedrawNow();
}

void CMappedBitmapButton::OnLButtonDown(UINT, CPoint) {
    m_bPressed = TRUE;
    m_bHot = FALSE;
    if (::GetFocus() != m_hWnd) {
        SetFocus();
        return;
    }
    Default();
    RedrawNow();
}

// The click goes to the parent as the button's BN_CLICKED.
void CMappedBitmapButton::OnLButtonUp(UINT, CPoint) {
    m_bPressed = FALSE;
    m_bHot = TRUE;
    if (::GetFocus() == m_hWnd) RedrawNow();
    else SetFocus();
    if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
}

void CMappedBitmapButton::OnLButtonDblClk(UINT, CPoint) {
    m_bPressed = TRUE;
    if (::GetFocus() != m_hWnd) {
        SetFocus();
        return;
    }
    RedrawNow();
    Default();
}

void CMappedBitmapButton::OnSetFocus(CWnd*) { Default(); }

// New system colours: a full strip is mapped again.
void CMappedBitmapButton::OnSysColorChange() {
    CButton::OnSysColorChange();
    if (m_imageList.GetSafeHandle() && m_imageList.GetImageCount() == 4) LoadBitmap(m_nBitmapID);
    Invalidate();
}
