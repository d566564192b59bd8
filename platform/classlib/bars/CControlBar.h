// CControlBar: the base of the frame's bars (toolbars, the status bar and the dock bars
// that hold docked toolbars). A bar keeps its bar style (CBRS_ flags) apart from the
// window style, takes its room in the frame's layout through WM_SIZEPARENT, runs its
// items' update handlers at idle through its owner frame (also while it floats), draws
// its borders in the non-client area and can be dragged to another edge or off the frame.
#pragma once
#include "CFrameWnd.h"

// Bar styles (the low word of a bar style is the bar's own; they never reach the window style).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Modes of CalcDynamicLayout.
#define LM_STRETCH 0x01
#define LM_HORZ 0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY 0x20
#define LM_COMMIT 0x40

class CDockBar;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // Bar style (CBRS_ flags).
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    // Which edges the bar may dock on (CBRS_ALIGN_ flags; 0: it only floats).
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    // The bar's own visibility (WS_VISIBLE), whatever its frame shows.
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    // Whether the bar lies along a horizontal edge (or floats in a row).
    BOOL IsHorz() const;
    // The frame whose dock bars hold this bar (the frame the bar was made for).
    CFrameWnd* GetDockingFrame() const;

    // The window size the bar wants; bStretch: as long as the room it is given.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    // Enables, checks and relabels the bar's items through pTarget's command route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // Draws the borders of the bar style into rect and shrinks rect by them.
    void DrawBorders(CDC* pDC, CRect& rect);
    // The client part of a window rectangle (borders and gripper room taken off).
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    // Whether the point (client coordinates) lies on an item that takes the click
    // itself; elsewhere a press starts dragging the bar.
    virtual BOOL HitTestItem(CPoint point);
    // Drags the bar from the screen point where the mouse went down: dropped near an
    // edge it docks there, elsewhere it floats; Escape or a lost capture cancels.
    void StartDrag(CPoint ptScreen);
    // Docks a floating bar back where it last was; floats a docked one where it last floated.
    void ToggleDocking();

    BOOL m_bAutoDelete = FALSE;
    int m_cxLeftBorder = 0, m_cxRightBorder = 0, m_cyTopBorder = 0, m_cyBottomBorder = 0;
    DWORD m_dwStyle = 0;          // bar style
    DWORD m_dwDockStyle = 0;      // edges it may dock on
    CFrameWnd* m_pDockSite = nullptr;   // the frame of the bar
    CDockBar* m_pDockBar = nullptr;     // the dock bar holding it (a floating one too)
    // Where the bar goes back to: the last dock bar, row and position, and the last
    // floating point with its orientation.
    UINT m_nMRUDockID = 0;
    int m_nMRURow = -1;
    int m_nMRUPos = 0;
    CPoint m_ptMRUFloatPos = CPoint(-1, -1);
    DWORD m_dwMRUFloatStyle = CBRS_ALIGN_TOP;

protected:
    // Creates the bar's window (a window of class lpszClass, the system's own control for
    // toolbars and status bars) and registers the bar with its frame.
    BOOL CreateBar(LPCSTR lpszClass, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID);
    // Paints the non-client area: borders over the bar's background.
    void EraseNonClient();
    // Takes a strip of the given depth off the layout's room along the edge dwAlign and
    // places hWnd there (when the layout moves windows); returns the strip.
    static CRect TakeEdge(AFX_SIZEPARENTPARAMS* lp, HWND hWnd, DWORD dwAlign, CSize size);
    void PostNcDestroy() override;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    friend class CDockBar;
    friend class CFrameWnd;
};
