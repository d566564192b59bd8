// What the view, the Options command and the child frames ask of the main frame, whichever
// kind of frame this run has (both kinds implement it through CVerbixFrameT).
#pragma once
#include "classlib.h"

class IVerbixFrame {
public:
    // Leaves full-screen mode when it is on; does nothing otherwise.
    virtual void ExitFullScreen() = 0;
    // For a child of this frame: the full-screen size when pWnd is the enlarged window; FALSE
    // when pWnd is not the window in full-screen mode.
    virtual BOOL GetFullScreenMaxInfo(CWnd* pWnd, MINMAXINFO* lpMMI) = 0;
    // Called as a window that may be the enlarged one goes away: full-screen mode ends without it.
    virtual void OnFullScreenWindowDestroyed(CWnd* pWnd) = 0;
    // Whether the toolbars can draw flat on this system.
    virtual BOOL CanDrawFlatToolbars() = 0;
    // Switches the three visible toolbars between flat and raised and stores the choice.
    virtual void ToggleFlatToolbars() = 0;

protected:
    ~IVerbixFrame() = default;
};

// The running main frame, or null while there is none.
IVerbixFrame* VerbixMainFrame();
