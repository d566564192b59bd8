// Identifiers of the class library: standard commands, framework strings and control ids.
// Plain #defines only, so that resource scripts can include this file as well.
#pragma once

// Application title string (the application name) and idle prompt.
#define AFX_IDS_APP_TITLE 0xE000          // 57344
#define AFX_IDS_IDLEMESSAGE 0xE001        // 57345 "Ready"
#define AFX_IDS_HELPMODEMESSAGE 0xE002

// File menu.
#define ID_FILE_NEW 0xE100                // 57600
#define ID_FILE_OPEN 0xE101               // 57601
#define ID_FILE_CLOSE 0xE102              // 57602
#define ID_FILE_SAVE 0xE103               // 57603
#define ID_FILE_SAVE_AS 0xE104            // 57604
#define ID_FILE_PAGE_SETUP 0xE105         // 57605
#define ID_FILE_PRINT_SETUP 0xE106        // 57606
#define ID_FILE_PRINT 0xE107              // 57607
#define ID_FILE_PRINT_DIRECT 0xE108       // 57608
#define ID_FILE_PRINT_PREVIEW 0xE109      // 57609
#define ID_FILE_UPDATE 0xE10A
#define ID_FILE_SAVE_COPY_AS 0xE10B
#define ID_FILE_SEND_MAIL 0xE10C          // 57612
#define ID_FILE_MRU_FIRST 0xE110          // 57616
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_FILE2 0xE111
#define ID_FILE_MRU_FILE3 0xE112
#define ID_FILE_MRU_FILE4 0xE113
#define ID_FILE_MRU_FILE5 0xE114
#define ID_FILE_MRU_FILE6 0xE115
#define ID_FILE_MRU_FILE7 0xE116
#define ID_FILE_MRU_FILE8 0xE117
#define ID_FILE_MRU_FILE9 0xE118
#define ID_FILE_MRU_FILE10 0xE119
#define ID_FILE_MRU_FILE11 0xE11A
#define ID_FILE_MRU_FILE12 0xE11B
#define ID_FILE_MRU_FILE13 0xE11C
#define ID_FILE_MRU_FILE14 0xE11D
#define ID_FILE_MRU_FILE15 0xE11E
#define ID_FILE_MRU_FILE16 0xE11F         // 57631
#define ID_FILE_MRU_LAST 0xE11F

// Edit menu.
#define ID_EDIT_CLEAR 0xE120              // 57632
#define ID_EDIT_CLEAR_ALL 0xE121
#define ID_EDIT_COPY 0xE122               // 57634
#define ID_EDIT_CUT 0xE123                // 57635
#define ID_EDIT_FIND 0xE124               // 57636
#define ID_EDIT_PASTE 0xE125              // 57637
#define ID_EDIT_PASTE_LINK 0xE126
#define ID_EDIT_PASTE_SPECIAL 0xE127
#define ID_EDIT_REPEAT 0xE128             // 57640 (Find Next)
#define ID_EDIT_REPLACE 0xE129            // 57641
#define ID_EDIT_SELECT_ALL 0xE12A         // 57642
#define ID_EDIT_UNDO 0xE12B               // 57643
#define ID_EDIT_REDO 0xE12C               // 57644

// Window menu (MDI).
#define ID_WINDOW_NEW 0xE130              // 57648
#define ID_WINDOW_ARRANGE 0xE131          // 57649
#define ID_WINDOW_CASCADE 0xE132          // 57650
#define ID_WINDOW_TILE_HORZ 0xE133        // 57651
#define ID_WINDOW_TILE_VERT 0xE134        // 57652
#define ID_WINDOW_SPLIT 0xE135

// Application and help.
#define ID_APP_ABOUT 0xE140               // 57664
#define ID_APP_EXIT 0xE141                // 57665
#define ID_HELP_INDEX 0xE142              // 57666
#define ID_HELP_FINDER 0xE143
#define ID_HELP_USING 0xE144
#define ID_CONTEXT_HELP 0xE145
#define ID_HELP 0xE146                    // 57670
#define ID_DEFAULT_HELP 0xE147
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151
#define ID_FORMAT_FONT 0xE160             // 57696

