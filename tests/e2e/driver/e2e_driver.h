// The end-to-end driver: starts the real programs as processes and drives and inspects them from
// outside, the way a user and the shell would (windows, dialogs, keys, registry, files).
// Windows code; every scenario of tests/e2e builds on it.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../app/Settings.h"

namespace e2e {

// ---------------------------------------------------------------- waiting

// Polls the condition until it holds or the limit passes, handling this thread's messages
// between polls; true when it held (it is checked once more at the limit).
bool WaitUntil(const std::function<bool()>& condition, DWORD limitMs);
// Handles this thread's messages for the time given.
void PumpFor(DWORD ms);

// ---------------------------------------------------------------- locations

// The folder of the running test program (<build>/win/tests, a benchmark's <build>/win/bench),
// without a trailing backslash.
std::string TestProgramDir();
// The full path of a shipped file in <build>/win/bin, e.g. ProgramPath("Notepad.exe").
std::string ProgramPath(const std::string& fileName);
// The full path of a test helper in <build>/win/tests (probe.exe, the hook libraries, the
// stand-in engines' folders), e.g. HelperPath("e2e_synchook.dll").
std::string HelperPath(const std::string& fileName);
// a and b joined with one backslash.
std::string JoinPath(const std::string& a, const std::string& b);
// The file name part of a path (after the last backslash or slash).
std::string BaseName(const std::string& path);
// The folder part of a path (before the last backslash or slash).
std::string DirName(const std::string& path);
// Case-insensitive comparison of two paths or names (ASCII).
bool SameName(const std::string& a, const std::string& b);

// ---------------------------------------------------------------- files and folders

// The whole file as bytes; empty with *ok false when it cannot be read.
std::string ReadFileBytes(const std::string& path, bool* ok = nullptr);
// Writes bytes as the whole file (created or replaced); false on failure.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// True when path names an existing file or folder.
bool PathExists(const std::string& path);
// Copies a file, replacing the target; false on failure.
bool CopyFileTo(const std::string& from, const std::string& to);
// Creates a folder and any missing parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);
// Deletes a file or a folder with everything in it (retrying while files are still in use).
bool DeleteTree(const std::string& path);
// Waits until path exists; false after timeoutMs.
bool WaitForPath(const std::string& path, DWORD timeoutMs);
// The names of the files in a folder that match a wildcard pattern, sorted.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern);
// The editor's temporary files ("vbx*.tmp", the prefix as the editor defines it) in a folder, sorted.
std::vector<std::string> EditorTempFiles(const std::string& folder);
// The system's temporary folder, without a trailing backslash.
std::string SystemTempFolder();

// A fresh, empty folder under the temporary folder, deleted with its contents at the end.
class TempDir {
public:
    explicit TempDir(const std::string& tag = "e2e");  // creates %TEMP%\verbix-<tag>-<unique>
    ~TempDir();                                        // deletes the folder and its contents
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }  // the folder, without trailing backslash
    std::string operator/(const std::string& name) const { return JoinPath(path_, name); }  // a path inside

private:
    std::string path_;
};

// Sets an environment variable of this process (inherited by what it starts) for a scope.
class ScopedEnv {
public:
    ScopedEnv(const std::string& name, const std::string& value);  // sets name=value
    ~ScopedEnv();                                                  // restores the old value or unsets
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_, old_;
    bool had_ = false;
};

// ---------------------------------------------------------------- processes

// Start the program without STARTF_USESHOWWINDOW (as a shell would without a show command).
constexpr int kNoShowCommand = -1;

// Where and how a program is started besides its command line.
struct StartOptions {
    std::string applicationName;  // CreateProcess's application name; empty: the command line names it
    std::string currentDir;       // the program's current folder; empty: this process's
};

