// The main frames' control bars: their creation in one top row, the status panes, the bars
// hidden and shown again around full-screen mode, and the saved layout.
#pragma once
#include "classlib.h"

// The section prefix of the toolbar layout.
constexpr char kToolbarPositions[] = "Toolbar Positions";

template <class F>
struct FrameBars {
    // Steps 3 to 11 of the frame's creation; FALSE when a bar could not be made.
    static BOOL CreateBars(F&, UINT) { return TRUE; }
    static void SetPaneText(F&, UINT, const CString&) {}
    static void SaveVisibility(F&) {}
    static void HideBars(F&) {}
    static void ShowBarsAsBefore(F&) {}
    static void CreateFullScreenBar(F&) {}
    static void DeleteFullScreenBar(F&) {}
    static void SaveBarState(F&) {}
    static void ToggleFlatToolbars(F&) {}
};
