// The editing commands of the view through the real program: the case commands,
// Delete Line, Copy, Append to Clipboard and Paste against the shared clipboard, the Go To
// and Date and Time dialogs, and the Undo and Redo items of the Edit menu.
#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "ids.h"

namespace e2e {
namespace {

// Command ids of the editing commands.

// Controls of the two dialogs.
constexpr int kGoToValue = 1000;
constexpr int kGoToWhat = 1026;
constexpr int kDateTimeList = 1018;

constexpr char kDialogClass[] = "#32770";

class Editing : public EditorScenario {
protected:
    void TearDown() override {
        ClearClipboard();
        EditorScenario::TearDown();
    }

    // Opens a file holding the bytes in a fresh editor.
    void OpenText(const std::string& bytes) {
        std::string path = InDir("edit.txt");
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        ASSERT_TRUE(StartEditor("\"" + path + "\""));
        Sync();
        ASSERT_NE(Edit(), nullptr);
    }

    // The selection of the editing control (EM_GETSEL's packed result: both below 65536 here).
    std::pair<int, int> Selection() const {
        LRESULT r = SendMessageA(Edit(), EM_GETSEL, 0, 0);
        return {LOWORD(r), HIWORD(r)};
    }
    void Select(int start, int end) {
        SendMessageA(Edit(), EM_SETSEL, start, end);
        Sync();
    }
    int LineIndex(int line) const {
        return static_cast<int>(SendMessageA(Edit(), EM_LINEINDEX, line, 0));
    }

    // The Edit menu as the user sees it on opening it: the editor has run its update handlers
    // (WM_INITMENUPOPUP, through the menu probe loaded into it) and the items are read.
    std::vector<MenuItem> EditMenu() const { return ReadMenuNamed(Frame(), "&Edit"); }
    std::vector<MenuItem> ChangeCaseMenu() const {
        return ReadMenuNamed(Frame(), "&Edit", "Change Case");
    }
    static bool Enabled(const std::vector<MenuItem>& items, int id) {
        const MenuItem* item = FindMenuId(items, id);
        return item && !item->Grayed();
    }
    static std::string ItemText(const std::vector<MenuItem>& items, int id) {
        const MenuItem* item = FindMenuId(items, id);
        return item ? item->text : "(no item " + std::to_string(id) + ")";
    }
    // Whether the Edit menu, once opened, shows the item of this command enabled.
    bool EnabledInEditMenu(int id) const {
        return Enabled(EditMenu(), id);
    }

