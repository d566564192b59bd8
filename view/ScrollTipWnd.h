// The tip that shows the first visible line beside the vertical thumb while it is dragged.
#pragma once
#include "classlib.h"

class CScrollTipWnd : public CWnd {
public:
    CScrollTipWnd();
    ~CScrollTipWnd() override;

    // Creates the hidden popup, owned by the parent's top-level window; FALSE on failure.
    BOOL Create(CWnd* pParent);
    // Shows and places the tip on a thumb-track code, hides it on thumb release; FALSE only
    // when the tip had to be created and could not be.
    BOOL Update(CWnd* pParent, UINT nSBCode, int nBar, LPCSTR lpszText,
                CScrollBar* pScrollBar = nullptr);

protected:
    // Makes the font the tip draws with, once for every tip, at the tip's first showing.
    BOOL MakeFont();
    // Moves the tip beside the thumb of the bar and shows it there without activating it.
    void Place(CWnd* pParent, int nBar, LPCSTR lpszText, CScrollBar* pScrollBar);
    void OnPaint();
    LRESULT OnMouseActivate(WPARAM, LPARAM);

    // The font the tip draws with (shared by every tip; not owned); null until it first shows.
    HFONT m_hFont = nullptr;

    DECLARE_MESSAGE_MAP()
};
