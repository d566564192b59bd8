// The selection rule, Go To arithmetic and Undo/Redo labels of the editing commands.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "view/EditCommandsLogic.h"

namespace verbix {
namespace {

TEST(HasSelection, NonEmptyRangeOrWholeText) {
    struct {
        long start, end;
        bool has;
    } cases[] = {
        {0, 0, false}, {5, 5, false}, {0, 1, true}, {3, 7, true},
        {0, -1, true},   // everything selected
        {2, -1, false},  // only (0, -1) stands for everything
        {7, 3, false},
    };
    for (const auto& c : cases) EXPECT_EQ(HasSelection(c.start, c.end), c.has) << c.start << "," << c.end;
}

TEST(GoTo, LineLengthFromTheLineStarts) {
    // A text of two lines "ab" and "cd" whose second line starts at 3 and whose length is 5.
    EXPECT_EQ(GoToLineLength(0, 3, 5), 2);    // first line: next start - start - 1
    EXPECT_EQ(GoToLineLength(3, -1, 5), 2);   // last line: text length + 1 - start - 1
    EXPECT_EQ(GoToLineLength(0, -1, 0), 1);   // empty text: 0 becomes 1
    EXPECT_EQ(GoToLineLength(3, 4, 9), 1);    // a line holding only its break: 0 becomes 1
}

TEST(GoTo, RangesAndCaretsByMode) {
    const GoToBounds b{3, 20, 6};
    EXPECT_EQ(GoToMaximum(GoToMode::Line, b), 3);
    EXPECT_EQ(GoToMaximum(GoToMode::Character, b), 20);
    EXPECT_EQ(GoToMaximum(GoToMode::Column, b), 6);
    // Line 1 and Character 1 both lead to position 0; Column 1 to the start of the line.
    EXPECT_EQ(GoToCaret(GoToMode::Line, 1, 10), 0);
    EXPECT_EQ(GoToCaret(GoToMode::Character, 1, 10), 0);
    EXPECT_EQ(GoToCaret(GoToMode::Column, 1, 10), 10);
    EXPECT_EQ(GoToCaret(GoToMode::Column, 4, 10), 13);
}

TEST(UndoRedoLabels, ByUndoType) {
    struct {
        int type;
        unsigned undo, redo;
    } cases[] = {
        {0, IDS_UNDO, IDS_REDO},
        {1, IDS_UNDO_TYPING, IDS_REDO_TYPING},
        {2, IDS_UNDO_DELETE, IDS_REDO_DELETE},
        {3, IDS_UNDO_DRAGDROP, IDS_REDO_DRAGDROP},
        {4, IDS_UNDO_CUT, IDS_REDO_CUT},
        {5, IDS_UNDO_PASTE, IDS_REDO_PASTE},
        {6, IDS_UNDO, IDS_REDO},
        {-1, IDS_UNDO, IDS_REDO},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UndoLabelId(c.type), c.undo) << c.type;
        EXPECT_EQ(RedoLabelId(c.type), c.redo) << c.type;
    }
    EXPECT_EQ(UndoLabelId(1), 1051u);
    EXPECT_EQ(RedoLabelId(1), 1045u);
}

}  // namespace
}  // namespace verbix
