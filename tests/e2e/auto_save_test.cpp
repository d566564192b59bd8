// Automatic saving, the watch for changes by other programs (1021), the question before a save
// over such a change (1080), and Revert, through the real editor.
#include <windows.h>

#include <string>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "outside.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr long long kSecond = 10000000;  // in 100-ns units

class AutoSave : public EditorScenario {
protected:
    // A file of the scenario's folder with the bytes, last written `ageSeconds` ago.
    std::string MakeFile(const std::string& name, const std::string& bytes, int ageSeconds = 0) {
        std::string path = InDir(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        if (ageSeconds) {
            // The product is 64-bit because kSecond is a long long; an hour is 36,000,000,000
            // units, too many for 32 bits.
            EXPECT_TRUE(SetWriteTime(path, ShiftTime(NowFileTime(), -ageSeconds * kSecond)));
        }
        return path;
    }

    // Starts the probe as another program's visible window and puts it in front.
    HWND ProbeInFront() {
        // The probe runs from its own copy, and that path is what WaitForProbe looks for.
        std::string exe = InDir("probe.exe");
        EXPECT_TRUE(CopyFileTo(ProbeProgram(), exe));
        // Set before Start because a process receives its environment when it is created.
        ScopedEnv mode(probe::kModeVariable, "input");
        Start("\"" + exe + "\"");
        HWND w = WaitForProbe(exe, kAppearMs);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(BringToForeground(w));
        }
        return w;
    }

    // Waits up to ms for the file to hold the bytes.
    bool FileBecomes(const std::string& path, const std::string& bytes, DWORD ms) {
        return WaitUntil([&] { return ReadFileBytes(path) == bytes; }, ms);
    }

    // A box of the editor within ms, or null.
    HWND BoxWithin(DWORD ms) { return WaitForDialog(Editor().Id(), ms); }


    // Windows file names cannot contain an asterisk, so the mark can't be mistaken for part of the
    // document's name.
    bool Modified() { return Caption().find(" *") != std::string::npos; }

    // Tests compare this for equality, so the blank line and the closing full stop matter.
    static std::string ReloadQuestion(const std::string& path) {
        return path + "\n\nThe file has been modified outside of Verbix. Do you want to reload.";
    }

    // Answers a box and waits until it is gone.
    void Answer(HWND box, int id) {
        // A failed ASSERT leaves only this function; the calling test carries on with its next
        // line.
        ASSERT_TRUE(PressButton(box, id));
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        Sync();
    }

    // A missing menu item counts as disabled, the same as a greyed one.
    bool RevertEnabled() {
        std::vector<MenuItem> file = ReadMenuNamed(Frame(), "&File");
        const MenuItem* item = FindMenuId(file, kRevert);
        return item && !item->Grayed();
    }
};

TEST_F(AutoSave, DueDocumentSavedInItsOwnFormatThenNotAgainUntilDue) {
    SetSetting("Save", "AutoSave", 1);
    SetSetting("Save", "AutoSaveTime", 5);
    SetSetting("Save", "CreateBackup", 1);
    std::string path = MakeFile("unix.txt", "one\ntwo\n", 3600);
    OpenInEditor(path);
    Type("x");
    EXPECT_TRUE(FileBecomes(path, "xone\ntwo\n", 2000)) << ReadFileBytes(path);
    Sync();
    EXPECT_FALSE(Modified()) << Caption();
    EXPECT_EQ(ReadFileBytes(InDir("unix.bak")), "xone\ntwo\n");
    Type("y");
    ASSERT_TRUE(WaitForFrameTicks(5));
    EXPECT_EQ(ReadFileBytes(path), "xone\ntwo\n");
    EXPECT_TRUE(Modified()) << Caption();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
}

