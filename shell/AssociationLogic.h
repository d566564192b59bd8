// The portable half of the file associations: the table of the six text file types, the rule
// that recognises an editor command of this program, and the test over all the types.
#pragma once
#include <cstddef>
#include <string>

namespace verbix {
namespace shell {

// One standard text file type.
struct FileType {
    const char* classKey;  // its class key under HKEY_CLASSES_ROOT
    const char* editVerb;  // the verb that opens it in an editor
    unsigned labelId;      // the string of its check list label
    bool ntOnly;           // listed, tested and written on Windows NT only
    bool tested;           // takes part in the "is this the default editor" test
};

constexpr std::size_t kFileTypeCount = 6;
extern const FileType kFileTypes[kFileTypeCount];

// Bytes read from a command key's default value; one more is kept for a terminating zero.
constexpr std::size_t kCommandValueBytes = 512;

// Registry value types that can hold a command line.
constexpr unsigned long kRegSz = 1, kRegExpandSz = 2;

// Key paths of a type's commands, relative to HKEY_CLASSES_ROOT.
std::string EditCommandKey(const FileType& type);
std::string PrintCommandKey(const FileType& type);
std::string SpeakVerbKey(const FileType& type, bool minimized);
std::string SpeakCommandKey(const FileType& type, bool minimized);

// True when text names VERBIX.EXE as a whole file name (any case): preceded by the start, a
// backslash, a slash, a colon, a double quote or a blank, and followed by the end, a double
// quote or a blank. "MYVERBIX.EXE" and "verbix.exe.bak" name other files.
bool NamesVerbixExe(const char* text, std::size_t length);

// The association test of one command value as the registry returned it: found is whether the
// query succeeded (a value that did not fit in kCommandValueBytes did not), type its registry
// type, data its stored bytes (stored of them; a zero is not needed).
bool IsVerbixCommandValue(bool found, unsigned long type, const char* data, std::size_t stored);

// What a type's editor verb holds.
enum class VerbState {
    Missing,    // the command key does not exist: nothing can associate the type
    Elsewhere,  // the key exists and names another program (or nothing)
    Verbix,     // the key names this program
};

// True when every type that takes part in the test is associated: the types marked tested,
// the NT-only one on NT only, and never a type whose key is missing.
bool AllFilesAssociated(const VerbState states[kFileTypeCount], bool windowsNT);

// Number of list items on this platform (5, or 6 on NT).
std::size_t ListedTypeCount(bool windowsNT);

// A folder path ending in a backslash (one is added when missing); false, and out empty, when
// the result and its zero do not fit in size bytes.
bool FolderWithBackslash(const std::string& folder, std::size_t size, std::string* out);
// folder (which ends in a backslash) and a file name; false, and out empty, when the whole
// path and its zero do not fit in size bytes: it is never cut into another name.
bool JoinFolderAndName(const std::string& folder, const char* name, std::size_t size,
                       std::string* out);

}  // namespace shell
}  // namespace verbix
