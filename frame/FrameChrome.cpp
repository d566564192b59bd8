#include "frame/FrameChrome.h"

CVerbixView* ActiveVerbixView(CFrameWnd* frame) {
    // In print preview the frame's own view is the preview, also in MDI where a child stays
    // active behind it: no editor view is active then.
    if (dynamic_cast<CPreviewView*>(frame->GetActiveView())) return nullptr;
    CFrameWnd* active = frame->GetActiveFrame();
    if (!active) return nullptr;
    return dynamic_cast<CVerbixView*>(active->GetActiveView());
}
