// The scroll tip: a small popup beside the thumb, never activated, drawn in the tooltip colours.
#include "view/ScrollTipWnd.h"

#include "view/ScrollTipLogic.h"

namespace {

// Made once for every tip and kept until the program ends.
struct SharedTipItems {
    CString className;
    HBRUSH background = nullptr;
    HFONT font = nullptr;
    verbix::ScrollMetrics metrics;
    ~SharedTipItems() {
        if (background) DeleteObject(background);
        if (font) DeleteObject(font);
    }
};

// A function-level static is built at the first call, and its destructor frees the brush and font
// at exit.
SharedTipItems& Shared() {
    static SharedTipItems items;
    return items;
}

constexpr UINT kTipClassStyle = CS_SAVEBITS | CS_BYTEALIGNCLIENT | CS_HREDRAW | CS_VREDRAW;
// Pixels added around the measured text.
constexpr int kTipMargin = 6;

void ReadMetrics(verbix::ScrollMetrics& m) {
    m.cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    m.cyVScroll = GetSystemMetrics(SM_CYVSCROLL);
    m.cxHScroll = GetSystemMetrics(SM_CXHSCROLL);
    m.cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    m.cxHThumb = GetSystemMetrics(SM_CXHTHUMB);
    m.cyVThumb = GetSystemMetrics(SM_CYVTHUMB);
}

}  // namespace

BEGIN_MESSAGE_MAP(CScrollTipWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
END_MESSAGE_MAP()

CScrollTipWnd::CScrollTipWnd() = default;
CScrollTipWnd::~CScrollTipWnd() = default;

BOOL CScrollTipWnd::Create(CWnd* pParent) {
    SharedTipItems& shared = Shared();
    ReadMetrics(shared.metrics);
    if (shared.className.IsEmpty()) {
        LPCSTR name = AfxRegisterWndClass(kTipClassStyle, nullptr, nullptr, nullptr);
        if (!name || !*name) return FALSE;
        shared.className = name;
        shared.background = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    }
    HWND owner = pParent ? pParent->GetSafeHwnd() : nullptr;
    return CreateEx(0, shared.className, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, owner, nullptr);
}

// The font is made when a tip first shows, not with the window: the window is made with the
// view, and most sessions never drag the thumb.
BOOL CScrollTipWnd::MakeFont() {
    SharedTipItems& shared = Shared();
    if (!shared.font) {
        CClientDC dc(this);
        LOGFONTA lf{};
        lf.lfHeight = -MulDiv(-10, GetDeviceCaps(dc.m_hDC, LOGPIXELSY), 72);
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfClipPrecision = CLIP_LH_ANGLES | CLIP_STROKE_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
        shared.font = CreateFontIndirectA(&lf);
        if (!shared.font) return FALSE;
    }
    m_hFont = shared.font;
    return TRUE;
}

BOOL CScrollTipWnd::Update(CWnd* pParent, UINT nSBCode, int nBar, LPCSTR lpszText,
                           CScrollBar* pScrollBar) {
    switch (nSBCode) {
    case SB_THUMBPOSITION:
        if (m_hWnd) ShowWindow(SW_HIDE);
        return TRUE;
    case SB_THUMBTRACK:
        // The font is made at the first drag; a window or font that failed is made again at
        // the next one.
        if (!m_hWnd && !Create(pParent)) return FALSE;
        if (!m_hFont && !MakeFont()) return FALSE;
        Place(pParent, nBar, lpszText, pScrollBar);
        return TRUE;
    default:
        return TRUE;
    }
}

// Measures the text, reads the bar's state, lets PlaceScrollTip compute the corner, converts it to
// screen coordinates and clamps it, then shows the tip. The window must already exist.
void CScrollTipWnd::Place(CWnd* pParent, int nBar, LPCSTR lpszText, CScrollBar* pScrollBar) {
    SIZE text{};
    {
        CClientDC dc(this);
        // Measured with the font OnPaint draws with, or the width would not match the text.
        HGDIOBJ old = SelectObject(dc.m_hDC, m_hFont);
        GetTextExtentPoint32A(dc.m_hDC, lpszText, lstrlenA(lpszText), &text);
        SelectObject(dc.m_hDC, old);
    }
    const long width = text.cx + kTipMargin, height = text.cy + kTipMargin;

    HWND reference = pScrollBar ? pScrollBar->GetSafeHwnd() : pParent->GetSafeHwnd();
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // The track position is asked for here because scroll messages carry only 16 bits of it.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_TRACKPOS;
    verbix::TipPlacementInput in;
    if (pScrollBar) {
        ::GetScrollInfo(reference, SB_CTL, &si);
        // A scroll bar control tells its direction by its style, a window's own bar by nBar.
        in.vertical = (pScrollBar->GetStyle() & SBS_VERT) != 0;
        in.ownBar = false;
    } else {
        ::GetScrollInfo(reference, nBar, &si);
        in.vertical = nBar == SB_VERT;
        in.ownBar = true;
    }
    RECT client{};
    ::GetClientRect(reference, &client);
    in.minPos = si.nMin, in.maxPos = si.nMax, in.page = si.nPage, in.trackPos = si.nTrackPos;
    in.clientWidth = client.right - client.left, in.clientHeight = client.bottom - client.top;
    in.tipWidth = width, in.tipHeight = height;

    verbix::TipPoint p = verbix::PlaceScrollTip(in, Shared().metrics);
    POINT pt{p.x, p.y};
    // For an empty range the point is already in screen coordinates and must not be converted
    // again.
    if (!p.screen) ::ClientToScreen(reference, &pt);
    long x = pt.x, y = pt.y;
    verbix::ClampTipToScreen(x, y, width, height, GetSystemMetrics(SM_CXFULLSCREEN),
                             GetSystemMetrics(SM_CYFULLSCREEN));

    // The text is set before the window is shown, because OnPaint reads it back from the window.
    SetWindowText(lpszText);
    ::SetWindowPos(m_hWnd, HWND_TOP, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    // Paints at once; a queued WM_PAINT would lag behind while the thumb is being dragged.
    UpdateWindow();
}

// The tip never becomes the active window, not even when clicked: a second instance hands its
// file to the running one's last active popup.
LRESULT CScrollTipWnd::OnMouseActivate(WPARAM, LPARAM) { return MA_NOACTIVATE; }

void CScrollTipWnd::OnPaint() {
    CPaintDC dc(this);
    HGDIOBJ old = SelectObject(dc.m_hDC, m_hFont);
    SetBkMode(dc.m_hDC, TRANSPARENT);
    SetTextColor(dc.m_hDC, GetSysColor(COLOR_INFOTEXT));
    RECT rect{};
    GetClientRect(&rect);
    FillRect(dc.m_hDC, &rect, Shared().background);
    // Holds 63 characters and the terminator; longer text is cut here.
    char text[64] = "";
    ::GetWindowTextA(m_hWnd, text, sizeof text);
    DrawTextA(dc.m_hDC, text, -1, &rect, DT_CENTER | DT_NOCLIP);
    SelectObject(dc.m_hDC, old);
}
