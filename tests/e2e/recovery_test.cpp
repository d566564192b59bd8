// Recovery copies of unsaved work through the real editor: written while documents are
// modified, offered after the editor was killed, taken back with names, formats and
// selections, declined and kept, left alone while their writer runs, and the faults around
// them (damaged copies, a folder that cannot be written, a full disk, kills while writing).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/RecoveryLogic.h"
#include "doc/LoadLimitLogic.h"
#include "editor.h"
#include "faultprobe/fault_probe.h"

namespace e2e {
namespace {

namespace rc = verbix::recovery;

constexpr int kFileSave = 57603;
constexpr int kOptions = 32963;
constexpr int kRevert = 32851;

std::string OfferText(int n) {
    return "Verbix was not closed normally. " + std::to_string(n) +
           " document(s) had unsaved changes. Do you want to recover them?";
}

class Recovery : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        // On by default: the value is absent as on a fresh installation.
        RegDeleteValueAt(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Save", "Recovery");
    }

    static std::string Folder() {
        char appData[MAX_PATH];
        DWORD n = GetEnvironmentVariableA("APPDATA", appData, MAX_PATH);
        return JoinPath(std::string(appData, n), "Marrowby\\Verbix\\Recovery");
    }
    static std::vector<std::string> Copies() { return FilesMatching(Folder(), "*.vbr"); }
    static std::vector<std::string> Temps() { return FilesMatching(Folder(), "*.tmp"); }

    // The decoded copies of the folder (unreadable ones are left out).
    static std::vector<rc::Record> Records() {
        std::vector<rc::Record> records;
        for (const std::string& name : Copies()) {
            std::string bytes = ReadFileBytes(JoinPath(Folder(), name));
            rc::Record r;
            if (rc::DecodeRecord(bytes.data(), bytes.size(), r) == rc::DecodeResult::Whole)
                records.push_back(r);
        }
        return records;
    }

    // Waits until n copies exist and each holds one of the texts as a part of it.
    bool CopiesHold(const std::vector<std::string>& parts, DWORD ms = 30000) {
        return WaitUntil([&] {
            std::vector<rc::Record> records = Records();
            bool all = records.size() == parts.size();
            for (const std::string& part : parts) {
                bool found = false;
                for (const rc::Record& r : records) found = found || r.text.find(part) != std::string::npos;
                all = all && found;
            }
            return all;
        }, ms);
    }

