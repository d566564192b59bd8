// Resource ids of kindlex.exe.
#pragma once
#define IDS_NOT_DIRECTLY 1   // the message shown when started without /preload
#define IDS_PRELOADER    2   // "Verbix DLL Preloader": class name, title and caption
#define IDI_PRELOADER    1   // the window class icon
