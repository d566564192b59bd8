// The shell state that the editor's shell integration changes (file classes, App Paths, the
// two shortcuts, the system editor and its backup, the emulated Windows version), and the
// means to read and set it from a scenario.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// ---------------------------------------------------------------- registry trees

// A registry key with its values and subkeys, copied into memory.
struct RegTree {
    bool exists = false;
    std::map<std::string, std::pair<DWORD, std::string>> values;  // name -> (type, bytes)
    std::map<std::string, RegTree> keys;
    bool operator==(const RegTree& o) const {
        return exists == o.exists && values == o.values && keys == o.keys;
    }
    bool operator!=(const RegTree& o) const { return !(*this == o); }
};
// Reads the key and everything below it.
RegTree RegReadTree(HKEY root, const std::string& key);
// Makes the key exactly the tree (deletes it when the tree does not exist).
bool RegWriteTree(HKEY root, const std::string& key, const RegTree& tree);

// ---------------------------------------------------------------- places

// The Windows folder, without a trailing backslash.
std::string WindowsDir();
// <Windows>\notepad.exe, <Windows>\system32\notepad.exe and <Windows>\Notepaw.exe.
std::string SystemEditorPath();
std::string System32EditorPath();
std::string EditorBackupPath();
// The user's Send To and Startup folders, without a trailing backslash.
std::string SendToDir();
std::string StartupDir();
// The two shortcuts the editor writes.
std::string SendToShortcutPath();
std::string PreloadShortcutPath();

// ---------------------------------------------------------------- shortcuts

struct ShortcutInfo {
    std::string target, arguments, description;
};
// Loads a shell link; false when it is no loadable link.
bool ReadShortcut(const std::string& path, ShortcutInfo* info);

// ---------------------------------------------------------------- settings of the prefix

// The Windows version Wine emulates for verbix.exe ("win95", "nt40", ...; empty: the default).
bool SetEmulatedVersion(const std::string& version);
// Points the shell's open command of a URL scheme ("http", "mailto") at a command line.
bool SetUrlHandler(const std::string& scheme, const std::string& command);

// ---------------------------------------------------------------- check lists of another process

// The number of items, the text of one (through the wide message) and its check (item data).
int ListCount(HWND list);
std::string ListItemText(HWND list, int index);
int CheckListState(HWND list, int index);
// Clicks the check box of an item, as the user would.
bool ToggleCheckListItem(HWND list, int index);

// ---------------------------------------------------------------- the guard

// Copies the shell state when built and puts it back when destroyed: HKCR's six text file
// classes, http and mailto, App Paths\VERBIX.EXE, the Wine version setting of verbix.exe, both
// shortcuts and the system editor's backup. The system editor itself must equal the system32
// copy, as a fresh prefix has it; a crashed run that left another file there (and a backup) is
// mended first.
class ShellStateGuard {
public:
    ShellStateGuard();
    ~ShellStateGuard();
    ShellStateGuard(const ShellStateGuard&) = delete;
    ShellStateGuard& operator=(const ShellStateGuard&) = delete;
    // True when the system editor was the system32 copy (after any mending) at the start.
    bool EditorWasIntact() const { return editorIntact_; }
    // The registry keys it keeps, relative to their roots.
    static const std::vector<std::pair<HKEY, std::string>>& Keys();

private:
    std::vector<RegTree> trees_;
    std::map<std::string, std::pair<bool, std::string>> files_;  // path -> (existed, bytes)
    bool editorIntact_ = false;
};

// Puts the system32 copy of the editor over <Windows>\notepad.exe when they differ; true when
// they are equal afterwards.
bool MendSystemEditor();

}  // namespace e2e
