// The editing view: creation, initial update, the font and the three view switches, the title
// mark, the text messages, hyperlinks, the context menu, keys and dropping.
#include "view/VerbixView.h"

#include <richedit.h>
#include <shellapi.h>

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "doc/VerbixDoc.h"
#include "frame/DropFiles.h"
#include "frame/VerbixFrame.h"
#include "resource.h"

// Runs the rich edit view from window creation to file drops, and routes menu commands to their
// handlers. OnCreate gives the empty control the stored font and wrap mode, and OnInitialUpdate
// applies them again once the document is loaded; m_cfApplied and m_nWrapApplied let that second
// pass skip work already done. The font, wrap, word selection and drag commands change the control
// or a member and write the profile, where the next view finds the setting. Formatting counts as
// an edit to the control, so the code that applies it saves the document's modified flag first and
// puts it back afterwards.
IMPLEMENT_DYNCREATE(CVerbixView, CRichEditView)

BEGIN_MESSAGE_MAP(CVerbixView, CRichEditView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_NOTIFY_REFLECT(EN_LINK, OnLink)
    ON_CONTROL_REFLECT(EN_CHANGE, OnTextChange)
    ON_WM_CONTEXTMENU()
    ON_WM_RBUTTONDOWN()
    // Automatic scrolling and the scroll tip (VerbixViewMouse.cpp).
    ON_WM_VSCROLL()
    ON_WM_MBUTTONDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    // End of automatic scrolling.
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_DROPFILES()
    ON_COMMAND(ID_VIEW_WORDWRAP, OnWordWrap)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WORDWRAP, OnUpdateWordWrap)
    ON_COMMAND(ID_VIEW_WORDSELECTION, OnWordSelection)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WORDSELECTION, OnUpdateWordSelection)
    ON_COMMAND(ID_VIEW_DRAGDROP, OnDragDrop)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DRAGDROP, OnUpdateDragDrop)
    ON_COMMAND(ID_FORMAT_FONT, OnFormatFont)
    ON_COMMAND(ID_VIEW_FONT_INCREASE, OnFontIncrease)
    ON_COMMAND(ID_VIEW_FONT_DECREASE, OnFontDecrease)
    ON_COMMAND(ID_FILE_SPEAK, OnSpeak)
    ON_UPDATE_COMMAND_UI(ID_FILE_SPEAK, OnUpdateSpeak)
    ON_COMMAND(ID_FILE_PAUSE, OnPause)
    ON_UPDATE_COMMAND_UI(ID_FILE_PAUSE, OnUpdatePause)
    // Editing commands (VerbixViewEdit.cpp).
    ON_COMMAND(ID_EDIT_LOWER, OnLower)
    ON_UPDATE_COMMAND_UI(ID_EDIT_LOWER, OnUpdateHasSelection)
    ON_COMMAND(ID_EDIT_UPPER, OnUpper)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UPPER, OnUpdateHasSelection)
    ON_COMMAND(ID_EDIT_TOGGLECASE, OnToggleCase)
    ON_UPDATE_COMMAND_UI(ID_EDIT_TOGGLECASE, OnUpdateHasSelection)
    ON_COMMAND(ID_EDIT_CAPITALIZE, OnCapitalize)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CAPITALIZE, OnUpdateHasSelection)
    ON_COMMAND(ID_EDIT_DELETELINE, OnDeleteLine)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETELINE, OnUpdateDeleteLine)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateHasSelection)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_APPENDCLIPBOARD, OnAppendToClipboard)
    ON_UPDATE_COMMAND_UI(ID_EDIT_APPENDCLIPBOARD, OnUpdateAppendToClipboard)
    ON_COMMAND(ID_EDIT_DATETIME, OnDateTime)
    ON_COMMAND(ID_EDIT_GOTO, OnGoTo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_GOTO, OnUpdateGoTo)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    // End of editing commands.
    // Find and replace (VerbixViewFind.cpp).
    ON_COMMAND(ID_EDIT_REPEAT, OnEditRepeat)
    ON_COMMAND(ID_SEARCH_FINDINFILES, OnFindInFiles)
    ON_UPDATE_COMMAND_UI(ID_SEARCH_FINDINFILES, OnUpdateFindInFiles)
    // End of find and replace.
    // Printing (VerbixViewPrint.cpp).
    ON_COMMAND(ID_FILE_PAGE_SETUP, OnFilePageSetup)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    // End of printing.
    ON_COMMAND(ID_VIEW_FILEPROPERTIES, OnFileProperties)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FILEPROPERTIES, OnUpdateFileProperties)
    // Spelling (spell/SpellBinding.cpp).
    ON_COMMAND(ID_TOOLS_SPELL_CHECK, OnSpellCheck)
    ON_COMMAND(ID_TOOLS_SPELL_PREFERENCES, OnSpellPreferences)
    ON_COMMAND(ID_TOOLS_SPELL_DICTIONARIES, OnSpellDictionaries)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_SPELL_CHECK, OnUpdateSpell)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_SPELL_PREFERENCES, OnUpdateSpell)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_SPELL_DICTIONARIES, OnUpdateSpell)
