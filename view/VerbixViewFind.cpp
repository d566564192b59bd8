// Find and replace in the editing view (the class library opens the dialogs): Find Next,
// Replace, Replace All, the end-of-search message, and Find in Files through the shell.
// Searches never wrap around: they run from the selection to the end (or the start) of the text.
#include "view/VerbixView.h"

#include <richedit.h>
#include <shellapi.h>

#include <cstdlib>

#include "app/VerbixApp.h"
#include "platform/win/SystemPaths.h"
#include "resource.h"

namespace {

// Shows the application's wait cursor for the lifetime of the object.
class AppWaitCursor {
public:
    AppWaitCursor() { AfxGetApp()->BeginWaitCursor(); }
    ~AppWaitCursor() { AfxGetApp()->EndWaitCursor(); }
    AppWaitCursor(const AppWaitCursor&) = delete;
    AppWaitCursor& operator=(const AppWaitCursor&) = delete;
};

// Keeps a search's text and options in the process-wide find state, for F3 and the next dialog;
// a null replacement leaves the stored one as it is.
void RememberSearch(CRichEditFindState& state, LPCSTR find, LPCSTR replace, BOOL bCase,
                    BOOL bWord, BOOL bNext) {
    state.strFind = find;
    if (replace) state.strReplace = replace;
    state.bCase = bCase;
    state.bWord = bWord;
    state.bNext = bNext;
}

}  // namespace

// One search step. A selection that is not empty (usually the last match) makes the search
// begin one character into it, so overlapping matches are found; there is no wrap-around.
BOOL CVerbixView::FindTextInDirection(LPCSTR lpszFind, BOOL bCase, BOOL bWord, BOOL bNext) {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    CHARRANGE sel{};
    ctrl.GetSel(sel);
    if (m_bFirstSearch) {
        m_lInitialSearchPos = sel.cpMin;
        m_bFirstSearch = FALSE;
    }
    // Nothing is ever found for an empty text; without this an empty match could be
    // "replaced" again and again at the same place.
    if (!lpszFind || !*lpszFind) return FALSE;

    long start = sel.cpMin;
    // Searching up from one character into the selection would find a one-character match
    // again, so only a search down skips into the selection.
    if (sel.cpMin != sel.cpMax && bNext) {
        ++start;
        // Rich Edit 1.0 counts bytes: a double-byte character is skipped as a whole. Rich Edit
        // 2.0 counts characters, so one step is one character already.
        if (!UsesRichEdit20()) {
            char lead[4] = {};
            TEXTRANGEA range{{sel.cpMin, sel.cpMin + 1}, lead};
            SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
            if (IsDBCSLeadByte(static_cast<BYTE>(lead[0]))) ++start;
        }
    }
    long end = bNext ? ctrl.GetTextLength() : 0;

    DWORD flags = 0;
    if (bNext) flags |= FR_DOWN;
    if (bCase) flags |= FR_MATCHCASE;
    if (bWord) flags |= FR_WHOLEWORD;

    FINDTEXTEXA find{};
    find.chrg.cpMin = start;
    find.chrg.cpMax = end;
    find.lpstrText = lpszFind;
    if (ctrl.FindText(flags, &find) == -1) return FALSE;
    ctrl.SetSel(find.chrgText);
    return TRUE;
}

// Find Next from the dialog.
void CVerbixView::OnFindNext(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord) {
    // Without Rich Edit 2.0 the dialog offers no direction: every search runs down (the
    // hidden buttons may report neither direction).
    if (!UsesRichEdit20()) bNext = TRUE;
    CRichEditFindState& state = GetFindState();
    RememberSearch(state, lpszFind, nullptr, bCase, bWord, bNext);
    BOOL found;
    {
        AppWaitCursor wait;
        found = FindTextInDirection(lpszFind, bCase, bWord, bNext);
    }
    if (found) {
        if (state.pFindReplaceDlg) AdjustDialogPosition(state.pFindReplaceDlg);
    } else {
        TextNotFound(lpszFind);
    }
}

