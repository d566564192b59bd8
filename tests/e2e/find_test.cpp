// Find and replace in the editor, driven through the real Find and Replace dialogs: no
// wrap-around, overlapping matches, the initial find text, Replace, Replace All, the
// direction buttons, and how a second dialog command treats the open one.
#include <windows.h>

#include "editor.h"
#include "ids.h"

namespace e2e {
namespace {

// Controls of the system's find and replace dialogs.
constexpr int kFindWhat = 1152;     // edt1
constexpr int kReplaceWith = 1153;  // edt2
constexpr int kReplaceButton = 1024;     // psh1
constexpr int kReplaceAllButton = 1025;  // psh2
constexpr int kUpButton = 1056;          // rad1
constexpr int kDownButton = 1057;        // rad2
constexpr int kDirectionGroup = 1072;    // grp1
constexpr char kFinished[] = "Verbix has finished searching the document.";

class Find : public EditorScenario {
protected:
    // Starts the editor on a file holding the text.
    void Open(const std::string& text) {
        std::string path = InDir("find.txt");
        ASSERT_TRUE(WriteFileBytes(path, text));
        ASSERT_TRUE(StartEditor("\"" + path + "\""));
        Sync();
        ASSERT_EQ(Text(), text);
    }

    // The editor's Find ("Find") or Replace ("Replace") dialog, or null.
    HWND FindReplaceDialog(const char* caption) {
        return FindTopLevel(Editor().Id(), "#32770", caption);
    }

    // Posts the command and waits for the dialog with this caption.
    HWND OpenDialog(int command, const char* caption) {
        PostCommandToFrame(command);
        HWND dialog = WaitForTopLevel(Editor().Id(), "#32770", caption, kAppearMs);
        Sync();
        return dialog;
    }

    // The editor's visible message box (caption "Verbix"), waited for; null when none came.
    HWND WaitForMessageBox() {
        HWND box = nullptr;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(Editor().Id()))
                if (WindowClass(w) == "#32770" && IsWindowVisible(w) && WindowText(w) == "Verbix")
                    box = w;
            return box != nullptr;
        }, kAppearMs);
        return box;
    }

    // Expects message 164 with the information icon and closes it with OK.
    void ExpectFinishedAndClose() {
        HWND box = WaitForMessageBox();
        ASSERT_NE(box, nullptr) << "message 164 did not appear";
        DialogInfo info = ReadDialog(box);
        EXPECT_EQ(info.text, kFinished);
        EXPECT_EQ(info.icon, Icon::Information);
        EXPECT_EQ(info.PushButtonIds(), std::vector<int>{IDOK});
        ASSERT_TRUE(PressButton(box, IDOK));
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        Sync();
    }

    // No message box of the editor is shown.
    void ExpectNoMessageBox() {
        for (HWND w : TopLevelWindows(Editor().Id()))
            EXPECT_FALSE(WindowClass(w) == "#32770" && IsWindowVisible(w) &&
                         WindowText(w) == "Verbix")
                << "unexpected box: " << ReadDialog(w).text;
    }

    // Sets a dialog's edit field.
    static void SetField(HWND dialog, int id, const std::string& text) {
        SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Presses a dialog button and waits until the editor has handled it.
    void Press(HWND dialog, int id) {
        ASSERT_TRUE(PressButton(dialog, id)) << "button " << id;
        Sync();
    }

    // The selection of the editing control as (start, end).
    std::pair<int, int> Selection() const {
        DWORD sel = static_cast<DWORD>(SendMessageA(Edit(), EM_GETSEL, 0, 0));
        return {LOWORD(sel), HIWORD(sel)};
    }
    void Select(int start, int end) {
        SendMessageA(Edit(), EM_SETSEL, start, end);
        Sync();
    }
    // Find in Files opens the shell's search window on the folder, and closes it again (the
    // shell's window belongs to the shell's process: closed, not ended).
    void ExpectFindInFilesOpensTheShellOn(const std::string& folder) {
        PostCommandToFrame(kFindInFiles);
        HWND shell = nullptr;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(0))
                if (IsWindowVisible(w) && WindowProcessId(w) != Editor().Id() &&
                    WindowClass(w) == "ExplorerWClass" && SameName(WindowText(w), folder))
                    shell = w;
            return shell != nullptr;
        }, kAppearMs);
        EXPECT_NE(shell, nullptr) << "no shell window on " << folder;
        if (shell) {
            PostMessageA(shell, WM_CLOSE, 0, 0);
            EXPECT_TRUE(WaitForWindowGone(shell, kAppearMs));
        }
        Sync();
        EXPECT_TRUE(IsWindowVisible(Frame()));
    }
};

using Sel = std::pair<int, int>;

