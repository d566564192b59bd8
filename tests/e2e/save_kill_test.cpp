// Saves killed at each call of their last step (just before it and just after it returned)
// and at random moments: the document's name holds the old or the new text at every instant,
// and what a killed save left behind is gone after the next start. A viewer that holds the
// file without delete sharing gets the text written into the file itself.
#include <windows.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "editor.h"
#include "faultprobe/fault_probe.h"

namespace e2e {
namespace {

constexpr int kFileSave = 57603;

// A text of `bytes` bytes (at least) in numbered lines ending in CR LF.
std::string MakeText(size_t bytes) {
    std::string text;
    for (int line = 0; text.size() < bytes; ++line)
        text += "line " + std::to_string(line) + " of the text that a killed save must not lose\r\n";
    return text;
}

// The editor's temporary files in the scenario's folder and in the system's, by full path.
std::set<std::string> TempFilesIn(const std::vector<std::string>& folders) {
    std::set<std::string> all;
    for (const std::string& folder : folders)
        for (const std::string& name : EditorTempFiles(folder)) all.insert(JoinPath(folder, name));
    return all;
}

class SaveKills : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        path_ = InDir("kill.txt");
        old_ = MakeText(256 * 1024);
        new_ = "x" + old_;
        folders_ = {Dir(), SystemTempFolder()};
        before_ = TempFilesIn(folders_);
    }

    // The next start: the editor on the file with its old text, changed by one character.
    void StartChanged() {
        ASSERT_TRUE(WriteFileBytes(path_, old_));
        OpenInEditor(path_);
        Type("x");
    }

    // The temporary files that are not the ones the scenario found at its start.
    std::set<std::string> NewTempFiles() const {
        std::set<std::string> now = TempFilesIn(folders_), added;
        for (const std::string& f : now)
            if (!before_.count(f)) added.insert(f);
        return added;
    }

    std::string path_, old_, new_;
    std::vector<std::string> folders_;
    std::set<std::string> before_;
};

struct Kill {
    LONG call;      // the call number the editor is held at; 0: killed after delayMs
    bool after;     // held after the call returned
    DWORD delayMs;
};

TEST_F(SaveKills, NameHoldsOldOrNewTextAndNothingOutlivesTheNextStart) {
    // A clean save: its calls, and how long it takes.
    StartChanged();
    std::vector<FaultCall> calls;
    DWORD saveMs = 0;
    {
        FaultProbe probe;
        ASSERT_TRUE(probe.Install(Frame()));
        probe.Arm(0);
        DWORD start = GetTickCount();
        Command(kFileSave);
        saveMs = GetTickCount() - start;
        probe.Disarm();
        calls = probe.Sequence();
    }
    ASSERT_EQ(ReadFileBytes(path_), new_);
    ASSERT_TRUE(CloseEditor());

    // The replace step: from the call after the last write of the temporary file up to the
    // call after the rename.
    size_t lastWrite = 0, rename = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == kWriteFile) lastWrite = i;
        if (calls[i] == kMoveFileExA && !rename) rename = i;
    }
    ASSERT_GT(rename, lastWrite);
    std::vector<Kill> kills;
    std::string step;
    for (size_t i = lastWrite + 1; i <= rename + 1 && i < calls.size(); ++i) {
        step += std::string(kFaultCallNames[calls[i]]) + " ";
        for (bool after : {false, true}) kills.push_back({static_cast<LONG>(i + 1), after, 0});
    }
    std::mt19937 random(25);
    const int kRandomKills = 12;
    for (int i = 0; i < kRandomKills; ++i)
        kills.push_back({0, false, static_cast<DWORD>(random() % (saveMs + saveMs / 4 + 1))});

    int neither = 0, left = 0, leftAfterStart = 0, aimed = 0;
    std::set<std::string> leftByLast;
    for (const Kill& k : kills) {
        SCOPED_TRACE(k.call ? "held " + std::string(k.after ? "after" : "before") + " call " +
                                  std::to_string(k.call) + " (" + kFaultCallNames[calls[k.call - 1]] + ")"
                            : "killed after " + std::to_string(k.delayMs) + " ms");
        StartChanged();
        // What the previous kill left is gone now.
        for (const std::string& f : NewTempFiles()) {
            ADD_FAILURE() << "left after the next start: " << f;
            ++leftAfterStart;
        }
        FaultProbe probe;
        if (k.call) {
            ASSERT_TRUE(probe.Install(Frame()));
            probe.ArmHold(k.call, k.after);
            PostCommandToFrame(kFileSave);
            ASSERT_TRUE(probe.WaitHeld(kAppearMs));
            ++aimed;
        } else {
            PostCommandToFrame(kFileSave);
            Sleep(k.delayMs);  // the moment of the kill, not a wait for the editor
        }
        Editor().Kill();
        bool ok = false;
        const std::string disk = ReadFileBytes(path_, &ok);
        if (!ok || (disk != old_ && disk != new_)) {
            ADD_FAILURE() << "the file is neither the old nor the new text (" << disk.size() << " bytes, "
                          << (ok ? "present" : "missing") << ")";
            ++neither;
        }
        left += static_cast<int>(NewTempFiles().size());
    }
    StartChanged();
    for (const std::string& f : NewTempFiles()) {
        ADD_FAILURE() << "left after the next start: " << f;
        ++leftAfterStart;
    }
    printf("[ replace step: %s]\n", step.c_str());
    printf("[ %d kills aimed at %zu calls (before and after each), %d random within %lu ms: %d files neither old "
           "nor new, %d temporary files left by the kills, %d left after the next start ]\n",
           aimed, (kills.size() - kRandomKills) / 2, kRandomKills, saveMs + saveMs / 4, neither, left,
           leftAfterStart);
    EXPECT_TRUE(CloseEditor());
}

