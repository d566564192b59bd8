// The "Dictionaries" dialog: the user word lists (new, add existing, remove) and the words of
// the selected list (add, delete). Every change is written at once.
#include "platform/spelleng/SpellEngine.h"

#include <commdlg.h>

#include <algorithm>
#include "platform/spelleng/resource.h"

namespace spelleng {

namespace {

// Runs the modal dialog that edits the user word lists, with the saved settings and the list files
// as its lasting state. An action reads that state afresh, changes it, saves it and refills the
// list boxes from it, so they show what was really stored. FillLists ends with FillWords, because
// the words on show depend on the selected list. Positions in the upper box are used as indexes
// into Settings::userLists, so the box must keep the order of the settings. When the dialog
// closes, RunLexiconDialog brings the loaded dictionary up to date.
std::string ItemText(HWND list, LRESULT index) {
    LRESULT len = SendMessageA(list, LB_GETTEXTLEN, index, 0);
    if (len < 0) return std::string();
    std::string text(static_cast<size_t>(len) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}

// The path of the selected list, empty when none is selected.
std::string SelectedList(HWND dialog) {
    HWND lists = GetDlgItem(dialog, IDC_LEX_LISTS);
    LRESULT sel = SendMessageA(lists, LB_GETCURSEL, 0, 0);
    return sel < 0 ? std::string() : ItemText(lists, sel);
}

// Rebuilds the word box from the selected list's file. The three buttons that act on a list are
// disabled when none is selected.
void FillWords(HWND dialog) {
    HWND words = GetDlgItem(dialog, IDC_LEX_WORDS);
    SendMessageA(words, LB_RESETCONTENT, 0, 0);
    std::string path = SelectedList(dialog);
    if (!path.empty())
        for (const std::string& w : LoadWordList(path))
            SendMessageA(words, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.c_str()));
    BOOL any = !path.empty();
    EnableWindow(GetDlgItem(dialog, IDC_LEX_REMOVE), any);
    EnableWindow(GetDlgItem(dialog, IDC_LEX_ADDWORD), any);
    EnableWindow(GetDlgItem(dialog, IDC_LEX_DELETEWORD), any);
}

// Rebuilds the box of lists from the settings and selects the given index. The index may be out of
// range, which selects the first list.
void FillLists(HWND dialog, int select) {
    HWND lists = GetDlgItem(dialog, IDC_LEX_LISTS);
    SendMessageA(lists, LB_RESETCONTENT, 0, 0);
    Settings s = LoadSettings();
    int widest = 0;
    HDC dc = GetDC(lists);
    // Text is measured with the box's own font, since a fresh device context carries a different
    // one.
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(lists, WM_GETFONT, 0, 0)));
    for (const std::string& l : s.userLists) {
        SendMessageA(lists, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l.c_str()));
        SIZE size;
        if (GetTextExtentPoint32A(dc, l.c_str(), static_cast<int>(l.size()), &size))
            widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, oldFont);
    ReleaseDC(lists, dc);
    // A list box does not work out its scroll width itself. The longest path sets it, with 8
    // pixels to spare: a widest text of 412 gives 420.
    SendMessageA(lists, LB_SETHORIZONTALEXTENT, widest + 8, 0);
    if (!s.userLists.empty()) {
        if (select < 0 || select >= static_cast<int>(s.userLists.size())) select = 0;
        SendMessageA(lists, LB_SETCURSEL, select, 0);
    }
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the words must be refreshed here by hand.
    FillWords(dialog);
}