// A lasting failure reports as a manual save does, one box at a time, and keeps the file; no
// automatic save runs inside a manual save's failure boxes either.
TEST_F(AutoSave, FailingSaveReportsOneBoxAtATimeAndKeepsTheFile) {
    char full[MAX_PATH];
    if (!GetEnvironmentVariableA("VERBIX_FULL_DIR", full, MAX_PATH))
        GTEST_SKIP() << "VERBIX_FULL_DIR not set";
    SetSetting("Save", "AutoSave", 1);
    SetSetting("Save", "AutoSaveTime", 5);
    // Room for the file but not for a second copy of it beside it.
    const std::string text(40 * 1024, 'x');
    std::string path = JoinPath(full, "auto.txt");
    ASSERT_TRUE(WriteFileBytes(path, text));
    ASSERT_TRUE(SetWriteTime(path, ShiftTime(NowFileTime(), -3600 * kSecond)));
    char temp[MAX_PATH];
    const std::string tempDir(temp, GetTempPathA(MAX_PATH, temp));
    const std::vector<std::string> tempBefore = EditorTempFiles(tempDir);
    OpenInEditor(path);
    // The manual save comes first: timer messages wait for an empty queue.
    PostChars(Edit(), "y");
    PostCommandToFrame(kFileSave);
    // The manual save's two boxes, then the automatic save's.
    for (const char* expected : {"Failed to save the file", "Failed to save file",
                                 "Failed to save the file", "Failed to save file"}) {
        HWND box = BoxWithin(3000);
        ASSERT_NE(box, nullptr) << expected;
        EXPECT_EQ(ReadDialog(box).text.rfind(expected, 0), 0u) << ReadDialog(box).text;
        ASSERT_TRUE(WaitForFrameTicks(2));  // ticks meanwhile add no second box
        int boxes = 0;
        for (HWND w : TopLevelWindows(Editor().Id()))
            if (IsWindowVisible(w) && WindowClass(w) == "#32770") ++boxes;
        EXPECT_EQ(boxes, 1);
        Answer(box, IDOK);
    }
    EXPECT_EQ(ReadFileBytes(path), text);
    EXPECT_EQ(EditorTempFiles(tempDir), tempBefore);
    EXPECT_TRUE(EditorTempFiles(full).empty());
    Editor().Kill();
    DeleteFileA(path.c_str());
}

// With a time of 0 a named file is saved within seconds, as a later test shows, so here only the
// missing name holds the save back.
TEST_F(AutoSave, UntitledNeverSaved) {
    SetSetting("Save", "AutoSave", 1);
    SetSetting("Save", "AutoSaveTime", 0);
    ASSERT_TRUE(StartEditor());
    Sync();
    Type("draft");
    EXPECT_EQ(BoxWithin(2500), nullptr) << "a dialog for an untitled document";
    EXPECT_TRUE(Modified()) << Caption();
}

// The watch and the overwrite question compare the full write time and the size.
TEST_F(AutoSave, ChangesByAnotherProgramOfferAReload) {
    // A write time a minute back guarantees that the next write from outside changes it.
    std::string path = MakeFile("watched.txt", "old text", 60);
    OpenInEditor(path);
    // The reload question waits until the editor is in front, so every test that expects it does
    // this first.
    ASSERT_TRUE(BringToForeground(Frame()));
    ASSERT_TRUE(WriteFileBytes(path, "new text, longer"));
    HWND box = BoxWithin(2000);
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text, ReloadQuestion(path));
    EXPECT_EQ(info.icon, Icon::Warning);
    EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDYES, IDNO}));
    Answer(box, IDYES);
    EXPECT_EQ(Text(), "new text, longer");
    EXPECT_EQ(BoxWithin(1500), nullptr) << "asked twice for one change";

    // The same size, written within the loaded time's second with another fraction.
    FILETIME loaded{};
    ASSERT_TRUE(GetWriteTime(path, &loaded));
    // The initialiser fills the low half, then the high half; 64-bit arithmetic is then possible
    // on the time.
    ULARGE_INTEGER t{{loaded.dwLowDateTime, loaded.dwHighDateTime}};
    ULONGLONG second = t.QuadPart - t.QuadPart % kSecond;
    // Moves the fraction by half a second and wraps it within the same second: .3 becomes .8, and
    // .7 becomes .2. The new time therefore always differs, though its whole second doesn't.
    ULONGLONG other = second + (t.QuadPart % kSecond + kSecond / 2) % kSecond;
    // The capitals keep the length at 16 bytes, so only the write time can reveal this change.
    ASSERT_TRUE(WriteFileBytes(path, "NEW TEXT, LONGER"));
    FILETIME moved{static_cast<DWORD>(other), static_cast<DWORD>(other >> 32)};
    ASSERT_TRUE(SetWriteTime(path, moved));
    box = BoxWithin(2000);
    ASSERT_NE(box, nullptr) << "no question for a change within the same second";
    Answer(box, IDYES);
    EXPECT_EQ(Text(), "NEW TEXT, LONGER");

    // A copy that puts back an older file keeps that file's older time.
    std::string older = MakeFile("older.txt", "an older copy", 7200);
    // The file's time moves back about two hours, so a watch that looked only for newer times
    // would miss it.
    ASSERT_TRUE(CopyFileA(older.c_str(), path.c_str(), FALSE));
    box = BoxWithin(2000);
    ASSERT_NE(box, nullptr) << "no question for an older copy";
    Answer(box, IDYES);
    EXPECT_EQ(Text(), "an older copy");
}

