// The "Check Spelling" dialog: walks the words of a rich edit control, shows each unknown one
// selected in the text with the dictionary's suggestions, and changes the text in place.
#include "platform/spelleng/SpellEngine.h"

#include <richedit.h>
#include "platform/spelleng/resource.h"

namespace spelleng {

namespace {

// Runs a modal check of a rich edit control, in which the CheckSession decides what comes next and
// the dialog shows it and passes on the user's choices. RunCheckDialog reads the text once, splits
// it with Tokenize and gives the session two hooks, one that asks the dictionary and one that
// rewrites the control. A decision button updates the session or the dictionary, and Advance then
// shows the next word or ends the dialog. Positions in the text read at the start are used later
// to select and replace, so both sides must count characters alike.
bool IsLetterAnsi(unsigned char c) {
    // Setting bit 0x20 folds ASCII capitals onto small letters, so one range test serves both: 'A'
    // (0x41) becomes 0x61, 'a', while '@' (0x40) becomes 0x60 and falls just below the range.
    return c >= 0x80 ? IsCharAlphaA(static_cast<CHAR>(c)) != 0
                     : ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}
bool IsUpperAnsi(unsigned char c) { return IsCharUpperA(static_cast<CHAR>(c)) != 0; }

// A control that holds Unicode text hands out its characters outside the ANSI code page in
// their best-fit form ("A" for U+0100), which would join the letters next to them into one
// word and let a replacement write over them. Read the text once more as UTF-16 and, where it
// has one unit for each position of the ANSI text, turn every character without an exact
// ANSI form into "?", which is no letter of a word. Any other shape of the wide text (a
// control that gives no UTF-16, other line ends) leaves the ANSI text as it is.
void MaskCharactersOutsideAnsi(HWND control, std::string* text) {
    if (text->empty()) return;
    std::wstring wide(text->size() + 1, L'\0');
    GETTEXTEX how = {static_cast<DWORD>(2 * wide.size()), GT_DEFAULT, 1200, nullptr, nullptr};
    LRESULT units = SendMessageA(control, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how),
                                 reinterpret_cast<LPARAM>(&wide[0]));
    if (units <= 0 || static_cast<size_t>(units) != text->size()) return;
    for (size_t i = 0; i < text->size(); ++i)
        if (wide[i] < 0x80 && static_cast<unsigned char>((*text)[i]) != wide[i]) return;
    for (size_t i = 0; i < text->size(); ++i) {
        if (wide[i] < 0x80) continue;
        char ansi[4];
        BOOL usedDefault = FALSE;
        int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &wide[i], 1, ansi, sizeof ansi,
                                    nullptr, &usedDefault);
        if (n != 1 || usedDefault) (*text)[i] = '?';
    }
}

