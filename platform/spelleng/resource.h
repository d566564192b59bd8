// Resource ids of the spelling engine's dialogs (shared with the tests that drive them).
#pragma once

#define IDD_SPELL_CHECK         100
#define IDD_SPELL_OPTIONS       101
#define IDD_SPELL_LEXICONS      102

#define IDC_SPELL_HELP          9

// "Check Spelling"
#define IDC_CHECK_WORD          1001   // the word not in the dictionary (read-only)
#define IDC_CHECK_SUGGESTIONS   1002
#define IDC_CHECK_IGNORE        1003
#define IDC_CHECK_CHANGETO      1004
#define IDC_CHECK_IGNOREALL     1005
#define IDC_CHECK_CHANGEALL     1006
#define IDC_CHECK_ADD           1007
#define IDC_CHECK_OPTIONS       1008
#define IDC_CHECK_DICTIONARIES  1009

// "Spelling Options"
#define IDC_OPT_IGNORECAPS      1201
#define IDC_OPT_IGNOREDIGITS    1202
#define IDC_OPT_IGNOREADDRESSES 1203
#define IDC_OPT_MAINDICT        1204

// "Dictionaries"
#define IDC_LEX_LISTS           1301
#define IDC_LEX_NEW             1302
#define IDC_LEX_ADDEXISTING     1303
#define IDC_LEX_REMOVE          1304
#define IDC_LEX_WORDS           1305
#define IDC_LEX_WORD            1306
#define IDC_LEX_ADDWORD         1307
#define IDC_LEX_DELETEWORD      1308
