// What the Options sheet starts from and what pressing OK does, as plain data: the values the
// pages show, and the ordered writes and actions that apply a changed set. No Windows headers.
#pragma once
#include <string>
#include <vector>

namespace verbix {

// Every value the Options pages edit.
struct OptionValues {
    bool useMDI = false;
    bool flatToolbar = false;
    bool bitmapMenu = false;
    bool alwaysOnTop = false;
    bool minimizeToTray = false;
    bool rememberPosition = false;
    bool reuseInstance = false;
    bool preload = false;
    bool fileNotification = true;
    bool startWithEmpty = true;
    bool mdiMaximize = false;
    bool useRichEdit20 = false;
    bool plainHTMLHelp = false;
    bool autoSave = false;
    bool createBackup = false;
    int autoSaveMinutes = 5;
    bool recovery = true;
    bool fullCaption = false;
    bool onlyFilename = false;
    bool titlePrefix = true;
};

// The options that only a start of the program reads, as the next start will read them
// (bitmap menus already off where the shell has none).
struct RestartValues {
    bool useMDI = false;
    bool bitmapMenu = false;
    bool useRichEdit20 = false;
    bool fullCaption = false;
    bool onlyFilename = false;
    bool titlePrefix = true;
};

// What the pages show: the running values, except that the restart-only options show what the
// next start will read (so that a change made earlier in this run can be taken back), the
// two title options stay as running in MDI (where they are always off), and "Preload"
// shows whether the Startup shortcut exists.
OptionValues InitialPageValues(const OptionValues& running, const RestartValues& next, bool preloadExists);

// One step of applying the sheet.
struct OptionEffect {
    enum Kind {
        Write,             // write section\name = value to the profile
        ToggleFlatToolbars,
        SetTopMost,        // value 1: on top of all windows; 0: no longer
        StorePosition,     // save the main window's placement under "FramePosition"
        SetPreload,        // value 1: create the Startup shortcut and start the preloader; 0: undo
        RestartMessage,    // tell the user that some changes need a restart
    };
    Kind kind;
    std::string section;
    std::string name;
    int value = 0;

    bool operator==(const OptionEffect& o) const {
        return kind == o.kind && section == o.section && name == o.name && value == o.value;
    }
};

struct OptionsPlan {
    OptionValues running;               // the application's values afterwards
    std::vector<OptionEffect> effects;  // in order
    bool restart = false;               // a restart-only option was written
};

// The plan of OK: shown is what the pages started from (InitialPageValues), page what they hold.
OptionsPlan PlanOptions(const OptionValues& running, const OptionValues& shown, const OptionValues& page);

}  // namespace verbix
