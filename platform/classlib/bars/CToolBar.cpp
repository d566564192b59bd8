// CToolBar: the toolbar control as a control bar: resources, button styles, idle
// updates, tooltips, fly-by prompts and the layout in a row or a column.
#include "CToolBar.h"
#include "CDockBar.h"
#include "AfxGlobals.h"
#include "platform/win/Scoped.h"
#include <algorithm>

#ifndef TBIF_BYINDEX
#define TBIF_BYINDEX 0x80000000
#endif

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
// Updates a toolbar button from an update handler: enable, check (the button becomes a
// check button); toolbar buttons have no text.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        auto* pBar = static_cast<CToolBar*>(m_pOther);
        UINT old = pBar->GetButtonStyle((int)m_nIndex), style = old & ~TBBS_DISABLED;
        if (!bOn) style = (style | TBBS_DISABLED) & ~TBBS_PRESSED;   // a disabled button never stays down
        if (style != old) pBar->SetButtonStyle((int)m_nIndex, style);
    }
    void SetCheck(int nCheck) override {
        auto* pBar = static_cast<CToolBar*>(m_pOther);
        UINT old = pBar->GetButtonStyle((int)m_nIndex);
        UINT style = (old & ~(TBBS_CHECKED | TBBS_INDETERMINATE)) | TBBS_CHECKBOX;
        if (nCheck == 1) style |= TBBS_CHECKED;
        else if (nCheck == 2) style |= TBBS_INDETERMINATE;
        if (style != old) pBar->SetButtonStyle((int)m_nIndex, style);
    }
    void SetText(LPCSTR) override {}
};

// The text after the first "\n" of a command's string, up to the next one.
CString ToolTipText(UINT nID) {
    CString s;
    if (!s.LoadString(nID)) return CString();
    int nl = s.Find('\n');
    if (nl < 0) return CString();
    s = s.Mid(nl + 1);
    int nl2 = s.Find('\n');
    return nl2 >= 0 ? s.Left(nl2) : s;
}
}

CToolBar::CToolBar() {
    // Room for a gripper before the buttons; a little above and below them.
    m_cxLeftBorder = 8;
    m_cxRightBorder = 2;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 2;
}

CToolBar::~CToolBar() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
    if (m_hbmImageWell) ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = nullptr;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
    DWORD ctrl = (dwCtrlStyle & 0xFFFF) | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    if (!CreateBar(TOOLBARCLASSNAMEA, dwStyle, ctrl, pParentWnd, nID)) return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (!m_hWnd) return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
    m_nLayoutHorz = -1;
}

void CToolBar::SetHeight(int cyHeight) {
    m_sizeButton.cy = cyHeight;
    SetSizes(m_sizeButton, m_sizeImage);
}

// Resource type 241: WORD version (1), width, height, count, then the commands.
BOOL CToolBar::LoadToolBar(LPCSTR lpszResourceName) {
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResourceA(hInst, lpszResourceName, MAKEINTRESOURCEA(241));
    if (!hRsrc) return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const WORD* data = hGlobal ? (const WORD*)::LockResource(hGlobal) : nullptr;
    DWORD bytes = ::SizeofResource(hInst, hRsrc);
    if (!data || bytes < 8 || data[0] != 1) return FALSE;
    int count = data[3];
    if (8u + 2u * (DWORD)count > bytes) return FALSE;
    std::vector<UINT> ids;
    for (int i = 0; i < count; i++) ids.push_back(data[4 + i]);
    SetSizes(CSize(data[1] + 7, data[2] + 7), CSize(data[1], data[2]));
    if (!SetButtons(ids.data(), count)) return FALSE;
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName) {
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResourceA(hInst, lpszResourceName, (LPCSTR)RT_BITMAP);
    if (!hRsrc || !IS_INTRESOURCE(lpszResourceName)) return FALSE;
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = hRsrc;
    m_nIDImageWell = (UINT)(UINT_PTR)lpszResourceName;
    return MapImageWell();
}

