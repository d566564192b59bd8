#include "CCheckListBox.h"

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// The side of the check box and the gap around it, in pixels.
constexpr int kBoxSize = 13;
constexpr int kBoxGap = 2;

}  // namespace

CCheckListBox::CCheckListBox() = default;

void CCheckListBox::SetCheckStyle(UINT nStyle) {
    if (nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_3STATE ||
        nStyle == BS_AUTO3STATE)
        m_nStyle = nStyle;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    if (nCheck == 2 && m_nStyle != BS_3STATE && m_nStyle != BS_AUTO3STATE) return;
    SetItemData(nIndex, static_cast<DWORD_PTR>(nCheck));
    RECT item;
    if (SendMessage(LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&item)) != LB_ERR)
        ::InvalidateRect(m_hWnd, &item, FALSE);
}

int CCheckListBox::GetCheck(int nIndex) const {
    DWORD_PTR data = GetItemData(nIndex);
    return data == static_cast<DWORD_PTR>(LB_ERR) ? 0 : static_cast<int>(data);
}

int CCheckListBox::BoxWidth() const { return kBoxSize + 2 * kBoxGap; }

int CCheckListBox::CalcItemHeight() {
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = nullptr;
    if (HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))) old = ::SelectObject(dc, font);
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc, &tm);
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    m_cyText = tm.tmHeight;
    int height = tm.tmHeight + 2;
    return height > kBoxSize + 2 ? height : kBoxSize + 2;
}

void CCheckListBox::PreSubclassWindow() {
    CListBox::PreSubclassWindow();
    if (GetStyle() & LBS_OWNERDRAWFIXED) SendMessage(LB_SETITEMHEIGHT, 0, CalcItemHeight());
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    lpMeasureItemStruct->itemHeight = CalcItemHeight();
}

// The box at the left, then the text, highlighted when selected.
void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    HDC dc = dis->hDC;
    RECT rc = dis->rcItem;
    if (static_cast<int>(dis->itemID) < 0) {
        if (dis->itemState & ODS_FOCUS) ::DrawFocusRect(dc, &rc);
        return;
    }
    int check = GetCheck(static_cast<int>(dis->itemID));
    RECT box = {rc.left + kBoxGap, rc.top + (rc.bottom - rc.top - kBoxSize) / 2, 0, 0};
    box.right = box.left + kBoxSize;
    box.bottom = box.top + kBoxSize;
    RECT boxArea = {rc.left, rc.top, rc.left + BoxWidth(), rc.bottom};
    ::FillRect(dc, &boxArea, ::GetSysColorBrush(COLOR_WINDOW));
    // The sunken three-dimensional box of a check box: the flat one is a pale outline that an
    // unchecked item barely shows beside a checked one.
    UINT state = DFCS_BUTTONCHECK;
    if (check == 1) state |= DFCS_CHECKED;
    if (check == 2) state = DFCS_BUTTON3STATE | DFCS_CHECKED;
    if (!::IsWindowEnabled(m_hWnd)) state |= DFCS_INACTIVE;
    ::DrawFrameControl(dc, &box, DFC_BUTTON, state);

    RECT text = {rc.left + BoxWidth(), rc.top, rc.right, rc.bottom};
    bool selected = (dis->itemState & ODS_SELECTED) != 0;
    ::SetBkColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ::SetTextColor(dc, ::GetSysColor(!::IsWindowEnabled(m_hWnd) ? COLOR_GRAYTEXT
                                     : selected                ? COLOR_HIGHLIGHTTEXT
                                                               : COLOR_WINDOWTEXT));
    CString label;
    GetText(static_cast<int>(dis->itemID), label);
    ::ExtTextOutA(dc, text.left + 2, text.top + (text.bottom - text.top - m_cyText) / 2, ETO_OPAQUE,
                  &text, label.GetString(), label.GetLength(), nullptr);
    if (dis->itemState & ODS_FOCUS) ::DrawFocusRect(dc, &text);
}

int CCheckListBox::NextCheck(int nCheck) const {
    if (m_nStyle == BS_AUTO3STATE || m_nStyle == BS_3STATE) return (nCheck + 1) % 3;
    return nCheck == 1 ? 0 : 1;
}

void CCheckListBox::ToggleByUser(int nIndex) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    if (m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_AUTO3STATE)
        SetCheck(nIndex, NextCheck(GetCheck(nIndex)));
    if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE),
                       reinterpret_cast<LPARAM>(m_hWnd));
}

// A click in the box column toggles that item; the list selects it as usual.
void CCheckListBox::OnLButtonDown(UINT nFlags, CPoint point) {
    Default();
    (void)nFlags;
    if (point.x >= BoxWidth()) return;
    LRESULT hit = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    if (HIWORD(hit) == 0) ToggleByUser(LOWORD(hit));
}

void CCheckListBox::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

// Space toggles the item with the caret.
void CCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SPACE) {
        int caret = static_cast<int>(SendMessage(LB_GETCARETINDEX));
        if (caret >= 0) ToggleByUser(caret);
        return;
    }
    (void)nRepCnt;
    (void)nFlags;
    Default();
}
