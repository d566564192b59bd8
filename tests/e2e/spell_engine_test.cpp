// Spell checking with the shipped engine (SSCE5132.DLL and en_US beside verbix.exe): the check
// dialog's words and suggestions, changes made in the text, the counters of message 1036, the
// user word list, the options and a broken installation.
#include <string>
#include <vector>

#include "../../platform/spelleng/resource.h"
#include "editor.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr char kComplete[] = "The spelling check is complete.\r\n";

std::string Counts(int checked, int errors, int changed) {
    return std::string(kComplete) + std::to_string(checked) + " words checked, " +
           std::to_string(errors) + " errors detected, " + std::to_string(changed) +
           " words changed.";
}

class SpellEngine : public EditorScenario, public ::testing::WithParamInterface<int> {
protected:
    // Opens a file holding text with the rich edit version of the parameter.
    void OpenText(const std::string& text) {
        ASSERT_TRUE(SetSetting("General", "UseRichEdit20", GetParam()));
        std::string path = InDir("letter.txt");
        ASSERT_TRUE(WriteFileBytes(path, text));
        OpenInEditor(path);
    }

    // Starts a check (F7) and returns its dialog.
    HWND StartCheck() {
        PostKey(Edit(), VK_F7);
        return WaitForShown("Check Spelling");
    }

    // The editor's dialog with this caption once it is shown (and so has its controls).
    HWND WaitForShown(const char* caption) {
        HWND dialog = nullptr;
        WaitUntil([&] {
            dialog = FindTopLevel(Editor().Id(), "#32770", caption);
            return dialog && IsWindowVisible(dialog);
        }, kAppearMs);
        return dialog && IsWindowVisible(dialog) ? dialog : nullptr;
    }

    static std::string Word(HWND dialog) { return WindowText(GetDlgItem(dialog, IDC_CHECK_WORD)); }

    // The suggestions, read through the wide messages (the narrow ones do not cross processes
    // whole) and turned back into the system's code page.
    static std::vector<std::string> Suggestions(HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_CHECK_SUGGESTIONS);
        std::vector<std::string> out;
        LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[256] = L"";
            if (SendMessageW(list, LB_GETTEXTLEN, i, 0) >= 255) continue;
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            char ansi[512] = "";
            WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof ansi, nullptr, nullptr);
            out.push_back(ansi);
        }
        return out;
    }

    // Waits until the dialog shows this word.
    static bool WaitForWord(HWND dialog, const std::string& word) {
        return WaitUntil([&] { return Word(dialog) == word; }, 10000);
    }

    // After the check dialog closed: the text of message 1036, answered; empty when none.
    std::string CompletionBox(HWND dialog) {
        if (dialog && !WaitForWindowGone(dialog, kAppearMs)) return "(check dialog still open)";
        HWND box = Box();
        if (!box) return std::string();
        DialogInfo info = ReadDialog(box);
        PressButton(box, IDOK);
        WaitForWindowGone(box, kAppearMs);
        Sync();
        return info.text;
    }

    // A check that stops nowhere: the box that comes at once.
    std::string CheckExpectingNoStop() {
        PostKey(Edit(), VK_F7);
        return CompletionBox(nullptr);
    }

    static std::string UserWordsPath() {
        char appData[MAX_PATH] = "";
        GetEnvironmentVariableA("APPDATA", appData, MAX_PATH);
        return JoinPath(appData, "Marrowby\\Spelling\\UserWords.txt");
    }
};

INSTANTIATE_TEST_SUITE_P(RichEdit, SpellEngine, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param ? std::string("RichEdit20") : std::string("RichEdit10");
                         });

// The worked example: one word changed, one ignored; the change is in the text, marks the
// document modified and can be undone.
TEST_P(SpellEngine, ChangeOneIgnoreOne) {
    OpenText("I recieve\r\nmy\r\nteh letter\r\n");
    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "recieve"));
    std::vector<std::string> suggestions = Suggestions(dialog);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), "receive");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_CHECK_CHANGETO)), "receive");
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitForWord(dialog, "teh"));
    PressButton(dialog, IDC_CHECK_IGNORE);
    EXPECT_EQ(CompletionBox(dialog), Counts(5, 2, 1));
    EXPECT_EQ(Text(), "I receive\r\nmy\r\nteh letter\r\n");
    EXPECT_NE(Caption().find(" *"), std::string::npos) << Caption();
    Command(kEditUndo);
    EXPECT_EQ(Text(), "I recieve\r\nmy\r\nteh letter\r\n");
    ASSERT_TRUE(CloseEditor());
}

