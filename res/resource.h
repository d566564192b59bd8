// Resource identifiers of verbix.exe: commands, strings, menus, accelerators, dialogs,
// controls, icons, cursors, bitmaps and toolbars. The numbers are fixed; code and resource
// scripts use the names. This header includes no Windows header, so portable code may use it.
//
// Naming:
//   ID_<menu>_<item>   command ids (also the string id of the command's prompt "prompt\ntip")
//   ID_INDICATOR_*     status bar panes (the string of the same id is the pane's width prototype)
//   IDR_*              resource sets (menu, accelerators, icon, document string) and toolbars
//   IDD_*              dialog templates
//   IDC_<dialog>_*     controls inside dialogs; IDC_CUR_* cursors
//   IDI_*              icons that belong to no resource set
//   IDB_*              bitmaps
//   IDS_*              strings that are not command prompts
#pragma once

// ---------------------------------------------------------------------------------------------
// Ids the class library also knows under the same names. Its header comes first, so the
// guarded copies below only fill in what it does not define.
// ---------------------------------------------------------------------------------------------
#include "../platform/classlib/classlibres.h"

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#ifndef ID_SEPARATOR
#define ID_SEPARATOR 0
#endif
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif

#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE 57344
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 57345
#endif

#ifndef ID_FILE_NEW
#define ID_FILE_NEW 57600
#endif
#ifndef ID_FILE_OPEN
#define ID_FILE_OPEN 57601
#endif
#ifndef ID_FILE_CLOSE
#define ID_FILE_CLOSE 57602
#endif
#ifndef ID_FILE_SAVE
#define ID_FILE_SAVE 57603
#endif
#ifndef ID_FILE_SAVE_AS
#define ID_FILE_SAVE_AS 57604
#endif
#ifndef ID_FILE_PAGE_SETUP
#define ID_FILE_PAGE_SETUP 57605
#endif
#ifndef ID_FILE_PRINT_SETUP
#define ID_FILE_PRINT_SETUP 57606
#endif
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT 57607
#endif
#ifndef ID_FILE_PRINT_DIRECT
#define ID_FILE_PRINT_DIRECT 57608
#endif
#ifndef ID_FILE_PRINT_PREVIEW
#define ID_FILE_PRINT_PREVIEW 57609
#endif
#ifndef ID_FILE_SEND_MAIL
#define ID_FILE_SEND_MAIL 57612
#endif
#ifndef ID_FILE_MRU_FILE1
#define ID_FILE_MRU_FILE1 57616
#endif
#ifndef ID_FILE_MRU_FIRST
#define ID_FILE_MRU_FIRST 57616
#endif
#ifndef ID_FILE_MRU_LAST
#define ID_FILE_MRU_LAST 57631
#endif

#ifndef ID_EDIT_CLEAR
#define ID_EDIT_CLEAR 57632
#endif
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY 57634
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT 57635
#endif
#ifndef ID_EDIT_FIND
#define ID_EDIT_FIND 57636
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE 57637
#endif
#ifndef ID_EDIT_REPEAT
#define ID_EDIT_REPEAT 57640
#endif
#ifndef ID_EDIT_REPLACE
#define ID_EDIT_REPLACE 57641
#endif
#ifndef ID_EDIT_SELECT_ALL
#define ID_EDIT_SELECT_ALL 57642
#endif
#ifndef ID_EDIT_UNDO
#define ID_EDIT_UNDO 57643
#endif
#ifndef ID_EDIT_REDO
#define ID_EDIT_REDO 57644
#endif

#ifndef ID_WINDOW_NEW
#define ID_WINDOW_NEW 57648
#endif
#ifndef ID_WINDOW_ARRANGE
#define ID_WINDOW_ARRANGE 57649
#endif
#ifndef ID_WINDOW_CASCADE
#define ID_WINDOW_CASCADE 57650
#endif
#ifndef ID_WINDOW_TILE_HORZ
#define ID_WINDOW_TILE_HORZ 57651
#endif
#ifndef ID_WINDOW_TILE_VERT
#define ID_WINDOW_TILE_VERT 57652
#endif

#ifndef ID_APP_ABOUT
#define ID_APP_ABOUT 57664
#endif
#ifndef ID_APP_EXIT
#define ID_APP_EXIT 57665
#endif
#ifndef ID_HELP_INDEX
#define ID_HELP_INDEX 57666
#endif
#ifndef ID_HELP
#define ID_HELP 57670
#endif
#ifndef ID_FORMAT_FONT
#define ID_FORMAT_FONT 57696
#endif

