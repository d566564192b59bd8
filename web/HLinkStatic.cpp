// The hyperlink control.
#include "web/HLinkStatic.h"

#include <shellapi.h>
#include <string.h>

#include <vector>

#include "platform/win/Scoped.h"
#include "resource.h"
#include "web/HLinkSheet.h"
#include "web/WebLogic.h"

// Turns a static control into a link by answering the colour request its parent reflects back,
// where it also sets up the underlined font and mouse notification. Mouse moves switch m_nState
// between its resting value and 2, and each switch repaints so that CtlColor picks the new colour.
// A click or the context menu arrives as a WM_COMMAND to the control itself, so both ways of
// opening end in OnOpen, which marks the link visited if the shell accepted the address.
IMPLEMENT_DYNAMIC(CHLinkStatic, CStatic)

BEGIN_MESSAGE_MAP(CHLinkStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_HLINK_OPEN, OnOpen)
    ON_COMMAND(ID_HLINK_COPYSHORTCUT, OnCopyShortcut)
    ON_COMMAND(ID_HLINK_PROPERTIES, OnProperties)
END_MESSAGE_MAP()

CHLinkStatic::CHLinkStatic() {
    m_hCursor = ::LoadCursorA(nullptr, IDC_HAND);
    if (!m_hCursor) m_hCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDC_CUR_HAND));
}

BOOL CHLinkStatic::Open() {
    // Anything but a web page or a mail address could run a program: it fails like a failed open.
    if (!verbix::IsOpenableLinkAddress(m_strAddress.GetString())) return FALSE;
    CWaitCursor wait;
    CWnd* parent = GetParent();
    HINSTANCE result = ::ShellExecuteA(parent ? parent->m_hWnd : nullptr, "open", m_strAddress,
                                       nullptr, nullptr, SW_SHOW);
    // ShellExecute reports success with a value above 32; smaller values are error codes.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

HBRUSH CHLinkStatic::CtlColor(CDC* pDC, UINT) {
    DWORD style = GetStyle();
    // Without SS_NOTIFY a static lets the mouse through to its parent, and hover, click and
    // context menu would not reach this class.
    if (!(style & SS_NOTIFY)) ModifyStyle(0, SS_NOTIFY);
    // Icons, frames and the like keep their own look.
    if ((style & SS_TYPEMASK) > SS_RIGHT) return nullptr;
    // The font is built once, on the first request, from the control's current font so that face
    // and size stay the same.
    if (!m_fontUnderline.m_hObject) {
        HFONT current = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
        LOGFONTA lf{};
        if (!current || !::GetObjectA(current, sizeof lf, &lf))
            ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfUnderline = TRUE;
        m_fontUnderline.CreateFontIndirect(&lf);
        // The static also draws with its own font, which some systems select after asking
        // for the colours: make that the underlined one too.
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontUnderline.m_hObject), FALSE);
    }
    pDC->SelectObject(&m_fontUnderline);
    pDC->SetTextColor(m_nState == 2 ? m_clrHighlight : m_nState == 1 ? m_clrVisited : m_clrUnvisited);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

// The text is drawn at the positions its font measures for each character. Left to the static,
// some systems place the glyphs of a small bitmap font by other widths than the ones they draw
// the underline by, and the underline ends short of the text or runs past it.
void CHLinkStatic::OnPaint() {
    if ((GetStyle() & SS_TYPEMASK) > SS_RIGHT) {
        Default();
        return;
    }
    CPaintDC dc(this);
    HDC hdc = dc.m_hDC;
    // The colours and the underlined font, as the static would ask for them.
    CWnd* parent = GetParent();
    HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(parent->SendMessage(
                                WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hWnd)))
                          : nullptr;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (brush) ::FillRect(hdc, &client, brush);
    if (m_fontUnderline.m_hObject) ::SelectObject(hdc, m_fontUnderline.m_hObject);
    CString text;
    GetWindowText(text);
    const int n = text.GetLength();
    if (n == 0) return;
    std::vector<int> ends(n), widths(n);
    SIZE size{};
    if (!::GetTextExtentExPointA(hdc, text, n, 0, nullptr, ends.data(), &size)) {
        ::TextOutA(hdc, 0, 0, text, n);
        return;
    }
    for (int i = 0; i < n; ++i) widths[i] = ends[i] - (i ? ends[i - 1] : 0);
    int x = 0;
    const DWORD align = GetStyle() & SS_TYPEMASK;
    if (align == SS_CENTER) x = (client.right - size.cx) / 2;
    else if (align == SS_RIGHT) x = client.right - size.cx;
    ::ExtTextOutA(hdc, x, 0, ETO_CLIPPED, &client, text, n, widths.data());
}

