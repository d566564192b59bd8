// The hand-off to a running instance. Until single-instance mode is built every start goes on
// in its own process.
#include "app/VerbixApp.h"

BOOL CVerbixApp::ActivatePreviousInstance(CVerbixCommandLineInfo&) { return TRUE; }
