// Shell links and the two special folders they go to (Send To and Startup), and the preload
// option, whose state is whether the Startup folder holds the preload shortcut. These need no
// application object; COM must be initialised on the calling thread.
#pragma once
#include <windows.h>

// The user's Startup / Send To folder, ending in a backslash, into buffer (MAX_PATH bytes);
// FALSE when the shell cannot tell it.
BOOL GetStartupFolder(LPSTR buffer);
BOOL GetSendToFolder(LPSTR buffer);

// Saves a shell link at linkPath to target with these arguments and description; the result
// of the save, or of the step that failed first.
HRESULT CreateShortcut(LPCSTR target, LPCSTR linkPath, LPCSTR arguments, LPCSTR description);

// TRUE when linkPath holds a shell link that loads.
BOOL ShortcutExists(LPCSTR linkPath);

// The preload option: TRUE when the Startup folder holds a loadable preload shortcut.
BOOL PreloadShortcutExists();

// Switches the preload option: on writes the shortcut and starts the preloader hidden now, off
// deletes the shortcut and closes a running preloader. FALSE only when the Startup folder
// cannot be found.
BOOL SetPreload(BOOL on);

// The file names of the two shortcuts.
extern const char kSendToShortcutName[];   // "Verbix.LNK"
extern const char kPreloadShortcutName[];  // "Preload Verbix DLLs.lnk"
