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
// What a group of status panes was last computed from. The idle pass asks Changed with the
// inputs of this pass and recomputes the panes only when it answers true: the first time, and
// whenever an input differs from the last pass. Inputs is a plain struct with ==.
template <class Inputs>
class PaneInputs {
public:
    bool Changed(const Inputs& now) {
        if (m_known && now == m_last) return false;
        m_last = now;
        m_known = true;
        return true;
    }
    // The next pass recomputes whatever it is asked.
    void Forget() { m_known = false; }

private:
    Inputs m_last{};
    bool m_known = false;
};

// The inputs of the position panes (line and column, character, selection length): the view
// they describe, its selection, its text length and its count of text changes.
struct PositionInputs {
    const void* view = nullptr;
    long start = 0, end = 0, length = 0;
    unsigned changes = 0;
    bool operator==(const PositionInputs& o) const {
        return view == o.view && start == o.start && end == o.end && length == o.length &&
               changes == o.changes;
    }
};

}  // namespace verbix
