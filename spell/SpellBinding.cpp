// The spelling engine binding: SSCE5132.DLL loaded and bound at start-up, and the view's three
// spelling commands that call it.
#include "app/VerbixApp.h"
#include "resource.h"
#include "view/VerbixView.h"

// Binds five functions of the spelling DLL and runs its check, options and dictionary dialogs over
// the view's window. Binding succeeds only when the library and all five functions are found, and
// it ends by giving the engine its help file. The three commands test m_bSpellAvailable before
// using a pointer, and the menu state follows the same flag.
BOOL CVerbixApp::InitSpellEngine() {
    // Everything is cleared first, so a missing library leaves only null pointers behind.
    m_hSpellLib = nullptr;
    m_pfnSSCE_CheckCtrlDlgTmplt = nullptr;
    m_pfnSSCE_EditLexDlg = nullptr;
    m_pfnSSCE_OptionsDlg = nullptr;
    m_pfnSSCE_GetStatistics = nullptr;
    m_pfnSSCE_SetHelpFile = nullptr;

    m_hSpellLib = LoadLibraryA("SSCE5132.DLL");
    if (!m_hSpellLib) return FALSE;
    m_pfnSSCE_CheckCtrlDlgTmplt = reinterpret_cast<PFN_SSCE_CHECKCTRLDLGTMPLT>(
        reinterpret_cast<void*>(GetProcAddress(m_hSpellLib, "SSCE_CheckCtrlDlgTmplt")));
    m_pfnSSCE_EditLexDlg = reinterpret_cast<PFN_SSCE_EDITLEXDLG>(
        reinterpret_cast<void*>(GetProcAddress(m_hSpellLib, "SSCE_EditLexDlg")));
    m_pfnSSCE_OptionsDlg = reinterpret_cast<PFN_SSCE_OPTIONSDLG>(
        reinterpret_cast<void*>(GetProcAddress(m_hSpellLib, "SSCE_OptionsDlg")));
    m_pfnSSCE_GetStatistics = reinterpret_cast<PFN_SSCE_GETSTATISTICS>(
        reinterpret_cast<void*>(GetProcAddress(m_hSpellLib, "SSCE_GetStatistics")));
    m_pfnSSCE_SetHelpFile = reinterpret_cast<PFN_SSCE_SETHELPFILE>(
        reinterpret_cast<void*>(GetProcAddress(m_hSpellLib, "SSCE_SetHelpFile")));
    if (!m_pfnSSCE_CheckCtrlDlgTmplt || !m_pfnSSCE_EditLexDlg || !m_pfnSSCE_OptionsDlg ||
        !m_pfnSSCE_GetStatistics || !m_pfnSSCE_SetHelpFile)
        return FALSE;

    // The engine's help file: "scheck.hlp" in the folder of the application's help file.
    CString help;
    if (m_pszHelpFilePath) {
        help = m_pszHelpFilePath;
        int slash = help.ReverseFind('\\');
        // The backslash is kept: "C:\App\app.hlp" becomes "C:\App\", then "C:\App\scheck.hlp". A
        // path without a backslash leaves just the bare file name.
        help = slash >= 0 ? help.Left(slash + 1) : CString();
    }
    help += "scheck.hlp";
    m_pfnSSCE_SetHelpFile(help);
    return TRUE;
}

void CVerbixView::OnSpellCheck() {
    CVerbixApp* app = VerbixApp();
    if (!app->m_bSpellAvailable) return;
    HWND wnd = GetSafeHwnd();
    int result = app->m_pfnSSCE_CheckCtrlDlgTmplt(wnd, wnd, 0, 0, 0, 0, 0, 0);
    // The status is the low word read as a signed 16-bit number. A result of 0x0000FFFF is
    // positive as an int but -1 here, and a negative status ends the command without statistics.
    if (static_cast<short>(LOWORD(result)) < 0) return;
    DWORD checked = 0, changed = 0, errors = 0;
    app->m_pfnSSCE_GetStatistics(&checked, &changed, &errors);
    CString text;
    // The message takes checked, errors, changed, while GetStatistics fills checked, changed,
    // errors; the resource string's placeholders must follow the order used here.
    text.Format(CString(MAKEINTRESOURCE(IDS_SPELL_COMPLETE)), static_cast<unsigned long>(checked),
                static_cast<unsigned long>(errors), static_cast<unsigned long>(changed));
    AfxMessageBox(text, MB_OK);
}

void CVerbixView::OnSpellPreferences() {
    CVerbixApp* app = VerbixApp();
    if (!app->m_bSpellAvailable) return;
    app->m_pfnSSCE_OptionsDlg(GetSafeHwnd());
}

void CVerbixView::OnSpellDictionaries() {
    CVerbixApp* app = VerbixApp();
    if (!app->m_bSpellAvailable) return;
    app->m_pfnSSCE_EditLexDlg(GetSafeHwnd());
}

void CVerbixView::OnUpdateSpell(CCmdUI* pCmdUI) { pCmdUI->Enable(VerbixApp()->m_bSpellAvailable); }