    // The dialog of the editor with this caption, waited for.
    HWND WaitForEditorDialog(const char* caption) {
        return WaitForTopLevel(Editor().Id(), kDialogClass, caption, kAppearMs);
    }
    // A visible dialog of the editor other than `except`, waited for (a message box on top).
    HWND WaitForOtherDialog(HWND except) {
        HWND found = nullptr;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(Editor().Id()))
                if (w != except && IsWindowVisible(w) && WindowClass(w) == kDialogClass) found = w;
            return found != nullptr;
        }, kAppearMs);
        return found;
    }

    // Waits until the dialog's idle update has made the control enabled or disabled (a message
    // posted to the dialog wakes its modal loop, which updates when its queue is empty again).
    static bool WaitForEnabled(HWND dialog, HWND control, bool enabled) {
        bool posted = false;
        return WaitUntil([&] {
            if (posted && (IsWindowEnabled(control) != FALSE) == enabled) return true;
            posted = PostMessageA(dialog, WM_NULL, 0, 0) != FALSE;
            return false;
        }, 5000);
    }

    // Opens Go To, chooses the mode and the value and presses "Go To"; the dialog, still open
    // when the value was refused.
    HWND GoTo(int mode, const std::string& value) {
        PostCommandToFrame(kGoTo);
        HWND dialog = WaitForEditorDialog("Go To");
        if (!dialog) return nullptr;
        HWND list = GetDlgItem(dialog, kGoToWhat);
        SendMessageA(list, LB_SETCURSEL, mode, 0);
        SetDlgItemTextA(dialog, kGoToValue, value.c_str());
        PressButton(dialog, IDOK);
        Sync();
        return dialog;
    }

    // ------------------------------------------------------------ the clipboard, from here

    static bool OpenClipboardRetrying() {
        return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; }, 5000);
    }
    static void ClearClipboard() {
        if (OpenClipboardRetrying()) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    static bool PutClipboardText(const std::string& text) {
        if (!OpenClipboardRetrying()) return false;
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        bool ok = SetClipboardData(CF_TEXT, block) != nullptr;
        CloseClipboard();
        return ok;
    }
    static bool PutClipboardBitmap() {
        if (!OpenClipboardRetrying()) return false;
        EmptyClipboard();
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
        ReleaseDC(nullptr, screen);
        bool ok = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
        CloseClipboard();
        return ok;
    }
    static std::string ClipboardText(bool* present = nullptr) {
        std::string text;
        if (present) *present = false;
        if (!OpenClipboardRetrying()) return text;
        if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
            if (const char* p = static_cast<const char*>(GlobalLock(block))) {
                text = p;
                if (present) *present = true;
                GlobalUnlock(block);
            }
        }
        CloseClipboard();
        return text;
    }
    static std::wstring ClipboardUnicode() {
        std::wstring text;
        if (!OpenClipboardRetrying()) return text;
        if (HGLOBAL block = GetClipboardData(CF_UNICODETEXT)) {
            if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(block))) {
                text = p;
                GlobalUnlock(block);
            }
        }
        CloseClipboard();
        return text;
    }
    static bool PutClipboardUnicode(const std::wstring& text) {
        if (!OpenClipboardRetrying()) return false;
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(block);
        bool ok = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        CloseClipboard();
        return ok;
    }
    // The formats the clipboard reports, in its order.
    static std::vector<UINT> ClipboardFormats() {
        std::vector<UINT> formats;
        if (!OpenClipboardRetrying()) return formats;
        for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) formats.push_back(f);
        CloseClipboard();
        return formats;
    }
};

// ---------------------------------------------------------------- case commands

// Lower and Upper convert the accented letters of code page 1252 through the system.
TEST_F(Editing, LowerAndUpperConvertAccentedLetters) {
    if (GetACP() != 1252) GTEST_SKIP() << "ANSI code page " << GetACP() << ", not 1252";
    ASSERT_NO_FATAL_FAILURE(OpenText("\xE0\xC9 \xF1\xD1 Ab x"));  // àÉ ñÑ Ab x
    Select(0, 8);
    Command(kUpper);
    EXPECT_EQ(Text(), "\xC0\xC9 \xD1\xD1 AB x");
    EXPECT_EQ(Selection(), std::make_pair(0, 8));
    Command(kLower);
    EXPECT_EQ(Text(), "\xE0\xE9 \xF1\xF1 ab x");
    EXPECT_EQ(Selection(), std::make_pair(0, 8));
    Command(kUndo);  // one step: back to the upper-case text
    EXPECT_EQ(Text(), "\xC0\xC9 \xD1\xD1 AB x");
}

