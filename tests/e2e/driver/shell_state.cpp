// Driver: the shell state of the prefix, read, changed and put back.
#include "shell_state.h"

#include <shlobj.h>

#include "e2e_driver.h"

namespace e2e {

namespace {

// Copies an open key depth first: its values, then each subkey through a recursive call. The
// caller still owns h and closes it. Each loop ends at the first index for which the enumeration
// does not succeed.
RegTree ReadOpenKey(HKEY h) {
    RegTree tree;
    tree.exists = true;
    for (DWORD i = 0;; ++i) {
        char name[16384];
        DWORD nameSize = sizeof name, type = 0, dataSize = 0;
        // With a null data pointer this call reports only the type and the size of the value, so
        // that the buffer below can be made to fit.
        if (RegEnumValueA(h, i, name, &nameSize, nullptr, &type, nullptr, &dataSize) != ERROR_SUCCESS)
            break;
        std::string data(dataSize, '\0');
        // The first call replaced nameSize with the length of the name, and the second one needs
        // the full capacity again.
        nameSize = sizeof name;
        if (RegEnumValueA(h, i, name, &nameSize, nullptr, &type,
                          reinterpret_cast<BYTE*>(&data[0]), &dataSize) != ERROR_SUCCESS)
            break;
        data.resize(dataSize);
        tree.values[std::string(name, nameSize)] = {type, data};
    }
    for (DWORD i = 0;; ++i) {
        char name[256];
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(h, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY child = nullptr;
        // A subkey that cannot be opened for reading is left out of the tree, and the walk goes on
        // with the next index.
        if (RegOpenKeyExA(h, name, 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
        tree.keys[std::string(name, nameSize)] = ReadOpenKey(child);
        RegCloseKey(child);
    }
    return tree;
}

// Adds the tree to an open key without removing what is already there; RegWriteTree deletes the
// key first for that reason. A failure does not stop the walk: the remaining entries are still
// tried and the result is false.
bool WriteOpenKey(HKEY h, const RegTree& tree) {
    bool ok = true;
    // The write stands to the left of "&& ok", so it is made even after an earlier one failed. An
    // empty name becomes null, which addresses the key's default value.
    for (const auto& v : tree.values)
        ok = RegSetValueExA(h, v.first.empty() ? nullptr : v.first.c_str(), 0, v.second.first,
                            reinterpret_cast<const BYTE*>(v.second.second.data()),
                            static_cast<DWORD>(v.second.second.size())) == ERROR_SUCCESS && ok;
    for (const auto& k : tree.keys) {
        HKEY child = nullptr;
        if (RegCreateKeyExA(h, k.first.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &child, nullptr) != ERROR_SUCCESS) {
            ok = false;
            continue;
        }
        ok = WriteOpenKey(child, k.second) && ok;
        RegCloseKey(child);
    }
    return ok;
}

// Gives an empty string when the shell has no such folder; the FALSE argument keeps the call from
// creating it. A trailing backslash is dropped because callers append one with the file name.
std::string SpecialFolder(int csidl) {
    char path[MAX_PATH];
    if (!SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE)) return std::string();
    std::string s = path;
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

// Shared by SetEmulatedVersion and ShellStateGuard::Keys, so the setting that one changes is the
// one the guard puts back.
const char kAppDefaults[] = "Software\\Wine\\AppDefaults\\verbix.exe";

}  // namespace

// A key that cannot be opened gives a tree with exists false, which differs from an existing key
// without content. RegWriteTree turns the first into a deletion and the second into an empty key.
RegTree RegReadTree(HKEY root, const std::string& key) {
    HKEY h = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return RegTree();
    RegTree tree = ReadOpenKey(h);
    RegCloseKey(h);
    return tree;
}

bool RegWriteTree(HKEY root, const std::string& key, const RegTree& tree) {
    // Deleting first removes entries that the tree lacks: if the key holds A and B and the tree
    // only A, B would otherwise survive.
    if (!RegDeleteTreeAt(root, key)) return false;
    if (!tree.exists) return true;
    HKEY h = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &h, nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = WriteOpenKey(h, tree);
    RegCloseKey(h);
    return ok;
}

std::string WindowsDir() {
    char dir[MAX_PATH];
    UINT n = GetWindowsDirectoryA(dir, MAX_PATH);
    // On success n is the length without the terminator; when the buffer is too small it is the
    // size needed, and on failure 0. Both of those give an empty string here.
    std::string s(dir, n < MAX_PATH ? n : 0);
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}
std::string SystemEditorPath() { return WindowsDir() + "\\notepad.exe"; }
std::string System32EditorPath() { return WindowsDir() + "\\system32\\notepad.exe"; }
std::string EditorBackupPath() { return WindowsDir() + "\\Notepaw.exe"; }
std::string SendToDir() { return SpecialFolder(CSIDL_SENDTO); }
std::string StartupDir() { return SpecialFolder(CSIDL_STARTUP); }
std::string SendToShortcutPath() { return SendToDir() + "\\Verbix.LNK"; }
std::string PreloadShortcutPath() { return StartupDir() + "\\Preload Verbix DLLs.lnk"; }

// Fills info only once the link has loaded, so on a false result the caller's struct is unchanged.
// The interfaces are released before COM is closed.
bool ReadShortcut(const std::string& path, ShortcutInfo* info) {
    CoInitialize(nullptr);
    IShellLinkA* link = nullptr;
    bool ok = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR wide[MAX_PATH];
            // IPersistFile takes a wide path. A path that does not fit into MAX_PATH characters
            // with its terminator makes the conversion return 0, and the link is not loaded.
            if (MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH) &&
                SUCCEEDED(file->Load(wide, STGM_READ))) {
                char buffer[1024] = "";
                link->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH);
                info->target = buffer;
                // Emptied before each getter, so that one that writes nothing yields an empty
                // field and not the previous text.
                buffer[0] = '\0';
                link->GetArguments(buffer, sizeof buffer);
                info->arguments = buffer;
                buffer[0] = '\0';
                link->GetDescription(buffer, sizeof buffer);
                info->description = buffer;
                ok = true;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return ok;
}

bool SetEmulatedVersion(const std::string& version) {
    if (version.empty()) return RegDeleteValueAt(HKEY_CURRENT_USER, kAppDefaults, "Version");
    return RegSetString(HKEY_CURRENT_USER, kAppDefaults, "Version", version);
}

// Stops at the first value that cannot be written. The presence of "URL Protocol", even empty,
// marks the class as a URL scheme. The guard's keys cover http and mailto, so another scheme set
// here stays after it.
bool SetUrlHandler(const std::string& scheme, const std::string& command) {
    return RegSetString(HKEY_CLASSES_ROOT, scheme, "", "URL:" + scheme) &&
           RegSetString(HKEY_CLASSES_ROOT, scheme, "URL Protocol", "") &&
           RegSetString(HKEY_CLASSES_ROOT, scheme + "\\shell\\open\\command", "", command);
}

int ListCount(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); }

std::string ListItemText(HWND list, int index) {
    LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR) return std::string();
    // LB_GETTEXTLEN does not count the terminator that LB_GETTEXT writes, hence the extra
    // character.
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&wide[0]));
    char narrow[1024] = "";
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

