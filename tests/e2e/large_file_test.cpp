// Files larger than the editing control can hold, and saves whose file calls fail at any
// point: the editor neither crashes nor loses a byte of a file or of an open document.
#include <windows.h>

#include <richedit.h>

#include <set>
#include <string>
#include <vector>

#include "doc/LoadLimitLogic.h"
#include "editor.h"
#include "faultprobe/fault_probe.h"
#include "ids.h"

namespace e2e {
namespace {

const std::string kMarked = " *";

// A text of `bytes` bytes (at least) in lines of 62 characters and the given line end.
std::string MakeText(size_t bytes, const std::string& lineEnd) {
    std::string text;
    const char* words = "the quick brown fox jumps over the lazy dog 0123456789 abcdefghij";
    while (text.size() < bytes) {
        text.append(words, 62);
        text.append(lineEnd);
    }
    return text;
}

// The names of the editor's temporary files ("vbx*.tmp") in a folder.
std::set<std::string> TempFilesIn(const std::string& folder) {
    const std::vector<std::string> names = EditorTempFiles(folder);
    return std::set<std::string>(names.begin(), names.end());
}

class LargeFiles : public EditorScenario {
protected:
    // Sets the recent-file list to the one file, so that the first recent-file command opens it.
    void RememberAsRecent(const std::string& path) {
        ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List",
                                 "File1", path));
    }

    // The editor's message about a file too large to open, waited for and checked.
    void ExpectTooLargeBox(const std::string& path, const std::string& size) {
        HWND box = Box();
        ASSERT_NE(box, nullptr);
        DialogInfo info = ReadDialog(box);
        EXPECT_NE(info.text.find("\"" + path + "\" is too large to open"), std::string::npos) << info.text;
        EXPECT_NE(info.text.find(size), std::string::npos) << info.text;
        EXPECT_EQ(info.PushButtonIds(), std::vector<int>{IDOK});
        PressButton(box, IDOK);
        WaitForWindowGone(box, kAppearMs);
    }

    // Opening a recent file that fails ends with "Could not open the file" and the offer of
    // the Open dialog, declined here.
    void DeclineOpenDialogOffer(const std::string& path) {
        HWND box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ReadDialog(box).text, "Could not open the file " + path);
        PressButton(box, IDCANCEL);
        WaitForWindowGone(box, kAppearMs);
    }

    // A 32 MiB PC text in the scenario's folder, well beyond what the control can hold.
    std::string MakeHugeFile() {
        std::string path = InDir("big32.txt");
        std::string text = MakeText(32u << 20, "\r\n");
        text.resize(32u << 20);
        EXPECT_TRUE(WriteFileBytes(path, text));
        return path;
    }
};

// SDI: the message names the file and its size; nothing else is asked; the process ends.
TEST_F(LargeFiles, TooLargeOnTheCommandLineEndsAfterTheMessage) {
    std::string path = MakeHugeFile();
    HWND box = StartEditorExpectingBox("\"" + path + "\"");
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_NE(info.text.find("is too large to open"), std::string::npos) << info.text;
    EXPECT_NE(info.text.find("32.0 MB"), std::string::npos) << info.text;
    PressButton(box, IDOK);
    EXPECT_TRUE(Editor().WaitForExit(kExitMs));
    EXPECT_EQ(ReadFileBytes(path).size(), 32u << 20);
}

// MDI with the empty start document: the editor stays, with that document.
TEST_F(LargeFiles, TooLargeInMdiKeepsTheEmptyStartDocument) {
    std::string path = MakeHugeFile();
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_TRUE(SetSetting("General", "StartWithEmpty", 1));
    HWND box = StartEditorExpectingBox("\"" + path + "\"");
    ASSERT_NE(box, nullptr);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_TRUE(CloseEditor());
}

// MDI, a modified document open: opening the huge file adds no child and leaves that
// document's edits in place, and they can still be saved.
TEST_F(LargeFiles, TooLargeInMdiLeavesTheOpenDocumentIntact) {
    std::string huge = MakeHugeFile();
    std::string small = InDir("small.txt");
    ASSERT_TRUE(WriteFileBytes(small, "small\n"));
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    RememberAsRecent(huge);
    OpenInEditor(small);
    Type("edited ");
    PostCommandToFrame(kRecentFile1 + 1);  // second after the file just opened
    ExpectTooLargeBox(huge, "32.0 MB");
    DeclineOpenDialogOffer(huge);
    Sync();
    HWND client = FindChild(Frame(), "MDIClient");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(ChildWindows(client).size(), 1u);
    EXPECT_EQ(Text(), "edited small\r\n");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(small), "edited small\n");
    EXPECT_EQ(TempFilesIn(Dir()).size(), 0u);
}

