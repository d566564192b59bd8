#include "options/TreeOptionsCtrl.h"

IMPLEMENT_DYNAMIC(CTreeOptionsCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeOptionsCtrl, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {
// The parts of an item a click may hit to change it: icon, label, indent, right of the label,
// state icon; not the expand button.
constexpr UINT kClickHitMask =
    TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT | TVHT_ONITEMSTATEICON;
static_assert(kClickHitMask == 0x6E, "the click mask");
}

HTREEITEM CTreeOptionsCtrl::InsertGroup(LPCSTR lpszItem, int nImage, HTREEITEM hParent) {
    return InsertItem(lpszItem, nImage, nImage, hParent ? hParent : TVI_ROOT, TVI_LAST);
}

HTREEITEM CTreeOptionsCtrl::InsertCheckBox(LPCSTR lpszItem, HTREEITEM hParent, BOOL bCheck) {
    HTREEITEM h = InsertItem(lpszItem, kImageUnchecked, kImageUnchecked, hParent ? hParent : TVI_ROOT, TVI_LAST);
    if (h) SetCheckBox(h, bCheck);
    return h;
}

int CTreeOptionsCtrl::Image(HTREEITEM hItem) const {
    int image = -1, selected = -1;
    return GetItemImage(hItem, image, selected) ? image : -1;
}

BOOL CTreeOptionsCtrl::IsCheckBox(HTREEITEM hItem) const {
    int image = Image(hItem);
    return image == kImageUnchecked || image == kImageChecked;
}

BOOL CTreeOptionsCtrl::IsRadioButton(HTREEITEM hItem) const {
    int image = Image(hItem);
    return image == kImageRadioOff || image == kImageRadioOn;
}

BOOL CTreeOptionsCtrl::SetCheckBox(HTREEITEM hItem, BOOL bCheck) {
    int image = bCheck ? kImageChecked : kImageUnchecked;
    return SetItemImage(hItem, image, image);
}

BOOL CTreeOptionsCtrl::GetCheckBox(HTREEITEM hItem, BOOL& bCheck) const {
    bCheck = Image(hItem) == kImageChecked;
    return TRUE;
}

BOOL CTreeOptionsCtrl::SetRadioButton(HTREEITEM hItem) {
    SetRedraw(FALSE);
    for (HTREEITEM child = GetChildItem(GetParentItem(hItem)); child; child = GetNextSiblingItem(child)) {
        int image = child == hItem ? kImageRadioOn : kImageRadioOff;
        SetItemImage(child, image, image);
    }
    SetRedraw(TRUE);
    return TRUE;
}

BOOL CTreeOptionsCtrl::GetRadioButton(HTREEITEM hItem, BOOL& bCheck) const {
    bCheck = Image(hItem) == kImageRadioOn;
    return TRUE;
}

BOOL CTreeOptionsCtrl::Toggle(HTREEITEM hItem) {
    if (!hItem) return FALSE;
    if (IsCheckBox(hItem)) {
        BOOL check = FALSE;
        GetCheckBox(hItem, check);
        SetCheckBox(hItem, !check);
        return TRUE;
    }
    if (IsRadioButton(hItem)) {
        BOOL on = FALSE;
        GetRadioButton(hItem, on);
        if (!on) SetRadioButton(hItem);
        return TRUE;
    }
    return FALSE;
}

// The item flips before the tree selects it; the tree's own handling always follows. A double
// click arrives as WM_LBUTTONDBLCLK, so the pair flips an item once.
void CTreeOptionsCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    UINT hit = 0;
    HTREEITEM item = HitTest(point, &hit);
    if (item && (hit & kClickHitMask)) Toggle(item);
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

// Space changes the selected check box or radio button and goes no further; on a group, and
// for every other character, the tree handles it.
void CTreeOptionsCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == ' ' && Toggle(GetSelectedItem())) return;
    CTreeCtrl::OnChar(nChar, nRepCnt, nFlags);
}

void DDX_TreeCheck(CDataExchange* pDX, int nIDC, HTREEITEM hItem, BOOL& bCheck) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    auto* tree = dynamic_cast<CTreeOptionsCtrl*>(CWnd::FromHandlePermanent(hWnd));
    if (!tree || !hItem) return;
    if (pDX->m_bSaveAndValidate)
        tree->GetCheckBox(hItem, bCheck);
    else
        tree->SetCheckBox(hItem, bCheck);
}
