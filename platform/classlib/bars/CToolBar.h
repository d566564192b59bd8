// CToolBar: a control bar that is the system's toolbar control. It loads its buttons from
// a toolbar resource (type 241: version, button width and height, count, the command of
// each item, 0 for a separator) and its pictures from the bitmap of the same id, mapped to
// the system colours (mapped again when they change). Buttons are updated at idle through
// the owner frame (a command nobody handles is greyed); the tooltip of a button is the
// text after "\n" in its command's string, the status line shows the text before it while
// the mouse is over the button, and the bar's window text is its caption when it floats.
#pragma once
#include "CControlBar.h"
#include <vector>

// Button styles: the low word is the button's style, the high word its state, with the
// enabled bit turned round (TBBS_DISABLED set means the button is disabled).
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // Buttons and pictures from the toolbar resource and the bitmap of that id.
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEA(nIDResource)); }
    BOOL LoadToolBar(LPCSTR lpszResourceName);
    // The pictures alone (mapped to the system colours).
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEA(nIDResource)); }
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    // Buttons for the commands given (ID_SEPARATOR for a separator), pictures in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL HitTestItem(CPoint point) override;

    CSize m_sizeButton = CSize(23, 22);
    CSize m_sizeImage = CSize(16, 15);

protected:
    HRSRC m_hRsrcImageWell = nullptr;
    HINSTANCE m_hInstImageWell = nullptr;
    UINT m_nIDImageWell = 0;
    HBITMAP m_hbmImageWell = nullptr;   // the mapped strip the control shows
    int m_nLayoutHorz = -1;             // orientation the buttons are wrapped for (-1: none yet)
    UINT m_nFlyByID = 0;                // command whose prompt the status line shows
    BOOL m_bTrackingLeave = FALSE;
    BOOL m_bTipsAlways = FALSE;         // the control's tooltip has been told to show always
    // The control's tooltip shows also while the bar's window is not the active one (a floating
    // bar). Done before the first mouse move over the bar, which is when a tip may first show:
    // some versions of the control make their tooltip only when it is first asked for, and
    // making it costs a window.
    void ShowTipsAlways();
    // Wraps the buttons into one row (bHorz) or one column.
    void WrapButtons(BOOL bHorz);
    // Size of the buttons' area in the current wrapping.
    CSize ButtonsExtent() const;
    // Makes the mapped strip from the bitmap resource and gives it to the control.
    BOOL MapImageWell();
    void SetFlyBy(UINT nID);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSysColorChange();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