// Cancel at the second word keeps the first change (made here by a double click on the
// suggestion) and shows no statistics; a text without unknown words, and an empty one, end at
// once. Change is disabled while there is nothing to change to.
TEST_P(SpellEngine, CancelAndNothingToAsk) {
    OpenText("I recieve\r\nmy\r\nteh letter\r\n");
    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "recieve"));
    HWND changeTo = GetDlgItem(dialog, IDC_CHECK_CHANGETO);
    HWND change = GetDlgItem(dialog, IDOK);
    SendMessageA(changeTo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_FALSE(IsWindowEnabled(change));
    SendMessageA(changeTo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    EXPECT_TRUE(IsWindowEnabled(change));
    HWND list = GetDlgItem(dialog, IDC_CHECK_SUGGESTIONS);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CHECK_SUGGESTIONS, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    ASSERT_TRUE(WaitForWord(dialog, "teh"));
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    ASSERT_TRUE(WaitForFrameTicks(2));
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "I receive\r\nmy\r\nteh letter\r\n");

    Command(kEditSelectAll);
    Type("The letter I received.");
    EXPECT_EQ(CheckExpectingNoStop(), Counts(4, 0, 0));
    Command(kEditSelectAll);
    PostKey(Edit(), VK_DELETE);
    Sync();
    ASSERT_EQ(Text(), "");
    EXPECT_EQ(CheckExpectingNoStop(), Counts(0, 0, 0));
    ASSERT_TRUE(CloseEditor());
}

// Ignore All accepts the word for the rest of the check and for later checks of the same run;
// Change All changes every occurrence and counts each as an error.
TEST_P(SpellEngine, IgnoreAllAndChangeAll) {
    OpenText("teh teh teh");
    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "teh"));
    PressButton(dialog, IDC_CHECK_IGNOREALL);
    EXPECT_EQ(CompletionBox(dialog), Counts(3, 1, 0));
    EXPECT_EQ(CheckExpectingNoStop(), Counts(3, 0, 0));
    ASSERT_TRUE(CloseEditor());

    OpenText("teh teh teh");
    dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "teh"));
    std::vector<std::string> suggestions = Suggestions(dialog);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), "the");
    PressButton(dialog, IDC_CHECK_CHANGEALL);
    EXPECT_EQ(CompletionBox(dialog), Counts(3, 3, 3));
    EXPECT_EQ(Text(), "the the the");
    ASSERT_TRUE(CloseEditor());
}

// Add puts the word into the user word list, which the next run reads; a damaged list is read
// as far as it goes.
TEST_P(SpellEngine, AddedWordsLastAndDamagedListsStillWork) {
    OpenText("Frobnicator works");
    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "Frobnicator"));
    PressButton(dialog, IDC_CHECK_ADD);
    EXPECT_EQ(CompletionBox(dialog), Counts(2, 1, 0));
    EXPECT_EQ(ReadFileBytes(UserWordsPath()), "Frobnicator\r\n");
    ASSERT_TRUE(CloseEditor());

    OpenText("Frobnicator works");
    EXPECT_EQ(CheckExpectingNoStop(), Counts(2, 0, 0));
    ASSERT_TRUE(CloseEditor());

    std::string damaged = std::string("\x01\x02\xFF\xFE\0\0garbage\r\n", 15) +
                          std::string(300, 'q') + "\r\nFrobnicator\r\nQuuxly";
    ASSERT_TRUE(WriteFileBytes(UserWordsPath(), damaged));
    OpenText("Frobnicator Quuxly zzxqv works");
    dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "zzxqv"));
    PressButton(dialog, IDC_CHECK_IGNORE);
    EXPECT_EQ(CompletionBox(dialog), Counts(4, 1, 0));
    ASSERT_TRUE(CloseEditor());
}

// Accented words of the system's code page: checked without harm, suggestions come back in
// that code page, and an added accented word is accepted next time.
TEST_P(SpellEngine, AccentedWords) {
    if (GetACP() != 1252) GTEST_SKIP() << "code page " << GetACP();
    OpenText("r\xE9sum\xE9 na\xEFve Zo\xEB");
    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    struct Stop {
        const char* word;
        const char* suggestion;
    } stops[] = {{"r\xE9sum\xE9", "resume"}, {"na\xEFve", "naive"}};
    for (const Stop& stop : stops) {
        ASSERT_TRUE(WaitForWord(dialog, stop.word)) << Word(dialog);
        std::vector<std::string> suggestions = Suggestions(dialog);
        bool found = false;
        for (const std::string& s : suggestions) {
            EXPECT_EQ(s.find('?'), std::string::npos) << s;
            found = found || s == stop.suggestion;
        }
        EXPECT_TRUE(found) << stop.suggestion;
        PressButton(dialog, IDC_CHECK_IGNORE);
    }
    ASSERT_TRUE(WaitForWord(dialog, "Zo\xEB")) << Word(dialog);
    PressButton(dialog, IDC_CHECK_ADD);
    EXPECT_EQ(CompletionBox(dialog), Counts(3, 3, 0));
    EXPECT_EQ(ReadFileBytes(UserWordsPath()), "Zo\xEB\r\n");
    ASSERT_TRUE(CloseEditor());

    OpenText("Zo\xEB letter");
    EXPECT_EQ(CheckExpectingNoStop(), Counts(2, 0, 0));
    ASSERT_TRUE(CloseEditor());
}