// A UTF-8 document keeps every character through the case commands, Copy, Append to
// Clipboard, Paste and Delete Line, and saves as UTF-8: Upper maps é to É and leaves ß (no
// single upper-case letter), Toggle swaps only ASCII letters; the clipboard gets the text as
// CF_UNICODETEXT beside CF_TEXT.
TEST_F(Editing, UnicodeTextKeepsItsCharacters) {
    const std::string path = InDir("edit.txt");
    ASSERT_NO_FATAL_FAILURE(OpenText("stra\xC3\x9F" "e caf\xC3\xA9 \xE4\xB8\xAD abc\r\nsecond\r\n"));
    auto saved = [&] {
        Command(57603);
        return ReadFileBytes(path);
    };
    Select(0, 17);
    Command(kUpper);
    EXPECT_EQ(Selection(), std::make_pair(0, 17));
    EXPECT_EQ(saved(), "STRA\xC3\x9F" "E CAF\xC3\x89 \xE4\xB8\xAD ABC\r\nsecond\r\n");
    Command(kToggleCase);
    EXPECT_EQ(saved(), "stra\xC3\x9F" "e caf\xC3\x89 \xE4\xB8\xAD abc\r\nsecond\r\n");
    Command(kUndo);
    EXPECT_EQ(saved(), "STRA\xC3\x9F" "E CAF\xC3\x89 \xE4\xB8\xAD ABC\r\nsecond\r\n");

    Select(12, 13);  // the CJK character
    Command(kCopy);
    EXPECT_EQ(ClipboardUnicode(), L"\u4E2D");
    ASSERT_TRUE(PutClipboardText("x"));
    Command(kAppend);
    EXPECT_EQ(ClipboardUnicode(), L"x\u4E2D");
    EXPECT_EQ(ClipboardText(), "x?");  // programs that read ANSI get the best fit

    ASSERT_TRUE(PutClipboardUnicode(L"\u20AC\u6587"));
    Select(0, 0);
    Command(kPaste);
    EXPECT_EQ(saved(), "\xE2\x82\xAC\xE6\x96\x87STRA\xC3\x9F" "E CAF\xC3\x89 \xE4\xB8\xAD ABC\r\nsecond\r\n");
    Select(3, 3);
    Command(kDeleteLine);
    EXPECT_EQ(saved(), "second\r\n");
    // Text that begins like rich text is pasted as the text it is.
    ASSERT_TRUE(PutClipboardUnicode(L"{\\rtf1 \\b \u4E2D}"));
    Select(0, 0);
    Command(kPaste);
    EXPECT_EQ(saved(), "{\\rtf1 \\b \xE4\xB8\xAD}second\r\n");
}

// Toggle case swaps only ASCII letters, keeps the range selected, and one Undo restores it,
// with the single-level undo of Rich Edit 1.0 and the multi-level undo of Rich Edit 2.0.
TEST_F(Editing, ToggleCaseKeepsSelectionAndUndoes) {
    for (DWORD richEdit20 : {0, 1}) {
        SCOPED_TRACE(richEdit20 ? "Rich Edit 2.0" : "Rich Edit 1.0");
        ASSERT_TRUE(SetSetting("General", "UseRichEdit20", richEdit20));
        ASSERT_NO_FATAL_FAILURE(OpenText("> Hello World 123 \xC9t\xE9 <"));
        Select(2, 23);
        Command(kToggleCase);
        EXPECT_EQ(Text(), "> hELLO wORLD 123 \xC9T\xE9 <");
        EXPECT_EQ(Selection(), std::make_pair(2, 23));
        Command(kUndo);
        EXPECT_EQ(Text(), "> Hello World 123 \xC9t\xE9 <");
        ASSERT_TRUE(CloseEditor());
    }
}

// Capitalize starts words after white space only, keeps the range and undoes in one step.
TEST_F(Editing, CapitalizeKeepsSelectionAndUndoes) {
    const std::string text = "hELLO wORLD\tfoo\r\nbar x-ray o'neil \xE9T\xC9";
    ASSERT_NO_FATAL_FAILURE(OpenText(text));
    SendMessageA(Edit(), EM_SETSEL, 0, -1);
    Sync();
    std::pair<int, int> before = Selection();
    EXPECT_EQ(before.first, 0);
    Command(kCapitalize);
    EXPECT_EQ(Text(), "Hello World\tFoo\r\nBar X-ray O'neil \xE9t\xC9");
    EXPECT_EQ(Selection(), before);
    Command(kUndo);
    EXPECT_EQ(Text(), text);
}

// The case commands are disabled without a selection.
TEST_F(Editing, CaseCommandsNeedASelection) {
    ASSERT_NO_FATAL_FAILURE(OpenText("abc"));
    Select(1, 1);
    std::vector<MenuItem> cases = ChangeCaseMenu();
    ASSERT_EQ(cases.size(), 4u);
    for (int id : {kLower, kUpper, kToggleCase, kCapitalize}) {
        ASSERT_NE(FindMenuId(cases, id), nullptr) << id;
        EXPECT_FALSE(Enabled(cases, id)) << id;
    }
    EXPECT_FALSE(EnabledInEditMenu(kCopy));
    PostCommandToFrame(kUpper);  // as its accelerator would: a disabled command is not carried out
    Sync();
    EXPECT_EQ(Text(), "abc");
    Select(0, 2);
    cases = ChangeCaseMenu();
    for (int id : {kLower, kUpper, kToggleCase, kCapitalize}) EXPECT_TRUE(Enabled(cases, id)) << id;
    EXPECT_TRUE(EnabledInEditMenu(kCopy));
}

