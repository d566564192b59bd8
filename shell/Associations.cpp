// File associations. Until the association dialog exists, the start-up check finds nothing to
// ask about and start-up goes on.
#include "app/VerbixApp.h"

BOOL CVerbixApp::AreFilesAssociated() { return TRUE; }

void CVerbixApp::ShowAssociationsDialog() {}
