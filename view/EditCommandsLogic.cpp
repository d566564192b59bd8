// The selection rule, Go To arithmetic and Undo/Redo labels of the editing commands.
#include "view/EditCommandsLogic.h"

#include "res/resource.h"

namespace verbix {

// The pair 0 and -1 is the rich edit control's form for the whole text; its difference is
// negative, so it needs its own test.
bool HasSelection(long start, long end) { return end - start > 0 || (start == 0 && end == -1); }

// Leaves out one line-end character. The last line (-1) is treated as if one followed: start 10
// and text length 15 give 16 - 10 - 1 = 5. An empty line gives 1, so column 1 stays valid.
long GoToLineLength(long currentLineStart, long nextLineStart, long textLength) {
    const long next = nextLineStart == -1 ? textLength + 1 : nextLineStart;
    const long length = next - currentLineStart - 1;
    return length == 0 ? 1 : length;
}

long GoToMaximum(GoToMode mode, const GoToBounds& bounds) {
    switch (mode) {
        case GoToMode::Line: return bounds.lineCount;
        case GoToMode::Character: return bounds.textLength;
        case GoToMode::Column: return bounds.lineLength;
    }
    return 0;
}

// Turns a value counted from 1 into an offset from 0: column 3 of a line starting at 10 gives 12.
long GoToCaret(GoToMode mode, long value, long currentLineStart) {
    return mode == GoToMode::Column ? currentLineStart + value - 1 : value - 1;
}

// The order follows the rich edit undo name codes 1 to 5; others get the plain label.
unsigned UndoLabelId(int undoType) {
    static const unsigned ids[] = {IDS_UNDO, IDS_UNDO_TYPING, IDS_UNDO_DELETE,
                                   IDS_UNDO_DRAGDROP, IDS_UNDO_CUT, IDS_UNDO_PASTE};
    return undoType >= 1 && undoType <= 5 ? ids[undoType] : IDS_UNDO;
}

unsigned RedoLabelId(int undoType) {
    static const unsigned ids[] = {IDS_REDO, IDS_REDO_TYPING, IDS_REDO_DELETE,
                                   IDS_REDO_DRAGDROP, IDS_REDO_CUT, IDS_REDO_PASTE};
    return undoType >= 1 && undoType <= 5 ? ids[undoType] : IDS_REDO;
}

}  // namespace verbix
