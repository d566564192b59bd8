// CFlatToolBar: a toolbar that switches at run time between raised buttons and the flat
// style (buttons drawn only under the mouse); in flat mode it paints its own gripper and
// separator lines. Check buttons that are checked keep looking pressed. A right click
// shows the menu that shows and hides the frame's bars.
#pragma once
#include "classlib.h"

class CFlatToolBar : public CToolBar {
    DECLARE_DYNAMIC(CFlatToolBar)
public:
    CFlatToolBar();

    // Whether the toolbar control can draw flat: it has an image list (pictures loaded).
    BOOL IsFlatSupported();
    // Flat (only when supported) or raised; repaints the whole bar.
    void SetFlat(BOOL bFlat);
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    BOOL m_bFlat;   // TRUE while the bar is in flat mode

protected:
    // The non-client area: borders, the bar's background, and in flat mode the gripper.
    void PaintNonClient();
    void DrawGripper(CDC* pDC, const CRect& rectWindow);

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    DECLARE_MESSAGE_MAP()
};
