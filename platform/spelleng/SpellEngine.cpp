// SSCE5132.DLL: the spelling engine's entry points, its settings, the dictionary behind it
// and the user word lists.
#include "platform/spelleng/SpellEngine.h"

#include <shlobj.h>

#include "platform/spelleng/ssce.h"
#include "platform/win/Scoped.h"

#include <hunspell.hxx>

namespace spelleng {

namespace {

// Keeps the state the spelling dialogs share and exports the C functions that open them. Settings
// live in a registry key of the current user and are read again with each LoadSettings. Ensure has
// to load a dictionary before words are judged; until then IsKnown accepts every word and Suggest
// offers none. Words travel in the ANSI code page and are converted on the way into and out of
// Hunspell. User words exist both in the list files and in the loaded dictionary, and
// ReloadUserWords brings the second in line with the first.
const char kSettingsKey[] = "Software\\Marrowby\\Spelling";

// A 0/1 switch of the settings key; anything else keeps the default.
void ReadSwitch(HKEY key, const char* name, bool* value) {
    // The size passes the buffer's four bytes in and the value's real size out, so a longer value
    // fails the query and a shorter one fails the size test.
    DWORD data = 0, size = sizeof data, type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof data && data <= 1)
        *value = data != 0;
}

// A string or multi-string value as bytes without the final zeros; false when missing or of
// another type.
bool ReadText(HKEY key, const char* name, DWORD wantType, std::string* value) {
    // The first query has no buffer and only asks for type and size, so that values of another
    // type or above 64 KB are refused before memory is taken.
    DWORD size = 0, type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != wantType || size > 65536)
        return false;
    std::string data(size, '\0');
    if (size && RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                                 &size) != ERROR_SUCCESS)
        return false;
    // The stored value may or may not carry its closing zeros, so all of them at the end are
    // dropped, while those between strings stay: the 5 bytes a, 0, b, 0, 0 become the 3 bytes a,
    // 0, b.
    data.resize(size);
    while (!data.empty() && data.back() == '\0') data.pop_back();
    *value = data;
    return true;
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
    verbix::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.Valid()) return false;
    DWORD size = GetFileSize(file, nullptr);
    bool ok = size != INVALID_FILE_SIZE && size <= 64u * 1024 * 1024;
    if (ok) {
        bytes->assign(size, '\0');
        DWORD read = 0;
        ok = size == 0 || (ReadFile(file, &(*bytes)[0], size, &read, nullptr) && read == size);
    }
    return ok;
}

// Creates the folder of a file and its parents.
void MakeParentDirs(const std::string& path) {
    // Starts behind a root such as "C:\". For "C:\A\B\w.txt" it creates "C:\A" and then "C:\A\B".
    // Results are not looked at, because the folders mostly exist; a real failure shows when the
    // file itself is created.
    for (size_t i = 3; i < path.size(); ++i)
        if (path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

// The code page of a dictionary's SET line.
UINT CodePageOf(const std::string& encoding) {
    if (encoding == "UTF-8" || encoding.empty()) return CP_UTF8;
    if (encoding.compare(0, 7, "ISO8859") == 0) {
        // Takes the part number with or without a hyphen: "ISO8859-15" and "ISO885915" both give
        // 15, and so code page 28605.
        int part = atoi(encoding.c_str() + (encoding.size() > 8 && encoding[7] == '-' ? 8 : 7));
        if (part >= 1 && part <= 15) return 28590 + part;
    }
    // The number follows the 12 characters of the prefix: "microsoft-cp1251" gives 1251.
    if (encoding.compare(0, 12, "microsoft-cp") == 0) return atoi(encoding.c_str() + 12);
    if (encoding == "KOI8-R") return 20866;
    if (encoding == "KOI8-U") return 21866;
    // For an unknown name, CP_ACP makes ToDict and FromDict pass text through unchanged.
    return CP_ACP;
}

// Text from one code page to another through UTF-16; false when a character has no place in
// the target (or the source is not valid).
bool Convert(const std::string& text, UINT from, UINT to, std::string* out) {
    // The target is emptied first, so it must not be the same string as the source.
    out->clear();
    if (text.empty()) return true;
    // Each direction takes two calls, the first for the needed size and the second for the text.
    // Invalid source bytes make the call fail instead of being dropped.
    int wide = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(),
                                   static_cast<int>(text.size()), nullptr, 0);
    if (wide <= 0) return false;
    std::wstring w(wide, L'\0');
    MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        &w[0], wide);
    BOOL usedDefault = FALSE;
    bool utf = to == CP_UTF8;
    // Without this flag Windows may put a similar letter in place of a missing one, and a
    // different word would be checked. For UTF-8 the flags must be 0 and the default-character
    // pointer null, or the call fails.
    DWORD flags = utf ? 0 : WC_NO_BEST_FIT_CHARS;
    int bytes = WideCharToMultiByte(to, flags, w.data(), wide, nullptr, 0, nullptr,
                                    utf ? nullptr : &usedDefault);
    if (bytes <= 0 || usedDefault) return false;
    out->assign(bytes, '\0');
    WideCharToMultiByte(to, flags, w.data(), wide, &(*out)[0], bytes, nullptr,
                        utf ? nullptr : &usedDefault);
    return !usedDefault;
}