// The limit itself, met with little text by telling the editor it has 100 MiB of free address
// space: the smallest size refused is refused (SDI: the shown document stays, edits and all),
// one well inside opens and saves back byte for byte.
TEST_F(LargeFiles, TheLimitFollowsTheFreeAddressSpace) {
    const LONG availMB = 100;
    // The document shown when the others are opened ("xshown" and its line end) goes first,
    // and the memory its text takes counts as free.
    const std::uint64_t shownLength = 8;
    const size_t limit = static_cast<size_t>(verbix::LargestLoadableText(
        (static_cast<std::uint64_t>(availMB) << 20) + shownLength * verbix::kControlBytesPerTextByte));
    std::string refused = InDir("refused.txt"), inside = InDir("inside.txt"), shown = InDir("shown.txt");
    std::string refusedText = MakeText(limit + 1, "\r\n");
    refusedText.resize(limit + 1);
    std::string insideText = MakeText(limit / 2, "\n");
    ASSERT_TRUE(WriteFileBytes(refused, refusedText));
    ASSERT_TRUE(WriteFileBytes(inside, insideText));
    ASSERT_TRUE(WriteFileBytes(shown, "shown\r\n"));
    // Recent files, after the shown one: the one well inside, then the refused one.
    RememberAsRecent(inside);
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List", "File2", refused));
    OpenInEditor(shown);
    FaultProbe probe;
    ASSERT_TRUE(probe.Install(Frame()));
    probe.FakeAvailableMB(availMB);
    Type("x");
    PostCommandToFrame(kRecentFile1 + 2);
    HWND ask = Box();                      // "Save changes to shown.txt?" comes first
    ASSERT_NE(ask, nullptr);
    PressButton(ask, IDNO);
    WaitForWindowGone(ask, kAppearMs);
    ExpectTooLargeBox(refused, verbix::FormatFileSize(limit + 1));
    DeclineOpenDialogOffer(refused);
    Sync();
    EXPECT_EQ(Text(), "xshown\r\n");
    EXPECT_NE(Caption().find("shown.txt" + kMarked), std::string::npos) << Caption();
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(shown), "xshown\r\n");

    Command(kRecentFile1 + 1);
    if (HWND unexpected = FindDialog(Editor().Id())) ADD_FAILURE() << ReadDialog(unexpected).text;
    EXPECT_EQ(Text().size(), insideText.size() + insideText.size() / 63);  // LF became CR LF
    TouchText();
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(inside), insideText);
}

// A text the first estimate refuses opens when the control in use, measured once, takes less:
// here the free address space the editor is told drops by 1 MiB at each report, so the
// 256 KiB sample costs 4 bytes a byte. A text beyond the measured limit is still refused, with
// no second measurement (the reports would have gone on dropping).
TEST_F(LargeFiles, TheMeasuredControlDecidesWhatTheEstimateRefuses) {
    const LONG availMB = 100;
    const size_t estimate = static_cast<size_t>(verbix::LargestLoadableText(static_cast<std::uint64_t>(availMB) << 20));
    std::string opened = InDir("opened.txt"), refused = InDir("refused.txt"), shown = InDir("shown.txt");
    std::string openedText = MakeText(estimate + 1, "\r\n");
    openedText.resize(estimate + 1);
    ASSERT_TRUE(WriteFileBytes(opened, openedText));
    ASSERT_TRUE(WriteFileBytes(refused, MakeText(10u << 20, "\r\n")));
    ASSERT_TRUE(WriteFileBytes(shown, "shown\r\n"));
    RememberAsRecent(opened);
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Recent File List", "File2", refused));
    OpenInEditor(shown);
    FaultProbe probe;
    ASSERT_TRUE(probe.Install(Frame()));
    probe.FakeAvailableMB(availMB, 1024);
    Command(kRecentFile1 + 1);  // shown.txt is first now: opened.txt second, refused.txt third
    if (HWND unexpected = FindDialog(Editor().Id())) ADD_FAILURE() << ReadDialog(unexpected).text;
    EXPECT_EQ(Text().size(), openedText.size());
    // Emptied first, so that the memory of the text it replaces is no part of the decision.
    Command(kFileNew);
    PostCommandToFrame(kRecentFile1 + 2);
    ExpectTooLargeBox(refused, "10.0 MB");
    DeclineOpenDialogOffer(refused);
}