// Find Next stops at the last match: message 164, the selection stays, and F3 (both the key and
// the command) shows the message again instead of starting over at the top.
TEST_F(Find, NoWrapAfterTheLastMatch) {
    Open("abc abc");
    HWND dialog = OpenDialog(kFind, "Find");
    ASSERT_NE(dialog, nullptr);
    SetField(dialog, kFindWhat, "abc");
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Sel(0, 3));
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Sel(4, 7));
    Press(dialog, IDOK);
    ExpectFinishedAndClose();
    EXPECT_EQ(Selection(), Sel(4, 7));

    PostMessageA(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Select(7, 7);
    PostKey(Edit(), VK_F3);
    ExpectFinishedAndClose();
    EXPECT_EQ(Selection(), Sel(7, 7));
    PostCommandToFrame(kFindNext);
    ExpectFinishedAndClose();
    EXPECT_EQ(Selection(), Sel(7, 7));
    EXPECT_EQ(Text(), "abc abc");
}

// With the first "aa" of "aaaa" selected, the dialog offers "aa" and Find Next finds the one
// starting at the second character; F3 goes on to the third.
TEST_F(Find, OverlappingMatchStartsOneCharacterIn) {
    Open("aaaa");
    Select(0, 2);
    HWND dialog = OpenDialog(kFind, "Find");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kFindWhat)), "aa");
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Sel(1, 3));
    Command(kFindNext);
    EXPECT_EQ(Selection(), Sel(2, 4));
    ExpectNoMessageBox();
}

// A selection over a line break offers the last find text, not the selection.
TEST_F(Find, MultiLineSelectionOffersTheLastFindText) {
    Open("one\r\ntwo\r\nthree");
    HWND dialog = OpenDialog(kFind, "Find");
    ASSERT_NE(dialog, nullptr);
    SetField(dialog, kFindWhat, "two");
    Press(dialog, IDOK);
    EXPECT_EQ(Selection(), Sel(5, 8));
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));

    Select(0, 8);
    dialog = OpenDialog(kFind, "Find");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kFindWhat)), "two");
}

// Replace on a selection that is no match only selects the next match; pressed again it
// replaces that one and selects the following match.
TEST_F(Find, ReplaceFirstSelectsThenReplaces) {
    Open("x foo foo");
    Select(0, 1);
    HWND dialog = OpenDialog(kReplace, "Replace");
    ASSERT_NE(dialog, nullptr);
    SetField(dialog, kFindWhat, "foo");
    SetField(dialog, kReplaceWith, "bar");
    Press(dialog, kReplaceButton);
    EXPECT_EQ(Text(), "x foo foo");
    EXPECT_EQ(Selection(), Sel(2, 5));
    Press(dialog, kReplaceButton);
    EXPECT_EQ(Text(), "x bar foo");
    EXPECT_EQ(Selection(), Sel(6, 9));
    ExpectNoMessageBox();
    Press(dialog, kReplaceButton);
    ExpectFinishedAndClose();
    EXPECT_EQ(Text(), "x bar bar");
}

// Replace All runs from the caret to the end once: earlier matches stay, a replacement that
// holds the find text is not replaced again, and message 164 ends it.
TEST_F(Find, ReplaceAllRunsOnceFromTheCaretToTheEnd) {
    struct Case {
        const char* text;
        int caret;
        const char* find;
        const char* replace;
        const char* expected;
    };
    const Case cases[] = {
        {"foo foo foo", 4, "foo", "bar", "foo bar bar"},
        {"aaa", 0, "a", "aa", "aaaaaa"},
        {"Foo foo", 0, "foo", "x", "x x"},  // match case off by default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(c.text);
        Select(c.caret, c.caret);
        HWND dialog = OpenDialog(kReplace, "Replace");
        ASSERT_NE(dialog, nullptr);
        SetField(dialog, kFindWhat, c.find);
        SetField(dialog, kReplaceWith, c.replace);
        Press(dialog, kReplaceAllButton);
        ExpectFinishedAndClose();
        EXPECT_EQ(Text(), c.expected);
        ASSERT_TRUE(CloseEditor());
    }
}

// In a UTF-8 document a pattern typed in the dialog finds the same characters, past CJK text
// before it, and Replace All writes its replacement into the UTF-8 file.
TEST_F(Find, ReplaceAllInAUtf8Document) {
    const std::string path = InDir("utf8.txt");
    ASSERT_TRUE(WriteFileBytes(path, "\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9 \xE2\x82\xAC caf\xC3\xA9"));
    ASSERT_TRUE(StartEditor("\"" + path + "\""));
    Sync();
    HWND dialog = OpenDialog(kReplace, "Replace");
    ASSERT_NE(dialog, nullptr);
    SetField(dialog, kFindWhat, "caf\xE9");
    SetField(dialog, kReplaceWith, "na\xEFve");
    Press(dialog, kReplaceAllButton);
    ExpectFinishedAndClose();
    PressButton(dialog, IDCANCEL);
    Sync();
    Command(57603);
    EXPECT_EQ(ReadFileBytes(path), "\xE4\xB8\xAD\xE6\x96\x87 na\xC3\xAFve \xE2\x82\xAC na\xC3\xAFve");
    ASSERT_TRUE(CloseEditor());
}

