// The "Spelling Options" dialog: which words a check passes over and the main dictionary.
#include "platform/spelleng/SpellEngine.h"
#include "platform/spelleng/resource.h"

namespace spelleng {

namespace {

// Loads the saved settings into the check boxes and the dictionary list when the dialog opens, and
// writes them back only on OK. Cancel leaves the stored settings untouched. Callers get no result
// and read the settings again afterwards, as the check dialog does.
INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        Settings s = LoadSettings();
        CheckDlgButton(dialog, IDC_OPT_IGNORECAPS, s.options.ignoreCaps ? BST_CHECKED : 0);
        CheckDlgButton(dialog, IDC_OPT_IGNOREDIGITS, s.options.ignoreDigits ? BST_CHECKED : 0);
        CheckDlgButton(dialog, IDC_OPT_IGNOREADDRESSES,
                       s.options.ignoreAddresses ? BST_CHECKED : 0);
        HWND combo = GetDlgItem(dialog, IDC_OPT_MAINDICT);
        for (const std::string& name : AvailableDictionaries())
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        // When the saved dictionary is not among those found, the first one is selected, and OK
        // then stores that one.
        if (SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(s.mainDictionary.c_str())) == CB_ERR)
            SendMessageA(combo, CB_SETCURSEL, 0, 0);
        SetUpHelpButton(dialog);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            // Starts from the stored settings, so the dictionary name stays as it was if the list
            // has no selection.
            Settings s = LoadSettings();
            s.options.ignoreCaps = IsDlgButtonChecked(dialog, IDC_OPT_IGNORECAPS) == BST_CHECKED;
            s.options.ignoreDigits =
                IsDlgButtonChecked(dialog, IDC_OPT_IGNOREDIGITS) == BST_CHECKED;
            s.options.ignoreAddresses =
                IsDlgButtonChecked(dialog, IDC_OPT_IGNOREADDRESSES) == BST_CHECKED;
            HWND combo = GetDlgItem(dialog, IDC_OPT_MAINDICT);
            LRESULT sel = SendMessageA(combo, CB_GETCURSEL, 0, 0);
            if (sel >= 0) {
                char name[MAX_PATH] = "";
                // The length does not count the closing zero, so 259 characters are the most that
                // fit. On an error the value is negative and passes the test, but the name then
                // stays empty and is not used.
                if (SendMessageA(combo, CB_GETLBTEXTLEN, sel, 0) < MAX_PATH) {
                    SendMessageA(combo, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(name));
                    if (name[0]) s.mainDictionary = name;
                }
            }
            SaveOptions(s);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDC_SPELL_HELP:
            ShowHelp(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

void RunOptionsDialog(HWND owner) {
    DialogBoxParamA(EngineInstance(), MAKEINTRESOURCEA(IDD_SPELL_OPTIONS), owner, OptionsProc, 0);
}

}  // namespace spelleng
