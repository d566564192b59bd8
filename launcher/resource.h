// Resource ids of Notepad.exe.
#pragma once
#define IDS_CALL_FAILED 1   // the question shown when verbix cannot be started
#define IDS_CAPTION     2   // "Verbix", the message box caption
#define IDI_LAUNCHER    1   // the program's icon
#define IDI_DOCUMENT    2   // the second icon group