// ---------------------------------------------------------------- Delete Line

// The caret inside the second of three lines: that line goes with its line break.
TEST_F(Editing, DeleteLineRemovesTheMiddleLine) {
    ASSERT_NO_FATAL_FAILURE(OpenText("a\r\nb\r\nc"));
    int middle = LineIndex(1);
    Select(middle + 1, middle + 1);
    Command(kDeleteLine);
    EXPECT_EQ(Text(), "a\r\nc");
}

// On the last line the text goes and the line break before it stays.
TEST_F(Editing, DeleteLineOnTheLastLineLeavesAnEmptyLine) {
    ASSERT_NO_FATAL_FAILURE(OpenText("a\r\nb\r\nc"));
    int last = LineIndex(2);
    Select(last, last);
    Command(kDeleteLine);
    EXPECT_EQ(Text(), "a\r\nb\r\n");
    Command(kUndo);
    EXPECT_EQ(Text(), "a\r\nb\r\nc");
}

// Delete Line is disabled on an empty text.
TEST_F(Editing, DeleteLineNeedsText) {
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_FALSE(EnabledInEditMenu(kDeleteLine));
    Type("x");
    EXPECT_TRUE(EnabledInEditMenu(kDeleteLine));
}

// ---------------------------------------------------------------- clipboard

// With Rich Edit 2.0 the control reports bare CR line ends; Copy puts CR LF on the clipboard,
// as CF_TEXT from the view.
TEST_F(Editing, CopyOfCarriageReturnLinesGivesCrLf) {
    ASSERT_TRUE(SetSetting("General", "UseRichEdit20", 1));
    ASSERT_NO_FATAL_FAILURE(OpenText("one\r\ntwo\r\nthree"));
    ASSERT_EQ(WindowClass(Edit()), "RichEdit20A");
    ClearClipboard();
    Select(0, 8);  // "one" CR "two" CR: the control counts one character per line end
    Command(kCopy);
    bool present = false;
    EXPECT_EQ(ClipboardText(&present), "one\r\ntwo\r\n");
    EXPECT_TRUE(present);
    EXPECT_EQ(GetClipboardOwner(), Edit());
    // Plain text only: CF_TEXT and what the system makes of it, no rich text.
    for (UINT f : ClipboardFormats())
        EXPECT_TRUE(f == CF_TEXT || f == CF_OEMTEXT || f == CF_UNICODETEXT || f == CF_LOCALE) << f;
}

// Without Rich Edit 2.0 the control reports CR LF, which Copy does not double.
TEST_F(Editing, CopyDoesNotDoubleCrLf) {
    ASSERT_NO_FATAL_FAILURE(OpenText("one\r\ntwo\r\nthree"));
    ClearClipboard();
    Select(0, LineIndex(2));  // "one" CR LF "two" CR LF
    Command(kCopy);
    EXPECT_EQ(ClipboardText(), "one\r\ntwo\r\n");
}

