// CDockBar: the strip along one edge of a frame (ids AFX_IDW_DOCKBAR_TOP ... _BOTTOM) that
// holds docked bars in rows, or the client of a floating bar's small frame
// (AFX_IDW_DOCKBAR_FLOAT), a CMiniDockFrameWnd.
#pragma once
#include "CControlBar.h"
#include <vector>

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE);

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // Takes the bar in: without a rectangle in a new last row; with a screen rectangle in
    // the row under the rectangle's middle (a new row above or below the others when it
    // lies outside them), at the rectangle's position along the row.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // Takes the bar in at row nRow (rows past the last make a new last row) and position
    // nPos; bInsertRow: in a new row put at index nRow.
    void DockControlBarAt(CControlBar* pBar, int nRow, int nPos, BOOL bInsertRow = FALSE);
    // Lets the bar go (its window stays); empty rows disappear.
    void RemoveControlBar(CControlBar* pBar);
    BOOL HoldsBar(const CControlBar* pBar) const;
    // Row and position (along the row, client coordinates) of a bar; FALSE when not held.
    BOOL GetBarPlace(const CControlBar* pBar, int& nRow, int& nPos) const;
    int GetRowCount() const { return (int)m_rows.size(); }
    // The bars held, row by row.
    std::vector<CControlBar*> GetBars() const;
    // Whether any held bar is visible.
    BOOL HasVisibleBars() const;
    BOOL IsHorzDock() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || m_bFloating; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    // The dock bar has no non-client area; its edge line is painted in its client area.
    void CalcInsideRect(CRect&, BOOL) const override {}
    // Places the bars: rows across the dock bar, bars along each row without overlapping
    // (bMove FALSE only measures). Returns the size the bars take.
    CSize Layout(int nLength, BOOL bMove);

    BOOL m_bFloating;

protected:
    struct Slot {
        CControlBar* pBar;
        int nPos;   // wanted offset along the row
    };
    std::vector<std::vector<Slot>> m_rows;
    int m_nLayoutLength = 0;   // the length along the edge given at the last layout
    std::vector<int> m_rowStart, m_rowSize;   // rows as the last layout placed them
    void Compact();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
