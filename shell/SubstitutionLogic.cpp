/*
 * Replaces and restores files so that a target name passes from old to new content by renaming,
 * not by writing into it. Substitute and Restore both run on SafeCopy, which reads the source,
 * fills a temporary file and hands it to ReplaceWith. The backup's existence is the shared state
 * that marks a substitution as made, so Substitute creates it first and Restore deletes it last.
 */
#include "shell/SubstitutionLogic.h"

namespace verbix {
namespace shell {

std::string FolderOf(const std::string& path) {
    std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string(".\\") : path.substr(0, cut + 1);
}

namespace {

// Puts the complete temporary file in target's place.
bool ReplaceWith(FileSystem& fs, const std::string& temp, const std::string& target) {
    if (!fs.Exists(target)) return fs.Move(temp, target);
    bool unsupported = false;
    if (fs.MoveReplacing(temp, target, &unsupported)) return true;
    if (!unsupported) return false;
    // Without a replacing rename: the target goes aside under a fresh name, and comes back
    // when the temporary file cannot take its place.
    std::string aside;
    if (!fs.CreateTemp(FolderOf(target), &aside)) return false;
    // CreateTemp made a file to find a free name, but Move needs a name that does not exist.
    if (!fs.Delete(aside)) return false;
    if (!fs.Move(target, aside)) return false;
    if (!fs.Move(temp, target)) {
        fs.Move(aside, target);
        return false;
    }
    fs.Delete(aside);
    return true;
}

}  // namespace

bool SafeCopy(FileSystem& fs, const std::string& from, const std::string& to) {
    std::string bytes;
    if (!fs.Read(from, &bytes)) return false;
    // Checked before the temporary file is made, so a refusal leaves nothing to clean up.
    if (fs.Exists(to) && !fs.Writable(to)) return false;
    std::string temp;
    if (!fs.CreateTemp(FolderOf(to), &temp)) return false;
    if (!fs.Write(temp, bytes) || !ReplaceWith(fs, temp, to)) {
        fs.Delete(temp);
        return false;
    }
    return true;
}

SubstituteResult Substitute(FileSystem& fs, const EditorFiles& files) {
    if (fs.Exists(files.backup)) return SubstituteResult::AlreadyDone;
    if (!SafeCopy(fs, files.editor, files.backup)) return SubstituteResult::BackupFailed;
    if (!SafeCopy(fs, files.launcher, files.editor)) {
        // If the backup stayed, the next call would report AlreadyDone with the original editor
        // still in place.
        fs.Delete(files.backup);
        return SubstituteResult::CopyFailed;
    }
    return SubstituteResult::Done;
}

RestoreResult Restore(FileSystem& fs, const EditorFiles& files) {
    if (!fs.Exists(files.backup)) return RestoreResult::NoBackup;
    if (!SafeCopy(fs, files.backup, files.editor)) return RestoreResult::Failed;
    fs.Delete(files.backup);
    return RestoreResult::Done;
}

}  // namespace shell
}  // namespace verbix
