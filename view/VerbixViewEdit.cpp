// The editing commands of the view: the four case conversions, Delete Line, the
// plain-text Copy and Paste, Append to Clipboard, Date/Time, Go To, and Undo and Redo with
// their labels. Every replacement goes through EM_REPLACESEL with can-undo TRUE, so each
// command is one undoable step of the control.
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "doc/EditorText.h"
#include "platform/win/Scoped.h"
#include "resource.h"
#include "view/ChangeCaseLogic.h"
#include "view/DateTimeDialog.h"
#include "view/EditCommandsLogic.h"
#include "view/GoToDialog.h"
#include "view/VerbixView.h"

namespace {

// The lead-byte test of the ANSI code page, for the byte-wise case commands.
bool IsAnsiLeadByte(unsigned char c) { return IsDBCSLeadByte(c) != FALSE; }

// A moveable shared block (GMEM_MOVEABLE | GMEM_DDESHARE, as the clipboard wants) holding the
// bytes and a terminating zero, or null.
HGLOBAL NewTextBlock(const char* first, size_t firstLength, const char* second = nullptr,
                     size_t secondLength = 0) {
    verbix::ScopedGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, firstLength + secondLength + 1));
    if (!block) return nullptr;
    {
        verbix::ScopedGlobalLock<char> lock(block.Get());
        char* p = lock.Get();
        if (!p) return nullptr;
        if (firstLength) memcpy(p, first, firstLength);
        if (secondLength) memcpy(p + firstLength, second, secondLength);
        p[firstLength + secondLength] = '\0';
    }
    return block.Release();
}

// The text of a CF_TEXT block up to its zero, never reading past the block.
bool ReadTextBlock(HGLOBAL block, std::string& text) {
    verbix::ScopedGlobalLock<const char> lock(block);
    const char* p = lock.Get();
    if (!p) return false;
    size_t size = GlobalSize(block);
    const void* zero = memchr(p, '\0', size);
    text.assign(p, zero ? static_cast<const char*>(zero) - p : size);
    return true;
}

// Puts the block on the open clipboard as the format; the clipboard owns it from then on, and
// a block it refused is freed.
void SetClipboardBlock(UINT format, HGLOBAL block) {
    verbix::ScopedGlobal owned(block);
    if (block && SetClipboardData(format, block)) owned.Release();
}

// Empties the clipboard and puts the block as its CF_TEXT; the clipboard must be open.
void PutTextOnClipboard(HGLOBAL block) {
    EmptyClipboard();
    SetClipboardBlock(CF_TEXT, block);
}

// The clipboard's CF_UNICODETEXT up to its zero, or its CF_TEXT decoded when it has no
// Unicode text; the clipboard must be open.
bool ReadUnicodeClipboard(std::u16string& text) {
    if (HGLOBAL block = GetClipboardData(CF_UNICODETEXT)) {
        verbix::ScopedGlobalLock<const char16_t> lock(block);
        const char16_t* p = lock.Get();
        if (!p) return false;
        const size_t units = GlobalSize(block) / sizeof(char16_t);
        size_t n = 0;
        while (n < units && p[n]) ++n;
        text.assign(p, n);
        return true;
    }
    std::string ansi;
    if (!ReadTextBlock(GetClipboardData(CF_TEXT), ansi)) return false;
    text = verbix::FromAnsi(reinterpret_cast<const unsigned char*>(ansi.data()), ansi.size());
    return true;
}

// Empties the clipboard and puts the text as CF_UNICODETEXT and, for programs that read only
// ANSI, as CF_TEXT with the system's best fit; the clipboard must be open.
void PutUnicodeOnClipboard(const std::u16string& text) {
    EmptyClipboard();
    const std::string ansi = verbix::ToAnsiBestFit(text);
    SetClipboardBlock(CF_TEXT, NewTextBlock(ansi.data(), ansi.size()));
    verbix::ScopedGlobal wide(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, (text.size() + 1) * sizeof(char16_t)));
    if (!wide) return;
    {
        verbix::ScopedGlobalLock<char16_t> lock(wide.Get());
        char16_t* p = lock.Get();
        if (!p) return;
        std::copy(text.begin(), text.end(), p);
        p[text.size()] = u'\0';
    }
    SetClipboardBlock(CF_UNICODETEXT, wide.Release());
}

}  // namespace

// ---------------------------------------------------------------- case commands