#ifndef AFX_ID_PREVIEW_CLOSE
#define AFX_ID_PREVIEW_CLOSE 58112
#endif
#ifndef AFX_ID_PREVIEW_NUMPAGE
#define AFX_ID_PREVIEW_NUMPAGE 58113
#endif
#ifndef AFX_ID_PREVIEW_NEXT
#define AFX_ID_PREVIEW_NEXT 58114
#endif
#ifndef AFX_ID_PREVIEW_PREV
#define AFX_ID_PREVIEW_PREV 58115
#endif
#ifndef AFX_ID_PREVIEW_PRINT
#define AFX_ID_PREVIEW_PRINT 58116
#endif
#ifndef AFX_ID_PREVIEW_ZOOMIN
#define AFX_ID_PREVIEW_ZOOMIN 58117
#endif
#ifndef AFX_ID_PREVIEW_ZOOMOUT
#define AFX_ID_PREVIEW_ZOOMOUT 58118
#endif

#ifndef ID_INDICATOR_CAPS
#define ID_INDICATOR_CAPS 59137
#endif
#ifndef ID_INDICATOR_NUM
#define ID_INDICATOR_NUM 59138
#endif
#ifndef ID_INDICATOR_SCRL
#define ID_INDICATOR_SCRL 59139
#endif

// The Standard toolbar and the status bar: control ids and the commands that toggle them.
#ifndef ID_VIEW_TOOLBAR
#define ID_VIEW_TOOLBAR 59392
#endif
#ifndef ID_VIEW_STATUS_BAR
#define ID_VIEW_STATUS_BAR 59393
#endif

// ---------------------------------------------------------------------------------------------
// Resource sets: menu, accelerators, icon and document string of the same id.
// ---------------------------------------------------------------------------------------------
#define IDR_MAINFRAME       128   // SDI frame; its icon is also the tray icon
#define IDR_MDIFRAME        129   // MDI frame without documents; its icon is the window class icon
#define IDR_VERBIXTYPE      130   // MDI child frame (document type)

// Other menus.
#define IDR_CONTEXTMENU     103   // the editor view's context menu
#define IDR_TOOLBARMENU     111   // right click on a toolbar
#define IDR_TRAYMENU        172   // right click on the tray icon
#define IDR_HLINKMENU       173   // right click on a hyperlink control

// Toolbars (TOOLBAR and BITMAP resources of the same id).
#define IDR_FULLSCREENBAR   137   // floating one-button bar in full-screen mode
#define IDR_TOOLBAR_SDI     138   // Standard bar, SDI
#define IDR_FORMATBAR       139   // Format bar
#define IDR_MISCBAR         140   // Misc. bar
#define IDR_TOOLBAR_MDI     141   // Standard bar, MDI
#define IDR_IMAGEBAR        142   // hidden bar that only supplies menu images (16 x 16 buttons)

// ---------------------------------------------------------------------------------------------
// Commands of the editor.
// ---------------------------------------------------------------------------------------------
#define ID_HLINK_COPYSHORTCUT           32771
#define ID_HLINK_PROPERTIES             32773
#define ID_VIEW_WORDWRAP                32776
#define ID_HLINK_OPEN                   32776   // same number as Word Wrap; only the link sees it
#define ID_TRAY_OPEN                    32779
#define ID_EDIT_DATETIME                32780
#define ID_TOOLS_NEWINSTANCE            32790
#define ID_FILE_CLOSEALL                32793
#define ID_VIEW_FILEPROPERTIES          32795
#define ID_VIEW_FULLSCREEN              32799
#define ID_FILE_SPEAK                   32800
#define ID_EDIT_DELETELINE              32804
#define ID_TOOLS_SPEECH                 32805
#define ID_EDIT_UPPER                   32808
#define ID_EDIT_LOWER                   32809
#define ID_EDIT_TOGGLECASE              32812
#define ID_VIEW_WORDSELECTION           32813
#define ID_OPTIONS_PRELOAD              32815   // help text of the "Preload DLL's" option
#define ID_VIEW_MRUSIZE_0               32822   // View > MRU Size > "n" is ID_VIEW_MRUSIZE_0 + n
#define ID_VIEW_MRUSIZE_16              32838
#define ID_EDIT_GOTO                    32843
#define ID_FILE_SAVEALL                 32846
#define ID_FILE_REVERT                  32851
#define ID_EDIT_CAPITALIZE              32858
#define ID_VIEW_FONT_INCREASE           32864
#define ID_VIEW_FONT_DECREASE           32865
#define ID_TOOLS_ASSOC_CHECKATSTARTUP   32871
#define ID_TOOLS_ASSOC_REVERT           32879
#define ID_TOOLS_ASSOC_CHECKNOW         32882
#define ID_HELP_HOMEPAGE                32883
#define ID_HELP_AUTHORPAGE              32904
#define ID_HELP_FEEDBACK                32905
#define ID_TOOLS_SPELL_CHECK            32913
#define ID_TOOLS_SPELL_DICTIONARIES     32916
#define ID_TOOLS_SPELL_PREFERENCES      32917
#define ID_VIEW_IMAGEBAR                32927   // control id of the hidden image bar
#define ID_SEARCH_FINDINFILES           32930
#define ID_HELP_CHECKUPDATES            32935
#define ID_FILE_PAUSE                   32954
#define ID_EDIT_APPENDCLIPBOARD         32957
#define ID_FILE_OPENSYSTEMFILES         32960
#define ID_VIEW_DRAGDROP                32961
#define ID_TOOLS_OPTIONS                32963