    std::string MakeFile(const std::string& name, const std::string& bytes) {
        std::string path = InDir(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // Starts the editor and expects the recovery question first; answers it.
    void StartAndAnswer(int n, int answer) {
        HWND box = StartEditorExpectingBox("");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ReadDialog(box).text, OfferText(n));
        MaybeSaveScreenPicture("recovery-question");
        ASSERT_TRUE(PressButton(box, answer));
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    }

    // Starts the editor and expects its frame with no box at all.
    void StartWithoutQuestion() {
        ASSERT_TRUE(StartEditor());
        Sync();
        EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    }

    std::vector<HWND> Children() {
        std::vector<HWND> children;
        for (HWND w : ChildWindows(FindChild(Frame(), "MDIClient")))
            if (IsWindowVisible(w) && GetParent(w) == FindChild(Frame(), "MDIClient")) children.push_back(w);
        return children;
    }

    // Makes the MDI child whose caption starts with the title the active one.
    ::testing::AssertionResult ActivateChild(const std::string& title) {
        std::string seen;
        for (HWND child : Children()) {
            if (WindowText(child).rfind(title, 0) == 0) {
                SendMessageA(FindChild(Frame(), "MDIClient"), WM_MDIACTIVATE,
                             reinterpret_cast<WPARAM>(child), 0);
                Sync();
                return ::testing::AssertionSuccess();
            }
            seen += "[" + WindowText(child) + "]";
        }
        return ::testing::AssertionFailure() << "children: " << seen;
    }

    std::pair<DWORD, DWORD> Selection() {
        DWORD start = 0, end = 0;
        SendMessageA(Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    void Select(DWORD start, DWORD end) {
        SendMessageA(Edit(), EM_SETSEL, start, end);
        Sync();
    }

    bool Modified() { return Caption().find(" *") != std::string::npos; }

    std::string StatusText() { return StatusPaneText(FindChild(Frame(), "msctls_statusbar32"), 0); }
};

// Three modified documents in MDI, one untitled, one Unix, one PC: killed, the next start
// offers them at once and takes all three back, byte for byte once saved, with their names,
// formats and selections; the files stay untouched until then. A clean exit leaves no copy.
TEST_F(Recovery, MDIKilledEditorRecoversEveryDocument) {
    SetSetting("General", "UseMDI", 1);
    SetSetting("General", "ReuseInstance", 1);
    const std::string unixPath = MakeFile("unix.txt", "one\ntwo\nthree\n");
    const std::string pcPath = MakeFile("pc.txt", "alpha\r\nbeta\r\n");
    ASSERT_TRUE(StartEditor());
    Type("untitled draft");
    for (const std::string& path : {unixPath, pcPath}) {
        Process& second = Start("\"" + ProgramPath("verbix.exe") + "\" \"" + path + "\"");
        ASSERT_TRUE(second.WaitForExit(kExitMs));
        Sync();
    }
    ASSERT_TRUE(ActivateChild("unix.txt"));
    Type("X");
    Select(6, 9);
    ASSERT_TRUE(ActivateChild("pc.txt"));
    Type("Y");
    Select(1, 1);
    ASSERT_TRUE(CopiesHold({"untitled draft", "Xone\r\ntwo", "Yalpha"}));
    EXPECT_TRUE(Temps().empty());
    EXPECT_EQ(FilesMatching(Dir(), "*.*").size(), 4u);  // ".", "..", and the two documents only
    Editor().Kill();

    StartAndAnswer(3, IDYES);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    MaybeSaveScreenPicture("recovery-mdi");
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Children().size(), 3u);  // no empty start document beside them
    EXPECT_EQ(ReadFileBytes(unixPath), "one\ntwo\nthree\n");
    EXPECT_EQ(ReadFileBytes(pcPath), "alpha\r\nbeta\r\n");

    ASSERT_TRUE(ActivateChild("Document"));  // the name of an untitled MDI document
    EXPECT_EQ(Text(), "untitled draft");
    EXPECT_TRUE(Modified()) << Caption();

    ASSERT_TRUE(ActivateChild("unix.txt"));
    EXPECT_TRUE(Modified()) << Caption();
    EXPECT_EQ(Selection(), std::make_pair(DWORD(6), DWORD(9)));
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(unixPath), "Xone\ntwo\nthree\n");

    ASSERT_TRUE(ActivateChild("pc.txt"));
    EXPECT_EQ(Selection(), std::make_pair(DWORD(1), DWORD(1)));
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(pcPath), "Yalpha\r\nbeta\r\n");

    // The saved ones have no copy any more; the untitled one keeps its copy, now this
    // process's, until the editor closes.
    ASSERT_TRUE(CopiesHold({"untitled draft"}));
    ASSERT_TRUE(CloseEditor(IDNO));
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(Temps().empty());
    StartWithoutQuestion();
}

// SDI takes the most recent copy into its document and keeps the other for the next start;
// a file named on the command line is opened as asked and the copies wait.
TEST_F(Recovery, SDIRecoversOneAndKeepsTheRest) {
    const std::string a = MakeFile("a.txt", "first");
    const std::string b = MakeFile("b.txt", "second");
    for (const std::string& path : {a, b}) {
        OpenInEditor(path);
        Type(path == a ? "A" : "B");
        ASSERT_TRUE(CopiesHold(path == a ? std::vector<std::string>{"Afirst"}
                                         : std::vector<std::string>{"Afirst", "Bsecond"}));
        Editor().Kill();
    }
    OpenInEditor(a);
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "first");
    ASSERT_TRUE(CloseEditor());

    StartAndAnswer(2, IDYES);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_EQ(Text(), "Bsecond");
    EXPECT_NE(Caption().find("b.txt"), std::string::npos) << Caption();
    EXPECT_TRUE(Modified()) << Caption();
    ASSERT_TRUE(CloseEditor(IDNO));
    EXPECT_EQ(Copies().size(), 1u);

    StartAndAnswer(1, IDYES);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_EQ(Text(), "Afirst");
    ASSERT_TRUE(CloseEditor(IDNO));
    EXPECT_TRUE(Copies().empty());
}

