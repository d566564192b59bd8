#include "frame/FrameChrome.h"

CVerbixView* ActiveVerbixView(CFrameWnd* frame) {
    CFrameWnd* active = frame->GetActiveFrame();
    if (!active) return nullptr;
    return dynamic_cast<CVerbixView*>(active->GetActiveView());
}