// A .dic file starts with its word count; one that does not is broken.
bool DicLooksValid(const std::string& path) {
    char head[64] = {};
    DWORD read = 0;
    {
        verbix::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
        if (!file.Valid()) return false;
        ReadFile(file, head, sizeof head - 1, &read, nullptr);
    }
    size_t i = 0;
    if (read >= 3 && static_cast<unsigned char>(head[0]) == 0xEF) i = 3;  // UTF-8 mark
    bool digits = false;
    while (i < read && head[i] >= '0' && head[i] <= '9') digits = true, ++i;
    return digits && (i == read || head[i] == '\r' || head[i] == '\n' || head[i] == ' ' ||
                      head[i] == '\t' || head[i] == '/');
}

// Tells the user that a dictionary file cannot be used.
void ReportFile(HWND owner, const char* what, const std::string& path) {
    std::string text = std::string(what) + "\n\n" + path;
    MessageBoxA(owner, text.c_str(), "Check Spelling", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

// Finds the module that contains this very function, so dialogs and files are looked up with the
// DLL and not with the program that loaded it. The reference count is left alone, so the handle
// must not be freed.
HINSTANCE EngineInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&EngineInstance), &module);
    return module;
}

// The folder of the engine's module, without a closing backslash; empty when it cannot be found.
std::string ModuleDir() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD n = GetModuleFileNameA(EngineInstance(), &path[0], static_cast<DWORD>(path.size()));
        if (n == 0) return std::string();
        // A result as long as the buffer means the path was cut, so the buffer doubles from 260 to
        // 520 and so on until the path fits with its zero.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> AvailableDictionaries() {
    std::vector<std::string> names;
    std::string dir = ModuleDir();
    WIN32_FIND_DATAA found;
    verbix::ScopedFind search((dir + "\\*.aff").c_str(), &found);
    if (!search.Valid()) return names;
    do {
        std::string name = found.cFileName;
        if (name.size() <= 4) continue;
        name.resize(name.size() - 4);
        if (FileExists(dir + "\\" + name + ".dic")) names.push_back(name);
    } while (search.Next(&found));
    return names;
}

std::string DefaultUserList() {
    char folder[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return std::string();
    return std::string(folder) + "\\Marrowby\\Spelling\\UserWords.txt";
}

Settings LoadSettings() {
    Settings s;
    std::string fallback = DefaultUserList();
    if (!fallback.empty()) s.userLists.push_back(fallback);
    verbix::ScopedRegKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
        return s;
    ReadSwitch(key, "IgnoreCaps", &s.options.ignoreCaps);
    ReadSwitch(key, "IgnoreDigits", &s.options.ignoreDigits);
    ReadSwitch(key, "IgnoreAddresses", &s.options.ignoreAddresses);
    std::string text;
    if (ReadText(key, "MainDictionary", REG_SZ, &text) && !text.empty() &&
        text.find_first_of("\\/:") == std::string::npos)
        s.mainDictionary = text;
    if (ReadText(key, "UserDictionaries", REG_MULTI_SZ, &text)) {
        s.userLists.clear();
        size_t i = 0;
        while (i < text.size()) {
            size_t end = text.find('\0', i);
            if (end == std::string::npos) end = text.size();
            if (end > i) s.userLists.push_back(text.substr(i, end - i));
            i = end + 1;
        }
    }
    return s;
}

namespace {
// Opens the key for writing and creates it when missing. The caller closes the handle; null means
// failure.
HKEY CreateSettingsKey() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}
void WriteSwitch(HKEY key, const char* name, bool value) {
    DWORD data = value ? 1 : 0;
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}
}  // namespace