// The watch's reload of a UTF-16 file another program rewrote reads it as UTF-16 again: its
// characters show, and the next save writes UTF-16 LE with its mark.
TEST_F(AutoSave, ReloadOfAChangedUnicodeFileKeepsItsEncoding) {
    std::string path = MakeFile("wide.txt", std::string("\xFF\xFE\x2D\x4E", 4), 60);
    OpenInEditor(path);
    ASSERT_TRUE(BringToForeground(Frame()));
    ASSERT_TRUE(WriteFileBytes(path, std::string("\xFF\xFE\xAC\x20\x87\x65!\0", 8)));
    HWND box = BoxWithin(2000);
    ASSERT_NE(box, nullptr);
    Answer(box, IDYES);
    EXPECT_EQ(WindowTextW(Edit()), L"\u20AC\u6587!");
    EXPECT_EQ(StatusPaneText(GetDlgItem(Frame(), 59393), 8), "UTF-16 LE");
    Type("x");
    Command(57603);
    EXPECT_EQ(ReadFileBytes(path), std::string("\xFF\xFEx\0\xAC\x20\x87\x65!\0", 10));
}

// A reload the user asked for that fails (the other program holds the file) is not offered
// again for the same change; a later change is.
TEST_F(AutoSave, FailedReloadIsNotOfferedAgainForTheSameChange) {
    std::string path = MakeFile("watched.txt", "old", 60);
    OpenInEditor(path);
    ASSERT_TRUE(BringToForeground(Frame()));
    // Share mode 0 refuses other opens for reading or writing, so the reload must fail until the
    // handle is closed.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // The 16 bytes replace a 3-byte file, so the size changes as well as the time.
    ASSERT_TRUE(WriteFile(held, "held and changed", 16, &written, nullptr));
    // Flushing makes the new size and time visible to the watch while the handle stays open.
    ASSERT_TRUE(FlushFileBuffers(held));
    HWND box = BoxWithin(2000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, ReloadQuestion(path));
    Answer(box, IDYES);
    box = BoxWithin(2000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "Could not open the file " + path);
    Answer(box, IDOK);
    // The file is still held and still differs from the loaded text, so a repeated question would
    // show up here.
    EXPECT_EQ(BoxWithin(2500), nullptr) << "asked again for the change that could not be loaded";
    EXPECT_EQ(Text(), "old");
    CloseHandle(held);
    // This write is possible only after CloseHandle, since the handle shared nothing.
    ASSERT_TRUE(WriteFileBytes(path, "changed once more"));
    box = BoxWithin(2000);
    ASSERT_NE(box, nullptr) << "no question for a later change";
    Answer(box, IDYES);
    EXPECT_EQ(Text(), "changed once more");
}

// Answering No silences the watch for more than the one change: later changes to the same file,
// and to the next file loaded into the same document object, raise no question.
TEST_F(AutoSave, NoStopsTheWatchForTheDocumentObject) {
    std::string path = MakeFile("watched.txt", "old", 60);
    OpenInEditor(path);
    ASSERT_TRUE(BringToForeground(Frame()));
    ASSERT_TRUE(WriteFileBytes(path, "changed"));
    HWND box = BoxWithin(2000);
    ASSERT_NE(box, nullptr);
    Answer(box, IDNO);
    EXPECT_EQ(Text(), "old");
    ASSERT_TRUE(WriteFileBytes(path, "changed again"));
    EXPECT_EQ(BoxWithin(2000), nullptr);
    // SDI: the one document object serves the next file too.
    std::string next = MakeFile("next.txt", "next", 60);
    // The running editor is handed the path, because a restart would create a new document object
    // and lose the state under test.
    ASSERT_TRUE(SendCopyDataString(Frame(), next, 10000));
    Sync();
    ASSERT_EQ(Text(), "next");
    ASSERT_TRUE(WriteFileBytes(next, "next, changed"));
    EXPECT_EQ(BoxWithin(2000), nullptr);
}

