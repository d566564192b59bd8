// The application's binding of the spelling engine (SSCE5132.DLL): the library and the entry
// points it resolves, null until bound.
#pragma once
#include <windows.h>

#include "platform/spelleng/ssce.h"

// The entry points the binding resolves, in this order.
#define VERBIX_SSCE_ENTRY_POINTS(X)                                                          \
    X(SSCE_CheckCtrlDlgTmplt) X(SSCE_EditLexDlg) X(SSCE_OptionsDlg) X(SSCE_GetStatistics) \
    X(SSCE_SetHelpFile)

class CSpellBinding {
public:
    CSpellBinding() = default;
    CSpellBinding(const CSpellBinding&) = delete;
    CSpellBinding& operator=(const CSpellBinding&) = delete;

    // Loads the library and resolves every entry point, then gives the engine its help file
    // (`helpFolder` ends in a backslash or is empty); FALSE when the library or an entry point
    // is missing. Sets m_bSpellAvailable.
    BOOL InitSpellEngine(const char* helpFolder);
    // Frees the library.
    void Release();

    HMODULE m_hSpellLib = nullptr;
    BOOL m_bSpellAvailable = FALSE;
#define VERBIX_SSCE_MEMBER(name) decltype(&name) m_pfn##name = nullptr;
    VERBIX_SSCE_ENTRY_POINTS(VERBIX_SSCE_MEMBER)
#undef VERBIX_SSCE_MEMBER
};

// The application's binding.
CSpellBinding& SpellBinding();