// A control that takes Unicode text converts it as UTF-16, so that characters outside the ANSI
// code page stay; Lower and Upper then map every letter the system knows (é to É; ß, which has
// no single upper-case letter, stays), Toggle and Capitalize the ASCII letters as for ANSI.
void CVerbixView::ConvertSelection(CaseConversion conversion) {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    long start = 0, end = 0;
    ctrl.GetSel(start, end);
    if (verbix::ControlTakesUnicode(m_hWnd)) {
        std::u16string wide = verbix::SelectedText(m_hWnd);
        auto* units = wide.empty() ? nullptr : &wide[0];
        const DWORD n = static_cast<DWORD>(wide.size());
        switch (conversion) {
        case CaseConversion::Lower:
            if (n) CharLowerBuffW(reinterpret_cast<LPWSTR>(units), n);
            break;
        case CaseConversion::Upper:
            if (n) CharUpperBuffW(reinterpret_cast<LPWSTR>(units), n);
            break;
        case CaseConversion::Toggle:
            verbix::ToggleCase(units, n);
            break;
        case CaseConversion::Capitalize:
            verbix::Capitalize(units, n);
            break;
        }
        verbix::ReplaceSelection(m_hWnd, wide);
        ctrl.SetSel(start, end);
        return;
    }
    CString text = ctrl.GetSelText();
    switch (conversion) {
    case CaseConversion::Lower:
        text.MakeLower();
        break;
    case CaseConversion::Upper:
        text.MakeUpper();
        break;
    case CaseConversion::Toggle:
    case CaseConversion::Capitalize: {
        int length = text.GetLength();
        char* bytes = text.GetBuffer(length);
        if (conversion == CaseConversion::Toggle)
            verbix::ToggleCase(bytes, static_cast<size_t>(length), IsAnsiLeadByte);
        else
            verbix::Capitalize(bytes, static_cast<size_t>(length), IsAnsiLeadByte);
        text.ReleaseBuffer(length);
        break;
    }
    }
    ctrl.ReplaceSel(text, TRUE);
    ctrl.SetSel(start, end);
}

void CVerbixView::OnLower() { ConvertSelection(CaseConversion::Lower); }

void CVerbixView::OnUpper() { ConvertSelection(CaseConversion::Upper); }

void CVerbixView::OnToggleCase() { ConvertSelection(CaseConversion::Toggle); }

void CVerbixView::OnCapitalize() { ConvertSelection(CaseConversion::Capitalize); }

BOOL CVerbixView::HasSelection() const {
    long start = 0, end = 0;
    GetRichEditCtrl().GetSel(start, end);
    return verbix::HasSelection(start, end);
}

void CVerbixView::OnUpdateHasSelection(CCmdUI* pCmdUI) { pCmdUI->Enable(HasSelection()); }

// ---------------------------------------------------------------- Delete Line

void CVerbixView::OnDeleteLine() {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    long start = 0, end = 0;
    ctrl.GetSel(start, end);
    long line = ctrl.LineFromChar(start);
    long from = ctrl.LineIndex(static_cast<int>(line));
    long to = ctrl.LineIndex(static_cast<int>(line + 1));  // -1 on the last line: to the end
    ctrl.HideSelection(TRUE, FALSE);
    ctrl.SetSel(from, to);
    ctrl.Clear();
    ctrl.HideSelection(FALSE, FALSE);
}

void CVerbixView::OnUpdateDeleteLine(CCmdUI* pCmdUI) { pCmdUI->Enable(GetWindowTextLength() != 0); }

// ---------------------------------------------------------------- clipboard

void CVerbixView::OnEditCopy() {
    if (verbix::ControlTakesUnicode(m_hWnd)) {
        const std::u16string selected = verbix::SelectedText(m_hWnd);
        if (!::OpenClipboard(m_hWnd)) return;
        PutUnicodeOnClipboard(verbix::NormalizeLineEnds(selected.data(), selected.size()));
        ::CloseClipboard();
        return;
    }
    CString selected = GetRichEditCtrl().GetSelText();
    std::string text = verbix::NormalizeLineEnds(selected.GetString(),
                                                 static_cast<size_t>(selected.GetLength()));
    if (!::OpenClipboard(m_hWnd)) return;
    if (HGLOBAL block = NewTextBlock(text.data(), text.size())) PutTextOnClipboard(block);
    ::CloseClipboard();
}

void CVerbixView::OnAppendToClipboard() {
    if (!IsClipboardFormatAvailable(CF_TEXT)) return;
    if (verbix::ControlTakesUnicode(m_hWnd)) {
        const std::u16string selected = verbix::SelectedText(m_hWnd);
        if (!::OpenClipboard(m_hWnd)) return;
        std::u16string held;
        if (ReadUnicodeClipboard(held))
            PutUnicodeOnClipboard(held + verbix::NormalizeLineEnds(selected.data(), selected.size()));
        ::CloseClipboard();
        return;
    }
    CString selected = GetRichEditCtrl().GetSelText();
    std::string text = verbix::NormalizeLineEnds(selected.GetString(),
                                                 static_cast<size_t>(selected.GetLength()));
    if (!::OpenClipboard(m_hWnd)) return;
    std::string held;
    if (!ReadTextBlock(GetClipboardData(CF_TEXT), held)) {
        ::CloseClipboard();
        return;
    }
    // No separator: the new text follows the clipboard's directly.
    if (HGLOBAL block = NewTextBlock(held.data(), held.size(), text.data(), text.size()))
        PutTextOnClipboard(block);
    ::CloseClipboard();
}

void CVerbixView::OnUpdateAppendToClipboard(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasSelection() && IsClipboardFormatAvailable(CF_TEXT));
}