TEST_F(AutoSave, AskedOnlyWhenTheEditorIsInFront) {
    std::string path = MakeFile("watched.txt", "old", 60);
    OpenInEditor(path);
    // With another window in front the question is held back, not dropped; it must appear once the
    // editor returns to the front.
    ProbeInFront();
    ASSERT_TRUE(WriteFileBytes(path, "changed"));
    EXPECT_EQ(BoxWithin(2500), nullptr) << "asked while another program is in front";
    ASSERT_TRUE(BringToForeground(Frame()));
    HWND box = BoxWithin(2000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, ReloadQuestion(path));
    Answer(box, IDYES);
}

class AutoUpdateOff : public AutoSave, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoUpdateOff, SDIStaysQuietMDIAsks) {
    const bool mdi = GetParam();
    SetSetting("General", "AutoUpdate", 0);
    // The SDI case leaves UseMDI unset and relies on the default.
    if (mdi) SetSetting("General", "UseMDI", 1);
    std::string path = MakeFile("watched.txt", "old", 60);
    OpenInEditor(path);
    ASSERT_TRUE(BringToForeground(Frame()));
    ASSERT_TRUE(WriteFileBytes(path, "changed"));
    HWND box = BoxWithin(2500);
    // One comparison covers both cases: SDI must stay quiet for the whole wait, and MDI must show
    // the box.
    EXPECT_EQ(box != nullptr, mdi);
    if (box) Answer(box, IDNO);
}

INSTANTIATE_TEST_SUITE_P(Frames, AutoUpdateOff, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The name ends the test's full name, as in
                             // Frames/AutoUpdateOff.SDIStaysQuietMDIAsks/MDI.
                             return std::string(info.param ? "MDI" : "SDI");
                         });

// An automatic save never writes over another program's change; Save asks first.
TEST_F(AutoSave, AnotherProgramsChangeIsNotOverwrittenUnasked) {
    SetSetting("Save", "AutoSave", 1);
    SetSetting("Save", "AutoSaveTime", 0);
    std::string path = MakeFile("shared.txt", "ours", 60);
    OpenInEditor(path);
    ProbeInFront();
    Type("1");
    ASSERT_TRUE(FileBecomes(path, "1ours", 3000)) << ReadFileBytes(path);
    ASSERT_TRUE(WriteFileBytes(path, "theirs")) << "the file is still held after a save";
    Type("2");
    ASSERT_TRUE(WaitForFrameTicks(3));
    EXPECT_EQ(ReadFileBytes(path), "theirs");
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);

    ASSERT_TRUE(BringToForeground(Frame()));
    ASSERT_TRUE(SendKeyChord(Frame(), 'S', true));
    HWND box = BoxWithin(kAppearMs);
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text, path + "\n\nThe file has been modified outside of Verbix since it was "
                                "last opened or saved. Do you want to overwrite it?");
    EXPECT_EQ(info.icon, Icon::Warning);
    EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDYES, IDNO}));
    Answer(box, IDNO);
    EXPECT_EQ(BoxWithin(500), nullptr) << "a failure message after No";
    EXPECT_EQ(ReadFileBytes(path), "theirs");
    EXPECT_TRUE(Modified()) << Caption();

    ASSERT_TRUE(SendKeyChord(Frame(), 'S', true));
    box = BoxWithin(kAppearMs);
    ASSERT_NE(box, nullptr);
    Answer(box, IDYES);
    EXPECT_TRUE(FileBecomes(path, "12ours", 2000)) << ReadFileBytes(path);
    EXPECT_FALSE(Modified()) << Caption();
}

TEST_F(AutoSave, RevertReloadsWithoutAskingAndLetsOthersWrite) {
    ASSERT_TRUE(StartEditor());
    Sync();
    // Typing marks the document as modified, so Revert can't be greyed here merely for lack of
    // changes.
    Type("untitled");
    EXPECT_FALSE(RevertEnabled()) << "untitled";
    ASSERT_TRUE(CloseEditor());

    std::string log = MakeFile("diary.txt", ".LOG\r\n", 60);
    OpenInEditor(log);
    EXPECT_FALSE(RevertEnabled()) << ".LOG";
    ASSERT_TRUE(CloseEditor());

    std::string path = MakeFile("revert.txt", "saved text", 60);
    OpenInEditor(path);
    EXPECT_FALSE(RevertEnabled()) << "unmodified";
    Type("edit ");
    EXPECT_TRUE(RevertEnabled()) << "modified";
    PostCommandToFrame(kRevert);
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "saved text");
    EXPECT_FALSE(Modified()) << Caption();
    // The write would fail if Revert had kept a handle that denies writing.
    EXPECT_TRUE(WriteFileBytes(path, "others may write")) << "the file is still held";
}