// The Format and Misc. bars: control ids and the commands that toggle them.
#define ID_VIEW_FORMATBAR               139
#define ID_VIEW_MISCBAR                 140

// Status bar panes of the editor (the framework's Caps/Num/Scroll panes are above).
#define ID_INDICATOR_LINECOL            104
#define ID_INDICATOR_CHAR               1011
#define ID_INDICATOR_SEL                1012
#define ID_INDICATOR_OVERWRITE          1033
#define ID_INDICATOR_ENCODING           1099  // the active document's encoding

// ---------------------------------------------------------------------------------------------
// Dialogs and their controls.
// ---------------------------------------------------------------------------------------------
#define IDD_ABOUTBOX            100
#define IDC_ABOUT_ICON              1027
#define IDC_ABOUT_WEB               1047
#define IDC_ABOUT_EMAIL             1048
#define IDC_ABOUT_VERSION           1061
#define IDC_ABOUT_COPYRIGHT         1062

#define IDD_HLINK_PAGE          105    // "General" page of a hyperlink's properties
#define IDC_HLINK_ADDRESS_LABEL     1006
#define IDC_HLINK_ADDRESS           1007
#define IDC_HLINK_TEXT              1028

#define IDD_OPTIONS_ADVANCED    113    // Options > "Advanced"
#define IDC_OPTIONS_TREE            1060

#define IDD_SPEECH              131    // "Speech Settings"
#define IDC_SPEECH_TEST             3
#define IDC_SPEECH_VOLUME           1015
#define IDC_SPEECH_RATE             1016
#define IDC_SPEECH_PITCH            1017
#define IDC_SPEECH_SPEAKER          1018
#define IDC_SPEECH_PAUSE            1019

#define IDD_FILESAVE_TEMPLATE   132    // child template of the Explorer-style Save As dialog
#define IDD_FILEOPEN_TEMPLATE   153    // child template of the Explorer-style Open dialog
#define IDD_FILEOPEN_OLD        1536   // whole old-style Open dialog
#define IDD_FILESAVE_OLD        1537   // whole old-style Save As dialog
#define IDC_FILE_OEM                1024
#define IDC_FILE_FORMAT             1039
#define IDC_FILE_ENCODING           1095  // Save As: the encoding

#define IDD_FILETYPES           139    // Options > "File Types"
#define IDC_FILETYPES_LIST          1021
#define IDC_FILETYPES_ADD           1022
#define IDC_FILETYPES_REMOVE        1023
#define IDC_FILETYPES_MODIFY        1024
#define IDC_FILETYPES_UP            1025
#define IDC_FILETYPES_DOWN          1026

#define IDD_FILEFILTER          140    // "File Filter"
#define IDC_FILTER_TYPE             1023
#define IDC_FILTER_EXTENSIONS       1024

#define IDD_ASSOCIATIONS        149    // "File Associations"
#define IDC_ASSOC_NEVER             1041
#define IDC_ASSOC_LIST              1042
#define IDC_ASSOC_SPEECH            1043
#define IDC_ASSOC_SUBSTITUTE        1044
#define IDC_ASSOC_APPPATH           1057
#define IDC_ASSOC_SENDTO            1059

