// A tree whose items are check boxes, radio buttons and group titles. An item's kind and state
// are its image: 0/1 check box off/on, 2/3 radio button off/on, 4 and up a group's own picture.
#pragma once
#include "classlib.h"

class CTreeOptionsCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeOptionsCtrl)
public:
    enum { kImageUnchecked = 0, kImageChecked = 1, kImageRadioOff = 2, kImageRadioOn = 3 };

    HTREEITEM InsertGroup(LPCSTR lpszItem, int nImage, HTREEITEM hParent = TVI_ROOT);
    HTREEITEM InsertCheckBox(LPCSTR lpszItem, HTREEITEM hParent, BOOL bCheck = TRUE);
    BOOL IsCheckBox(HTREEITEM hItem) const;
    BOOL IsRadioButton(HTREEITEM hItem) const;
    BOOL SetCheckBox(HTREEITEM hItem, BOOL bCheck);
    BOOL GetCheckBox(HTREEITEM hItem, BOOL& bCheck) const;
    // Selects the item in its radio group: every child of its parent becomes a radio button.
    BOOL SetRadioButton(HTREEITEM hItem);
    BOOL GetRadioButton(HTREEITEM hItem, BOOL& bCheck) const;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    int Image(HTREEITEM hItem) const;
    // Flips a check box or selects a radio button; FALSE for a group.
    BOOL Toggle(HTREEITEM hItem);
};

// Data exchange of one check-box item of the tree control nIDC.
void DDX_TreeCheck(CDataExchange* pDX, int nIDC, HTREEITEM hItem, BOOL& bCheck);
