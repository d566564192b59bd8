// Global functions of the application layer: the one application object and the wait
// cursor; with them the base's and the window layer's global functions.
#pragma once
#include "AfxCore.h"
#include "AfxWindow.h"

class CWinApp;

// The one application object (nullptr before it is constructed).
CWinApp* AfxGetApp();

// Shows the wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