void SaveOptions(const Settings& s) {
    verbix::ScopedRegKey key(CreateSettingsKey());
    if (!key) return;
    WriteSwitch(key, "IgnoreCaps", s.options.ignoreCaps);
    WriteSwitch(key, "IgnoreDigits", s.options.ignoreDigits);
    WriteSwitch(key, "IgnoreAddresses", s.options.ignoreAddresses);
    RegSetValueExA(key, "MainDictionary", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(s.mainDictionary.c_str()),
                   static_cast<DWORD>(s.mainDictionary.size() + 1));
}

void SaveUserLists(const std::vector<std::string>& lists) {
    verbix::ScopedRegKey key(CreateSettingsKey());
    if (!key) return;
    std::string data;
    for (const std::string& l : lists) data += l + '\0';
    data += '\0';
    if (lists.empty()) data += '\0';
    RegSetValueExA(key, "UserDictionaries", 0, REG_MULTI_SZ,
                   reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
}

// A file that cannot be read gives no words, just like an empty one. This covers a default list
// that has not been written yet.
std::vector<std::string> LoadWordList(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) return {};
    return ParseWordList(bytes);
}

bool SaveWordList(const std::string& path, const std::vector<std::string>& words) {
    MakeParentDirs(path);
    std::string temp = path + ".new";
    verbix::ScopedHandle file(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    std::string bytes = FormatWordList(words);
    DWORD written = 0;
    bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()),
                                          &written, nullptr) &&
                                written == bytes.size());
    ok = FlushFileBuffers(file) && ok;
    ok = file.Close() && ok;
    if (ok) ok = MoveFileExA(temp.c_str(), path.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileA(temp.c_str());
    return ok;
}

// True also when the word is already in the list. False means the word was refused, no list path
// was available or the file could not be written.
bool AddToFirstUserList(const std::string& word) {
    if (!IsStorableWord(word)) return false;
    Settings s = LoadSettings();
    // With no lists configured the default one is entered in the settings first, so that later
    // loads find the word.
    if (s.userLists.empty()) {
        std::string fallback = DefaultUserList();
        if (fallback.empty()) return false;
        s.userLists.push_back(fallback);
        SaveUserLists(s.userLists);
    }
    std::vector<std::string> words = LoadWordList(s.userLists.front());
    for (const std::string& w : words)
        if (w == word) return true;
    words.push_back(word);
    return SaveWordList(s.userLists.front(), words);
}

// ---------------------------------------------------------------- the dictionary

Speller::~Speller() = default;

// The one dictionary for the whole module, created on first use and empty until Ensure has loaded
// it.
Speller& TheSpeller() {
    static Speller speller;
    return speller;
}

// Lives as long as the module and is handed to each new check session, so its content outlasts a
// single check.
std::set<std::string>& IgnoreAllWords() {
    static std::set<std::string> words;
    return words;
}

bool Speller::Ensure(HWND owner) {
    Settings s = LoadSettings();
    // Loading is skipped while the same main dictionary is wanted; after a change in the options,
    // the next check gets here and loads the new one.
    if (hunspell_ && loaded_ == s.mainDictionary) return true;
    std::string base = ModuleDir() + "\\" + s.mainDictionary;
    std::string aff = base + ".aff", dic = base + ".dic";
    // Both files are tested before anything is replaced, so on failure a dictionary loaded earlier
    // stays in place and the user sees which file is at fault.
    for (const std::string* path : {&aff, &dic}) {
        if (!FileExists(*path)) {
            ReportFile(owner, "The spelling check cannot start: this dictionary file is missing.",
                       *path);
            return false;
        }
    }
    if (!DicLooksValid(dic)) {
        ReportFile(owner, "The spelling check cannot start: this dictionary file is damaged.",
                   dic);
        return false;
    }
    hunspell_.reset(new Hunspell(aff.c_str(), dic.c_str()));
    loaded_ = s.mainDictionary;
    // Has to be set before the user words are added, since AddWord converts them to this code
    // page.
    codePage_ = CodePageOf(hunspell_->get_dict_encoding());
    // The new Hunspell object knows none of the user words. If the old set stayed, ReloadUserWords
    // would take them as already added and skip them.
    userWords_.clear();
    ReloadUserWords();
    return true;
}