END_MESSAGE_MAP()

namespace {

// One point, in twips.
constexpr int kFontStep = 20;
// Print margins of a new view, in twips.
constexpr int kDefaultMargin = 400;

}  // namespace

CVerbixView::CVerbixView() {
    m_rectMargin = CRect(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin);
    // The class name must be set before the window is created; without the 2.0 library the base
    // class's default control is used.
    if (VerbixApp()->m_hRichEdit20) m_strClass = "RichEdit20A";
}

CVerbixView::~CVerbixView() = default;

CVerbixDoc* CVerbixView::GetDocument() const {
    return static_cast<CVerbixDoc*>(CRichEditView::GetDocument());
}

// The loaded library's handle decides which messages the view may send: the 2.0 ones are sent only
// when this is true.
BOOL CVerbixView::UsesRichEdit20() const { return VerbixApp()->m_hRichEdit20 != nullptr; }

int CVerbixView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CRichEditView::OnCreate(lpCreateStruct) == -1) return -1;
    // The empty control takes the stored font and wrap mode now, so that the text the
    // document streams in is laid out once, in its final form.
    ApplyStoredFontAndWrap();
    // The result can be ignored, because Update creates a missing tip at the first thumb drag.
    m_wndScrollTip.Create(this);
    if (UsesRichEdit20()) {
        SendMessage(EM_AUTOURLDETECT, TRUE, 0);
        // The control accepts a text mode only while it is empty, so this has to happen before the
        // document streams in.
        SendMessage(EM_SETTEXTMODE, TM_MULTILEVELUNDO, 0);
        // The present mask is read and extended, which keeps the notifications the base class
        // asked for. Without ENM_LINK the control would not send EN_LINK, and OnLink would never
        // run.
        LRESULT mask = SendMessage(EM_GETEVENTMASK, 0, 0);
        SendMessage(EM_SETEVENTMASK, 0, mask | ENM_LINK);
    }
    return 0;
}

void CVerbixView::OnDestroy() {
    VerbixApp()->m_speech.Stop();
    StopAutoScroll();
    CRichEditView::OnDestroy();
}

// May be called at any time: it does nothing unless scrolling is on, and clearing the timer id
// keeps the same timer from being killed twice.
void CVerbixView::StopAutoScroll() {
    if (!m_bAutoScroll) return;
    m_bAutoScroll = FALSE;
    if (m_nAutoScrollTimer) KillTimer(m_nAutoScrollTimer);
    m_nAutoScrollTimer = 0;
}

