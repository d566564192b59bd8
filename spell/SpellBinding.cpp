// The spelling engine binding: SSCE5132.DLL loaded and bound at start-up, and the view's three
// spelling commands that call it.
#include "spell/SpellBinding.h"

#include "app/VerbixApp.h"
#include "resource.h"
#include "view/VerbixView.h"

BOOL CSpellBinding::InitSpellEngine(const char* helpFolder) {
    Release();
    m_hSpellLib = LoadLibraryA("SSCE5132.DLL");
    if (!m_hSpellLib) return FALSE;
#define VERBIX_SSCE_RESOLVE(name)                                         \
    m_pfn##name = reinterpret_cast<decltype(&name)>(                      \
        reinterpret_cast<void*>(GetProcAddress(m_hSpellLib, #name)));
    VERBIX_SSCE_ENTRY_POINTS(VERBIX_SSCE_RESOLVE)
#undef VERBIX_SSCE_RESOLVE
#define VERBIX_SSCE_MISSING(name) !m_pfn##name ||
    if (VERBIX_SSCE_ENTRY_POINTS(VERBIX_SSCE_MISSING) false) return FALSE;
#undef VERBIX_SSCE_MISSING

    // The engine's help file: "scheck.hlp" in the folder of the application's help file.
    CString help = helpFolder;
    help += "scheck.hlp";
    m_pfnSSCE_SetHelpFile(help);
    m_bSpellAvailable = TRUE;
    return TRUE;
}

void CSpellBinding::Release() {
    FreeLibrary(m_hSpellLib);
    m_hSpellLib = nullptr;
#define VERBIX_SSCE_CLEAR(name) m_pfn##name = nullptr;
    VERBIX_SSCE_ENTRY_POINTS(VERBIX_SSCE_CLEAR)
#undef VERBIX_SSCE_CLEAR
    m_bSpellAvailable = FALSE;
}

CSpellBinding& SpellBinding() { return VerbixApp()->m_spell; }

BOOL CVerbixApp::InitSpellEngine() {
    CString folder;
    if (m_pszHelpFilePath) {
        folder = m_pszHelpFilePath;
        int slash = folder.ReverseFind('\\');
        folder = slash >= 0 ? folder.Left(slash + 1) : CString();
    }
    return m_spell.InitSpellEngine(folder);
}

void CVerbixView::OnSpellCheck() {
    CVerbixApp* app = VerbixApp();
    if (!app->m_bSpellAvailable) return;
    HWND wnd = GetSafeHwnd();
    int result = app->m_spell.m_pfnSSCE_CheckCtrlDlgTmplt(wnd, wnd, 0, 0, 0, 0, 0, 0);
    if (static_cast<short>(LOWORD(result)) < 0) return;
    DWORD checked = 0, changed = 0, errors = 0;
    app->m_spell.m_pfnSSCE_GetStatistics(&checked, &changed, &errors);
    CString text;
    text.Format(CString(MAKEINTRESOURCE(IDS_SPELL_COMPLETE)), static_cast<unsigned long>(checked),
                static_cast<unsigned long>(errors), static_cast<unsigned long>(changed));
    AfxMessageBox(text, MB_OK);
}

void CVerbixView::OnSpellPreferences() {
    CVerbixApp* app = VerbixApp();
    if (!app->m_bSpellAvailable) return;
    app->m_spell.m_pfnSSCE_OptionsDlg(GetSafeHwnd());
}

void CVerbixView::OnSpellDictionaries() {
    CVerbixApp* app = VerbixApp();
    if (!app->m_bSpellAvailable) return;
    app->m_spell.m_pfnSSCE_EditLexDlg(GetSafeHwnd());
}

void CVerbixView::OnUpdateSpell(CCmdUI* pCmdUI) { pCmdUI->Enable(VerbixApp()->m_bSpellAvailable); }