// A started program; ends it (TerminateProcess) on destruction if it still runs.
class Process {
public:
    Process() = default;
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts commandLine with a show command (SW_..., or kNoShowCommand) through CreateProcess.
    static Process Start(const std::string& commandLine, int showCommand = SW_SHOWNORMAL,
                         const StartOptions& options = StartOptions());
    bool Started() const { return process_ != nullptr; }  // true when CreateProcess succeeded
    DWORD StartError() const { return error_; }           // GetLastError of a failed start
    DWORD Id() const { return pid_; }                     // the process id
    HANDLE Handle() const { return process_; }            // the process handle (SYNCHRONIZE, query)
    bool WaitForExit(DWORD timeoutMs);                    // true when it ended within the time
    bool Running() const;                                 // true while it has not ended
    DWORD ExitCode() const;                               // its exit code (STILL_ACTIVE while running)
    void Kill();                                          // ends it now, if it runs, and waits

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
    DWORD error_ = 0;
};

// Ends a process by id (TerminateProcess) and waits up to 5 s for it; false when it could not.
bool KillProcessId(DWORD pid);
// Ends every process that owns a top-level window of this class; returns how many.
int KillProcessesWithWindowClass(const char* className);
// The full paths of the modules loaded in a process (its program first); empty on failure.
std::vector<std::string> ProcessModules(DWORD pid);
// True when one of the module paths has this file name (case-insensitive), e.g. "OLE32.DLL".
bool HasModule(const std::vector<std::string>& modules, const std::string& fileName);

// ---------------------------------------------------------------- windows

// The top-level windows of a process (pid 0: of every process), hidden ones included.
std::vector<HWND> TopLevelWindows(DWORD pid);
// The first top-level window of pid (0: any) with this class and title (nullptr: any), or null.
HWND FindTopLevel(DWORD pid, const char* className, const char* title);
// Like FindTopLevel, polling until one exists; null after timeoutMs.
HWND WaitForTopLevel(DWORD pid, const char* className, const char* title, DWORD timeoutMs);
// Waits until the window no longer exists; false after timeoutMs.
bool WaitForWindowGone(HWND window, DWORD timeoutMs);
// The id of the process that owns a window.
DWORD WindowProcessId(HWND window);
// The class name of a window.
std::string WindowClass(HWND window);
// The text of a window or control (WM_GETTEXT, which works across processes).
std::string WindowText(HWND window);
// The window's text through the wide messages: every character, also outside the ANSI code page.
std::wstring WindowTextW(HWND window);
// The direct child windows of a window, in Z order.
std::vector<HWND> ChildWindows(HWND parent);
// The first direct child of this class (nullptr: any) and id (-1: any), or null.
HWND FindChild(HWND parent, const char* className, int id = -1);
// Makes a window the foreground window (restoring it when minimised); true when it is.
bool BringToForeground(HWND window);

// ---------------------------------------------------------------- dialogs and message boxes

// Which of the standard message box icons a dialog shows.
enum class Icon { None, Error, Question, Warning, Information, Other };
// "none", "error", "question", "warning", "information" or "other", for messages.
const char* IconName(Icon icon);

// A button of a dialog.
struct DialogButton {
    int id;               // its control id (IDOK, IDYES, ...)
    std::string caption;  // its text, with the & of the mnemonic
    bool push;            // a push button, not a check box or radio button
};

// What a dialog or message box shows.
struct DialogInfo {
    HWND window = nullptr;             // the dialog
    std::string caption;               // its title bar text
    std::string text;                  // the message box text (control 0xFFFF), empty for others
    Icon icon = Icon::None;            // the standard icon it shows
    std::vector<DialogButton> buttons; // its visible buttons, in Z order
    std::vector<int> PushButtonIds() const;  // the ids of the push buttons, in Z order
};

// The first visible dialog (class "#32770") of a process, or null.
HWND FindDialog(DWORD pid);
// Like FindDialog, polling until one is visible; null after timeoutMs.
HWND WaitForDialog(DWORD pid, DWORD timeoutMs);
// Reads caption, text, icon and buttons of a dialog.
DialogInfo ReadDialog(HWND dialog);
// The standard icon a dialog shows: its icon control compared, pixel by pixel on the screen,
// with the system's icons; Other when it shows an icon that is none of them.
Icon DialogIcon(HWND dialog);
// Presses the button with this id (BM_CLICK, posted); false when there is none.
bool PressButton(HWND dialog, int id);
// Presses the button with this caption (compared without '&'); false when there is none.
bool PressButton(HWND dialog, const std::string& caption);

