// The substitution and the restore over a model file system that fails at every operation in
// turn, cleanly or after writing part of the data: whatever happens, the system editor is the
// original or the whole launcher, the backup is absent or whole, and no temporary file is left.
#include "shell/SubstitutionLogic.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace verbix::shell;

namespace {

const std::string kEditor = "C:\\WINDOWS\\notepad.exe";
const std::string kBackup = "C:\\WINDOWS\\Notepaw.exe";
const std::string kLauncher = "C:\\Verbix\\Notepad.exe";
const std::string kOriginal(4000, 'N');
const std::string kLauncherBytes(1500, 'L');
const EditorFiles kFiles{kEditor, kBackup, kLauncher};

enum class Fault {
    Clean,    // the chosen operation fails without an effect
    Partial,  // a chosen write leaves half of its data, then fails
};

// Files in a map; operation number failAt (counted from 0) fails, unless it is a deletion.
class ModelFs : public FileSystem {
public:
    std::map<std::string, std::string> files;
    bool hasMoveReplacing = true;
    int failAt = -1;
    Fault fault = Fault::Clean;
    int count = 0;
    std::map<std::string, bool> inUse;  // names that refuse writing

    bool Exists(const std::string& p) override { return Next() && files.count(p); }
    bool Read(const std::string& p, std::string* bytes) override {
        if (!Next() || !files.count(p)) return false;
        *bytes = files[p];
        return true;
    }
    bool Writable(const std::string& p) override { return Next() && !inUse[p]; }
    bool CreateTemp(const std::string& folder, std::string* temp) override {
        if (!Next()) return false;
        *temp = folder + "vbx" + std::to_string(++temps) + ".tmp";
        files[*temp] = "";
        return true;
    }
    bool Write(const std::string& p, const std::string& bytes) override {
        bool ok = Next();
        if (!ok && fault == Fault::Partial) files[p] = bytes.substr(0, bytes.size() / 2);
        if (!ok) return false;
        files[p] = bytes;
        return true;
    }
    bool MoveReplacing(const std::string& from, const std::string& to, bool* unsupported) override {
        *unsupported = !hasMoveReplacing;
        if (!hasMoveReplacing) return false;  // the call itself is missing: nothing to fail
        if (!Next() || !files.count(from) || inUse[to]) return false;
        files[to] = files[from];
        files.erase(from);
        return true;
    }
    bool Move(const std::string& from, const std::string& to) override {
        if (!Next() || !files.count(from) || files.count(to)) return false;
        files[to] = files[from];
        files.erase(from);
        return true;
    }
    // Deleting a file that this run made (a temporary file, the new backup) is taken to work:
    // only then can nothing be left behind.
    bool Delete(const std::string& p) override {
        Next();
        return files.erase(p) > 0;
    }

private:
    bool Next() { return count++ != failAt; }
    int temps = 0;
};

// The state before: the original editor and the launcher beside the program.
ModelFs Fresh() {
    ModelFs fs;
    fs.files[kEditor] = kOriginal;
    fs.files[kLauncher] = kLauncherBytes;
    return fs;
}

// The invariant over every name in the model.
void ExpectSound(const ModelFs& fs, const std::string& where) {
    ASSERT_TRUE(fs.files.count(kEditor)) << where;
    const std::string& editor = fs.files.at(kEditor);
    EXPECT_TRUE(editor == kOriginal || editor == kLauncherBytes) << where;
    if (fs.files.count(kBackup)) {
        EXPECT_EQ(fs.files.at(kBackup), kOriginal) << where;
    }
    // With the launcher in place, the original lives on as the backup.
    if (editor == kLauncherBytes) {
        EXPECT_TRUE(fs.files.count(kBackup)) << where;
    }
    EXPECT_EQ(fs.files.at(kLauncher), kLauncherBytes) << where;
    for (const auto& f : fs.files)
        EXPECT_TRUE(f.first == kEditor || f.first == kBackup || f.first == kLauncher)
            << where << ": left over " << f.first;
}

std::string Where(const char* what, bool moveReplacing, int at, Fault fault) {
    return std::string(what) + (moveReplacing ? "" : " without MoveFileEx") + ", failing operation " +
           std::to_string(at) + (fault == Fault::Partial ? " (partial write)" : "");
}

}  // namespace