// The strip with black, greys and white replaced by the current button colours; the
// control copies the pictures, the old strip goes once the new one is in.
BOOL CToolBar::MapImageWell() {
    if (!m_hWnd || !m_hInstImageWell) return FALSE;
    verbix::ScopedGdiObject<HBITMAP> hbm(::CreateMappedBitmap(m_hInstImageWell, (INT_PTR)m_nIDImageWell, 0, nullptr, 0));
    if (!hbm) return FALSE;
    BITMAP bm = {};
    ::GetObjectA(hbm, sizeof(bm), &bm);
    int nImages = m_sizeImage.cx > 0 ? bm.bmWidth / m_sizeImage.cx : 0;
    BOOL ok;
    if (m_hbmImageWell) {
        TBREPLACEBITMAP rb = {nullptr, (UINT_PTR)m_hbmImageWell, nullptr, (UINT_PTR)hbm.Get(), nImages};
        ok = (BOOL)SendMessage(TB_REPLACEBITMAP, 0, (LPARAM)&rb);
    } else {
        TBADDBITMAP ab = {nullptr, (UINT_PTR)hbm.Get()};
        ok = SendMessage(TB_ADDBITMAP, (WPARAM)nImages, (LPARAM)&ab) != -1;
    }
    if (!ok) return FALSE;
    if (m_hbmImageWell) ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbm.Release();  // the bar owns the strip the control now shows
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        if (!SendMessage(TB_DELETEBUTTON, 0)) break;
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (int i = 0; i < nIDCount; i++) {
        TBBUTTON b = {};
        UINT id = lpIDArray ? lpIDArray[i] : 0;
        if (id == ID_SEPARATOR) {
            b.fsStyle = TBSTYLE_SEP;
            b.iBitmap = 8;   // separator width
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            b.fsState = TBSTATE_ENABLED;
            b.idCommand = (int)id;
            b.iBitmap = image++;
        }
        buttons.push_back(b);
    }
    m_nLayoutHorz = -1;
    if (buttons.empty()) return TRUE;
    return (BOOL)SendMessage(TB_ADDBUTTONSA, buttons.size(), (LPARAM)buttons.data());
}

int CToolBar::GetCount() const { return (int)SendMessage(TB_BUTTONCOUNT); }

