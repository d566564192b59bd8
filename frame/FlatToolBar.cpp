// CFlatToolBar: flat or raised mode, its painting, the pressed look of checked buttons and
// the toolbar context menu.
#include "frame/FlatToolBar.h"
#include "frame/FlatToolBarLogic.h"
#include "resource.h"
#include <vector>

IMPLEMENT_DYNAMIC(CFlatToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CFlatToolBar, CToolBar)
    ON_WM_CONTEXTMENU()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace {
flatbar::Rect ToFlat(const CRect& r) { return {r.left, r.top, r.right, r.bottom}; }
CRect FromFlat(const flatbar::Rect& r) { return CRect(r.left, r.top, r.right, r.bottom); }
}

CFlatToolBar::CFlatToolBar() : m_bFlat(FALSE) {}

int CFlatToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    ModifyStyle(0, TBSTYLE_FLAT);
    return 0;
}

BOOL CFlatToolBar::IsFlatSupported() { return SendMessage(TB_GETIMAGELIST) != 0; }

void CFlatToolBar::SetFlat(BOOL bFlat) {
    if (bFlat) {
        if (!IsFlatSupported()) return;
        m_bFlat = TRUE;
        ModifyStyle(0, TBSTYLE_FLAT);
    } else {
        m_bFlat = FALSE;
        ModifyStyle(TBSTYLE_FLAT, 0);
    }
    // A bar not on the screen yet (the frame is still being made) is drawn when it is shown.
    if (!IsWindowVisible()) return;
    PaintNonClient();
    Invalidate(TRUE);
}

void CFlatToolBar::OnNcPaint() { PaintNonClient(); }

void CFlatToolBar::PaintNonClient() {
    if (!m_hWnd) return;
    EraseNonClient();
    if (!m_bFlat) return;
    CWindowDC dc(this);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
    DrawGripper(&dc, rcWindow);
}

// Raised, down the left of a horizontally docked bar or across the top of a column;
// a floating bar has none.
void CFlatToolBar::DrawGripper(CDC* pDC, const CRect& rectWindow) {
    if (m_dwStyle & CBRS_FLOATING) return;
    bool horz = (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    CRect rc = FromFlat(flatbar::GripperRect(ToFlat(rectWindow), horz));
    pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

// The control paints; in flat mode a sunken line goes into each narrow separator.
void CFlatToolBar::OnPaint() {
    Default();
    if (!m_bFlat) return;
    CClientDC dc(this);
    bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    int n = GetCount();
    for (int i = 0; i < n; i++) {
        if (LOWORD(GetButtonStyle(i)) != TBBS_SEPARATOR) continue;
        CRect item;
        GetItemRect(i, &item);
        flatbar::Rect line;
        if (!flatbar::SeparatorLine(ToFlat(item), horz, m_sizeButton.cx, line)) continue;
        CRect rc = FromFlat(line);
        dc.Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}

// What the bar covers now is painted again in its parent, and its own frame after it.
void CFlatToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CToolBar::OnWindowPosChanging(lpwndpos);
    if (CWnd* pParent = GetParent()) {
        CRect rc;
        GetWindowRect(&rc);
        pParent->ScreenToClient(&rc);
        pParent->InvalidateRect(&rc, TRUE);
    }
    PostMessage(WM_NCPAINT);
}

// Checked check buttons show pressed, in either mode; the first button that changed is
// drawn again.
void CFlatToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    static std::vector<UINT> s_saved;   // scratch for every bar, grown as needed
    int n = GetCount();
    if ((int)s_saved.size() < n) s_saved.resize((size_t)n);
    for (int i = 0; i < n; i++) s_saved[(size_t)i] = GetButtonStyle(i);
    CToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    for (int i = 0; i < n; i++) {
        UINT now = GetButtonStyle(i), style = flatbar::PressedStyle(s_saved[(size_t)i], now);
        if (style != now) SetButtonStyle(i, style);
    }
    for (int i = 0; i < n; i++) {
        if (GetButtonStyle(i) == s_saved[(size_t)i]) continue;
        CRect rc;
        SendMessage(TB_GETITEMRECT, (WPARAM)i, (LPARAM)&rc);
        InvalidateRect(&rc, TRUE);
        break;
    }
}

// The bars menu at the mouse, or (menu key) just inside the bar's top-left corner.
void CFlatToolBar::OnContextMenu(CWnd*, CPoint pos) {
    if (pos.x == -1 && pos.y == -1) {
        CRect rc;
        GetClientRect(&rc);
        ClientToScreen(&rc);
        pos = CPoint(rc.left + 5, rc.top + 5);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_TOOLBARMENU)) return;
    if (CMenu* pPopup = menu.GetSubMenu(0)) pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, pos.x, pos.y, AfxGetMainWnd());
    menu.DestroyMenu();
}