void CHLinkStatic::HighlightOn() {
    // A second call while highlighted would save 2 as the resting state, and HighlightOff could
    // then not restore the colour.
    if (m_nState == 2) return;
    m_nSavedState = m_nState;
    m_nState = 2;
    Invalidate();
}

void CHLinkStatic::HighlightOff() {
    if (m_nState != 2) return;
    m_nState = m_nSavedState;
    Invalidate();
}

void CHLinkStatic::OnMouseMove(UINT, CPoint point) {
    if (m_bTrackHover) {
        CRect client;
        GetClientRect(&client);
        if (client.PtInRect(point)) {
            if (m_nState != 2) {
                // Capture keeps the moves coming after the pointer has left the control; without
                // it the branch below would not see the exit and the link would stay highlighted.
                SetCapture();
                HighlightOn();
            }
        } else if (m_nState == 2) {
            HighlightOff();
            ::ReleaseCapture();
        }
    }
    Default();
}

BOOL CHLinkStatic::OnSetCursor(CWnd*, UINT, UINT) {
    // While the menu is open the default handling chooses the cursor, so the hand does not stay
    // over it.
    if (m_bShowingMenu) return static_cast<BOOL>(Default());
    ::SetCursor(m_hCursor);
    return TRUE;
}

// Open runs after the click has finished.
void CHLinkStatic::OnLButtonDown(UINT, CPoint) { PostMessage(WM_COMMAND, ID_HLINK_OPEN); }

void CHLinkStatic::OnOpen() {
    if (Open()) {
        m_nState = 1;
        // The saved state changes too, or leaving a link that was highlighted when opened would
        // bring back the unvisited colour.
        m_nSavedState = 1;
        Invalidate();
    }
}

void CHLinkStatic::OnContextMenu(CWnd*, CPoint pos) {
    if (!m_bContextMenu) return;
    HighlightOff();
    ::ReleaseCapture();
    // Position (-1, -1) means the menu was asked for from the keyboard; it then opens 5 pixels
    // inside the control's top left corner.
    if (pos.x == -1 && pos.y == -1) {
        CPoint origin(0, 0);
        ClientToScreen(&origin);
        pos = CPoint(origin.x + 5, origin.y + 5);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_HLINKMENU)) return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        m_bShowingMenu = TRUE;
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, this);
        m_bShowingMenu = FALSE;
    }
    menu.DestroyMenu();
}

void CHLinkStatic::OnCopyShortcut() {
    if (!::OpenClipboard(m_hWnd)) return;
    const size_t length = static_cast<size_t>(m_strAddress.GetLength());
    verbix::ScopedGlobal memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, length + 1));
    bool filled = false;
    {
        verbix::ScopedGlobalLock<char> lock(memory.Get());
        if (char* p = lock.Get()) {
            memcpy(p, m_strAddress.GetString(), length + 1);
            filled = true;
        }
    }
    if (filled) {
        ::EmptyClipboard();
        // The clipboard owns the block once it takes it.
        if (::SetClipboardData(CF_TEXT, memory.Get())) memory.Release();
    }
    ::CloseClipboard();
}

// The link's property sheet, "Properties", without the Apply button.
void CHLinkStatic::OnProperties() {
    CHLinkSheet sheet(IDS_HLINK_PROPERTIES, GetParent());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.m_page.m_pLink = this;
    sheet.DoModal();
}