void CVerbixView::OnInitialUpdate() {
    // A load may leave the document modified on purpose (a ".LOG" time stamp); the font and the
    // settings applied here must not change that either way.
    BOOL modified = GetDocument()->IsModified();
    CRichEditView::OnInitialUpdate();
    ApplyStoredFontAndWrap();

    CWinApp* app = AfxGetApp();

    // ECOOP_OR sets just this option, and ECOOP_AND with the complement clears just this one; the
    // control's other options stay as they are.
    if (ProfileInt(settings::General::WordSelection))
        SendMessage(EM_SETOPTIONS, ECOOP_OR, ECO_AUTOWORDSELECTION);
    else
        SendMessage(EM_SETOPTIONS, ECOOP_AND, ~static_cast<LPARAM>(ECO_AUTOWORDSELECTION));

    BYTE* margin = nullptr;
    UINT size = 0;
    // GetProfileBinary allocates the buffer and hands it over, so it is freed below whether or not
    // the margins could be read.
    if (app->GetProfileBinary(settings::General::Margin.section, settings::General::Margin.name,
                              &margin, &size)) {
        settings::Margins m;
        // Starts from the current margins, 400 twips each in a new view; they stay in force when
        // ReadMargins returns false.
        m.left = m_rectMargin.left, m.top = m_rectMargin.top;
        m.right = m_rectMargin.right, m.bottom = m_rectMargin.bottom;
        if (settings::ReadMargins(margin, size, m))
            m_rectMargin = CRect(m.left, m.top, m.right, m.bottom);
        delete[] margin;
    }

    m_bDragDrop = ProfileInt(settings::General::DragDrop, m_bDragDrop);
    // Put back only after the font, wrap and options have been applied, since those steps may
    // alter the flag.
    GetDocument()->SetModifiedFlag(modified);
    // The title as shown unmodified, so that a document loaded modified gets its mark too.
    m_strLastTitle = GetDocument()->GetTitle();
}

// Called for the empty control and again after loading. The font is read from the profile each
// time, but the wrap is redone only if the mode differs from the one last applied, which spares a
// long text a second layout.
void CVerbixView::ApplyStoredFontAndWrap() {
    LoadDefaultFont();
    m_bWordWrap = ProfileInt(settings::General::WordWrap, m_bWordWrap);
    m_nWordWrap = m_bWordWrap ? WrapToWindow : WrapNone;
    if (m_nWordWrap != m_nWrapApplied) {
        WrapChanged();
        m_nWrapApplied = m_nWordWrap;
    }
}

void CVerbixView::LoadDefaultFont() {
    namespace f = settings::DefaultFont;
    // Zeroed so that the bytes after the end of the face name are equal from call to call; the
    // memcmp below compares the whole structure.
    CHARFORMAT cf{};
    cf.cbSize = sizeof(CHARFORMATA);
    // An effect named in the mask but missing from dwEffects is switched off, so a stored 0 for
    // bold removes bold.
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR |
                CFM_FACE | CFM_OFFSET;
    cf.yHeight = ProfileInt(f::Height);
    cf.yOffset = ProfileInt(f::Offset);
    cf.crTextColor = ProfileInt(f::Color);
    cf.bCharSet = static_cast<BYTE>(ProfileInt(f::CharSet));
    cf.bPitchAndFamily = static_cast<BYTE>(
        ProfileInt(f::PitchAndFamily));
    CString face = ProfileString(f::FaceName);
    // Cuts a long name to 31 characters and always terminates it.
    lstrcpynA(cf.szFaceName, face, LF_FACESIZE);
    if (ProfileInt(f::Bold)) cf.dwEffects |= CFE_BOLD;
    if (ProfileInt(f::Italic))
        cf.dwEffects |= CFE_ITALIC;
    if (ProfileInt(f::Strikeout))
        cf.dwEffects |= CFE_STRIKEOUT;
    if (ProfileInt(f::Underline))
        cf.dwEffects |= CFE_UNDERLINE;
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    // Sets the format at the selection or caret on each call, even when the default format below
    // needs no change.
    ctrl.SetSelectionCharFormat(cf);
    // The text streamed in since the last time already has this default format.
    if (memcmp(&cf, &m_cfApplied, sizeof cf) != 0) ctrl.SetDefaultCharFormat(cf);
    m_cfApplied = cf;
}