void CVerbixView::OnEditPaste() {
    if (!::OpenClipboard(m_hWnd)) return;
    std::string text;
    std::u16string wide;
    // The text as the clipboard holds it, line ends included.
    if (verbix::ControlTakesUnicode(m_hWnd) && IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        if (ReadUnicodeClipboard(wide)) verbix::ReplaceSelection(m_hWnd, wide);
    } else if (ReadTextBlock(GetClipboardData(CF_TEXT), text))
        GetRichEditCtrl().ReplaceSel(text.c_str(), TRUE);
    ::CloseClipboard();
}

namespace {
// The clipboard's sequence number, which changes with every change of its content; 0 where
// the system has none (before Windows 98 and NT 5).
DWORD ClipboardSequenceNumber() {
    static const auto fn = reinterpret_cast<decltype(&::GetClipboardSequenceNumber)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetClipboardSequenceNumber")));
    return fn ? fn() : 0;
}
}  // namespace

// The control is asked again only when the clipboard or the control's read-only state changed.
void CVerbixView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    const DWORD seq = ClipboardSequenceNumber();
    const BOOL readOnly = (GetStyle() & ES_READONLY) != 0;
    if (seq == 0 || seq != m_dwPasteClipboardSeq || readOnly != m_bPasteReadOnly) {
        m_bCanPaste = CountClipboardFormats() > 0 && IsClipboardFormatAvailable(CF_TEXT) &&
                      GetRichEditCtrl().CanPaste(CF_TEXT);
        m_dwPasteClipboardSeq = seq;
        m_bPasteReadOnly = readOnly;
    }
    pCmdUI->Enable(m_bCanPaste);
}

// ---------------------------------------------------------------- Date/Time and Go To

void CVerbixView::OnDateTime() {
    CDateTimeDialog dialog(AfxGetMainWnd());
    if (dialog.DoModal() == IDOK) GetRichEditCtrl().ReplaceSel(dialog.m_strFormat, TRUE);
}

void CVerbixView::OnGoTo() {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    long start = 0, end = 0;
    ctrl.GetSel(start, end);
    long textLength = GetWindowTextLength();
    int line = static_cast<int>(ctrl.LineFromChar(start));
    long lineStart = ctrl.LineIndex(line);

    CGoToDialog dialog;
    dialog.m_nLineCount = ctrl.GetLineCount();
    dialog.m_nTextLength = static_cast<int>(textLength);
    dialog.m_nLineLength =
        static_cast<int>(verbix::GoToLineLength(lineStart, ctrl.LineIndex(line + 1), textLength));
    if (dialog.DoModal() != IDOK) return;

    long caret = 0;
    switch (dialog.m_nMode) {
    case static_cast<int>(verbix::GoToMode::Line):
        caret = ctrl.LineIndex(static_cast<int>(dialog.m_lValue - 1));
        break;
    case static_cast<int>(verbix::GoToMode::Character):
    case static_cast<int>(verbix::GoToMode::Column):
        caret = verbix::GoToCaret(static_cast<verbix::GoToMode>(dialog.m_nMode), dialog.m_lValue,
                                  lineStart);
        break;
    default:
        return;
    }
    ctrl.SetSel(caret, caret);
}

void CVerbixView::OnUpdateGoTo(CCmdUI* pCmdUI) { pCmdUI->Enable(GetWindowTextLength() > 1); }

// ---------------------------------------------------------------- Undo and Redo

void CVerbixView::OnEditUndo() {
    CDocument* doc = CRichEditView::GetDocument();
    BOOL modified = doc ? doc->IsModified() : FALSE;
    CRichEditView::OnEditUndo();
    if (doc) doc->SetModifiedFlag(modified);
}

void CVerbixView::OnEditRedo() {
    CDocument* doc = CRichEditView::GetDocument();
    BOOL modified = doc ? doc->IsModified() : FALSE;
    SendMessage(EM_REDO, 0, 0);
    if (doc) doc->SetModifiedFlag(modified);
}

void CVerbixView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    BOOL canUndo = SendMessage(EM_CANUNDO, 0, 0) != 0;
    if (UsesRichEdit20()) {
        int type = canUndo ? static_cast<int>(SendMessage(EM_GETUNDONAME, 0, 0)) : 0;
        CString label;
        label.LoadString(verbix::UndoLabelId(type));
        pCmdUI->SetText(label);
    }
    pCmdUI->Enable(canUndo);
}

void CVerbixView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    if (UsesRichEdit20()) {
        BOOL canRedo = SendMessage(EM_CANREDO, 0, 0) != 0;
        int type = canRedo ? static_cast<int>(SendMessage(EM_GETREDONAME, 0, 0)) : 0;
        CString label;
        label.LoadString(verbix::RedoLabelId(type));
        pCmdUI->SetText(label);
        pCmdUI->Enable(canRedo);
        return;
    }
    // Rich Edit 1.0 has a single undo level and no redo: the item goes from the menu that
    // is being updated (the Edit menu or the context menu), by its position.
    pCmdUI->Enable(FALSE);
    if (pCmdUI->m_pMenu) pCmdUI->m_pMenu->DeleteMenu(pCmdUI->m_nIndex, MF_BYPOSITION);
}
