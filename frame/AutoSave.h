// The main frames' timer duties and Revert, shared by the SDI and the MDI frame: automatic
// saving, the watch for changes made by other programs, and reloading the active document.
#pragma once
#include "classlib.h"

// One tick of the frame's timer: automatic saves of every due document of every template,
// then the change check of the active document. `bInTimer` is the frame's flag that keeps a
// tick out while another one waits in one of its message boxes.
void RunFrameTimerTick(CFrameWnd* pFrame, BOOL& bInTimer, BOOL bMDI);

// Reloads the active document from its file, dropping the changes since the last save. On
// failure (FALSE) the text and its modified mark stay and IDS_OPEN_FAILED says so.
BOOL RevertActiveDocument(CFrameWnd* pFrame, BOOL bMDI);

// Revert is available for a modified titled document that got no ".LOG" time stamp.
void UpdateRevertCommand(CFrameWnd* pFrame, CCmdUI* pCmdUI);