// Reads the format back from the control instead of taking the caller's, because ChangeFontSize
// fills in a size-only change. It therefore has to run after ApplyFormatToAll. Effects are stored
// as 0 or 1, the form LoadDefaultFont reads.
void CVerbixView::SaveDefaultFont() {
    namespace f = settings::DefaultFont;
    CHARFORMAT cf{};
    cf.cbSize = sizeof(CHARFORMATA);
    GetRichEditCtrl().GetDefaultCharFormat(cf);
    WriteProfile(f::Height, cf.yHeight);
    WriteProfile(f::Offset, cf.yOffset);
    WriteProfile(f::Color, static_cast<int>(cf.crTextColor));
    WriteProfile(f::CharSet, cf.bCharSet);
    WriteProfile(f::PitchAndFamily, cf.bPitchAndFamily);
    WriteProfile(f::FaceName, cf.szFaceName);
    WriteProfile(f::Bold, (cf.dwEffects & CFE_BOLD) ? 1 : 0);
    WriteProfile(f::Italic, (cf.dwEffects & CFE_ITALIC) ? 1 : 0);
    WriteProfile(f::Strikeout, (cf.dwEffects & CFE_STRIKEOUT) ? 1 : 0);
    WriteProfile(f::Underline, (cf.dwEffects & CFE_UNDERLINE) ? 1 : 0);
}

// Formats the existing text through a temporary select-all, then makes the format the default for
// text still to come. Only the attributes in cf's mask change.
void CVerbixView::ApplyFormatToAll(CHARFORMAT& cf) {
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    m_cfApplied = CHARFORMAT{};  // the default format changes: the next update applies it again
    long start = 0, end = 0;
    ctrl.GetSel(start, end);
    // Hidden so that selecting the whole text does not flash on the screen; the user's own
    // selection is restored before it is shown again.
    ctrl.HideSelection(TRUE, FALSE);
    ctrl.SetSel(0, -1);
    ctrl.SetSelectionCharFormat(cf);
    ctrl.SetSel(start, end);
    ctrl.HideSelection(FALSE, FALSE);
    ctrl.SetDefaultCharFormat(cf);
}

void CVerbixView::OnFormatFont() {
    CVerbixDoc* doc = GetDocument();
    BOOL modified = doc->IsModified();
    // The dialog opens with the format of the current selection, though the choice is then applied
    // to the whole text.
    CHARFORMAT cf = GetCharFormatSelection();
    CFontDialog dialog(cf, CF_SCREENFONTS | CF_PRINTERFONTS | CF_NOVECTORFONTS, nullptr, nullptr);
    if (dialog.DoModal() == IDOK) {
        dialog.GetCharFormat(cf);
        ApplyFormatToAll(cf);
        SaveDefaultFont();
    }
    // Also reached after Cancel, where it changes nothing.
    doc->SetModifiedFlag(modified);
}

// Takes the size at the selection, adds delta twips and gives the whole text the result: 12 points
// are 240 twips, so one step up makes 260, or 13 points. Text of mixed sizes ends up in one size.
void CVerbixView::ChangeFontSize(int delta) {
    CVerbixDoc* doc = GetDocument();
    BOOL modified = doc->IsModified();
    CHARFORMAT cf = GetCharFormatSelection();
    // Limits the change to the size, so face, colour and effects stay as they are.
    cf.dwMask = CFM_SIZE;
    cf.yHeight += delta;
    // No drawing while the text is selected and reformatted. Switching it on again repaints
    // nothing by itself, hence the Invalidate.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    ApplyFormatToAll(cf);
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate(TRUE);
    doc->SetModifiedFlag(modified);
    SaveDefaultFont();
}

void CVerbixView::OnFontIncrease() { ChangeFontSize(kFontStep); }

void CVerbixView::OnFontDecrease() { ChangeFontSize(-kFontStep); }

void CVerbixView::OnWordWrap() {
    m_bWordWrap = !m_bWordWrap;
    m_nWordWrap = m_bWordWrap ? WrapToWindow : WrapNone;
    WrapChanged();
    // Recorded here too, so that ApplyStoredFontAndWrap compares against the mode really in force.
    m_nWrapApplied = m_nWordWrap;
    WriteProfile(settings::General::WordWrap, m_bWordWrap ? 1 : 0);
}

void CVerbixView::OnUpdateWordWrap(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bWordWrap); }

void CVerbixView::OnWordSelection() {
    // The control's own option is the state; no member copies it, and the update handler asks the
    // control as well.
    LRESULT options = SendMessage(EM_GETOPTIONS, 0, 0);
    bool on = (options & ECO_AUTOWORDSELECTION) == 0;
    if (on)
        SendMessage(EM_SETOPTIONS, ECOOP_OR, ECO_AUTOWORDSELECTION);
    else
        SendMessage(EM_SETOPTIONS, ECOOP_AND, ~static_cast<LPARAM>(ECO_AUTOWORDSELECTION));
    WriteProfile(settings::General::WordSelection, on ? 1 : 0);
}

