// CStatusBar: the status bar control as a control bar, with panes sized from the
// strings of their ids and updated at idle through the owner frame.
#include "CStatusBar.h"
#include "AfxGlobals.h"
#include "platform/win/Scoped.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

namespace {
constexpr int kPanePadding = 8;   // room around a pane's text, inside its edges

// Updates a pane: disabled shows nothing, checked pops out, text goes to the pane.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        auto* pBar = static_cast<CStatusBar*>(m_pOther);
        UINT style = pBar->GetPaneStyle((int)m_nIndex);
        pBar->SetPaneStyle((int)m_nIndex, bOn ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED));
    }
    void SetCheck(int nCheck) override {
        auto* pBar = static_cast<CStatusBar*>(m_pOther);
        UINT style = pBar->GetPaneStyle((int)m_nIndex);
        pBar->SetPaneStyle((int)m_nIndex, nCheck ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT));
    }
    void SetText(LPCSTR lpszText) override { static_cast<CStatusBar*>(m_pOther)->SetPaneText((int)m_nIndex, lpszText); }
};
}

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!CreateBar(STATUSCLASSNAMEA, dwStyle & ~CBRS_BORDER_ANY, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                   pParentWnd, nID))
        return FALSE;
    m_hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    SendMessage(WM_SETFONT, (WPARAM)m_hFont, FALSE);
    TEXTMETRICA tm = {};
    {
        verbix::ScopedWindowDC hdc(m_hWnd);
        verbix::ScopedSelect font(hdc, m_hFont);
        ::GetTextMetricsA(hdc, &tm);
    }
    m_cyHeight = tm.tmHeight + 8;
    if (m_cyHeight < 18) m_cyHeight = 18;
    // First in the frame's layout, so that the bar lies at the very bottom, under any
    // toolbars docked there.
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    std::vector<Pane> panes;
    bool ok = true;
    {
        verbix::ScopedWindowDC hdc(m_hWnd);
        verbix::ScopedSelect font(hdc, m_hFont);
        for (int i = 0; i < nIDCount && lpIDArray; i++) {
            Pane p;
            p.nID = lpIDArray[i];
            if (p.nID == ID_SEPARATOR) {
                p.nStyle = SBPS_NOBORDERS | (i == 0 ? SBPS_STRETCH : 0);
            } else {
                if (!p.strText.LoadString(p.nID)) {
                    ok = false;
                    break;
                }
                SIZE sz = {};
                ::GetTextExtentPoint32A(hdc, p.strText, p.strText.GetLength(), &sz);
                p.cxText = sz.cx;
            }
            panes.push_back(p);
        }
    }
    if (!ok) return FALSE;
    m_panes = panes;
    UpdateParts();
    return TRUE;
}

// Right edges from the right end leftwards; the stretching pane takes what is left.
void CStatusBar::UpdateParts() {
    if (!m_hWnd || m_panes.empty()) return;
    CRect rc;
    GetClientRect(&rc);
    int n = (int)m_panes.size(), fixed = 0;
    for (const Pane& p : m_panes)
        if (!(p.nStyle & SBPS_STRETCH)) fixed += p.cxText + kPanePadding;
    int stretch = rc.Width() - fixed;
    if (stretch < 0) stretch = 0;
    std::vector<int> rights((size_t)n);
    int x = 0;
    for (int i = 0; i < n; i++) {
        const Pane& p = m_panes[(size_t)i];
        x += (p.nStyle & SBPS_STRETCH) ? stretch : p.cxText + kPanePadding;
        rights[(size_t)i] = x;
    }
    SendMessage(SB_SETPARTS, (WPARAM)n, (LPARAM)rights.data());
    for (int i = 0; i < n; i++) ShowPaneText(i);
}

void CStatusBar::ShowPaneText(int nIndex) {
    const Pane& p = m_panes[(size_t)nIndex];
    LPCSTR text = (p.nStyle & SBPS_DISABLED) ? "" : p.strText.GetString();
    WPARAM flags = (WPARAM)(p.nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW));
    SendMessage(SB_SETTEXTA, (WPARAM)nIndex | flags, (LPARAM)text);
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_panes.size(); i++)
        if (m_panes[i].nID == nIDFind) return (int)i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    ::SetRectEmpty(lpRect);
    SendMessage(SB_GETRECT, (WPARAM)nIndex, (LPARAM)lpRect);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    Pane& p = m_panes[(size_t)nIndex];
    CString text = lpszNewText ? lpszNewText : "";
    if (p.strText == text) return TRUE;
    p.strText = text;
    if (bUpdate) ShowPaneText(nIndex);
    return TRUE;
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

CString CStatusBar::GetPaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].strText : CString();
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    nID = GetItemID(nIndex);
    nStyle = GetPaneStyle(nIndex);
    cxWidth = nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].cxText : 0;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& p = m_panes[(size_t)nIndex];
    p.nID = nID;
    p.nStyle = nStyle;
    p.cxText = cxWidth;
    UpdateParts();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& p = m_panes[(size_t)nIndex];
    if (p.nStyle == nStyle) return;
    p.nStyle = nStyle;
    ShowPaneText(nIndex);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL) {
    CRect rc;
    GetWindowRect(&rc);
    return CSize(bStretch ? 32767 : rc.Width(), m_cyHeight);
}

// Panes without an update handler are left alone (their text stays).
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (int i = 0; i < GetCount(); i++) {
        state.m_nIndex = (UINT)i;
        state.m_nID = m_panes[(size_t)i].nID;
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT, int, int) {
    Default();
    UpdateParts();
}

// The window text is pane 0: the frame's prompts and "Ready".
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    if (!m_panes.empty()) SetPaneText(0, (LPCSTR)lParam);
    return TRUE;
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
    CString text = GetPaneText(0);
    if (!lParam || wParam == 0) return 0;
    lstrcpynA((LPSTR)lParam, text, (int)wParam);
    return lstrlenA((LPSTR)lParam);
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) { return GetPaneText(0).GetLength(); }