// A UTF-8 document's copy keeps every character and its encoding: recovered, it saves back
// as UTF-8 with the CJK text whole.
TEST_F(Recovery, Utf8DocumentRecoversItsCharactersAndEncoding) {
    const std::string path = MakeFile("u.txt", "\xE4\xB8\xAD caf\xC3\xA9\r\n");
    OpenInEditor(path);
    Type("A");
    ASSERT_TRUE(CopiesHold({"A"}));
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].encoding, "UTF-8");
    Editor().Kill();

    StartAndAnswer(1, IDYES);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_TRUE(Modified()) << Caption();
    Command(57603);
    EXPECT_EQ(ReadFileBytes(path), "A\xE4\xB8\xAD caf\xC3\xA9\r\n");
    ASSERT_TRUE(CloseEditor(IDNO));
}

// Revert removes the copy at once; so does the end of the session after the user declined to
// save, though the system then ends the process: nothing is offered at the next start.
TEST_F(Recovery, RevertAndSessionEndRemoveTheCopy) {
    const std::string path = MakeFile("session.txt", "text");
    OpenInEditor(path);
    Type("1");
    ASSERT_TRUE(CopiesHold({"1text"}));
    Command(kRevert);
    EXPECT_EQ(Text(), "text");
    EXPECT_TRUE(Copies().empty());
    Type("2");
    ASSERT_TRUE(CopiesHold({"2text"}));
    PostMessageA(Frame(), WM_QUERYENDSESSION, 0, 0);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressButton(box, IDNO));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    DWORD_PTR result = 0;
    SendMessageTimeoutA(Frame(), WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 10000, &result);
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(Temps().empty());
    Editor().Kill();
    StartWithoutQuestion();
    EXPECT_EQ(ReadFileBytes(path), "text");
}

// No keeps the copies when the second question is answered No too; a later No and Yes
// deletes them; after that nothing is offered.
TEST_F(Recovery, DeclinedCopiesAreKeptOrDeleted) {
    OpenInEditor(MakeFile("kept.txt", "text"));
    Type("more ");
    ASSERT_TRUE(CopiesHold({"more text"}));
    Editor().Kill();

    StartAndAnswer(1, IDNO);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text.rfind("Do you want to delete the recovery copies", 0), 0u)
        << ReadDialog(box).text;
    ASSERT_TRUE(PressButton(box, IDNO));
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_EQ(Text(), "");
    ASSERT_TRUE(CloseEditor());
    EXPECT_EQ(Copies().size(), 1u);

    StartAndAnswer(1, IDNO);
    box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(CloseEditor());
    EXPECT_TRUE(Copies().empty());
    StartWithoutQuestion();
}

// A second instance leaves the copies of the running first one alone, and its own clean exit
// removes only its own; once the first is killed, its copy is offered.
TEST_F(Recovery, TwoInstancesKeepToTheirOwnCopies) {
    OpenInEditor(MakeFile("first.txt", "one"));
    Process& first = Editor();
    HWND firstFrame = Frame();
    Type("1");
    ASSERT_TRUE(CopiesHold({"1one"}));

    StartWithoutQuestion();
    Type("second instance");
    ASSERT_TRUE(CopiesHold({"1one", "second instance"}));
    ASSERT_TRUE(CloseEditor(IDNO));
    ASSERT_TRUE(CopiesHold({"1one"}));

    first.Kill();
    EXPECT_FALSE(IsWindow(firstFrame));
    StartAndAnswer(1, IDYES);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_EQ(Text(), "1one");
}

// A copy cut short is offered with what could be read and a note; one whose header is broken
// is skipped with a note and removed; the temporary file of a dead writer goes; a file changed
// on disk since the copy is named and the recovered text kept.
TEST_F(Recovery, DamagedCopiesAndChangedFiles) {
    const std::string path = MakeFile("damaged.txt", "0123456789");
    OpenInEditor(path);
    Type("abcdefghij");
    ASSERT_TRUE(CopiesHold({"abcdefghij0123456789"}));
    Editor().Kill();
    const std::string copy = JoinPath(Folder(), Copies().at(0));
    std::string bytes = ReadFileBytes(copy);
    const std::size_t textAt = bytes.find("abcdefghij");
    ASSERT_NE(textAt, std::string::npos);
    ASSERT_TRUE(WriteFileBytes(copy, bytes.substr(0, textAt + 5)));
    const std::string stem = Copies().at(0).substr(0, Copies().at(0).rfind('-'));
    ASSERT_TRUE(WriteFileBytes(JoinPath(Folder(), stem + "-99.vbr"), "garbage\r\n\r\n"));
    ASSERT_TRUE(WriteFileBytes(JoinPath(Folder(), stem + "-98.tmp"), "half a copy"));
    ASSERT_TRUE(WriteFileBytes(path, "changed by another program"));

    HWND box = StartEditorExpectingBox("");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "1 recovery copy(ies) could not be read and were deleted.");
    ASSERT_TRUE(PressButton(box, IDOK));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, OfferText(1));
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    const std::vector<std::string> notes = {
        "The recovery copy of \"" + path + "\" is damaged.",
        path + "\n\nThe file has been changed on disk since its recovery copy was written."};
    for (const std::string& note : notes) {
        box = Box();
        ASSERT_NE(box, nullptr) << note;
        EXPECT_EQ(ReadDialog(box).text.rfind(note, 0), 0u) << ReadDialog(box).text;
        ASSERT_TRUE(PressButton(box, IDOK));
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    }
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_EQ(Text(), "abcde");
    EXPECT_EQ(ReadFileBytes(path), "changed by another program");
    EXPECT_TRUE(Temps().empty());
    EXPECT_EQ(Copies().size(), 1u);  // the recovered one, now this process's
}