// In a UTF-8 or UTF-16 document characters outside the ANSI code page are no letters of a
// word, even those with a best-fit ANSI letter (U+0100 reads as "A" in ANSI): the misspelt word
// after them is found alone and replaced where it stands, the characters stay, and the save
// writes the file's encoding. Such a character inside a word splits it, and each part is
// checked alone ("rec" is known).
TEST_P(SpellEngine, WordAfterUnicodeCharactersIsReplacedInPlace) {
    struct Case {
        std::string text;
        const char* word;      // the one word the check stops at
        const char* changeTo;  // typed into "Change to", then Change
        std::string saved;
        int checked;
    };
    // A UTF-16 LE file with its mark.
    auto utf16 = [](const std::wstring& text) {
        std::string bytes = "\xFF\xFE";
        for (wchar_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        return bytes;
    };
    const Case cases[] = {
        {"\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 \xE2\x82\xAC\xE4\xB8\xADrecieve letter\r\n",
         "recieve", "receive",
         "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 \xE2\x82\xAC\xE4\xB8\xADreceive letter\r\n", 2},
        {"my\r\n\xC4\x80recieve letter\r\n", "recieve", "receive",
         "my\r\n\xC4\x80receive letter\r\n", 3},
        {"rec\xC4\x80ieve letter\r\n", "ieve", "eve", "rec\xC4\x80" "eve letter\r\n", 3},
        {utf16(L"\x0100recieve letter\r\n"), "recieve", "receive",
         utf16(L"\x0100receive letter\r\n"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OpenText(c.text);
        HWND dialog = StartCheck();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(WaitForWord(dialog, c.word)) << Word(dialog);
        SendMessageA(GetDlgItem(dialog, IDC_CHECK_CHANGETO), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(c.changeTo));
        PressButton(dialog, IDOK);
        EXPECT_EQ(CompletionBox(dialog), Counts(c.checked, 1, 1)) << Word(dialog);
        Command(57603);
        EXPECT_EQ(ReadFileBytes(InDir("letter.txt")), c.saved);
        ASSERT_TRUE(CloseEditor());
    }
}

// Words in capitals are checked once the option is off, and stay so in the next run; both
// dialogs open from the menu.
TEST_P(SpellEngine, OptionsLast) {
    OpenText("ABCX letter");
    EXPECT_EQ(CheckExpectingNoStop(), Counts(1, 0, 0));
    PostCommandToFrame(kSpellPreferences);
    HWND options = WaitForShown("Spelling Options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(SendMessageA(GetDlgItem(options, IDC_OPT_IGNORECAPS), BM_GETCHECK, 0, 0),
              BST_CHECKED);
    PressButton(options, IDC_OPT_IGNORECAPS);
    WaitUntil([&] {
        return SendMessageA(GetDlgItem(options, IDC_OPT_IGNORECAPS), BM_GETCHECK, 0, 0) == BST_UNCHECKED;
    }, 5000);
    EXPECT_EQ(SendMessageA(GetDlgItem(options, IDC_OPT_IGNORECAPS), BM_GETCHECK, 0, 0),
              BST_UNCHECKED);
    PressButton(options, IDOK);
    ASSERT_TRUE(WaitForWindowGone(options, kAppearMs));
    DWORD value = 1;
    EXPECT_TRUE(RegGetDword(HKEY_CURRENT_USER, "Software\\Marrowby\\Spelling", "IgnoreCaps", &value));
    EXPECT_EQ(value, 0u);

    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WaitForWord(dialog, "ABCX"));
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));

    PostCommandToFrame(kSpellDictionaries);
    HWND lexicons = WaitForShown("Dictionaries");
    ASSERT_NE(lexicons, nullptr);
    PressButton(lexicons, IDOK);
    ASSERT_TRUE(WaitForWindowGone(lexicons, kAppearMs));
    ASSERT_TRUE(CloseEditor());

    OpenText("ABCX letter");
    dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WaitForWord(dialog, "ABCX"));
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    ASSERT_TRUE(CloseEditor());
}

