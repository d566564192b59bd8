// The receiving side of the single-instance hand-off, shared by both main frames.
#pragma once
#include "classlib.h"

// Opens the file named by a WM_COPYDATA from a second instance, as if the user had chosen it.
// Ignores the message (FALSE) without a word when the frame is disabled (a modal dialog or box
// is open), or when it carries no name or a name that breaks the rules of HandOffLogic.h.
// TRUE when a name came: it was given to the framework when it names an existing regular
// file (not a folder, a device or a missing file), and the frame answers it either way.
BOOL OpenHandedOverFile(CWnd* pFrame, LPARAM lParam);