// A copy whose text the control cannot take (with 100 MiB of free address space) is refused
// by the large-file rule with its message, and kept for a later start.
TEST_F(Recovery, CopyTooLargeForTheControlIsRefusedAndKept) {
    SetSetting("General", "UseMDI", 1);
    const std::size_t limit = static_cast<std::size_t>(verbix::LargestLoadableText(100ull << 20));
    std::string text;
    while (text.size() < limit) text += "a line of a text that is too large for the control\r\n";
    const std::string path = MakeFile("large.txt", text);
    OpenInEditor(path);
    Type("x");
    ASSERT_TRUE(CopiesHold({"xa line"}));
    Editor().Kill();
    const std::vector<std::string> before = Copies();

    HWND box = StartEditorExpectingBox("");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WaitForFrame());
    FaultProbe probe;
    ASSERT_TRUE(probe.Install(Frame()));
    probe.FakeAvailableMB(100);
    ASSERT_TRUE(PressButton(box, IDYES));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    box = Box();
    ASSERT_NE(box, nullptr);
    const std::string message = ReadDialog(box).text;
    EXPECT_NE(message.find("\"" + path + "\" is too large to open"), std::string::npos) << message;
    EXPECT_NE(message.find(verbix::FormatFileSize(text.size() + 1)), std::string::npos) << message;
    ASSERT_TRUE(PressButton(box, IDOK));
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    probe.FakeAvailableMB(0);
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "");  // the empty start document only
    EXPECT_EQ(Copies(), before);
}

// A folder that cannot be made: the editor goes on without copies and says so once on the
// status line, never in a box.
TEST_F(Recovery, FolderThatCannotBeMadeIsToldOnceOnTheStatusLine) {
    ASSERT_TRUE(MakeDirs(DirName(Folder())));
    ASSERT_TRUE(WriteFileBytes(Folder(), "a file where the folder would be"));
    OpenInEditor(MakeFile("blocked.txt", "text"));
    Type("x");
    WaitUntil([this] { return StatusText().find("Recovery copies cannot be written") != std::string::npos; },
              20000);
    EXPECT_EQ(StatusText(), "Recovery copies cannot be written to " + Folder() +
                                ": unsaved changes are not protected.");
    Type("y");
    // Past the pause after typing at which a copy would be written: four ticks of the frame's timer.
    ASSERT_TRUE(WaitForFrameTicks(4));
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "xytext");
    DeleteFileA(Folder().c_str());
}

// A full disk during a copy: the previous copy stays whole and no temporary file is left; the
// next start offers the previous text.
TEST_F(Recovery, FullDiskKeepsThePreviousCopy) {
    OpenInEditor(MakeFile("full.txt", "text"));
    Type("1");
    ASSERT_TRUE(CopiesHold({"1text"}));
    FaultProbe probe;
    ASSERT_TRUE(probe.Install(Frame()));
    probe.Arm(1, true, ERROR_DISK_FULL);
    Type("2");
    WaitUntil([this] { return StatusText().find("Recovery copies cannot be written") != std::string::npos; },
              40000);
    EXPECT_NE(StatusText().find("Recovery copies cannot be written"), std::string::npos);
    EXPECT_GT(probe.Failures(), 0);
    probe.Disarm();
    EXPECT_TRUE(CopiesHold({"1text"}, 0));
    EXPECT_TRUE(Temps().empty());
    Editor().Kill();
    StartAndAnswer(1, IDYES);
    ASSERT_TRUE(WaitForFrame());
    Sync();
    EXPECT_EQ(Text(), "1text");
}

