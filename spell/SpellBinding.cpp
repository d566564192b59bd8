// The spelling engine binding. The engine is not shipped yet: spell checking is reported as not
// available and its commands stay greyed.
#include "app/VerbixApp.h"

BOOL CVerbixApp::InitSpellEngine() { return FALSE; }
