// The order of the system editor substitution and its restore, over the file operations of a
// FileSystem so that every failure can be played through. Each copy goes to a temporary file in
// the target's folder and takes the target's name only when complete; whatever fails, the
// system editor is either the original or the whole launcher, no name holds a partial file and
// no temporary file is left behind.
#pragma once
#include <string>

namespace verbix {
namespace shell {

// The file operations the sequencer needs (Win32 in the program, a model in the tests).
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // True when a file exists at path.
    virtual bool Exists(const std::string& path) = 0;
    // The whole file; false when it cannot be read.
    virtual bool Read(const std::string& path, std::string* bytes) = 0;
    // True when an existing file could be opened for writing now (not read-only, not in use).
    virtual bool Writable(const std::string& path) = 0;
    // Creates a new, empty file with a unique name in folder (ending in a backslash); its path
    // in *temp. False when none could be made.
    virtual bool CreateTemp(const std::string& folder, std::string* temp) = 0;
    // Writes bytes as the whole content of an existing file and makes them durable; false when
    // they were not all written (part of them may be).
    virtual bool Write(const std::string& path, const std::string& bytes) = 0;
    // Renames from to to, replacing an existing to in one step. False with *unsupported set when
    // the system has no such call (the rename then has to be done in two steps).
    virtual bool MoveReplacing(const std::string& from, const std::string& to, bool* unsupported) = 0;
    // Renames from to a name that must not exist.
    virtual bool Move(const std::string& from, const std::string& to) = 0;
    // Deletes a file.
    virtual bool Delete(const std::string& path) = 0;
};

// Copies from over (or to) to through a temporary file in to's folder. On failure to is as it
// was and no temporary file remains; the result tells whether to now holds from's bytes.
bool SafeCopy(FileSystem& fs, const std::string& from, const std::string& to);

// The three files of the substitution.
struct EditorFiles {
    std::string editor;    // the system editor, <Windows>\notepad.exe
    std::string backup;    // its backup, <Windows>\Notepaw.exe
    std::string launcher;  // the launcher shipped beside this program
};

enum class SubstituteResult {
    AlreadyDone,   // a backup exists: nothing was done
    Done,          // backed up and replaced
    BackupFailed,  // the backup could not be written: nothing changed
    CopyFailed,    // the launcher could not be put in place: the backup is removed again
};

// Backs the system editor up, then puts the launcher in its place.
SubstituteResult Substitute(FileSystem& fs, const EditorFiles& files);

enum class RestoreResult {
    NoBackup,  // nothing to restore
    Done,      // the backup is back in place and deleted
    Failed,    // the system editor is unchanged and the backup kept
};

// Copies the backup over the system editor, and deletes it once that succeeded.
RestoreResult Restore(FileSystem& fs, const EditorFiles& files);

// The folder of a path, with its trailing backslash ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace shell
}  // namespace verbix
