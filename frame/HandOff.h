// The receiving side of the single-instance hand-off, shared by both main frames.
#pragma once
#include "classlib.h"

// Opens the file named by a WM_COPYDATA from a second instance, as if the user had chosen it.
// Ignores the message (FALSE) without a word when the frame is disabled (a modal dialog or box
// is open), when it carries no name, a name that breaks the rules of HandOffLogic.h, or a name
// that is not an existing regular file. TRUE when the name was given to the framework.
BOOL OpenHandedOverFile(CWnd* pFrame, LPARAM lParam);