void CVerbixView::OnUpdateWordSelection(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck((SendMessage(EM_GETOPTIONS, 0, 0) & ECO_AUTOWORDSELECTION) != 0);
}

void CVerbixView::OnDragDrop() {
    // Takes effect at the next drop, when QueryAcceptData tests it.
    m_bDragDrop = !m_bDragDrop;
    WriteProfile(settings::General::DragDrop, m_bDragDrop ? 1 : 0);
}

void CVerbixView::OnUpdateDragDrop(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bDragDrop); }

// Adds " *" to the title once the document is modified. While it is unmodified the title is
// remembered; on the first idle pass after a change "a.txt" still equals the remembered title and
// becomes "a.txt *". From then on the two differ, so neither the mark nor AcquireWriteAccess is
// repeated on later passes.
LRESULT CVerbixView::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    CVerbixDoc* doc = GetDocument();
    if (!doc) return 0;
    CString title = doc->GetTitle();
    if (!doc->IsModified()) {
        m_strLastTitle = title;
    } else if (title == m_strLastTitle) {
        m_strLastTitle = title;
        doc->AcquireWriteAccess();
        doc->SetTitle(title + " *");
    }
    return 0;
}

void CVerbixView::OnTextChange() {
    ++m_nTextChanges;
    CRichEditView::OnEditChange();
}

// Rich Edit 2.0 keeps a line break as a single character, while text handed out has CR and LF.
// Asking for bytes with CRLF counts what a caller's buffer needs: "a", a break and "b" give 4, not
// 3.
LRESULT CVerbixView::OnGetTextLength(WPARAM, LPARAM) {
    if (!UsesRichEdit20()) return Default();
    if (!m_hWnd) return 0;
    GETTEXTLENGTHEX length{GTL_PRECISE | GTL_NUMBYTES | GTL_USECRLF, CP_ACP};
    return SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
}

LRESULT CVerbixView::OnGetText(WPARAM wParam, LPARAM lParam) {
    if (!UsesRichEdit20()) return Default();
    GETTEXTLENGTHEX lengthEx{GTL_PRECISE | GTL_NUMBYTES | GTL_USECRLF, CP_ACP};
    LRESULT length = SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthEx), 0);
    Default();
    // A buffer of size 0 has no last byte to terminate.
    if (wParam > 0 && lParam) reinterpret_cast<char*>(lParam)[wParam - 1] = '\0';
    return length + 1;
}

// A press on a link opens it in the shell, and moving over it shows the hand. Those leave the
// result 0, so the control carries on with its normal handling; for other messages the result is
// 1, which tells it to do nothing more.
void CVerbixView::OnLink(NMHDR* pNotify, LRESULT* pResult) {
    ENLINK* link = reinterpret_cast<ENLINK*>(pNotify);
    *pResult = 0;
    switch (link->msg) {
    case WM_LBUTTONDOWN: {
        LONG start = link->chrg.cpMin, end = link->chrg.cpMax;
        if (end <= start) break;
        // The range counts characters; a double-byte character takes two bytes of the text.
        std::vector<char> text(2 * static_cast<size_t>(end - start) + 1);
        TEXTRANGEA range{{start, end}, text.data()};
        SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
        CWnd* main = AfxGetMainWnd();
        HINSTANCE result = ShellExecuteA(main ? main->GetSafeHwnd() : nullptr, "open",
                                         text.data(), nullptr, nullptr, SW_SHOW);
        // ShellExecute reports success with a value above 32; smaller ones are error codes.
        if (reinterpret_cast<INT_PTR>(result) <= 32) AfxMessageBox(IDS_URL_FAILED, MB_OK);
        break;
    }
    case WM_MOUSEMOVE:
        ::SetCursor(VerbixApp()->m_hcurHand);
        break;
    default:
        *pResult = 1;
        break;
    }
}

