// Arithmetic of the view's editing commands that needs no window: the selection rule of the
// update handlers, the bounds and caret positions of Go To, and the Undo and Redo labels.
// Free of Windows headers.
#pragma once

namespace verbix {

// Whether the view has a selection: a range of at least one character, or the pair (0, -1)
// that stands for the whole text.
bool HasSelection(long start, long end);

// What Go To goes to: the index of the item in the dialog's list.
enum class GoToMode { Line = 0, Character = 1, Column = 2 };

// The figures the view computes before the Go To dialog opens.
struct GoToBounds {
    long lineCount = 0;   // EM_GETLINECOUNT
    long textLength = 0;  // WM_GETTEXTLENGTH
    long lineLength = 1;  // characters of the current line, its line break included
};

// The length of the current line for the Column range: the start of the next line
// (or textLength + 1 when there is none, nextLineStart == -1) minus the start of the
// current line minus one; 1 when that comes to 0.
long GoToLineLength(long currentLineStart, long nextLineStart, long textLength);

// The largest value the mode accepts; the smallest is always 1.
long GoToMaximum(GoToMode mode, const GoToBounds& bounds);

// Where the caret goes after OK: Character: value - 1; Column: the current line's start +
// value - 1. For Line the result is the 0-based line (value - 1) whose start, the control's
// LineIndex of it, takes the caret.
long GoToCaret(GoToMode mode, long value, long currentLineStart);

// The string ids of the Undo and Redo menu labels for a Rich Edit 2.0 undo type
// (1 typing, 2 delete, 3 drag and drop, 4 cut, 5 paste; anything else gets the plain label).
unsigned UndoLabelId(int undoType);
unsigned RedoLabelId(int undoType);

}  // namespace verbix
