// Tools > Options: the sheet filled from the application's settings, and on OK every change
// written and applied, at once where the running program can, else at the next start.
#include "app/Profile.h"
#include "app/Recovery.h"
#include "app/VerbixApp.h"
#include "frame/VerbixFrame.h"
#include "frame/WindowPosition.h"
#include "options/OptionsLogic.h"
#include "options/OptionsSheet.h"
#include "resource.h"
#include "shell/Shortcuts.h"

#include <vector>

namespace {

// Whether the running main frame's Standard bar can draw flat.
bool MainToolbarCanDrawFlat() {
    IVerbixFrame* frame = VerbixMainFrame();
    return frame && frame->CanDrawFlatToolbars() != FALSE;
}

// Flips the flat look of the main frame's three bars.
void ToggleMainFrameFlatToolbars() {
    if (IVerbixFrame* frame = VerbixMainFrame()) frame->ToggleFlatToolbars();
}

// Saves the main window's placement under "FramePosition".
void StoreMainWindowPosition() {
    CWindowPosition position;
    position.Store(settings::section::FramePosition, AfxGetMainWnd());
}

// What the next start will read of the options that only a start reads.
verbix::RestartValues ReadRestartValues(BOOL newShell) {
    verbix::RestartValues next;
    next.useMDI = ProfileInt(settings::General::UseMDI) != 0;
    next.bitmapMenu = newShell && ProfileInt(settings::General::BitmapMenu) != 0;
    next.useRichEdit20 = ProfileInt(settings::General::UseRichEdit20) != 0;
    next.fullCaption = ProfileInt(settings::General::FullCaption) != 0;
    next.onlyFilename = ProfileInt(settings::General::OnlyFilename) != 0;
    next.titlePrefix = ProfileInt(settings::General::TitlePrefix) != 0;
    return next;
}

// The application's option members, as plain values and back.
verbix::OptionValues RunningValues(const CVerbixApp& app) {
    verbix::OptionValues v;
    v.useMDI = app.m_bUseMDI;
    v.flatToolbar = app.m_bFlatToolbar;
    v.bitmapMenu = app.m_bBitmapMenu;
    v.alwaysOnTop = app.m_bAlwaysOnTop;
    v.minimizeToTray = app.m_bMinimizeToTray;
    v.rememberPosition = app.m_bRememberPosition;
    v.reuseInstance = app.m_bReuseInstance;
    v.fileNotification = app.m_bFileNotification;
    v.startWithEmpty = app.m_bStartWithEmpty;
    v.mdiMaximize = app.m_bMDIMaximize;
    v.useRichEdit20 = app.m_bUseRichEdit20;
    v.plainHTMLHelp = app.m_bPlainHTMLHelp;
    v.autoSave = app.m_bAutoSave;
    v.createBackup = app.m_bCreateBackup;
    v.autoSaveMinutes = app.m_nAutoSaveMinutes;
    v.recovery = verbix::recovery::IsEnabled() != FALSE;
    v.fullCaption = app.m_bFullCaption;
    v.onlyFilename = app.m_bOnlyFilename;
    v.titlePrefix = app.m_bTitlePrefix;
    return v;
}

// Only what the running program uses at once; the mode of this run and the restart-only
// options keep their running values.
void StoreRunningValues(CVerbixApp& app, const verbix::OptionValues& v) {
    app.m_bFlatToolbar = v.flatToolbar;
    app.m_bAlwaysOnTop = v.alwaysOnTop;
    app.m_bMinimizeToTray = v.minimizeToTray;
    app.m_bRememberPosition = v.rememberPosition;
    app.m_bReuseInstance = v.reuseInstance;
    app.m_bFileNotification = v.fileNotification;
    app.m_bStartWithEmpty = v.startWithEmpty;
    app.m_bMDIMaximize = v.mdiMaximize;
    app.m_bPlainHTMLHelp = v.plainHTMLHelp;
    app.m_bAutoSave = v.autoSave;
    app.m_bCreateBackup = v.createBackup;
    app.m_nAutoSaveMinutes = v.autoSaveMinutes;
    verbix::recovery::Enable(v.recovery);
}

void CopyIn(COptionsPropertySheet& sheet, const verbix::OptionValues& v) {
    COptionsPropertyPage1& a = sheet.m_pageAdvanced;
    a.m_bUseMDI = v.useMDI;
    a.m_bFlatToolbar = v.flatToolbar;
    a.m_bBitmapMenu = v.bitmapMenu;
    a.m_bAlwaysOnTop = v.alwaysOnTop;
    a.m_bMinimizeToTray = v.minimizeToTray;
    a.m_bRememberPosition = v.rememberPosition;
    a.m_bReuseInstance = v.reuseInstance;
    a.m_bPreload = v.preload;
    a.m_bFileNotification = v.fileNotification;
    a.m_bStartWithEmpty = v.startWithEmpty;
    a.m_bMDIMaximize = v.mdiMaximize;
    a.m_bUseRichEdit20 = v.useRichEdit20;
    a.m_bPlainHTMLHelp = v.plainHTMLHelp;
    sheet.m_pageSave.m_bAutoSave = v.autoSave;
    sheet.m_pageSave.m_bCreateBackup = v.createBackup;
    sheet.m_pageSave.m_nAutoSaveMinutes = v.autoSaveMinutes;
    sheet.m_pageSave.m_bRecovery = v.recovery;
    sheet.m_pageCaptions.m_bFullCaption = v.fullCaption;
    sheet.m_pageCaptions.m_bOnlyFilename = v.onlyFilename;
    sheet.m_pageCaptions.m_bTitlePrefix = v.titlePrefix;
}

verbix::OptionValues CopyOut(const COptionsPropertySheet& sheet) {
    verbix::OptionValues v;
    const COptionsPropertyPage1& a = sheet.m_pageAdvanced;
    v.useMDI = a.m_bUseMDI;
    v.flatToolbar = a.m_bFlatToolbar;
    v.bitmapMenu = a.m_bBitmapMenu;
    v.alwaysOnTop = a.m_bAlwaysOnTop;
    v.minimizeToTray = a.m_bMinimizeToTray;
    v.rememberPosition = a.m_bRememberPosition;
    v.reuseInstance = a.m_bReuseInstance;
    v.preload = a.m_bPreload;
    v.fileNotification = a.m_bFileNotification;
    v.startWithEmpty = a.m_bStartWithEmpty;
    v.mdiMaximize = a.m_bMDIMaximize;
    v.useRichEdit20 = a.m_bUseRichEdit20;
    v.plainHTMLHelp = a.m_bPlainHTMLHelp;
    v.autoSave = sheet.m_pageSave.m_bAutoSave;
    v.createBackup = sheet.m_pageSave.m_bCreateBackup;
    v.autoSaveMinutes = sheet.m_pageSave.m_nAutoSaveMinutes;
    v.recovery = sheet.m_pageSave.m_bRecovery != FALSE;
    v.fullCaption = sheet.m_pageCaptions.m_bFullCaption;
    v.onlyFilename = sheet.m_pageCaptions.m_bOnlyFilename;
    v.titlePrefix = sheet.m_pageCaptions.m_bTitlePrefix;
    return v;
}

// Some systems keep a popup the frame owns that lies above it in the z-order (the hidden scroll
// tip) above it whatever is asked, and then leave the frame among the normal windows. Those
// popups are let go while the frame goes on top and owned again after; they are on top already.
void PutOnTopPastOwnedPopups(HWND frame, UINT flags) {
    std::vector<HWND> owned;
    for (HWND w = GetTopWindow(nullptr); w && w != frame; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindow(w, GW_OWNER) == frame) owned.push_back(w);
    for (HWND w : owned) SetWindowLongPtrA(w, GWLP_HWNDPARENT, 0);
    ::SetWindowPos(frame, HWND_TOPMOST, 0, 0, 0, 0, flags);
    for (HWND w : owned) SetWindowLongPtrA(w, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(frame));
}

// On top of every window, or back among the others. The system keeps a window topmost when it
// is only moved to the bottom, so it is taken out of the topmost band first.
void SetTopMost(CWnd* pMain, bool on) {
    if (!pMain || !pMain->GetSafeHwnd()) return;
    if (on) {
        const UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;
        pMain->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, flags);
        if (!(pMain->GetExStyle() & WS_EX_TOPMOST)) PutOnTopPastOwnedPopups(pMain->GetSafeHwnd(), flags);
        return;
    }
    pMain->SetRedraw(FALSE);
    pMain->SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    pMain->BringWindowToTop();
    pMain->SetRedraw(TRUE);
    pMain->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

void CVerbixApp::OnOptions() {
    COptionsPropertySheet sheet(IDS_OPTIONS_CAPTION, nullptr, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;

    const verbix::OptionValues running = RunningValues(*this);
    const verbix::OptionValues shown =
        verbix::InitialPageValues(running, ReadRestartValues(m_bNewShell), PreloadShortcutExists() != FALSE);
    CopyIn(sheet, shown);
    sheet.m_pageCaptions.m_bMDIMode = m_bUseMDI;
    sheet.m_pageAdvanced.m_bShowFlatToolbar = MainToolbarCanDrawFlat();
    sheet.m_pageAdvanced.m_bShowPreload = m_bNewShell;
    sheet.m_pageAdvanced.m_bShowMDI = m_bUseMDI;

    if (sheet.DoModal() != IDOK) return;

    const verbix::OptionsPlan plan = verbix::PlanOptions(running, shown, CopyOut(sheet));
    StoreRunningValues(*this, plan.running);
    for (const verbix::OptionEffect& e : plan.effects) {
        switch (e.kind) {
        case verbix::OptionEffect::Write:
            WriteProfileInt(e.section.c_str(), e.name.c_str(), e.value);
            break;
        case verbix::OptionEffect::ToggleFlatToolbars: ToggleMainFrameFlatToolbars(); break;
        case verbix::OptionEffect::SetTopMost: SetTopMost(AfxGetMainWnd(), e.value != 0); break;
        case verbix::OptionEffect::StorePosition: StoreMainWindowPosition(); break;
        case verbix::OptionEffect::SetPreload:
            // A Startup folder that cannot be found ends only this step: the user pressed OK,
            // so the remaining options are applied all the same.
            SetPreload(e.value != 0);
            break;
        case verbix::OptionEffect::RestartMessage: AfxMessageBox(IDS_RESTART_NEEDED, MB_OK); break;
        }
    }
}
