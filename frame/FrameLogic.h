// Arithmetic of the frames free of Windows headers: the SDI caption, the decision of what a
// stored window position puts back, and the full-screen rectangles.
#pragma once
#include <string>

namespace verbix {

// The longest caption the frame builds (one less than its buffer of 516 characters).
constexpr size_t kMaxCaption = 515;

// The SDI frame's caption. name: the document title, or nullptr for none. baseTitle: the
// program name part (empty when only the file name is shown). prefix: the document title comes
// first. windowNumber: appended as ":n" when greater than 0. Cut to kMaxCaption characters.
std::string FrameCaption(const char* name, const std::string& baseTitle, bool prefix,
                         int windowNumber);

// A rectangle in screen pixels, as stored.
struct PlacementRect {
    long left = 0, top = 0, right = 0, bottom = 0;
};

// What a stored window position does at restore time.
enum class RestoreAction {
    None,  // nothing stored that fits: the window stays as the framework put it
    Show,  // show the window with the stored show state (maximized or minimized)
    Place  // move and size the window to the stored rectangle and show it
};

// The decision for a stored show state and rectangle on a screen of the given size: 2 and 3
// show, otherwise the rectangle is placed when it overlaps (0, 0, cx, cy).
RestoreAction DecideRestore(int showCmd, const PlacementRect& rect, long screenCx, long screenCy);

// A stored window rectangle brought wholly into the work area of its monitor: no larger than
// the area, and moved the least way in, so that its caption can always be reached.
PlacementRect FitIntoWorkArea(const PlacementRect& rect, const PlacementRect& work);

}  // namespace verbix