TEST(Substitution, SucceedsThenIsANoOpThenRestores) {
    for (bool moveReplacing : {true, false}) {
        ModelFs fs = Fresh();
        fs.hasMoveReplacing = moveReplacing;
        EXPECT_EQ(Substitute(fs, kFiles), SubstituteResult::Done);
        EXPECT_EQ(fs.files[kEditor], kLauncherBytes);
        EXPECT_EQ(fs.files[kBackup], kOriginal);
        ExpectSound(fs, "substituted");
        fs.files[kLauncher] = "a newer launcher";
        EXPECT_EQ(Substitute(fs, kFiles), SubstituteResult::AlreadyDone);
        EXPECT_EQ(fs.files[kEditor], kLauncherBytes);
        fs.files[kLauncher] = kLauncherBytes;
        EXPECT_EQ(Restore(fs, kFiles), RestoreResult::Done);
        EXPECT_EQ(fs.files[kEditor], kOriginal);
        EXPECT_FALSE(fs.files.count(kBackup));
        ExpectSound(fs, "restored");
        EXPECT_EQ(Restore(fs, kFiles), RestoreResult::NoBackup);
        EXPECT_EQ(fs.files.size(), 2u);
    }
}

TEST(Substitution, MissingFilesAndEditorInUse) {
    ModelFs noLauncher = Fresh();
    noLauncher.files.erase(kLauncher);
    EXPECT_EQ(Substitute(noLauncher, kFiles), SubstituteResult::CopyFailed);
    EXPECT_EQ(noLauncher.files.size(), 1u);  // the backup was made and removed again
    EXPECT_EQ(noLauncher.files[kEditor], kOriginal);

    ModelFs noEditor = Fresh();
    noEditor.files.erase(kEditor);
    EXPECT_EQ(Substitute(noEditor, kFiles), SubstituteResult::BackupFailed);
    EXPECT_EQ(noEditor.files.size(), 1u);

    ModelFs inUse = Fresh();
    inUse.inUse[kEditor] = true;
    EXPECT_EQ(Substitute(inUse, kFiles), SubstituteResult::CopyFailed);
    EXPECT_EQ(inUse.files[kEditor], kOriginal);
    EXPECT_FALSE(inUse.files.count(kBackup));
    ExpectSound(inUse, "in use");

    // The launcher running as the system editor: the restore fails and keeps the backup.
    ModelFs running = Fresh();
    ASSERT_EQ(Substitute(running, kFiles), SubstituteResult::Done);
    running.inUse[kEditor] = true;
    EXPECT_EQ(Restore(running, kFiles), RestoreResult::Failed);
    EXPECT_EQ(running.files[kBackup], kOriginal);
    EXPECT_EQ(running.files[kEditor], kLauncherBytes);
    ExpectSound(running, "restore while running");
    running.inUse[kEditor] = false;
    EXPECT_EQ(Restore(running, kFiles), RestoreResult::Done);
    EXPECT_EQ(running.files[kEditor], kOriginal);
}

TEST(Substitution, EveryFailingOperationKeepsAWorkingEditor) {
    for (bool moveReplacing : {true, false}) {
        for (Fault fault : {Fault::Clean, Fault::Partial}) {
            for (int at = 0;; ++at) {
                ModelFs fs = Fresh();
                fs.hasMoveReplacing = moveReplacing;
                fs.failAt = at;
                fs.fault = fault;
                SubstituteResult r = Substitute(fs, kFiles);
                std::string where = Where("substitute", moveReplacing, at, fault);
                ExpectSound(fs, where);
                if (r == SubstituteResult::Done) {
                    EXPECT_EQ(fs.files[kEditor], kLauncherBytes) << where;
                } else {
                    EXPECT_EQ(fs.files[kEditor], kOriginal) << where;
                    EXPECT_FALSE(fs.files.count(kBackup)) << where;
                }
                if (fs.count <= at) break;  // the failure came after the last operation
            }
        }
    }
}

TEST(Substitution, EveryFailingOperationOfTheRestoreKeepsTheBackup) {
    for (bool moveReplacing : {true, false}) {
        for (Fault fault : {Fault::Clean, Fault::Partial}) {
            for (int at = 0;; ++at) {
                ModelFs fs = Fresh();
                fs.hasMoveReplacing = moveReplacing;
                ASSERT_EQ(Substitute(fs, kFiles), SubstituteResult::Done);
                fs.count = 0;
                fs.failAt = at;
                fs.fault = fault;
                RestoreResult r = Restore(fs, kFiles);
                std::string where = Where("restore", moveReplacing, at, fault);
                ExpectSound(fs, where);
                if (r == RestoreResult::Failed) {
                    EXPECT_EQ(fs.files[kEditor], kLauncherBytes) << where;
                    EXPECT_TRUE(fs.files.count(kBackup)) << where;
                } else if (r == RestoreResult::Done) {
                    EXPECT_EQ(fs.files[kEditor], kOriginal) << where;
                }
                if (fs.count <= at) break;
            }
        }
    }
}