// Append with "abc" on the clipboard and "def" selected leaves "abcdef" as the only format the
// editor put there: the clipboard then reports just what a lone CF_TEXT gives (the formats the
// system synthesises from it, measured here with CF_TEXT put by this test).
TEST_F(Editing, AppendLeavesTheJoinedTextAsTheOnlyFormat) {
    ASSERT_TRUE(PutClipboardText("reference"));
    std::vector<UINT> lone = ClipboardFormats();
    ASSERT_FALSE(lone.empty());
    EXPECT_EQ(lone.front(), static_cast<UINT>(CF_TEXT));
    for (UINT f : lone)  // what the system may add to CF_TEXT
        EXPECT_TRUE(f == CF_TEXT || f == CF_OEMTEXT || f == CF_UNICODETEXT || f == CF_LOCALE) << f;

    ASSERT_NO_FATAL_FAILURE(OpenText("def"));
    ASSERT_TRUE(PutClipboardText("abc"));
    // A second format of the test's own that the editor's EmptyClipboard must remove.
    ASSERT_TRUE(OpenClipboardRetrying());
    HGLOBAL extra = GlobalAlloc(GMEM_MOVEABLE, 4);
    SetClipboardData(RegisterClipboardFormatA("Verbix test format"), extra);
    CloseClipboard();
    Select(0, 3);
    ASSERT_TRUE(EnabledInEditMenu(kAppend));
    Command(kAppend);
    EXPECT_EQ(ClipboardText(), "abcdef");
    // The same formats (the editor puts CF_UNICODETEXT beside CF_TEXT itself, so their order
    // may differ from the system's).
    std::vector<UINT> formats = ClipboardFormats();
    std::sort(formats.begin(), formats.end());
    std::sort(lone.begin(), lone.end());
    EXPECT_EQ(formats, lone);
    EXPECT_EQ(GetClipboardOwner(), Edit());
}

// Append is disabled when the clipboard holds no text, and then does nothing.
TEST_F(Editing, AppendNeedsTextOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(OpenText("def"));
    Select(0, 3);
    ASSERT_TRUE(PutClipboardBitmap());
    EXPECT_FALSE(EnabledInEditMenu(kAppend));
    PostCommandToFrame(kAppend);
    Sync();
    std::vector<UINT> formats = ClipboardFormats();
    EXPECT_NE(std::find(formats.begin(), formats.end(), static_cast<UINT>(CF_BITMAP)), formats.end());
    EXPECT_EQ(std::find(formats.begin(), formats.end(), static_cast<UINT>(CF_TEXT)), formats.end());
}

// Paste is disabled with only a bitmap on the clipboard, and a posted Paste is not carried
// out; with text it is enabled and inserts the text unchanged.
TEST_F(Editing, PasteIsDisabledWithOnlyABitmap) {
    ASSERT_NO_FATAL_FAILURE(OpenText("xy"));
    Select(1, 1);
    ASSERT_TRUE(PutClipboardBitmap());
    EXPECT_FALSE(EnabledInEditMenu(kPaste));
    PostCommandToFrame(kPaste);
    Sync();
    EXPECT_EQ(Text(), "xy");

    ASSERT_TRUE(PutClipboardText("<a\r\nb>"));
    EXPECT_TRUE(EnabledInEditMenu(kPaste));
    Command(kPaste);
    EXPECT_EQ(Text(), "x<a\r\nb>y");
    Command(kUndo);
    EXPECT_EQ(Text(), "xy");
}

// ---------------------------------------------------------------- Go To

// Go To needs more than one character.
TEST_F(Editing, GoToIsDisabledForOneCharacter) {
    ASSERT_NO_FATAL_FAILURE(OpenText("x"));
    EXPECT_FALSE(EnabledInEditMenu(kGoTo));
    Type("y");
    EXPECT_TRUE(EnabledInEditMenu(kGoTo));
}

// The dialog opens on "Line" with the value 1; Line 1 and Character 1 both go to position 0.
TEST_F(Editing, GoToLineOneAndCharacterOneGoToTheStart) {
    ASSERT_NO_FATAL_FAILURE(OpenText("abc\r\ndef\r\nghi"));
    Select(7, 7);
    PostCommandToFrame(kGoTo);
    HWND dialog = WaitForEditorDialog("Go To");
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, kGoToWhat);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kGoToValue)), "1");
    HWND goTo = GetDlgItem(dialog, IDOK);
    EXPECT_TRUE(IsWindowEnabled(goTo));
    // While idle, "Go To" follows the list's selection.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_TRUE(WaitForEnabled(dialog, goTo, false));
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    EXPECT_TRUE(WaitForEnabled(dialog, goTo, true));
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(0, 0));

    Select(7, 7);
    dialog = GoTo(1, "1");
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(0, 0));

    dialog = GoTo(0, "3");  // the last line
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(LineIndex(2), LineIndex(2)));
}