// Status bar indicators and bars.
#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705
#define ID_SEPARATOR 0
#define ID_VIEW_TOOLBAR 0xE800            // 59392
#define ID_VIEW_STATUS_BAR 0xE801         // 59393

// Control ids of frame parts.
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#define AFX_IDW_PREVIEW_BAR 0xE805        // the print preview's button bar
#define AFX_ID_PREVIEW_CLOSE 0xE300       // 58112: the preview bar's commands
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306
#define AFX_IDW_PANE_FIRST 0xE900         // 59648: the view (or the MDI client)
#define AFX_IDW_PANE_LAST 0xE9FF
#define AFX_IDW_PANE_SAVE 0xEA21          // the main pane while a print preview stands in for it
#define AFX_IDM_FIRST_MDICHILD 0xFF00     // first window-list item of the Window menu

// Framework strings (classlib.rc holds their English texts).
#define AFX_IDS_OPENFILE 0xF000           // "Open"
#define AFX_IDS_SAVEFILE 0xF001           // "Save As"
#define AFX_IDS_ALLFILTER 0xF002          // "All Files (*.*)"
#define AFX_IDS_UNTITLED 0xF003           // "Untitled"
#define AFX_IDS_SAVEFILECOPY 0xF004       // "Save As"
#define AFX_IDS_PREVIEW_CLOSE 0xF005      // "&Close"
#define AFX_IDS_UNNAMED_FILE 0xF006       // "an unnamed file"

#define AFX_IDP_INVALID_FILENAME 0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_ASK_TO_SAVE 0xF103        // "Save changes to %1?"
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDP_FILE_TOO_LARGE 0xF105
#define AFX_IDP_FAILED_TO_START_PRINT 0xF106
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107
#define AFX_IDP_INTERNAL_FAILURE 0xF108
#define AFX_IDP_COMMAND_FAILURE 0xF109    // 61705
#define AFX_IDP_FAILED_MEMORY_ALLOC 0xF10A
#define AFX_IDP_NO_PRINTER 0xF1A0        // a direct print without a printer (the library's own)
#define AFX_IDS_PRINTTOFILE 0xF1A1       // title of the print-to-file name prompt
#define AFX_IDS_PRINTFILTER 0xF1A2       // its file types
#define AFX_IDS_PREVIEWPAGE 0xF1A3       // the preview's status: "Page %u of %u"
#define AFX_IDS_PREVIEWPAGES 0xF1A4      // "Pages %u-%u of %u"
#define AFX_IDS_ONEPAGE 0xF1A5           // the page-count button's texts
#define AFX_IDS_TWOPAGE 0xF1A6
#define AFX_IDP_PARSE_INT 0xF110          // "Please enter an integer."
#define AFX_IDP_PARSE_REAL 0xF111         // "Please enter a number."
#define AFX_IDP_PARSE_INT_RANGE 0xF112    // "Please enter an integer between %1 and %2."
#define AFX_IDP_PARSE_REAL_RANGE 0xF113   // "Please enter a number between %1 and %2."
#define AFX_IDP_PARSE_STRING_SIZE 0xF114  // "Please enter no more than %1 characters."
#define AFX_IDP_PARSE_RADIO_BUTTON 0xF115
#define AFX_IDP_PARSE_UINT 0xF117         // "Please enter a positive integer."
#define AFX_IDP_FILE_NONE 0xF120          // file error texts, one per CFileException cause
#define AFX_IDP_FILE_GENERIC 0xF121
#define AFX_IDP_FILE_NOT_FOUND 0xF122
#define AFX_IDP_FILE_BAD_PATH 0xF123
#define AFX_IDP_FILE_TOO_MANY_OPEN 0xF124
#define AFX_IDP_FILE_ACCESS_DENIED 0xF125
#define AFX_IDP_FILE_INVALID_FILE 0xF126
#define AFX_IDP_FILE_REMOVE_CURRENT 0xF127
#define AFX_IDP_FILE_DIR_FULL 0xF128
#define AFX_IDP_FILE_BAD_SEEK 0xF129
#define AFX_IDP_FILE_HARD_IO 0xF12A
#define AFX_IDP_FILE_SHARING 0xF12B
#define AFX_IDP_FILE_LOCKING 0xF12C
#define AFX_IDP_FILE_DISKFULL 0xF12D
#define AFX_IDP_FILE_EOF 0xF12E