#define IDD_SAVE_PAGE           150    // Options > "Save"
#define IDC_SAVE_AUTOSAVE           1043
#define IDC_SAVE_MINUTES            1044
#define IDC_SAVE_SPIN               1045
#define IDC_SAVE_BACKUP             1046
#define IDC_SAVE_RECOVERY           1110

#define IDD_DATETIME            151    // "Date and Time"
#define IDC_DATETIME_LABEL          1009
#define IDC_DATETIME_LIST           1018

#define IDD_GOTO                152    // "Go To"
#define IDC_GOTO_VALUE              1000
#define IDC_GOTO_WHAT               1026

#define IDD_PREVIEW_BAR         236    // the print preview's button bar (controls AFX_ID_PREVIEW_*)

#define IDD_NEWRELEASE          1538   // "New Release Available!"
#define IDC_NEWREL_PAGE             1007
#define IDC_NEWREL_VERSION          1056
#define IDC_NEWREL_DATE             1057

#define IDD_CAPTIONS_PAGE       1539   // Options > "Captions"
#define IDC_CAPTION_FULL            1059
#define IDC_CAPTION_ONLYFILENAME    1060
#define IDC_CAPTION_PREFIX          1061

// ---------------------------------------------------------------------------------------------
// Icons (besides those of the three resource sets), cursors and bitmaps.
// ---------------------------------------------------------------------------------------------
#define IDI_HLINK               132    // hyperlink properties page
#define IDI_SPEECH              156    // Speech Settings dialog
#define IDI_SAVE                157    // Save page
#define IDI_DATETIME            158    // Date and Time dialog
#define IDI_FILETYPES           159    // File Types page and File Filter dialog
#define IDI_GOTO                160    // Go To dialog
#define IDI_CAPTIONS            164    // Captions page

#define IDC_CUR_HAND            152    // link cursor where the system has no hand cursor
#define IDC_CUR_SCROLLALL       154    // automatic scrolling at rest
#define IDC_CUR_SCROLLDOWN      155
#define IDC_CUR_SCROLLUP        156
#define IDC_CUR_SCROLLLEFT      157
#define IDC_CUR_SCROLLRIGHT     158

#define IDB_TREEOPTIONS         129    // eight 16 x 16 images of the options tree, magenta clear
#define IDB_PREVIEW_ZOOMIN      316    // the preview bar's strips: four 23 x 22 images each
#define IDB_PREVIEW_PREV        319
#define IDB_PREVIEW_NEXT        320
#define IDB_PREVIEW_ONEPAGE     322
#define IDB_PREVIEW_PRINT       323
#define IDB_PREVIEW_TWOPAGE     324
#define IDB_PREVIEW_ZOOMOUT     325

// ---------------------------------------------------------------------------------------------
// Strings that are not command prompts.
// ---------------------------------------------------------------------------------------------
#define IDS_HLINK_PROPERTIES        105   // caption of a hyperlink's property sheet
#define IDS_FIND_FINISHED           164
#define IDS_FORMAT_UNIX             177   // line-end format names, by format number 1, 0, 2
#define IDS_FORMAT_PC               178
#define IDS_FORMAT_MAC              179
#define IDS_BAR_STANDARD            181   // captions of the floating toolbars
#define IDS_BAR_MISC                182
#define IDS_BAR_FORMAT              183
#define IDS_NOTEPAD_RESTORE_FAILED  184
#define IDS_NOTEPAD_COPY_FAILED     185
#define IDS_NOTEPAD_BACKUP_FAILED   186