// A viewer reads the file with read and write sharing but no delete sharing: the save writes
// into the file itself and says nothing; killed in the middle of that write, the whole text
// stays on disk as a read-only temporary copy beside the file, which no later start removes.
TEST_F(SaveKills, FileHeldWithoutDeleteSharingIsWrittenInPlace) {
    HANDLE viewer = INVALID_HANDLE_VALUE;
    StartChanged();
    viewer = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
    ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
    std::vector<FaultCall> calls;
    {
        FaultProbe probe;
        ASSERT_TRUE(probe.Install(Frame()));
        probe.Arm(0);
        Command(kFileSave);
        probe.Disarm();
        calls = probe.Sequence();
        if (HWND box = FindDialog(Editor().Id())) ADD_FAILURE() << ReadDialog(box).text;
    }
    EXPECT_EQ(ReadFileBytes(path_), new_);
    EXPECT_EQ(Caption().find(" *"), std::string::npos) << Caption();
    EXPECT_EQ(NewTempFiles(), std::set<std::string>{});
    ASSERT_TRUE(CloseEditor());

    // The first write into the file itself comes after the refused rename; the kill follows it.
    size_t rename = 0, inPlaceWrite = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == kMoveFileExA && !rename) rename = i;
        if (rename && i > rename && calls[i] == kWriteFile && !inPlaceWrite) inPlaceWrite = i;
    }
    ASSERT_GT(inPlaceWrite, rename);
    OpenInEditor(path_);  // the viewer still reads it: now the saved text, changed once more
    Type("x");
    FaultProbe probe;
    ASSERT_TRUE(probe.Install(Frame()));
    probe.ArmHold(static_cast<LONG>(inPlaceWrite + 1), true);  // the file is cut into
    PostCommandToFrame(kFileSave);
    ASSERT_TRUE(probe.WaitHeld(kAppearMs));
    Editor().Kill();
    CloseHandle(viewer);
    std::set<std::string> kept = TempFilesIn({Dir()});  // and the system folder's copy, for the next start
    ASSERT_EQ(kept.size(), 1u);
    const std::string copy = *kept.begin();
    EXPECT_EQ(ReadFileBytes(copy), "x" + new_);
    EXPECT_NE(GetFileAttributesA(copy.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    StartChanged();
    EXPECT_EQ(NewTempFiles(), kept);
    EXPECT_TRUE(CloseEditor());
    SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace e2e
