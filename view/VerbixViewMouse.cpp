// The view's mouse behaviour: the scroll tip beside the dragged thumb and automatic scrolling
// with the middle button.
#include <cstdio>

#include "app/VerbixApp.h"
#include "resource.h"
#include "view/ScrollTipLogic.h"
#include "view/VerbixView.h"

namespace {

// The view's timer of automatic scrolling and its period.
constexpr UINT_PTR kAutoScrollTimerId = 1;
constexpr UINT kAutoScrollPeriodMs = 100;

}  // namespace

void CVerbixView::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    Default();
    char number[16];
    std::snprintf(number, sizeof number, "%ld",
                  static_cast<long>(SendMessage(EM_GETFIRSTVISIBLELINE, 0, 0)) + 1);
    CString text;
    AfxFormatString1(text, IDS_SCROLLTIP_LINE, number);
    m_wndScrollTip.Update(this, nSBCode, SB_VERT, text, pScrollBar);
}

void CVerbixView::StartAutoScroll(CPoint point) {
    // The control shows its bars only while the text needs them: a text that fits has neither
    // style and does not scroll.
    if (!(GetStyle() & (WS_VSCROLL | WS_HSCROLL))) return;
    m_ptAutoScrollOrigin = point;
    m_bAutoScroll = TRUE;
    m_bSwallowContextMenu = FALSE;
    ::SetCursor(VerbixApp()->m_hcurScrollAll);
    m_nAutoScrollTimer = static_cast<UINT>(SetTimer(kAutoScrollTimerId, kAutoScrollPeriodMs));
}

CPoint CVerbixView::AutoScrollOffset() const {
    POINT pointer{};
    ::GetCursorPos(&pointer);
    ScreenToClient(&pointer);
    return CPoint(pointer.x - m_ptAutoScrollOrigin.x, pointer.y - m_ptAutoScrollOrigin.y);
}

void CVerbixView::OnMButtonDown(UINT, CPoint point) {
    if (m_bAutoScroll)
        StopAutoScroll();
    else
        StartAutoScroll(point);
    Default();
}

void CVerbixView::OnLButtonDown(UINT, CPoint) {
    StopAutoScroll();
    m_bSwallowContextMenu = FALSE;
    Default();
}

void CVerbixView::OnRButtonUp(UINT, CPoint) {
    if (!m_bSwallowContextMenu) {
        Default();
        return;
    }
    // The control turns the release into WM_CONTEXTMENU while it handles it.
    m_bInSwallowedRelease = TRUE;
    Default();
    m_bInSwallowedRelease = FALSE;
    m_bSwallowContextMenu = FALSE;
}

BOOL CVerbixView::OnSetCursor(CWnd*, UINT, UINT) {
    if (!m_bAutoScroll) return static_cast<BOOL>(Default());
    CVerbixApp* app = VerbixApp();
    CPoint d = AutoScrollOffset();
    HCURSOR cursor = app->m_hcurScrollAll;
    switch (verbix::ChooseAutoScrollCursor(d.x, d.y)) {
    case verbix::AutoScrollCursor::All: cursor = app->m_hcurScrollAll; break;
    case verbix::AutoScrollCursor::Up: cursor = app->m_hcurScrollUp; break;
    case verbix::AutoScrollCursor::Down: cursor = app->m_hcurScrollDown; break;
    case verbix::AutoScrollCursor::Left: cursor = app->m_hcurScrollLeft; break;
    case verbix::AutoScrollCursor::Right: cursor = app->m_hcurScrollRight; break;
    }
    ::SetCursor(cursor);
    return TRUE;
}

void CVerbixView::OnTimer(UINT_PTR nIDEvent) {
    if (m_bAutoScroll && nIDEvent == m_nAutoScrollTimer) {
        CPoint d = AutoScrollOffset();
        DWORD style = GetStyle();
        verbix::AutoScrollStep step = verbix::ComputeAutoScrollStep(
            d.x, d.y, (style & WS_VSCROLL) != 0, (style & WS_HSCROLL) != 0);
        UINT message = step.bar == verbix::AutoScrollStep::Vertical ? WM_VSCROLL : WM_HSCROLL;
        UINT code = step.bar == verbix::AutoScrollStep::Vertical
                        ? (step.direction < 0 ? SB_LINEUP : SB_LINEDOWN)
                        : (step.direction < 0 ? SB_LINELEFT : SB_LINERIGHT);
        for (long i = 0; i < step.lines; ++i) SendMessage(message, code, 0);
    }
    // The control's own timers keep working.
    Default();
}