UINT CToolBar::GetItemID(int nIndex) const {
    TBBUTTON b = {};
    if (!SendMessage(TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&b)) return 0;
    return (b.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : (UINT)b.idCommand;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    ::SetRectEmpty(lpRect);
    SendMessage(TB_GETITEMRECT, (WPARAM)nIndex, (LPARAM)lpRect);
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    int n = GetCount();
    for (int i = 0; i < n; i++)
        if (GetItemID(i) == nIDFind && nIDFind != ID_SEPARATOR) return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    TBBUTTON b = {};
    if (!SendMessage(TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&b)) return 0;
    return MAKELONG(b.fsStyle, b.fsState ^ TBSTATE_ENABLED);
}

// Only what changed goes to the control (which redraws the button then).
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    TBBUTTON b = {};
    if (!SendMessage(TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&b)) return;
    BYTE style = (BYTE)LOWORD(nStyle), state = (BYTE)(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_BYINDEX;
    if (style != b.fsStyle) {
        info.dwMask |= TBIF_STYLE;
        info.fsStyle = style;
    }
    if (state != b.fsState) {
        info.dwMask |= TBIF_STATE;
        info.fsState = state;
    }
    if (info.dwMask == TBIF_BYINDEX) return;
    SendMessage(TB_SETBUTTONINFOA, (WPARAM)nIndex, (LPARAM)&info);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    TBBUTTON b = {};
    SendMessage(TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&b);
    nID = (b.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : (UINT)b.idCommand;
    nStyle = MAKELONG(b.fsStyle, b.fsState ^ TBSTATE_ENABLED);
    iImage = b.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_BYINDEX | TBIF_COMMAND | TBIF_STYLE | TBIF_STATE | TBIF_IMAGE;
    info.idCommand = (int)nID;
    info.fsStyle = (BYTE)LOWORD(nStyle);
    info.fsState = (BYTE)(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    info.iImage = iImage;
    SendMessage(TB_SETBUTTONINFOA, (WPARAM)nIndex, (LPARAM)&info);
    m_nLayoutHorz = -1;
}

// A row: no wrapping. A column: every button ends its row, except that a separator
// stays after the button before it (and ends that row), so that it lies under it.
void CToolBar::WrapButtons(BOOL bHorz) {
    if (m_nLayoutHorz == (bHorz ? 1 : 0)) return;
    m_nLayoutHorz = bHorz ? 1 : 0;
    int n = GetCount();
    std::vector<TBBUTTON> b((size_t)n);
    for (int i = 0; i < n; i++) SendMessage(TB_GETBUTTON, (WPARAM)i, (LPARAM)&b[(size_t)i]);
    for (int i = 0; i < n; i++) {
        bool sep = (b[(size_t)i].fsStyle & TBSTYLE_SEP) != 0;
        bool nextSep = i + 1 < n && (b[(size_t)i + 1].fsStyle & TBSTYLE_SEP) != 0;
        bool wrap = !bHorz && (sep || !nextSep);
        BYTE state = (BYTE)(wrap ? (b[(size_t)i].fsState | TBSTATE_WRAP) : (b[(size_t)i].fsState & ~TBSTATE_WRAP));
        if (state == b[(size_t)i].fsState) continue;
        TBBUTTONINFOA info = {};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_BYINDEX | TBIF_STATE;
        info.fsState = state;
        SendMessage(TB_SETBUTTONINFOA, (WPARAM)i, (LPARAM)&info);
    }
}

// The buttons' extent: in a row every item counts along it; in a column the separators'
// widths do not widen it.
CSize CToolBar::ButtonsExtent() const {
    int n = GetCount();
    CSize ext(0, 0);
    BOOL horz = m_nLayoutHorz != 0;
    for (int i = 0; i < n; i++) {
        TBBUTTON b = {};
        SendMessage(TB_GETBUTTON, (WPARAM)i, (LPARAM)&b);
        if (b.fsState & TBSTATE_HIDDEN) continue;
        CRect rc;
        if (!SendMessage(TB_GETITEMRECT, (WPARAM)i, (LPARAM)&rc)) continue;
        bool sep = (b.fsStyle & TBSTYLE_SEP) != 0;
        if (horz || !sep) ext.cx = std::max(ext.cx, rc.right);
        if (!horz || !sep) ext.cy = std::max(ext.cy, rc.bottom);
    }
    if (ext.cx == 0) ext.cx = m_sizeButton.cx;
    if (ext.cy == 0) ext.cy = m_sizeButton.cy;
    return ext;
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    WrapButtons(bHorz);
    CSize ext = ButtonsExtent();
    CRect rc(0, 0, 0, 0);
    CalcInsideRect(rc, bHorz);
    CSize size(ext.cx - rc.Width(), ext.cy - rc.Height());
    if (bStretch) {
        if (bHorz) size.cx = 32767;
        else size.cy = 32767;
    }
    return size;
}

CSize CToolBar::CalcDynamicLayout(int, DWORD dwMode) {
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & (LM_HORZ | LM_HORZDOCK)) != 0);
}

// Each button through the owner frame's route; no handler greys it when asked.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state;
    state.m_pOther = this;
    int n = GetCount();
    state.m_nIndexMax = (UINT)n;
    for (int i = 0; i < n; i++) {
        TBBUTTON b = {};
        if (!SendMessage(TB_GETBUTTON, (WPARAM)i, (LPARAM)&b)) continue;
        if (b.fsStyle & TBSTYLE_SEP) continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = (UINT)b.idCommand;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CToolBar::HitTestItem(CPoint point) {
    int idx = (int)SendMessage(TB_HITTEST, 0, (LPARAM)&point);
    if (idx < 0) return FALSE;
    return !(LOWORD(GetButtonStyle(idx)) & TBSTYLE_SEP);
}

// Tooltips: the control's own tooltip asks for the text of a button.
LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && lParam) {
        auto* nm = (NMHDR*)lParam;
        if (nm->code == TTN_GETDISPINFOA || nm->code == TTN_GETDISPINFOW) {
            CString text;
            if (m_dwStyle & CBRS_TOOLTIPS) text = ToolTipText((UINT)nm->idFrom);
            if (nm->code == TTN_GETDISPINFOA) {
                auto* di = (NMTTDISPINFOA*)lParam;
                lstrcpynA(di->szText, text, (int)sizeof(di->szText));
                di->lpszText = di->szText;
                di->hinst = nullptr;
            } else {
                auto* di = (NMTTDISPINFOW*)lParam;
                di->szText[0] = 0;
                ::MultiByteToWideChar(CP_ACP, 0, text, -1, di->szText, (int)(sizeof(di->szText) / sizeof(WCHAR)));
                di->szText[sizeof(di->szText) / sizeof(WCHAR) - 1] = 0;
                di->lpszText = di->szText;
                di->hinst = nullptr;
            }
            return 0;
        }
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

namespace {
// The bar whose button prompt the status line shows, or null (compared, never used).
const CToolBar* g_pFlyByBar = nullptr;
}

// The prompt of the button under the mouse on the status line; "Ready" once it leaves. A bar
// left for a button of another bar keeps that bar's prompt: the other bar's mouse move comes
// before this bar's leave.
void CToolBar::SetFlyBy(UINT nID) {
    if (nID == m_nFlyByID) return;
    m_nFlyByID = nID;
    if (!nID && g_pFlyByBar != this) return;
    g_pFlyByBar = nID ? this : nullptr;
    CFrameWnd* pFrame = GetDockingFrame();
    if (pFrame && pFrame->m_hWnd) pFrame->SendMessage(WM_SETMESSAGESTRING, nID ? nID : AFX_IDS_IDLEMESSAGE);
}

// A bar that goes while its prompt shows (the full-screen button, clicked) gives "Ready" back.
void CToolBar::OnDestroy() {
    SetFlyBy(0);
    CControlBar::OnDestroy();
}

// A floating bar lies in a window of its own that is not the active one (the full-screen
// button): its tips show all the same.
void CToolBar::ShowTipsAlways() {
    if (m_bTipsAlways) return;
    m_bTipsAlways = TRUE;
    if (HWND tips = (HWND)SendMessage(TB_GETTOOLTIPS))
        ::SetWindowLongA(tips, GWL_STYLE, ::GetWindowLongA(tips, GWL_STYLE) | TTS_ALWAYSTIP);
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    ShowTipsAlways();
    Default();
    if (!(m_dwStyle & CBRS_FLYBY)) return;
    int idx = (int)SendMessage(TB_HITTEST, 0, (LPARAM)&point);
    UINT id = 0;
    if (idx >= 0) {
        TBBUTTON b = {};
        if (SendMessage(TB_GETBUTTON, (WPARAM)idx, (LPARAM)&b) && !(b.fsStyle & TBSTYLE_SEP)) id = (UINT)b.idCommand;
    }
    SetFlyBy(id);
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&tme);
    }
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM) {
    m_bTrackingLeave = FALSE;
    if (m_dwStyle & CBRS_FLYBY) SetFlyBy(0);
    return Default();
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point) { CControlBar::OnLButtonDown(nFlags, point); }
void CToolBar::OnLButtonDblClk(UINT nFlags, CPoint point) { CControlBar::OnLButtonDblClk(nFlags, point); }

void CToolBar::OnPaint() { Default(); }

// New system colours: the strip is mapped again, the control takes the new colours.
void CToolBar::OnSysColorChange() {
    if (m_hbmImageWell) MapImageWell();
    Default();
    Invalidate();
}