// Expects screen coordinates, so callers holding a client point convert it first.
void CVerbixView::ShowContextMenu(CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXTMENU)) return;
    // A menu resource loads as a menu bar; the popup to show is its first entry.
    CMenu* popup = menu.GetSubMenu(0);
    // The popup belongs to the first top-level window, so that its commands and their update
    // handlers are routed through the frame to the active view.
    CWnd* owner = this;
    while (owner && (owner->GetStyle() & WS_CHILD)) owner = owner->GetParent();
    if (popup && owner)
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, owner);
    // The chosen command is posted to the owner as a message, so the menu is no longer needed when
    // it arrives.
    menu.DestroyMenu();
}

void CVerbixView::OnContextMenu(CWnd*, CPoint point) {
    if (m_bInSwallowedRelease) return;  // the release of a press that stopped scrolling
    ShowContextMenu(point);
}

// Catches keyboard requests for the menu before they are dispatched. Only queued messages pass
// through here, so a WM_CONTEXTMENU that is sent goes to OnContextMenu instead. Returning TRUE
// ends the handling, which keeps Shift+F10 from also activating the menu bar.
BOOL CVerbixView::PreTranslateMessage(MSG* pMsg) {
    bool shiftF10 = (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
                    pMsg->wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000);
    bool postedMenu = pMsg->message == WM_CONTEXTMENU && pMsg->hwnd == m_hWnd;
    if (shiftF10 || postedMenu) {
        // A keyboard request has no pointer position to use, so the menu opens near the view's top
        // left corner.
        CPoint point(5, 5);
        ClientToScreen(&point);
        ShowContextMenu(point);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// The menu opens on the press, not the release. A press during automatic scrolling only stops it,
// and sets the flag so that its release does not bring up a menu.
void CVerbixView::OnRButtonDown(UINT, CPoint point) {
    if (m_bAutoScroll) {
        StopAutoScroll();
        m_bSwallowContextMenu = TRUE;
        return;
    }
    // Clears what an earlier press may have left, so that this one is treated as ordinary.
    m_bSwallowContextMenu = FALSE;
    ClientToScreen(&point);
    ShowContextMenu(point);
}

void CVerbixView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_ESCAPE) {
        if (IVerbixFrame* frame = VerbixMainFrame()) frame->ExitFullScreen();
    }
    CRichEditView::OnChar(nChar, nRepCnt, nFlags);
}

void CVerbixView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Only a plain Insert switches overwrite mode; Shift+Insert pastes and Ctrl+Insert copies. The
    // base call below passes the key to the control as well.
    if (nChar == VK_INSERT && !(GetKeyState(VK_SHIFT) & 0x8000) &&
        !(GetKeyState(VK_CONTROL) & 0x8000))
        m_bOverwrite = !m_bOverwrite;
    CRichEditView::OnKeyDown(nChar, nRepCnt, nFlags);
}

HRESULT CVerbixView::QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat,
                                     DWORD dwReco, BOOL bReally, HGLOBAL hMetaFile) {
    if (dwReco == RECO_DROP && bReally) {
        if (!m_bDragDrop) return S_FALSE;
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        if (lpdataobj && lpdataobj->GetData(&format, &medium) == S_OK) {
            OpenDroppedFileNames(static_cast<HDROP>(medium.hGlobal), false);
            ReleaseStgMedium(&medium);
            return S_FALSE;
        }
    }
    if (!bReally) return *lpcfFormat == CF_TEXT ? S_OK : S_FALSE;
    if (*lpcfFormat == CF_TEXT) return S_OK;
    if (*lpcfFormat != 0 || m_nPasteType != 0) {
        COleDataObject data;
        data.Attach(lpdataobj, FALSE);
        DoPaste(data, *lpcfFormat, reinterpret_cast<HMETAFILEPICT>(hMetaFile));
        return S_FALSE;
    }
    FORMATETC text{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (lpdataobj && lpdataobj->QueryGetData(&text) == S_OK) {
        *lpcfFormat = CF_TEXT;
        return S_OK;
    }
    return S_FALSE;
}

void CVerbixView::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    OpenDroppedFiles(hDropInfo, false);
}

// Forwards unchanged. It stays as one of the view's declared overrides, in the order of its
// virtual operations, so that the view's table of them keeps its layout.
void CVerbixView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) { CRichEditView::OnPrepareDC(pDC, pInfo); }