// Column 1 goes to the start of the line that holds the caret.
TEST_F(Editing, GoToColumnOneGoesToTheLineStart) {
    ASSERT_NO_FATAL_FAILURE(OpenText("abc\r\ndefgh\r\nij"));
    int second = LineIndex(1);
    Select(second + 3, second + 3);
    HWND dialog = GoTo(2, "1");
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(second, second));

    Select(second + 1, second + 1);
    dialog = GoTo(2, "4");
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(second + 3, second + 3));
}

// A value out of range keeps the dialog open with the platform's range message; a value that
// is not a number with its integer message; nothing moves.
TEST_F(Editing, GoToOutOfRangeKeepsTheDialogOpen) {
    ASSERT_NO_FATAL_FAILURE(OpenText("abc\r\ndef\r\nghi"));
    Select(5, 5);
    HWND dialog = GoTo(0, "4");
    ASSERT_NE(dialog, nullptr);
    HWND box = WaitForOtherDialog(dialog);
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text, "Please enter an integer between 1 and 3.");
    EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDOK}));
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    EXPECT_TRUE(IsWindow(dialog) && IsWindowVisible(dialog));
    // The focus went back to the value, which a user corrects.
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kGoToValue)), "4");

    SetDlgItemTextA(dialog, kGoToValue, "abc");
    PressButton(dialog, IDOK);
    box = WaitForOtherDialog(dialog);
    ASSERT_NE(box, nullptr);
    info = ReadDialog(box);
    EXPECT_EQ(info.text, "Please enter an integer.");
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    EXPECT_TRUE(IsWindow(dialog));

    // Character: the range is the text length.
    SendMessageA(GetDlgItem(dialog, kGoToWhat), LB_SETCURSEL, 1, 0);
    SetDlgItemTextA(dialog, kGoToValue, "0");
    PressButton(dialog, IDOK);
    box = WaitForOtherDialog(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "Please enter an integer between 1 and 13.");
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));

    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(5, 5));
}

// In a UTF-8 document Go To's columns and characters and the position panes count the
// control's characters, not the file's bytes; Date/Time goes in among them and the save
// writes it as UTF-8 beside them.
TEST_F(Editing, UnicodeTextGoToPanesAndDateTime) {
    const std::string path = InDir("edit.txt");
    ASSERT_NO_FATAL_FAILURE(OpenText("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD" "ab\r\n\xE4\xB8\xAD\xE6\x96\x87xyz\r\n"));
    HWND status = GetDlgItem(Frame(), 59393);
    const int second = LineIndex(1);  // 5 characters and the line break after them
    EXPECT_TRUE(second == 6 || second == 7) << second;
    Select(0, 0);
    HWND dialog = GoTo(2, "4");  // Column 4 of line 1: after é, € and 中
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(3, 3));
    EXPECT_EQ(StatusPaneText(status, 1), "ln 1, Col 4");
    EXPECT_EQ(StatusPaneText(status, 3), "Char: 4");
    dialog = GoTo(1, std::to_string(second + 3));  // after 中文 on line 2
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Selection(), std::make_pair(second + 2, second + 2));
    EXPECT_EQ(StatusPaneText(status, 1), "ln 2, Col 3");
    EXPECT_EQ(StatusPaneText(status, 3), "Char: " + std::to_string(second + 3));

    PostCommandToFrame(kDateTime);
    dialog = WaitForEditorDialog("Date and Time");
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, kDateTimeList);
    wchar_t wide[256] = L"";
    ASSERT_LT(SendMessageW(list, LB_GETTEXTLEN, 0, 0), 256);
    SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(wide));
    char item[512] = "";
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, item, sizeof item, nullptr, nullptr);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDateTimeList, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    Command(57603);
    EXPECT_EQ(ReadFileBytes(path), std::string("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD" "ab\r\n\xE4\xB8\xAD\xE6\x96\x87") +
                                       item + "xyz\r\n");
}

// ---------------------------------------------------------------- Date/Time