// A long text emptied by New, and loaded again by Revert, is replaced by a control of its own:
// the new one has the old one's settings, place and focus, and edits and undoes as before.
TEST_F(LargeFiles, NewAndRevertAfterALongTextKeepTheViewsSettings) {
    ASSERT_TRUE(SetSetting("General", "WordWrap", 1));
    std::string path = InDir("long.txt");
    std::string text = MakeText(256u << 10, "\r\n");
    ASSERT_TRUE(WriteFileBytes(path, text));
    OpenInEditor(path);
    const UINT kReported[] = {EM_GETEVENTMASK, EM_GETOPTIONS, EM_GETLIMITTEXT, EM_GETTEXTMODE,
                              EM_GETAUTOURLDETECT};
    auto settings = [this, &kReported] {
        std::vector<LRESULT> out;
        for (UINT message : kReported) out.push_back(SendMessageA(Edit(), message, 0, 0));
        // The scroll bar bits follow what the text needs when (the bars themselves show).
        out.push_back(GetWindowLongA(Edit(), GWL_STYLE) & ~(WS_HSCROLL | WS_VSCROLL));
        out.push_back(GetWindowLongA(Edit(), GWL_EXSTYLE));
        out.push_back(GetDlgCtrlID(Edit()));
        RECT r;
        GetWindowRect(Edit(), &r);
        out.insert(out.end(), {r.left, r.top, r.right, r.bottom});
        return out;
    };
    const std::vector<LRESULT> before = settings();
    HWND old = Edit();
    Type("x");
    Command(kRevert);
    if (HWND unexpected = FindDialog(Editor().Id())) ADD_FAILURE() << ReadDialog(unexpected).text;
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Caption().find(kMarked), std::string::npos) << Caption();
    EXPECT_EQ(settings(), before);

    Command(kFileNew);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(settings(), before);
    GUITHREADINFO gui = {sizeof gui};
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(Frame(), nullptr), &gui));
    EXPECT_EQ(gui.hwndFocus, Edit());
    // A line longer than the window wraps, as the stored setting asks.
    Type(std::string(400, 'w'));
    EXPECT_GT(SendMessageA(Edit(), EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_NE(Caption().find(kMarked), std::string::npos) << Caption();
    Command(kEditUndo);
    EXPECT_EQ(Text(), "");
}

// ---------------------------------------------------------------- saves under failing calls

enum class Message { SaveWriteFailed, SaveFailed, BackupFailed, Other };

struct SaveCase {
    const char* name;
    size_t size;
    const char* lineEnd;
    bool backup;
    bool everyPoint;   // every call of a clean save; else where the called function changes
};

class SaveFaults : public EditorScenario {
protected:
    // Saves with the probe armed and answers every message box; the boxes, in order.
    std::vector<Message> SaveAnswering(std::string* texts) {
        std::vector<Message> boxes;
        // Sent, so that it is carried out before anything else; a box keeps it from returning.
        DWORD_PTR result = 0;
        BOOL done = SendMessageTimeoutA(Frame(), WM_COMMAND, kFileSave, 0, SMTO_NORMAL, 300, &result);
        for (;;) {
            // The editor answers once the save is done or when a box's loop runs.
            if (!done) SendMessageTimeoutA(Frame(), WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result);
            HWND box = done ? nullptr : FindDialog(Editor().Id());
            if (!box) break;
            DialogInfo info = ReadDialog(box);
            *texts += info.text + "|";
            if (info.text.rfind("Failed to save the file", 0) == 0) boxes.push_back(Message::SaveWriteFailed);
            else if (info.text.rfind("Failed to save file", 0) == 0) boxes.push_back(Message::SaveFailed);
            else if (info.text.rfind("Failed to create a backup", 0) == 0) boxes.push_back(Message::BackupFailed);
            else boxes.push_back(Message::Other);
            PressButton(box, IDOK);
            WaitForWindowGone(box, kAppearMs);
        }
        return boxes;
    }

    // The fault points of a clean save of calls: all of them, or the first, second and last
    // call of each run of calls to the same function.
    static std::vector<LONG> FaultPoints(const std::vector<FaultCall>& calls, bool every) {
        std::vector<LONG> points;
        for (size_t i = 0; i < calls.size(); ++i) {
            bool runStart = i == 0 || calls[i] != calls[i - 1];
            bool second = i >= 1 && calls[i] == calls[i - 1] && (i == 1 || calls[i - 1] != calls[i - 2]);
            bool runEnd = i + 1 == calls.size() || calls[i + 1] != calls[i];
            if (every || runStart || second || runEnd) points.push_back(static_cast<LONG>(i + 1));
        }
        return points;
    }

    void Walk(const SaveCase& c) {
        const std::string path = InDir(c.name);
        const std::string bak = path.substr(0, path.rfind('.')) + ".bak";
        const std::string original = MakeText(c.size, c.lineEnd);
        ASSERT_TRUE(WriteFileBytes(path, original));
        if (c.backup) {
            ASSERT_TRUE(SetSetting("Save", "CreateBackup", 1));
            ASSERT_TRUE(WriteFileBytes(bak, "an older backup"));
        }
        const std::set<std::string> tempBefore = TempFilesIn(SystemTempFolder());
        OpenInEditor(path);
        FaultProbe probe;
        ASSERT_TRUE(probe.Install(Frame()));

        // A clean save: how many calls it makes, and which.
        std::string prefix = "a";
        Type("a");
        probe.Arm(0);
        std::string texts;
        ASSERT_TRUE(SaveAnswering(&texts).empty()) << texts;
        probe.Disarm();
        ASSERT_EQ(ReadFileBytes(path), prefix + original);
        const std::vector<FaultCall> calls = probe.Sequence();
        const std::vector<LONG> points = FaultPoints(calls, c.everyPoint);
        ASSERT_GT(points.size(), 3u);
        printf("[ %s: a clean save makes %ld calls; %zu fault points, each once and from there on ]\n", c.name,
               probe.Calls(), points.size());

        for (bool persistent : {false, true}) {
            for (LONG n : points) {
                SCOPED_TRACE(std::string(c.name) + (persistent ? " persistent" : " once") + " at call " +
                             std::to_string(n) + " (" + kFaultCallNames[calls[n - 1]] + ")");
                const std::string oldDisk = ReadFileBytes(path);
                const std::string oldBak = c.backup ? ReadFileBytes(bak) : "";
                prefix += "b";
                Type("b");
                const std::string newDisk = prefix + original;
                probe.Arm(n, persistent, n % 2 ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED);
                texts.clear();
                std::vector<Message> boxes = SaveAnswering(&texts);
                probe.Disarm();
                const std::string disk = ReadFileBytes(path);
                EXPECT_TRUE(disk == oldDisk || disk == newDisk) << "target is neither the old nor the new text";
                if (c.backup) {
                    std::string b = ReadFileBytes(bak);
                    EXPECT_TRUE(b == oldBak || b == newDisk) << "backup is neither the old one nor the new text";
                }
                if (disk == newDisk) {
                    // Saved: at most the backup failed.
                    for (Message b : boxes) EXPECT_EQ(b, Message::BackupFailed) << texts;
                    if (!boxes.empty()) {
                        EXPECT_TRUE(c.backup);
                    }
                    EXPECT_EQ(Caption().find(kMarked), std::string::npos) << Caption();
                } else {
                    bool reported = boxes == std::vector<Message>{Message::SaveWriteFailed, Message::SaveFailed} ||
                                    boxes == std::vector<Message>{Message::SaveFailed};
                    EXPECT_TRUE(reported) << texts;
                    EXPECT_NE(Caption().find(kMarked), std::string::npos) << Caption();
                }
                // With the faults off the same save succeeds, and nothing is left behind.
                texts.clear();
                EXPECT_TRUE(SaveAnswering(&texts).empty()) << texts;
                EXPECT_EQ(ReadFileBytes(path), newDisk);
                if (c.backup) {
                    EXPECT_EQ(ReadFileBytes(bak), newDisk);
                }
                EXPECT_EQ(Caption().find(kMarked), std::string::npos) << Caption();
                EXPECT_EQ(TempFilesIn(Dir()), std::set<std::string>{});
                EXPECT_EQ(TempFilesIn(SystemTempFolder()), tempBefore);
                if (HasFailure()) return;
            }
        }
    }
};

TEST_F(SaveFaults, SmallPcFileWithBackup) { Walk({"pc1k.txt", 1024, "\r\n", true, true}); }
TEST_F(SaveFaults, SmallPcFile) { Walk({"pc1k.txt", 1024, "\r\n", false, true}); }
TEST_F(SaveFaults, SmallUnixFileWithBackup) { Walk({"unix1k.txt", 1024, "\n", true, true}); }
TEST_F(SaveFaults, SmallUnixFile) { Walk({"unix1k.txt", 1024, "\n", false, true}); }
TEST_F(SaveFaults, LargePcFileWithBackup) { Walk({"pc1m.txt", 1u << 20, "\r\n", true, false}); }
TEST_F(SaveFaults, LargePcFile) { Walk({"pc1m.txt", 1u << 20, "\r\n", false, false}); }
TEST_F(SaveFaults, LargeUnixFileWithBackup) { Walk({"unix1m.txt", 1u << 20, "\n", true, false}); }
TEST_F(SaveFaults, LargeUnixFile) { Walk({"unix1m.txt", 1u << 20, "\n", false, false}); }

}  // namespace
}  // namespace e2e
