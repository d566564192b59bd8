// The text-to-speech binding. The speech manager is not shipped yet: speech is reported as not
// available, so the speech commands stay greyed and a speak switch ends start-up.
#include "app/VerbixApp.h"

BOOL CVerbixApp::InitSpeechEngine() { return FALSE; }
