// CMiniDockFrameWnd: the small tool-window frame of a floating bar, owned by the main
// frame, captioned with the bar's window text; its close box hides the bar, its caption
// drags the bar (back onto an edge, too) and a double click docks it back.
#pragma once
#include "CDockBar.h"

class CMiniDockFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    // Posted by the floating dock bar when its last bar left: the frame goes.
    static constexpr UINT kMsgDestroyIfEmpty = 0x037E;

    CMiniDockFrameWnd();
    // Makes the small frame at a screen point, owned by pParent, with its floating dock bar.
    BOOL Create(CFrameWnd* pParent, CPoint point);
    // Fits the window around the bar and shows or hides it with the bar.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    CControlBar* GetBar() const;

    CDockBar m_wndDockBar;
    CFrameWnd* m_pDockSite = nullptr;

protected:
    void PostNcDestroy() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    afx_msg void OnClose();
    afx_msg LRESULT OnNcLButtonMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDblMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnDestroyIfEmpty(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
