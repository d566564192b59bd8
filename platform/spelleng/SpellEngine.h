// Inside the spelling engine: its settings, the loaded dictionary, the user word lists and
// the dialogs, shared by the exported entry points (SpellEngine.cpp) and the dialogs.
#pragma once
#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spelleng/SpellTextLogic.h"

class Hunspell;

namespace spelleng {

// The engine's settings under HKEY_CURRENT_USER\Software\Marrowby\Spelling.
struct Settings {
    CheckOptions options;
    std::string mainDictionary = "en_US";   // base name of an .aff/.dic pair beside the engine
    std::vector<std::string> userLists;     // user word list files; the check's Add uses the first
};
Settings LoadSettings();                          // bad or missing values give the defaults
void SaveOptions(const Settings& settings);       // the three switches and the main dictionary
void SaveUserLists(const std::vector<std::string>& lists);

std::string ModuleDir();                          // the engine's own folder, no trailing backslash
std::vector<std::string> AvailableDictionaries(); // base names of the pairs beside the engine
std::string DefaultUserList();                    // <application data>\Marrowby\Spelling\UserWords.txt

// A user word list file: read (missing or unreadable: empty) and written through a temporary
// file and a replace, so that a failed write leaves the old list as it was.
std::vector<std::string> LoadWordList(const std::string& path);
bool SaveWordList(const std::string& path, const std::vector<std::string>& words);

// The dictionary in use, loaded at the first check; words are ANSI on both sides.
class Speller {
public:
    ~Speller();
    // Loads the main dictionary and the user lists when not loaded yet (or when the main
    // dictionary was changed); on failure tells the user which file is missing or broken.
    bool Ensure(HWND owner);
    bool IsKnown(const std::string& word);
    std::vector<std::string> Suggest(const std::string& word);
    void AddWord(const std::string& word);  // accepted for the rest of the process
    void ReloadUserWords();                 // after the lists changed

private:
    std::string ToDict(const std::string& ansi) const;
    bool FromDict(const std::string& text, std::string* ansi) const;

    std::unique_ptr<Hunspell> hunspell_;
    std::string loaded_;
    UINT codePage_ = CP_UTF8;
    std::set<std::string> userWords_;
};
Speller& TheSpeller();

// The words of Ignore All, kept for the life of the process.
std::set<std::string>& IgnoreAllWords();
// Adds a word to the first user list (creating the default list when there is none).
bool AddToFirstUserList(const std::string& word);

// The help file given by the caller; Help buttons show only when it exists.
std::string& HelpFile();
void SetUpHelpButton(HWND dialog);
void ShowHelp(HWND dialog);

// The engine's module handle.
HINSTANCE EngineInstance();

// The modal dialogs; each returns when closed.
int RunCheckDialog(HWND owner, HWND control, DWORD stats[3]);
void RunOptionsDialog(HWND owner);
void RunLexiconDialog(HWND owner);

}  // namespace spelleng