// The control's whole text with the control's own positions (EM_GETTEXTRANGE, not
// WM_GETTEXT, whose offsets differ per line break in Rich Edit 2.0).
std::string ReadControlText(HWND control) {
    LRESULT length = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    TEXTRANGEA range;
    range.chrg.cpMin = 0;
    range.chrg.cpMax = -1;
    range.lpstrText = &text[0];
    LRESULT got = SendMessageA(control, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    if (got < 0) got = 0;
    text.resize(std::min(static_cast<size_t>(got), static_cast<size_t>(length)));
    MaskCharactersOutsideAnsi(control, &text);
    return text;
}

// What CheckProc needs, handed over through the dialog's creation parameter. Both members are
// borrowed: they belong to RunCheckDialog and its caller, and stay valid because the dialog is
// modal.
struct CheckContext {
    HWND control = nullptr;
    CheckSession* session = nullptr;
};

void Select(HWND control, size_t pos, size_t length) {
    CHARRANGE range;
    range.cpMin = static_cast<LONG>(pos);
    // The end is exclusive: a word of 5 characters at position 12 selects 12 to 17.
    range.cpMax = static_cast<LONG>(pos + length);
    SendMessageA(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    SendMessageA(control, EM_SCROLLCARET, 0, 0);
}

// Replaces the word at pos, when the text there still is that word; undoable.
bool ReplaceWord(HWND control, size_t pos, const std::string& oldWord, const std::string& newWord) {
    // Selecting first does two jobs: EM_GETSELTEXT can read back what stands there now, and
    // EM_REPLACESEL has its target. On a mismatch the text stays as it was, but the selection has
    // moved.
    Select(control, pos, oldWord.size());
    std::string selected(oldWord.size() + 2, '\0');
    LRESULT n = SendMessageA(control, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(&selected[0]));
    if (n < 0 || static_cast<size_t>(n) != oldWord.size() ||
        selected.compare(0, oldWord.size(), oldWord) != 0)
        return false;
    // TRUE puts the replacement on the control's undo list.
    SendMessageA(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(newWord.c_str()));
    return true;
}

// Moves the dialog off the selected word, below it or else above it.
void MoveOffWord(HWND dialog, HWND control, size_t pos) {
    POINTL at = {0, 0};
    SendMessageA(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), static_cast<LPARAM>(pos));
    POINT word = {at.x, at.y};
    ClientToScreen(control, &word);
    // Used when no device context or no text metrics can be had.
    int lineHeight = 20;
    if (HDC dc = GetDC(control)) {
        TEXTMETRICA tm;
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
        // Without a font set on the control, the metrics are those of the context's default font.
        HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        if (GetTextMetricsA(dc, &tm)) lineHeight = tm.tmHeight + tm.tmExternalLeading + 4;
        // The font belongs to the control, so it must be out of the context before that is
        // released.
        if (old) SelectObject(dc, old);
        ReleaseDC(control, dc);
    }
    RECT box;
    GetWindowRect(dialog, &box);
    int height = box.bottom - box.top;
    // Only the vertical extent counts, with a margin of 4 pixels on both sides. A dialog that
    // stands beside the word but on the same height is moved too.
    if (box.bottom < word.y - 4 || box.top > word.y + lineHeight + 4) return;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int top = word.y + lineHeight + 8;
    // With the word at y 300, a line height of 20 and a dialog 250 high, the place below starts at
    // 328 and ends at 578. If the work area ends at 560, the dialog goes above instead, at 300 -
    // 250 - 8 = 42.
    if (top + height > work.bottom) top = word.y - height - 8;
    // If there is no room above either, the title bar is kept on screen, even if the dialog then
    // covers the word.
    if (top < work.top) top = work.top;
    SetWindowPos(dialog, nullptr, box.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Shows the session's current word and its suggestions.
void ShowWord(HWND dialog, CheckContext* ctx) {
    const std::string& word = ctx->session->Word();
    // The word must be selected and scrolled into view before MoveOffWord asks for its place on
    // screen.
    Select(ctx->control, ctx->session->Position(), word.size());
    SetDlgItemTextA(dialog, IDC_CHECK_WORD, word.c_str());
    HWND list = GetDlgItem(dialog, IDC_CHECK_SUGGESTIONS);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    std::vector<std::string> suggestions = TheSpeller().Suggest(word);
    for (const std::string& s : suggestions)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    if (!suggestions.empty()) SendMessageA(list, LB_SETCURSEL, 0, 0);
    // The best guess is offered ready to accept. Without suggestions the word itself is put there,
    // as a start for editing by hand.
    SetDlgItemTextA(dialog, IDC_CHECK_CHANGETO,
                    suggestions.empty() ? word.c_str() : suggestions.front().c_str());
    MoveOffWord(dialog, ctx->control, ctx->session->Position());
    HWND change = GetDlgItem(dialog, IDOK);
    // A disabled button cannot usefully hold the focus, so the Ignore button takes it when nothing
    // can be changed.
    SetFocus(IsWindowEnabled(change) ? change : GetDlgItem(dialog, IDC_CHECK_IGNORE));
}

// After a decision: the next word, or the end of the check.
void Advance(HWND dialog, CheckContext* ctx) {
    if (ctx->session->Next())
        ShowWord(dialog, ctx);
    else
        EndDialog(dialog, 0);
}

// Returns what the user typed or picked as the replacement, which may be empty.
std::string ChangeToText(HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_CHECK_CHANGETO);
    int n = GetWindowTextLengthA(edit);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(edit, &text[0], n + 1);
    // GetWindowTextLengthA may report more than the text really has, so the string is cut at the
    // first zero.
    text.resize(strlen(text.c_str()));
    return text;
}

// An empty replacement is not accepted, so both change buttons follow whether the edit field holds
// text.
void UpdateChangeButtons(HWND dialog) {
    BOOL any = GetWindowTextLengthA(GetDlgItem(dialog, IDC_CHECK_CHANGETO)) > 0;
    EnableWindow(GetDlgItem(dialog, IDOK), any);
    EnableWindow(GetDlgItem(dialog, IDC_CHECK_CHANGEALL), any);
}

INT_PTR CALLBACK CheckProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored it. Messages that arrive earlier, such as WM_SETFONT,
    // must therefore not touch it.
    CheckContext* ctx = reinterpret_cast<CheckContext*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        // Stored before ShowWord runs, because filling the controls already sends notifications
        // back to this procedure.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        ctx = reinterpret_cast<CheckContext*>(lParam);
        SetUpHelpButton(dialog);
        ShowWord(dialog, ctx);
        UpdateChangeButtons(dialog);
        // FALSE keeps the focus where ShowWord put it; TRUE would let the dialog manager move it
        // to the first control.
        return FALSE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        int code = HIWORD(wParam);
        switch (id) {
        case IDC_CHECK_CHANGETO:
            if (code == EN_CHANGE) UpdateChangeButtons(dialog);
            return TRUE;
        case IDC_CHECK_SUGGESTIONS:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                HWND list = GetDlgItem(dialog, IDC_CHECK_SUGGESTIONS);
                LRESULT sel = SendMessageA(list, LB_GETCURSEL, 0, 0);
                if (sel >= 0) {
                    LRESULT len = SendMessageA(list, LB_GETTEXTLEN, sel, 0);
                    // LB_GETTEXTLEN gives -1 on an error, which is taken as 0 so that the size
                    // stays at least 1.
                    std::string text(static_cast<size_t>(len > 0 ? len : 0) + 1, '\0');
                    SendMessageA(list, LB_GETTEXT, sel, reinterpret_cast<LPARAM>(&text[0]));
                    SetDlgItemTextA(dialog, IDC_CHECK_CHANGETO, text.c_str());
                }
                // Posted, not called directly: accepting the word makes ShowWord empty this list,
                // which should wait until the list box has finished with its own double click. The
                // edit field already holds the chosen text by then.
                if (code == LBN_DBLCLK && sel >= 0)
                    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
            }
            return TRUE;
        case IDC_CHECK_IGNORE:
            ctx->session->Ignore();
            Advance(dialog, ctx);
            return TRUE;
        case IDC_CHECK_IGNOREALL:
            ctx->session->IgnoreAll();
            Advance(dialog, ctx);
            return TRUE;
        case IDOK:
        case IDC_CHECK_CHANGEALL: {
            std::string to = ChangeToText(dialog);
            // The posted double click arrives whether or not the button is enabled, so the empty
            // case is tested here as well.
            if (to.empty()) return TRUE;
            if (id == IDOK)
                ctx->session->Change(to);
            else
                ctx->session->ChangeAll(to);
            Advance(dialog, ctx);
            return TRUE;
        }
        case IDC_CHECK_ADD: {
            // A copy, so the word does not depend on the session's state while the list and the
            // dictionary are updated.
            std::string word = ctx->session->Word();
            AddToFirstUserList(word);
            // Writing the list file does not alter the dictionary in memory, so the word is added
            // there too and later occurrences count as known.
            TheSpeller().AddWord(word);
            Advance(dialog, ctx);
            return TRUE;
        }
        case IDC_CHECK_OPTIONS: {
            // The new options apply to the rest of this check.
            RunOptionsDialog(dialog);
            CharClass cls{IsLetterAnsi, IsUpperAnsi};
            const std::string& text = ctx->session->OriginalText();
            // The session gets a new split of its original text, made with the settings as now
            // saved. After a cancelled options dialog these are the same as before.
            ctx->session->Retokenize(Tokenize(text, cls, LoadSettings().options));
            return TRUE;
        }
        case IDC_CHECK_DICTIONARIES:
            RunLexiconDialog(dialog);
            TheSpeller().ReloadUserWords();
            return TRUE;
        case IDC_SPELL_HELP:
            ShowHelp(dialog);
            return TRUE;
        case IDCANCEL:
            // The value lets RunCheckDialog tell a cancelled check from one that reached its end,
            // which closes with 0.
            EndDialog(dialog, -1);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

}  // namespace

int RunCheckDialog(HWND owner, HWND control, DWORD stats[3]) {
    if (!IsWindow(control)) return -2;
    // Must come before the session is used: without a loaded dictionary IsKnown accepts every
    // word, and the check would find nothing.
    if (!TheSpeller().Ensure(owner)) return -2;
    Settings settings = LoadSettings();
    std::string text = ReadControlText(control);
    CharClass cls{IsLetterAnsi, IsUpperAnsi};
    CheckSession::Hooks hooks;
    hooks.isKnown = [](const std::string& w) { return TheSpeller().IsKnown(w); };
    hooks.replace = [control](size_t pos, const std::string& o, const std::string& n) {
        return ReplaceWord(control, pos, o, n);
    };
    CheckSession session(text, Tokenize(text, cls, settings.options), hooks, IgnoreAllWords());
    int result = 0;
    // When the first search already finds no word to show, no dialog appears and the result is 0.
    if (session.Next()) {
        CheckContext ctx;
        ctx.control = control;
        ctx.session = &session;
        INT_PTR r = DialogBoxParamA(EngineInstance(), MAKEINTRESOURCEA(IDD_SPELL_CHECK), owner,
                                    CheckProc, reinterpret_cast<LPARAM>(&ctx));
        result = r == 0 ? 0 : r == -1 ? -1 : -2;
    }
    // Filled after a cancelled check as well, with the counts up to that point. The early returns
    // above leave the array as the caller set it.
    stats[0] = session.Checked();
    stats[1] = session.Changed();
    stats[2] = session.Errors();
    return result;
}

}  // namespace spelleng