// Replace All with no match past the caret changes nothing and still ends with message 164.
TEST_F(Find, ReplaceAllWithoutMatchOnlyReports) {
    Open("foo bar");
    Select(2, 2);
    HWND dialog = OpenDialog(kReplace, "Replace");
    ASSERT_NE(dialog, nullptr);
    SetField(dialog, kFindWhat, "foo");
    SetField(dialog, kReplaceWith, "x");
    Press(dialog, kReplaceAllButton);
    ExpectFinishedAndClose();
    EXPECT_EQ(Text(), "foo bar");
}

// The Up and Down buttons are offered only with Rich Edit 2.0.
TEST_F(Find, DirectionButtonsOnlyWithRichEdit20) {
    for (DWORD richEdit20 : {0u, 1u}) {
        SCOPED_TRACE(richEdit20);
        ASSERT_TRUE(SetSetting("General", "UseRichEdit20", richEdit20));
        Open("abc");
        HWND dialog = OpenDialog(kFind, "Find");
        ASSERT_NE(dialog, nullptr);
        for (int id : {kUpButton, kDownButton, kDirectionGroup}) {
            HWND control = GetDlgItem(dialog, id);
            EXPECT_EQ(control && IsWindowVisible(control), richEdit20 != 0) << "control " << id;
        }
        ASSERT_TRUE(CloseEditor());
    }
}

// With Rich Edit 2.0, Up searches towards the start and stops there with message 164.
TEST_F(Find, UpSearchStopsAtTheStart) {
    ASSERT_TRUE(SetSetting("General", "UseRichEdit20", 1));
    Open("a a a");
    Select(5, 5);
    HWND dialog = OpenDialog(kFind, "Find");
    ASSERT_NE(dialog, nullptr);
    SetField(dialog, kFindWhat, "a");
    ASSERT_TRUE(PressButton(dialog, kUpButton));
    Sync();
    for (Sel expected : {Sel(4, 5), Sel(2, 3), Sel(0, 1)}) {
        Press(dialog, IDOK);
        EXPECT_EQ(Selection(), expected);
    }
    Press(dialog, IDOK);
    ExpectFinishedAndClose();
    EXPECT_EQ(Selection(), Sel(0, 1));
}

// Replace while Find is open closes Find and opens Replace; Find while Find is open only
// brings it to the front, with its texts as they are.
TEST_F(Find, SecondDialogCommandSwapsOrActivates) {
    Open("abc");
    HWND find = OpenDialog(kFind, "Find");
    ASSERT_NE(find, nullptr);
    SetField(find, kFindWhat, "typed");
    HWND again = OpenDialog(kFind, "Find");
    EXPECT_EQ(again, find);
    EXPECT_EQ(WindowText(GetDlgItem(find, kFindWhat)), "typed");

    HWND replace = OpenDialog(kReplace, "Replace");
    ASSERT_NE(replace, nullptr);
    EXPECT_TRUE(WaitForWindowGone(find, kAppearMs));
    EXPECT_EQ(FindReplaceDialog("Find"), nullptr);
    EXPECT_TRUE(IsWindowVisible(replace));

    // And back: Find closes the Replace dialog.
    find = OpenDialog(kFind, "Find");
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(WaitForWindowGone(replace, kAppearMs));
}

// Find in Files on a document never saved opens the shell's search in the program's own folder.
TEST_F(Find, FindInFilesOfUntitledOpensTheProgramFolder) {
    ASSERT_TRUE(StartEditor());
    Sync();
    ExpectFindInFilesOpensTheShellOn(BaseName(DirName(ProgramPath("verbix.exe"))));
}

// The search is the shell's, given only the folder: a UTF-16 document's opens on its folder as
// an ANSI document's does.
TEST_F(Find, FindInFilesOfAUnicodeDocumentOpensItsFolder) {
    const std::string path = InDir("wide.txt");
    ASSERT_TRUE(WriteFileBytes(path, std::string("\xFF\xFE\x2D\x4Ex\0", 6)));
    OpenInEditor(path);
    ExpectFindInFilesOpensTheShellOn(BaseName(Dir()));
}

}  // namespace
}  // namespace e2e