// The list holds the locale's formats of the local time without duplicates, the first one
// selected; a double click inserts the chosen one; Cancel inserts nothing.
TEST_F(Editing, DateTimeInsertsTheChosenFormat) {
    ASSERT_NO_FATAL_FAILURE(OpenText("<>"));
    Select(1, 1);
    // Today's short date in the locale's default form, taken on both sides of opening the dialog
    // so that midnight passing in between does not count.
    auto shortDate = [] {
        char text[256] = "";
        GetDateFormatA(GetUserDefaultLCID(), DATE_SHORTDATE, nullptr, nullptr, text, 256);
        return std::string(text);
    };
    const std::string dayBefore = shortDate();
    PostCommandToFrame(kDateTime);
    HWND dialog = WaitForEditorDialog("Date and Time");
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, kDateTimeList);
    int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    ASSERT_GT(count, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);

    // The items, read across the processes. Wine hands LB_GETTEXT of another process's list
    // back as UTF-16 whichever form was sent, so ask for that and convert to the ANSI code page.
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        ASSERT_LT(SendMessageW(list, LB_GETTEXTLEN, i, 0), 256);
        wchar_t wide[256] = L"";
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
        char text[512] = "";
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        items.push_back(text);
    }
    // No two items equal, ignoring case.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            EXPECT_NE(lstrcmpiA(items[i].c_str(), items[j].c_str()), 0) << items[i];
    // The first is the locale's default short date of today, as this process formats it.
    const std::string dayAfter = shortDate();
    ASSERT_FALSE(dayAfter.empty());
    EXPECT_TRUE(items.front() == dayBefore || items.front() == dayAfter)
        << items.front() << " is neither " << dayBefore << " nor " << dayAfter;

    int chosen = count > 1 ? 1 : 0;
    SendMessageA(list, LB_SETCURSEL, chosen, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDateTimeList, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Text(), "<" + items[chosen] + ">");

    // Cancel inserts nothing.
    std::string before = Text();
    PostCommandToFrame(kDateTime);
    dialog = WaitForEditorDialog("Date and Time");
    ASSERT_NE(dialog, nullptr);
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Text(), before);

    // OK inserts the selected (first) item.
    Select(0, 0);
    PostCommandToFrame(kDateTime);
    dialog = WaitForEditorDialog("Date and Time");
    ASSERT_NE(dialog, nullptr);
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Text(), items.front() + before);
}

// ---------------------------------------------------------------- Undo and Redo

// With Rich Edit 2.0 the labels name the undo type the control reports (strings 1045-1056);
// after undoing everything, Undo reads "Undo\tCtrl+Z" and is disabled.
TEST_F(Editing, UndoRedoLabelsWithRichEdit20) {
    ASSERT_TRUE(SetSetting("General", "UseRichEdit20", 1));
    ASSERT_TRUE(StartEditor());
    Sync();
    ASSERT_EQ(WindowClass(Edit()), "RichEdit20A");

    std::vector<MenuItem> edit = EditMenu();
    ASSERT_FALSE(edit.empty());
    EXPECT_EQ(ItemText(edit, kUndo), "Undo\tCtrl+Z");
    EXPECT_FALSE(Enabled(edit, kUndo));
    EXPECT_EQ(ItemText(edit, kRedo), "Redo\tCtrl+Y");
    EXPECT_FALSE(Enabled(edit, kRedo));

    // Strings 1051-1056 and 1045-1050 by the control's undo type (0 and others: the plain one).
    static const char* const kUndoLabels[] = {"Undo\tCtrl+Z",      "Undo Typing\tCtrl+Z",
                                              "Undo Delete\tCtrl+Z", "Undo Drag Drop\tCtrl+Z",
                                              "Undo Cut\tCtrl+Z",  "Undo Paste\tCtrl+Z"};
    static const char* const kRedoLabels[] = {"Redo\tCtrl+Y",      "Redo Typing\tCtrl+Y",
                                              "Redo Delete\tCtrl+Y", "Redo Drag Drop\tCtrl+Y",
                                              "Redo Cut\tCtrl+Y",  "Redo Paste\tCtrl+Y"};
    auto label = [](const char* const* labels, LRESULT type) {
        return std::string(labels[type >= 1 && type <= 5 ? type : 0]);
    };

    Type("word");
    edit = EditMenu();
    // The type the control itself reports (Windows names typing 1; Wine 8 names no type).
    LRESULT undoType = SendMessageA(Edit(), EM_GETUNDONAME, 0, 0);
    if (undoType != 1)
        std::printf("note: the control names the typing step %ld (1 is typing)\n",
                    static_cast<long>(undoType));
    EXPECT_EQ(ItemText(edit, kUndo), label(kUndoLabels, undoType));
    EXPECT_TRUE(Enabled(edit, kUndo));
    EXPECT_EQ(ItemText(edit, kRedo), "Redo\tCtrl+Y");
    EXPECT_FALSE(Enabled(edit, kRedo));

    Command(kUndo);
    EXPECT_EQ(Text(), "");
    edit = EditMenu();
    LRESULT redoType = SendMessageA(Edit(), EM_GETREDONAME, 0, 0);
    EXPECT_EQ(ItemText(edit, kRedo), label(kRedoLabels, redoType));
    EXPECT_TRUE(Enabled(edit, kRedo));
    EXPECT_EQ(ItemText(edit, kUndo), "Undo\tCtrl+Z");
    EXPECT_FALSE(Enabled(edit, kUndo));

    Command(kRedo);
    EXPECT_EQ(Text(), "word");
    edit = EditMenu();
    EXPECT_TRUE(Enabled(edit, kUndo));
    EXPECT_FALSE(Enabled(edit, kRedo));
}