// ---------------------------------------------------------------- commands and keys

// Posts WM_COMMAND with this id, as a menu item or accelerator sends it.
bool PostCommand(HWND window, int id);
// Posts one WM_CHAR per byte of text to the window (usually the control with the focus).
bool PostChars(HWND window, const std::string& text);
// Posts WM_KEYDOWN and WM_KEYUP of a virtual key to the window (no modifier state).
bool PostKey(HWND window, UINT virtualKey);
// Types text as real keystrokes (SendInput) into the window, made foreground first.
bool SendKeys(HWND window, const std::string& text);
// Presses a key with modifiers held (e.g. SendKeyChord(w, 'S', true) for Ctrl+S) through SendInput.
bool SendKeyChord(HWND window, UINT virtualKey, bool ctrl, bool shift = false, bool alt = false);

// ---------------------------------------------------------------- controls of another process

// The entries of a list box or combo box (read with the wide messages, which keep the whole
// text across processes).
std::vector<std::string> ListBoxItems(HWND listBox);
std::vector<std::string> ComboBoxItems(HWND comboBox);

// One item of a tree view, read through memory in the tree's process.
struct TreeItem {
    HTREEITEM handle = nullptr;
    std::string text;
    int image = -1;
    int selectedImage = -1;
    int depth = 0;  // 0 for the root items
    bool expanded = false;
};
// Every item, depth first in tree order.
std::vector<TreeItem> TreeItems(HWND tree);
// An item's rectangle in the tree's client area (textOnly: the label only); false on failure.
bool TreeItemRect(HWND tree, HTREEITEM item, bool textOnly, RECT* rect);
// The selected item, or null.
HTREEITEM TreeSelection(HWND tree);
// The texts of a tab control's tabs, in order.
std::vector<std::string> TabTexts(HWND tab);
// A property sheet's tab control, its page in front, and PSM_SETCURSEL (which the page in
// front may refuse); true when the page changed.
HWND SheetTab(HWND sheet);
HWND SheetPage(HWND sheet);
bool SelectSheetPage(HWND sheet, int index);
// The first descendant window with this id (depth first), or null.
HWND FindControl(HWND window, int id);
// Puts a name into a file dialog's name box (1148 in the Explorer form, 1152 in the old one).
bool SetFileDialogName(HWND dialog, const std::string& name);
// The names a file dialog lists in its file list (Explorer: the shell view; old form: 1120).
std::vector<std::string> FileDialogFiles(HWND dialog);
// Chooses entry index of a file dialog's type box (1136) as a user would (CB_SETCURSEL, then
// CBN_SELENDOK and CBN_SELCHANGE to its dialog).
bool ChooseFileType(HWND dialog, int index);

// The Windows version Wine reports to one program (AppDefaults "Version": "nt351", "win95",
// ...), for a scope; the key is always removed.
class ScopedWineVersion {
public:
    ScopedWineVersion(const std::string& program, const std::string& version);
    ~ScopedWineVersion();
    ScopedWineVersion(const ScopedWineVersion&) = delete;
    ScopedWineVersion& operator=(const ScopedWineVersion&) = delete;

private:
    std::string key_;
};

// Saves the whole screen as a BMP file; false on failure.
bool SaveScreenPicture(const std::string& path);
// Saves the screen as <name>.bmp into the folder named by VERBIX_E2E_SHOTS, when it is set.
void MaybeSaveScreenPicture(const std::string& name);

// ---------------------------------------------------------------- bars and the tray