int CheckListState(HWND list, int index) {
    return static_cast<int>(SendMessageA(list, LB_GETITEMDATA, index, 0));
}

bool ToggleCheckListItem(HWND list, int index) {
    int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    if (height <= 0 || index < top) return false;
    // The middle of the item's row, in client coordinates, counted from the first visible item:
    // with top 2, height 16 and index 4, y is 2 * 16 + 8 = 40.
    LPARAM at = MAKELPARAM(6, (index - top) * height + height / 2);
    // Read before the click is posted, as the loop below recognises success by a change from this
    // value. Posted messages return at once, so the loop polls for up to about 2.5 seconds.
    int before = CheckListState(list, index);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    for (int i = 0; i < 50; ++i) {
        if (CheckListState(list, index) != before) return true;
        Sleep(50);
    }
    return false;
}

// The order matters: the guard's constructor stores one tree per entry and its destructor pairs
// them again by index.
const std::vector<std::pair<HKEY, std::string>>& ShellStateGuard::Keys() {
    static const std::vector<std::pair<HKEY, std::string>> keys = {
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\txtfile"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\inifile"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\batfile"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\inffile"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\regfile"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\cmdfile"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\http"},
        {HKEY_LOCAL_MACHINE, "Software\\Classes\\mailto"},
        {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VERBIX.EXE"},
        {HKEY_CURRENT_USER, kAppDefaults},
    };
    return keys;
}

bool MendSystemEditor() {
    bool ok = false;
    std::string original = ReadFileBytes(System32EditorPath(), &ok);
    if (!ok) return false;
    bool have = false;
    // The comparison runs first and sets have, which is tested after it: equal bytes count only if
    // the file could be read.
    if (ReadFileBytes(SystemEditorPath(), &have) == original && have) return true;
    return CopyFileTo(System32EditorPath(), SystemEditorPath());
}

ShellStateGuard::ShellStateGuard() {
    // A run that ended without its guard may have left the launcher in place with a backup:
    // both go, as a fresh prefix has neither.
    bool same = false;
    std::string editor = ReadFileBytes(SystemEditorPath(), &same);
    same = same && editor == ReadFileBytes(System32EditorPath());
    // This must come before the loop that records the files, or the stale backup would be saved
    // and written back at the end.
    if (!same) DeleteFileA(EditorBackupPath().c_str());
    editorIntact_ = MendSystemEditor();
    for (const auto& k : Keys()) trees_.push_back(RegReadTree(k.first, k.second));
    for (const std::string& path : {SendToShortcutPath(), PreloadShortcutPath(), EditorBackupPath()}) {
        bool ok = false;
        std::string bytes = ReadFileBytes(path, &ok);
        // The flag keeps a missing file apart from an empty one: the destructor deletes the first
        // and rewrites the second.
        files_[path] = {ok, bytes};
    }
}

ShellStateGuard::~ShellStateGuard() {
    for (size_t i = 0; i < trees_.size(); ++i) RegWriteTree(Keys()[i].first, Keys()[i].second, trees_[i]);
    for (const auto& f : files_) {
        if (f.second.first)
            WriteFileBytes(f.first, f.second.second);
        else
            DeleteFileA(f.first.c_str());
    }
    // The system editor is not among the recorded files; it is restored from the system32 copy
    // instead.
    MendSystemEditor();
}

}  // namespace e2e