// Undo and Redo leave the document's modified state as it was: after a save, undoing the typing
// brings no " *" back.
TEST_F(Editing, UndoAndRedoKeepTheModifiedState) {
    ASSERT_TRUE(SetSetting("General", "UseRichEdit20", 1));
    ASSERT_NO_FATAL_FAILURE(OpenText("abc"));
    Select(0, 0);
    Type("x");
    EXPECT_EQ(Caption(), "edit.txt * - Verbix");
    Command(kFileSave);
    EXPECT_EQ(Caption(), "edit.txt - Verbix");
    Command(kUndo);
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(Caption(), "edit.txt - Verbix");
    Command(kRedo);
    EXPECT_EQ(Text(), "xabc");
    EXPECT_EQ(Caption(), "edit.txt - Verbix");
    EXPECT_EQ(ReadFileBytes(InDir("edit.txt")), "xabc");
}

// Without Rich Edit 2.0 the Edit menu has no Redo item once it has been opened; the items after
// it are still updated (Copy disabled without a selection, Paste enabled with text on the
// clipboard, Go To enabled with text) and opening it again removes nothing more.
TEST_F(Editing, NoRedoItemWithoutRichEdit20) {
    ASSERT_NO_FATAL_FAILURE(OpenText("abc"));
    Select(1, 1);
    ASSERT_TRUE(PutClipboardText("t"));
    // The menu bar's Edit popup as the resource lays it out: Undo, Redo, a separator, Cut...
    std::vector<MenuItem> edit = EditMenu();
    ASSERT_GE(edit.size(), 4u);
    EXPECT_EQ(FindMenuId(edit, kRedo), nullptr);
    EXPECT_EQ(edit[0].id, kUndo);
    EXPECT_TRUE(edit[1].Separator());
    EXPECT_EQ(edit[2].id, kCut);
    // The items after the removed one are updated all the same.
    EXPECT_FALSE(Enabled(edit, kCut));
    EXPECT_FALSE(Enabled(edit, kCopy));
    EXPECT_TRUE(Enabled(edit, kPaste));
    EXPECT_TRUE(Enabled(edit, kDeleteLine));
    EXPECT_TRUE(Enabled(edit, kGoTo));
    EXPECT_TRUE(Enabled(edit, kDateTime));

    // Opening it again removes nothing more.
    Type("x");
    std::vector<MenuItem> again = EditMenu();
    EXPECT_EQ(again.size(), edit.size());
    EXPECT_TRUE(Enabled(again, kUndo));
    EXPECT_EQ(ItemText(again, kUndo), "&Undo\tCtrl+Z");  // Rich Edit 1.0: the label stays
    PostCommandToFrame(kRedo);  // Ctrl+Y: disabled, so nothing happens
    Sync();
    EXPECT_EQ(Text(), "axbc");
    Command(kUndo);
    EXPECT_EQ(Text(), "abc");
}

}  // namespace
}  // namespace e2e
