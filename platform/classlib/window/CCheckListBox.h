// CCheckListBox: an owner-drawn list box (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS) with a check box
// before each item. The check state of an item is its item data, so that it can be read from
// outside the process with LB_GETITEMDATA.
#pragma once
#include "Controls.h"

// Sent to the parent as a WM_COMMAND notification when the user changed a check.
#define CLBN_CHKCHANGE 40

class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)
public:
    CCheckListBox();

    // BS_CHECKBOX, BS_AUTOCHECKBOX (the default), BS_3STATE or BS_AUTO3STATE.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle() const { return m_nStyle; }
    // 0 unchecked, 1 checked, 2 indeterminate (three-state styles only).
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    // The list was measured before it was subclassed: its item height is set here.
    void PreSubclassWindow() override;
    // The height of an item in the list's font, room for the box included.
    int CalcItemHeight();
    // The next state of a check the user toggles.
    int NextCheck(int nCheck) const;
    // Toggles an item's check as the user did, and tells the parent.
    void ToggleByUser(int nIndex);
    // The width of the check box column.
    int BoxWidth() const;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    UINT m_nStyle = BS_AUTOCHECKBOX;
    int m_cyText = 0;
    DECLARE_MESSAGE_MAP()
};
