// The main window's position kept in the profile between runs.
#pragma once
#include "classlib.h"

class CWindowPosition {
public:
    CWindowPosition();

    // Takes the window's rectangle and show state, then saves them under the section.
    void Store(LPCSTR lpszSection, CWnd* pWnd);
    // Writes the show state and the rectangle under the section.
    void Save(LPCSTR lpszSection) const;
    // Reads them back; a missing value leaves its member as it is.
    void Load(LPCSTR lpszSection);
    // Loads and applies them to the window; TRUE when something was applied.
    BOOL Restore(LPCSTR lpszSection, CWnd* pWnd);

    CRect m_rect;        // the window rectangle in screen pixels
    int m_nShowCmd = 0;  // 1 normal, 2 minimized, 3 maximized; 0 nothing stored
};

// A frame that lies exactly over another Verbix frame (a second instance given the same default
// or stored place) moves down and right by a caption's height until it lies over none, as the
// system cascades new windows; back to the work area's corner where it would leave it.
void CascadeFromOtherFrames(CWnd* pFrame);