// Asks for a list file; an empty string when cancelled.
std::string AskForList(HWND dialog, bool create) {
    // The dialog takes the buffer's content as the proposed name, so it has to start out empty.
    char file[MAX_PATH] = "";
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = dialog;
    // Pairs of label and pattern, each closed by a zero. The literal's own final zero adds the
    // second one that ends the list.
    ofn.lpstrFilter = "Word lists (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrDefExt = "txt";
    // A new list overwrites the chosen file with an empty one, hence the prompt. An existing list
    // has to be there already.
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                (create ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    BOOL ok = create ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    return ok ? std::string(file) : std::string();
}

void AddList(HWND dialog, bool create) {
    std::string path = AskForList(dialog, create);
    if (path.empty()) return;
    // The file is created before the settings name it, so a path that cannot be written never
    // enters the list.
    if (create && !SaveWordList(path, {})) {
        MessageBoxA(dialog, ("The word list cannot be created:\n\n" + path).c_str(),
                    "Dictionaries", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Settings s = LoadSettings();
    int index = 0;
    // Looks for the path without regard to case, as Windows file names are compared. A list
    // already present is just selected again and not entered twice.
    for (; index < static_cast<int>(s.userLists.size()); ++index)
        if (lstrcmpiA(s.userLists[index].c_str(), path.c_str()) == 0) break;
    // The loop ran to the end, so the path is new. With three lists the index is 3, which is also
    // the place push_back gives the new entry.
    if (index == static_cast<int>(s.userLists.size())) {
        s.userLists.push_back(path);
        SaveUserLists(s.userLists);
    }
    FillLists(dialog, index);
}

// Takes the list out of the settings only; its file stays on disk.
void RemoveList(HWND dialog) {
    HWND lists = GetDlgItem(dialog, IDC_LEX_LISTS);
    LRESULT sel = SendMessageA(lists, LB_GETCURSEL, 0, 0);
    Settings s = LoadSettings();
    // The settings have just been read again and may hold fewer lists than the box shows, so the
    // index is tested against them.
    if (sel < 0 || sel >= static_cast<LRESULT>(s.userLists.size())) return;
    s.userLists.erase(s.userLists.begin() + sel);
    SaveUserLists(s.userLists);
    // Selects the list before the removed one. For the first list this passes -1, which FillLists
    // turns into 0.
    FillLists(dialog, static_cast<int>(sel) - 1);
}

// Adds the typed word to, or deletes the selected word from, the selected list.
void ChangeWords(HWND dialog, bool add) {
    std::string path = SelectedList(dialog);
    if (path.empty()) return;
    // Starts from the file as it is now, not from the box, so words written there meanwhile are
    // kept.
    std::vector<std::string> words = LoadWordList(path);
    if (add) {
        // Room for one byte more than kMaxWordBytes plus the zero, so an overlong entry is not cut
        // to exactly the limit and mistaken for a word that fits.
        char typed[kMaxWordBytes + 2] = "";
        GetDlgItemTextA(dialog, IDC_LEX_WORD, typed, sizeof typed);
        std::string word = typed;
        // Trims blanks and tabs at both ends. For " cat " a is 1 and b is 3, so substr(1, 3) gives
        // "cat"; input of blanks only becomes empty.
        size_t a = word.find_first_not_of(" \t"), b = word.find_last_not_of(" \t");
        word = a == std::string::npos ? std::string() : word.substr(a, b - a + 1);
        if (!IsStorableWord(word) || word.find(' ') != std::string::npos) {
            MessageBeep(MB_ICONEXCLAMATION);
            return;
        }
        // The comparison is exact, so the same word in another case is a separate entry.
        for (const std::string& w : words)
            if (w == word) return;
        words.push_back(word);
        SetDlgItemTextA(dialog, IDC_LEX_WORD, "");
    } else {
        HWND list = GetDlgItem(dialog, IDC_LEX_WORDS);
        LRESULT sel = SendMessageA(list, LB_GETCURSEL, 0, 0);
        if (sel < 0) return;
        std::string word = ItemText(list, sel);
        // The word is found by its text, not by its position in the box, so the box may be ordered
        // differently from the file. Only the first match is removed.
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i] == word) {
                words.erase(words.begin() + i);
                break;
            }
    }
    if (!SaveWordList(path, words))
        MessageBoxA(dialog, ("The word list cannot be written:\n\n" + path).c_str(),
                    "Dictionaries", MB_OK | MB_ICONEXCLAMATION);
    // Reads the file again, so after a failed save the box shows what the file still holds.
    FillWords(dialog);
}

INT_PTR CALLBACK LexiconProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        FillLists(dialog, 0);
        SetUpHelpButton(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_LEX_LISTS:
            if (HIWORD(wParam) == LBN_SELCHANGE) FillWords(dialog);
            return TRUE;
        case IDC_LEX_NEW: AddList(dialog, true); return TRUE;
        case IDC_LEX_ADDEXISTING: AddList(dialog, false); return TRUE;
        case IDC_LEX_REMOVE: RemoveList(dialog); return TRUE;
        case IDC_LEX_ADDWORD: ChangeWords(dialog, true); return TRUE;
        case IDC_LEX_DELETEWORD: ChangeWords(dialog, false); return TRUE;
        case IDC_SPELL_HELP: ShowHelp(dialog); return TRUE;
        case IDOK:
        // Both ways out do the same, since changes are already saved when they are made and there
        // is nothing to take back.
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

void RunLexiconDialog(HWND owner) {
    DialogBoxParamA(EngineInstance(), MAKEINTRESOURCEA(IDD_SPELL_LEXICONS), owner, LexiconProc, 0);
    // Words added or removed in the dialog reach the loaded dictionary here. Without a loaded
    // dictionary the call does nothing, and the lists are read when Ensure loads one.
    TheSpeller().ReloadUserWords();
}

}  // namespace spelleng