TEST_F(AutoSave, MDIRevertReplacesTheChildWindow) {
    SetSetting("General", "UseMDI", 1);
    std::string path = MakeFile("revert.txt", "saved text", 60);
    OpenInEditor(path);
    Type("edit ");
    ASSERT_TRUE(RevertEnabled());
    PostCommandToFrame(kRevert);
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(Text(), "saved text");
    EXPECT_FALSE(Modified()) << Caption();
    int children = 0;
    // A reverted document that left its old window open would make this count two.
    for (HWND w : ChildWindows(FindChild(Frame(), "MDIClient")))
        if (IsWindowVisible(w)) ++children;
    EXPECT_EQ(children, 1);
    EXPECT_TRUE(WriteFileBytes(path, "others may write")) << "the file is still held";
}

// A Revert that cannot read the file keeps the text and its mark: closing still asks.
class FailedRevert : public AutoSave, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// The file is either held without sharing or deleted, two ways for the reload to fail, each tried
// in SDI and MDI.
TEST_P(FailedRevert, KeepsTheTextAndItsMark) {
    const bool mdi = std::get<0>(GetParam()), held = std::get<1>(GetParam());
    if (mdi) SetSetting("General", "UseMDI", 1);
    std::string path = MakeFile("revert.txt", "first", 60);
    OpenInEditor(path);
    Type("a");
    // Saving between the edits makes three distinct texts: "first" as loaded, "afirst" on disk and
    // "abfirst" in the editor. The final check can then tell which one was kept.
    Command(kFileSave);
    ASSERT_EQ(ReadFileBytes(path), "afirst");
    Type("b");
    // A pointer lets the hold be released in mid-test, and also on an early return from a failed
    // ASSERT.
    std::unique_ptr<HeldFile> hold;
    if (held) {
        hold.reset(new HeldFile(path, GENERIC_READ | GENERIC_WRITE, 0));
        ASSERT_TRUE(hold->Held());
    } else {
        ASSERT_TRUE(DeleteFileA(path.c_str()));
    }
    PostCommandToFrame(kRevert);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text, "Could not open the file " + path);
    EXPECT_EQ(info.icon, Icon::Warning);
    Answer(box, IDOK);
    EXPECT_EQ(Text(), "abfirst");
    EXPECT_TRUE(Modified()) << Caption();
    // Releases the file before the close; in the deleted case the pointer is null and this does
    // nothing.
    hold.reset();
    PostMessageA(Frame(), WM_CLOSE, 0, 0);
    box = Box();
    ASSERT_NE(box, nullptr) << "closing did not ask";
    EXPECT_NE(ReadDialog(box).text.find("Save changes"), std::string::npos) << ReadDialog(box).text;
    // No discards the text, so the editor can exit without writing the file.
    PressButton(box, IDNO);
    EXPECT_TRUE(Editor().WaitForExit(kExitMs));
}

// Two booleans combine to four cases, named SDIDeleted, SDIHeld, MDIDeleted and MDIHeld; the names
// must be distinct.
INSTANTIATE_TEST_SUITE_P(Cases, FailedRevert,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "MDI" : "SDI") +
                                    (std::get<1>(info.param) ? "Held" : "Deleted");
                         });

// The close handler stops the timer; a close cancelled at "Save changes?" starts it again.
TEST_F(AutoSave, TimerRunsAgainAfterACancelledClose) {
    SetSetting("Save", "AutoSave", 1);
    SetSetting("Save", "AutoSaveTime", 5);
    // The hour-old file is due at the first tick, so a timer that runs again after the cancel
    // saves it promptly.
    std::string path = MakeFile("close.txt", "text", 3600);
    OpenInEditor(path);
    // The close comes before any tick: timer messages wait for an empty queue.
    PostChars(Edit(), "x");
    PostMessageA(Frame(), WM_CLOSE, 0, 0);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    Answer(box, IDCANCEL);
    // No tick came before the close, so these bytes can only come from a timer started again after
    // the cancel.
    EXPECT_TRUE(FileBecomes(path, "xtext", 3000)) << "no automatic save after the cancel";
    ASSERT_TRUE(BringToForeground(Frame()));
    // The document is unmodified after that save, so this outside change tests the watch alone.
    ASSERT_TRUE(WriteFileBytes(path, "from elsewhere"));
    box = BoxWithin(2500);
    ASSERT_NE(box, nullptr) << "no watch after the cancel";
    Answer(box, IDYES);
    EXPECT_EQ(Text(), "from elsewhere");
}

}  // namespace
}  // namespace e2e
