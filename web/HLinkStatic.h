// A static text control of a dialog made into a hyperlink: underlined text in the link colour,
// a hand cursor, red while the mouse is over it, and a click that opens its address.
#pragma once
#include "classlib.h"

class CHLinkStatic : public CStatic {
    DECLARE_DYNAMIC(CHLinkStatic)
public:
    CHLinkStatic();

    void SetHyperLink(const CString& address) { m_strAddress = address; }
    CString GetHyperLink() const { return m_strAddress; }
    // Opens the address through the shell; only web pages and mailto: addresses are opened.
    BOOL Open();

    // 0 unvisited, 1 visited, 2 highlighted (the mouse is over the link).
    int GetState() const { return m_nState; }

    COLORREF m_clrUnvisited = RGB(0, 0, 255);
    COLORREF m_clrVisited = RGB(128, 0, 128);
    COLORREF m_clrHighlight = RGB(255, 0, 0);
    BOOL m_bTrackHover = TRUE;
    BOOL m_bContextMenu = TRUE;

protected:
    void HighlightOn();
    void HighlightOff();

    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnOpen();
    afx_msg void OnCopyShortcut();
    afx_msg void OnProperties();

    CString m_strAddress;
    HCURSOR m_hCursor = nullptr;
    int m_nState = 0;
    int m_nSavedState = 0;
    BOOL m_bShowingMenu = FALSE;
    CFont m_fontUnderline;

    DECLARE_MESSAGE_MAP()
};