// Options: turning the copies off deletes this process's copies and writes Save\Recovery 0.
TEST_F(Recovery, OffDeletesThisProcesssCopies) {
    OpenInEditor(MakeFile("opt.txt", "text"));
    Type("x");
    ASSERT_TRUE(CopiesHold({"xtext"}));
    PostCommandToFrame(kOptions);
    HWND sheet = WaitForTopLevel(Editor().Id(), "#32770", "Options", kAppearMs);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(SelectSheetPage(sheet, 1));
    HWND check = FindControl(SheetPage(sheet), 1110);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(WindowText(check), "Keep &recovery copies of unsaved work");
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    MaybeSaveScreenPicture("recovery-save-page");
    SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
    ASSERT_TRUE(PressButton(sheet, IDOK));
    ASSERT_TRUE(WaitForWindowGone(sheet, kAppearMs));
    Sync();
    EXPECT_TRUE(Copies().empty());
    DWORD value = 1;
    EXPECT_TRUE(GetSetting("Save", "Recovery", &value));
    EXPECT_EQ(value, 0u);
    Type("y");
    // Past the pause after typing at which a copy would be written: four ticks of the frame's timer.
    ASSERT_TRUE(WaitForFrameTicks(4));
    EXPECT_TRUE(Copies().empty());
}

// Kills at random moments while a 2 MB document is typed into and copied: every other kill
// comes right after a recovery, either at once or once the copy that each recovery writes at
// once is being written; the others while typing, with the last characters handled or still
// waiting in the queue. After each, the copy offered is one of the texts the document really
// had, never a broken one.
TEST_F(Recovery, RandomKillsNeverLeaveABrokenCopy) {
    std::string text;
    for (int i = 0; text.size() < 2 * 1024 * 1024; ++i) text += "line " + std::to_string(i) + " of the big document\r\n";
    const std::string path = MakeFile("big.txt", text);
    std::set<std::string> had{text};
    std::mt19937 random(27);
    OpenInEditor(path);
    std::string current = text;
    int duringWrite = 0;
    // Kills the editor, checks the one copy it left, and recovers it in a new start.
    auto killAndRecover = [&](int kill) {
        Editor().Kill();
        ASSERT_TRUE(Temps().size() <= 1u);
        duringWrite += static_cast<int>(Temps().size());
        std::vector<rc::Record> records = Records();
        ASSERT_EQ(records.size(), 1u) << "kill " << kill << ": " << Copies().size() << " copies";
        ASSERT_TRUE(had.count(records[0].text)) << "kill " << kill;
        current = records[0].text;
        StartAndAnswer(1, IDYES);
        ASSERT_TRUE(WaitForFrame());
    };
    // True once the running editor is writing a copy (its temporary exists) or has written one.
    auto copyStarted = [&] {
        if (!Temps().empty()) return true;
        const std::string own = std::to_string(Editor().Id()) + "-";
        for (const std::string& name : Copies())
            if (name.compare(0, own.size(), own) == 0) return true;
        return false;
    };
    for (int kill = 0; kill < 30; ++kill) {
        if (kill % 2 == 1) {
            // The recovery is done and its copy handed to the worker once the editor answers.
            DWORD_PTR result = 0;
            SendMessageTimeoutA(Frame(), WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
            // Half of these kills wait, polling without a pause, until the worker has begun.
            if (random() % 2) {
                for (DWORD start = GetTickCount(); !copyStarted() && GetTickCount() - start < 10000;) {
                }
            }
        } else {
            // Typing at the start; each character makes a text the document had.
            Sync();
            SendKeyChord(Edit(), VK_HOME, true);
            Sync();
            const int typed = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < typed; ++c) {
                const char ch = static_cast<char>('a' + (kill * 4 + c) % 26);
                PostChars(Edit(), std::string(1, ch));
                current.insert(current.begin() + c, ch);
                had.insert(current);
                // Either handled before the next one, or left in the queue for the kill.
                if (random() % 2) Sync();
            }
            if (kill == 0) {
                ASSERT_TRUE(CopiesHold({current.substr(0, 40)}, 60000));
            }
        }
        killAndRecover(kill);
        if (HasFatalFailure()) return;
    }
    printf("kills that left a copy half written: %d of 30\n", duringWrite);
}

}  // namespace
}  // namespace e2e