// The text of a status bar pane (SB_GETTEXT into memory of the bar's process).
std::string StatusPaneText(HWND statusBar, int pane);
// The number of panes of a status bar.
int StatusPaneCount(HWND statusBar);
// TB_GETSTATE of a toolbar button by command id; -1 when the bar has no such button.
int ToolbarButtonState(HWND toolBar, int id);
// The command ids of a toolbar's buttons in order, 0 for separators.
std::vector<int> ToolbarCommands(HWND toolBar);
// The screen rectangle of a toolbar button by command id; false when there is none.
bool ToolbarButtonRect(HWND toolBar, int id, RECT* rect);
// Rests the mouse on a toolbar button until its tooltip shows; the tooltip's text.
std::string ToolbarTooltip(HWND toolBar, int id);
// True while the shell shows a tray icon of this window and id.
bool TrayIconExists(HWND owner, UINT id = 0);
// The window of the icon in the shell's tray (the only one under the test prefix), or null.
HWND TrayIconWindow();
// The tip of the tray icon, read from the tray's tooltip; empty when there is none.
std::string TrayIconTip();
// Clicks the tray icon with the left (or right) button, the real mouse over it.
bool ClickTrayIcon(bool right = false);
// Clicks the left mouse button at a screen point.
bool ClickAt(int x, int y, bool right = false);
// Turns the wheel by delta with the mouse at a screen point, Ctrl held when asked.
bool WheelAt(int x, int y, int delta, bool ctrl);

// ---------------------------------------------------------------- registry

// The company key, under HKEY_CURRENT_USER (the profile) and HKEY_LOCAL_MACHINE (machine-wide).
inline const std::string kMarrowbyKey = std::string("Software\\") + verbix::settings::kCompany;

// Creates a key and its parents; true when it exists afterwards.
bool RegCreatePath(HKEY root, const std::string& key);
// Writes a string value (REG_SZ, its zero included), creating the key.
bool RegSetString(HKEY root, const std::string& key, const std::string& name, const std::string& value);
// Writes a value as raw bytes of the given type (e.g. a string without its zero).
bool RegSetBytes(HKEY root, const std::string& key, const std::string& name, const std::string& data,
                 DWORD type);
// Writes a REG_DWORD value, creating the key.
bool RegSetDword(HKEY root, const std::string& key, const std::string& name, DWORD value);
// Reads a value's bytes as stored (strings: without a trailing zero); false when missing.
bool RegGetString(HKEY root, const std::string& key, const std::string& name, std::string* value);
// Reads a REG_DWORD value; false when missing or of another size.
bool RegGetDword(HKEY root, const std::string& key, const std::string& name, DWORD* value);
// True when the key exists.
bool RegKeyExists(HKEY root, const std::string& key);
// True when the value exists in the key.
bool RegValueExists(HKEY root, const std::string& key, const std::string& name);
// Deletes a value; true when it is gone afterwards.
bool RegDeleteValueAt(HKEY root, const std::string& key, const std::string& name);
// Deletes a key with all its subkeys and values; true when it is gone afterwards.
bool RegDeleteTreeAt(HKEY root, const std::string& key);
// The clean-profile reset: deletes HKEY_CURRENT_USER\Software\Marrowby.
bool ResetUserProfile();
// Deletes HKEY_LOCAL_MACHINE\Software\Marrowby (the launcher's "Exe Location" lives there).
bool ResetMachineProfile();

// ---------------------------------------------------------------- the probe program

// What a probe wrote about its start (see probe_protocol.h).
struct ProbeRecord {
    DWORD pid = 0;            // its process id
    std::string exe;          // its program path as GetModuleFileNameA gave it
    DWORD flags = 0;          // STARTUPINFO dwFlags
    WORD show = 0;            // STARTUPINFO wShowWindow
    std::string commandLine;  // GetCommandLineA, byte for byte
};

// The probe's program built beside the test program.
std::string ProbeProgram();
// The record file a probe at exePath writes by default (<folder>\<base name>.rec).
std::string ProbeRecordPath(const std::string& exePath);
// Reads and parses a record file; false when missing or malformed.
bool ReadProbeRecord(const std::string& path, ProbeRecord* record);
// Waits for the window of a probe running from exePath (any process); null after timeoutMs.
HWND WaitForProbe(const std::string& exePath, DWORD timeoutMs);
// Tells a probe to exit with this code.
bool TellProbeToExit(HWND probeWindow, DWORD exitCode);

}  // namespace e2e