// Replace: a selection that is a match is replaced, then the next match is selected.
void CVerbixView::OnReplaceSel(LPCSTR lpszFind, BOOL bNext, BOOL bCase, BOOL bWord,
                               LPCSTR lpszReplace) {
    if (!UsesRichEdit20()) bNext = TRUE;
    CRichEditFindState& state = GetFindState();
    RememberSearch(state, lpszFind, lpszReplace, bCase, bWord, bNext);
    BOOL found;
    {
        AppWaitCursor wait;
        if (SameAsSelected(lpszFind, bCase, bWord)) GetRichEditCtrl().ReplaceSel(lpszReplace, TRUE);
        found = FindTextInDirection(lpszFind, bCase, bWord, bNext);
    }
    if (found) {
        if (state.pFindReplaceDlg) AdjustDialogPosition(state.pFindReplaceDlg);
    } else {
        TextNotFound(lpszFind);
    }
}

// Replace All: one pass from the selection to the end of the text. Every search starts
// behind the text just inserted, so a replacement that holds the find text cannot loop.
void CVerbixView::OnReplaceAll(LPCSTR lpszFind, LPCSTR lpszReplace, BOOL bCase, BOOL bWord) {
    CRichEditFindState& state = GetFindState();
    RememberSearch(state, lpszFind, lpszReplace, bCase, bWord, TRUE);

    AppWaitCursor wait;
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    if (SameAsSelected(lpszFind, bCase, bWord) || FindTextInDirection(lpszFind, bCase, bWord, TRUE)) {
        ctrl.HideSelection(TRUE, FALSE);
        // Hiding the selection does not stop the control from repainting after every
        // replacement, which makes long runs crawl; draw once at the end instead.
        SetRedraw(FALSE);
        do {
            ctrl.ReplaceSel(lpszReplace, TRUE);
        } while (FindTextInDirection(lpszFind, bCase, bWord, TRUE));
        SetRedraw(TRUE);
        Invalidate(TRUE);
        TextNotFound(lpszFind);
        ctrl.HideSelection(FALSE, FALSE);
    } else {
        TextNotFound(lpszFind);
    }
}

// Find Next (F3): searches again with the last text and options, also when no dialog is open.
void CVerbixView::OnEditRepeat() {
    CRichEditFindState& state = GetFindState();
    CString find = state.strFind;
    BOOL found;
    {
        AppWaitCursor wait;
        found = FindTextInDirection(find, state.bCase, state.bWord, state.bNext);
    }
    if (!found) TextNotFound(find);
}

// The end of a search: IDS_FIND_FINISHED between two beeps; the selection stays as it is.
void CVerbixView::OnTextNotFound(LPCSTR lpszFind) {
    MessageBeep(0);
    AfxMessageBox(IDS_FIND_FINISHED, MB_ICONINFORMATION);
    CRichEditView::OnTextNotFound(lpszFind);
}

// Find in Files: the shell's file search, rooted at the document's folder (the program's own
// folder for a document never saved).
void CVerbixView::OnFindInFiles() {
    CRichEditDoc* doc = CRichEditView::GetDocument();
    CString path = doc ? doc->GetPathName() : CString();
    if (path.IsEmpty()) {
        std::string exe;
        if (verbix::ProgramPath(exe)) path = exe.c_str();
    }
    char shortPath[MAX_PATH] = {};
    DWORD n = GetShortPathNameA(path, shortPath, MAX_PATH);
    if (n > 0 && n < MAX_PATH) path = shortPath;

    char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, folder[_MAX_PATH] = {};
    _splitpath(path, drive, dir, nullptr, nullptr);
    _makepath(folder, drive, dir, nullptr, nullptr);
    CString quoted = CString("\"") + folder + "\"";

    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof(info);
    // The failure is told here, in the system's words, rather than by the shell.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    CWnd* main = AfxGetMainWnd();
    info.hwnd = main ? main->GetSafeHwnd() : nullptr;
    info.lpVerb = "find";
    info.lpFile = quoted;
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExA(&info)) return;
    const DWORD error = GetLastError();
    if (error == ERROR_CANCELLED) return;
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    CString message = text ? CString(text) : CString();
    if (text) LocalFree(text);
    message.TrimRight();
    if (message.IsEmpty()) message.Format("%s: %lu", folder, static_cast<unsigned long>(error));
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

// Find in Files needs the shell of Windows 4.0 or later.
void CVerbixView::OnUpdateFindInFiles(CCmdUI* pCmdUI) {
    pCmdUI->Enable(LOBYTE(LOWORD(GetVersion())) >= 4);
}