#define IDS_RESTART_NEEDED          1000
#define IDS_STATUS_LINECOL          1002  // "ln %1, Col %2"
#define IDS_NO_WRITE_ACCESS         1004
#define IDS_SPEECH_TEST_TEXT        1008
#define IDS_MIN_CHARACTERS          1010
#define IDS_STATUS_CHAR             1013  // "Char: %1"
#define IDS_STATUS_SEL              1014  // "Sel: %1"
#define IDS_GOTO_LINE               1017
#define IDS_GOTO_CHARACTER          1018
#define IDS_READONLY_QUERY          1019
#define IDS_MODIFIED_OUTSIDE        1021
#define IDS_NO_PRELOADER            1022
#define IDS_GOTO_COLUMN             1023
#define IDS_ASSOC_TXT               1024  // file association list labels, table order
#define IDS_ASSOC_INI               1025
#define IDS_ASSOC_BAT               1026
#define IDS_ASSOC_INF               1027
#define IDS_ASSOC_REG               1028
#define IDS_ASSOC_CMD               1029
#define IDS_BACKUP_FAILED           1030
#define IDS_OPEN_FAILED             1031
#define IDS_ALREADY_ASSOCIATED      1032
#define IDS_STATUS_OVR              1033  // "OVR"; also the overwrite pane's id
#define IDS_SAVE_WRITE_FAILED       1035
#define IDS_SPELL_COMPLETE          1036
#define IDS_SCROLLTIP_LINE          1038
#define IDS_SAVE_FAILED             1039
#define IDS_UPDATE_LATEST           1042
#define IDS_UPDATE_INVALID          1043
#define IDS_WEB_FAILED              1044
#define IDS_REDO_TYPING             1045
#define IDS_REDO_DELETE             1046
#define IDS_REDO_DRAGDROP           1047
#define IDS_REDO_CUT                1048
#define IDS_REDO_PASTE              1049
#define IDS_REDO                    1050
#define IDS_UNDO_TYPING             1051
#define IDS_UNDO_DELETE             1052
#define IDS_UNDO_DRAGDROP           1053
#define IDS_UNDO_CUT                1054
#define IDS_UNDO_PASTE              1055
#define IDS_UNDO                    1056
#define IDS_HELP_FAILED             1058
#define IDS_CREATE_NEW_FILE         1059
#define IDS_OPTIONS_CAPTION         1060
#define IDS_OPT_GROUP_APPEARANCE    1061  // Advanced page: group and item texts
#define IDS_OPT_USEMDI              1062
#define IDS_OPT_FLATTOOLBAR         1063
#define IDS_OPT_BITMAPMENU          1064
#define IDS_OPT_ALWAYSONTOP         1065
#define IDS_OPT_GROUP_SHELL         1066
#define IDS_OPT_MINIMIZETOTRAY      1067
#define IDS_OPT_REMEMBERPOSITION    1068
#define IDS_OPT_REUSEINSTANCE       1069
#define IDS_OPT_PRELOAD             1070
#define IDS_OPT_GROUP_MDI           1071
#define IDS_OPT_STARTWITHEMPTY      1072
#define IDS_OPT_MDIMAXIMIZE         1073
#define IDS_OPT_GROUP_MISC          1074
#define IDS_OPT_FILENOTIFICATION    1075
#define IDS_OPT_USERICHEDIT20       1076
#define IDS_URL_FAILED              1077
#define IDS_OPT_PLAINHTMLHELP       1078
#define IDS_PLAIN_HELP_FAILED       1079
#define IDS_OVERWRITE_OUTSIDE       1080  // a save would overwrite another program's change
#define IDS_OEM_NOT_REVERSIBLE      1081  // a file loaded with OEM translation will not save back the same
#define IDS_FILE_TOO_LARGE          1090
#define IDS_OPEN_DEVICE             1091  // a device name given as a file to open
#define IDS_OPEN_FOLDER             1092  // a folder given as a file to open
#define IDS_OPEN_IN_USE             1093  // another program holds the file to open
#define IDS_OPEN_NO_DRIVE           1094  // the drive of the file to open does not exist
#define IDS_CREATE_FAILED           1095  // Yes to create a new file, which could not be made
#define IDS_FILE_READ_SHORT         1096  // the control took less text than the file holds
#define IDS_UNICODE_NOT_SHOWN       1097  // an ANSI-only control cannot show a Unicode file
#define IDS_ENCODING_LOSES          1098  // the chosen encoding cannot hold every character
#define IDS_ENCODING_ANSI           1120  // the Save As dialog's encodings, in their order
#define IDS_ENCODING_UTF8           1121
#define IDS_ENCODING_UTF8BOM        1122
#define IDS_ENCODING_UTF16LE        1123
#define IDS_ENCODING_UTF16BE        1124

// Recovery copies of unsaved work.
#define IDS_RECOVERY_OFFER          1100
#define IDS_RECOVERY_DELETE         1101
#define IDS_RECOVERY_FILE_CHANGED   1102
#define IDS_RECOVERY_DAMAGED        1103
#define IDS_RECOVERY_UNREADABLE     1104
#define IDS_RECOVERY_WRITE_FAILED   1105
#define IDS_FILTER_TYPE_PARENTHESES 1082  // a file type with "(" or ")" would break its filter

// Printing and print preview.
#define IDS_MARGINS_NO_ROOM         1900