// Options changed from the check dialog apply to the rest of that check.
TEST_P(SpellEngine, OptionsFromTheCheckApplyAtOnce) {
    OpenText("teh ABCX");
    HWND dialog = StartCheck();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForWord(dialog, "teh"));
    PressButton(dialog, IDC_CHECK_OPTIONS);
    HWND options = WaitForShown("Spelling Options");
    ASSERT_NE(options, nullptr);
    HWND capsBox = GetDlgItem(options, IDC_OPT_IGNORECAPS);
    const LRESULT caps = SendMessageA(capsBox, BM_GETCHECK, 0, 0);
    PressButton(options, IDC_OPT_IGNORECAPS);
    WaitUntil([&] { return SendMessageA(capsBox, BM_GETCHECK, 0, 0) != caps; }, 5000);
    PressButton(options, IDOK);
    ASSERT_TRUE(WaitForWindowGone(options, kAppearMs));
    PressButton(dialog, IDC_CHECK_IGNORE);
    ASSERT_TRUE(WaitForWord(dialog, "ABCX")) << Word(dialog);
    PressButton(dialog, IDC_CHECK_IGNORE);
    EXPECT_EQ(CompletionBox(dialog), Counts(2, 2, 0));
    ASSERT_TRUE(CloseEditor());
}

// The Dictionaries dialog writes every change to the list at once; when the new list cannot
// be written the user is told and the old list stays.
TEST_P(SpellEngine, DictionariesDialogEditsTheList) {
    OpenText("letter");
    auto openDialog = [&]() {
        PostCommandToFrame(kSpellDictionaries);
        return WaitForShown("Dictionaries");
    };
    HWND dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_LEX_LISTS), LB_GETCOUNT, 0, 0), 1);
    HWND words = GetDlgItem(dialog, IDC_LEX_WORDS);
    for (const char* w : {"Quuxly", "Frobnicator"}) {
        SetWindowTextA(GetDlgItem(dialog, IDC_LEX_WORD), w);
        PressButton(dialog, IDC_LEX_ADDWORD);
        Sync();
    }
    EXPECT_EQ(ReadFileBytes(UserWordsPath()), "Quuxly\r\nFrobnicator\r\n");
    MaybeSaveScreenPicture("dictionaries");
    EXPECT_EQ(SendMessageA(words, LB_GETCOUNT, 0, 0), 2);
    SendMessageA(words, LB_SETCURSEL, 1, 0);  // sorted: Quuxly second
    PressButton(dialog, IDC_LEX_DELETEWORD);
    Sync();
    EXPECT_EQ(ReadFileBytes(UserWordsPath()), "Frobnicator\r\n");
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));

    // A folder where the new list would be written makes the write fail.
    ASSERT_TRUE(MakeDirs(UserWordsPath() + ".new"));
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    SetWindowTextA(GetDlgItem(dialog, IDC_LEX_WORD), "Zorbly");
    PressButton(dialog, IDC_LEX_ADDWORD);
    HWND box = nullptr;
    WaitUntil([&] {
        for (HWND w : TopLevelWindows(Editor().Id()))
            if (w != dialog && IsWindowVisible(w) && WindowClass(w) == "#32770") box = w;
        return box != nullptr;
    }, 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find(UserWordsPath()), std::string::npos);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    EXPECT_EQ(ReadFileBytes(UserWordsPath()), "Frobnicator\r\n");
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    ASSERT_TRUE(CloseEditor());
}

// An engine whose dictionary is missing says so, naming the file, and the check ends without
// statistics and without touching the text.
class SpellEngineBroken : public EditorScenario {
protected:
    std::string EditorProgram() const override { return InDir("copy\\verbix.exe"); }
};

TEST_F(SpellEngineBroken, MissingDictionaryIsReported) {
    std::string copy = DirName(EditorProgram());
    ASSERT_TRUE(MakeDirs(copy));
    for (const char* f : {"verbix.exe", "SSCE5132.DLL", "en_US.aff"})
        ASSERT_TRUE(CopyFileTo(ProgramPath(f), JoinPath(copy, f)));
    std::string path = InDir("letter.txt");
    ASSERT_TRUE(WriteFileBytes(path, "teh letter\r\n"));
    OpenInEditor(path);
    PostKey(Edit(), VK_F7);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_NE(info.text.find(JoinPath(copy, "en_US.dic")), std::string::npos) << info.text;
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    ASSERT_TRUE(WaitForFrameTicks(2));
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "teh letter\r\n");
    EXPECT_EQ(Caption().find(" *"), std::string::npos);
    ASSERT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