// Applies only the difference between the lists on disk and the words already added. If a and b
// are loaded and the files now hold b and c, a is removed, b stays and c is added.
void Speller::ReloadUserWords() {
    if (!hunspell_) return;
    Settings s = LoadSettings();
    std::set<std::string> now;
    for (const std::string& list : s.userLists)
        for (const std::string& w : LoadWordList(list)) now.insert(w);
    for (auto it = userWords_.begin(); it != userWords_.end();) {
        if (now.count(*it)) {
            ++it;
            continue;
        }
        std::string w = ToDict(*it);
        if (!w.empty()) hunspell_->remove(w);
        // erase returns the next element, so the loop goes on without a step of its own.
        it = userWords_.erase(it);
    }
    for (const std::string& w : now)
        if (!userWords_.count(w)) AddWord(w);
}

// An empty result means that the word cannot be written in the dictionary's code page.
std::string Speller::ToDict(const std::string& ansi) const {
    std::string out;
    if (codePage_ == CP_ACP) return ansi;
    return Convert(ansi, CP_ACP, codePage_, &out) ? out : std::string();
}

bool Speller::FromDict(const std::string& text, std::string* ansi) const {
    if (codePage_ == CP_ACP) {
        *ansi = text;
        return true;
    }
    return Convert(text, codePage_, CP_ACP, ansi);
}

bool Speller::IsKnown(const std::string& word) {
    if (!hunspell_) return true;
    // Tested before the conversion, so a user word counts as known even when the dictionary's code
    // page has no place for it.
    if (userWords_.count(word)) return true;
    std::string w = ToDict(word);
    return !w.empty() && hunspell_->spell(w);
}

std::vector<std::string> Speller::Suggest(const std::string& word) {
    std::vector<std::string> out;
    if (!hunspell_) return out;
    std::string w = ToDict(word);
    if (w.empty()) return out;
    for (const std::string& s : hunspell_->suggest(w)) {
        std::string ansi;
        // Suggestions with characters outside the ANSI code page are left out, since the control's
        // text could not take them.
        if (FromDict(s, &ansi) && !ansi.empty()) out.push_back(ansi);
    }
    return out;
}

// Makes a word known in memory only; saving it to a list is the caller's task. A word that cannot
// be converted is still remembered in userWords_, where IsKnown finds it.
void Speller::AddWord(const std::string& word) {
    if (!hunspell_ || word.empty()) return;
    userWords_.insert(word);
    std::string w = ToDict(word);
    if (!w.empty()) hunspell_->add(w);
}

// ---------------------------------------------------------------- help

std::string& HelpFile() {
    static std::string file;
    return file;
}

// Hides the control when there is no help file to open. A dialog without such a control is left
// alone.
void SetUpHelpButton(HWND dialog) {
    HWND help = GetDlgItem(dialog, 9);
    if (help && (HelpFile().empty() || !FileExists(HelpFile()))) ShowWindow(help, SW_HIDE);
}

void ShowHelp(HWND dialog) {
    // Tested again at the click, because the file may have gone since the dialog opened.
    if (!HelpFile().empty() && FileExists(HelpFile()))
        WinHelpA(dialog, HelpFile().c_str(), HELP_CONTENTS, 0);
}

}  // namespace spelleng

namespace {
DWORD g_stats[3] = {0, 0, 0};  // words checked, words changed, errors detected
}

// Checks the text of a rich edit control in the engine's dialog. 0: the end was reached;
// -1: the user cancelled; -2: the check could not run (the user was told why).
extern "C" int WINAPI SSCE_CheckCtrlDlgTmplt(HWND owner, HWND control, int, int, int, int, int,
                                             int) {
    // Cleared first, so a check that cannot run leaves zeros and not the counts of the one before.
    g_stats[0] = g_stats[1] = g_stats[2] = 0;
    return spelleng::RunCheckDialog(owner, control, g_stats);
}

// The counters of the last check.
extern "C" int WINAPI SSCE_GetStatistics(DWORD* checked, DWORD* changed, DWORD* errors) {
    // A caller may pass null for a counter it does not want.
    if (checked) *checked = g_stats[0];
    if (changed) *changed = g_stats[1];
    if (errors) *errors = g_stats[2];
    return 0;
}

extern "C" int WINAPI SSCE_EditLexDlg(HWND owner) {
    spelleng::RunLexiconDialog(owner);
    return 0;
}

extern "C" int WINAPI SSCE_OptionsDlg(HWND owner) {
    spelleng::RunOptionsDialog(owner);
    return 0;
}

// Keeps a copy of the help file's path (the caller's string is temporary).
extern "C" int WINAPI SSCE_SetHelpFile(const char* path) {
    // Null clears the path, after which dialogs opened later hide their help button.
    spelleng::HelpFile() = path ? path : "";
    return 0;
}
