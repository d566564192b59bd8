// The single-instance hand-off: a second start with General\ReuseInstance on gives its file to
// the running editor and ends without a window; and what the running editor does with
// WM_COPYDATA messages from any other program.
#include <windows.h>

#include <string>

#include "editor.h"
#include "outside.h"
#include "ids.h"

namespace e2e {
namespace {


class HandOff : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        ASSERT_TRUE(SetSetting("General", "ReuseInstance", 1));
    }

    // A file of the scenario's folder holding the text.
    std::string MakeFile(const std::string& name, const std::string& text) {
        std::string path = InDir(name);
        EXPECT_TRUE(WriteFileBytes(path, text));
        return path;
    }

    // Starts a second editor with the arguments.
    Process& StartSecond(const std::string& args, const StartOptions& options = StartOptions()) {
        return Start("\"" + ProgramPath("verbix.exe") + "\" " + args, SW_SHOWNORMAL, options);
    }

    // The second process ends within 20 s and never shows a frame of its own.
    ::testing::AssertionResult EndsWithoutWindow(Process& second) {
        for (int i = 0; i < 200; ++i) {
            if (FindTopLevel(second.Id(), kFrameClass, nullptr))
                return ::testing::AssertionFailure() << "the second process made a frame";
            if (second.WaitForExit(100)) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the second process still runs";
    }

    // The number of document windows of the MDI frame.
    int ChildCount() {
        HWND client = FindChild(Frame(), "MDIClient");
        int n = 0;
        for (HWND w : ChildWindows(client))
            if (IsWindowVisible(w)) ++n;
        return n;
    }
};

TEST_F(HandOff, MinimizedRunningInstanceIsRestoredAndOpensTheFile) {
    OpenInEditor(MakeFile("a.txt", "first file"));
    ShowWindow(Frame(), SW_MINIMIZE);
    Sync();
    ASSERT_TRUE(IsIconic(Frame()));
    Process& second = StartSecond("\"" + MakeFile("b.txt", "second file") + "\"");
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_FALSE(IsIconic(Frame()));
    EXPECT_EQ(Text(), "second file");
    EXPECT_NE(Caption().find("b.txt"), std::string::npos) << Caption();
}

// A handed-over UTF-8 file opens as UTF-8 in the running editor, every character shown.
TEST_F(HandOff, HandedOverUtf8FileShowsItsCharacters) {
    OpenInEditor(MakeFile("a.txt", "first file"));
    Process& second = StartSecond("\"" + MakeFile("u.txt", "caf\xC3\xA9 \xE4\xB8\xAD\r\n") + "\"");
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_EQ(WindowTextW(Edit()), L"caf\u00E9 \u4E2D\r\n");
    EXPECT_EQ(StatusPaneText(GetDlgItem(Frame(), 59393), 8), "UTF-8");
}

// In the tray: a handed-over name brings the frame back and the icon goes, also when it opens
// nothing; a start without a file shows the frame but leaves the icon and the tray state.
TEST_F(HandOff, FrameInTheTrayComesBack) {
    ASSERT_TRUE(SetSetting("General", "MinimizeToTray", 1));
    OpenInEditor(MakeFile("a.txt", "first file"));
    auto hideInTray = [&] {
        PostMessageA(Frame(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return WaitUntil([&] { return TrayIconExists(Frame()) && !IsWindowVisible(Frame()); }, 5000);
    };
    ASSERT_TRUE(hideInTray());
    Process& second = StartSecond("\"" + MakeFile("b.txt", "second file") + "\"");
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_EQ(Text(), "second file");
    EXPECT_TRUE(IsWindowVisible(Frame()));
    EXPECT_FALSE(IsIconic(Frame()));
    WaitUntil([&] { return !TrayIconExists(Frame()); }, 5000);
    EXPECT_FALSE(TrayIconExists(Frame()));

    // A name that opens nothing brings the frame back all the same, after the offer to
    // create the file.
    ASSERT_TRUE(hideInTray());
    Process& missing = StartSecond("\"" + InDir("missing.txt") + "\"");
    HWND offer = Box();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(ReadDialog(offer).text.rfind("Cannot find the file", 0), 0u) << ReadDialog(offer).text;
    PressButton(offer, IDNO);
    EXPECT_TRUE(EndsWithoutWindow(missing));
    Sync();
    EXPECT_EQ(Text(), "second file");
    EXPECT_TRUE(IsWindowVisible(Frame()));
    WaitUntil([&] { return !TrayIconExists(Frame()); }, 5000);
    EXPECT_FALSE(TrayIconExists(Frame()));

    ASSERT_TRUE(hideInTray());
    Process& third = StartSecond("");
    EXPECT_TRUE(EndsWithoutWindow(third));
    Sync();
    EXPECT_TRUE(IsWindowVisible(Frame()));
    EXPECT_TRUE(TrayIconExists(Frame()));
}

TEST_F(HandOff, PrintSwitchStaysBehind) {
    OpenInEditor(MakeFile("a.txt", "first file"));
    Process& second = StartSecond("/p \"" + MakeFile("b.txt", "to print") + "\"");
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_EQ(Text(), "to print");
    ASSERT_TRUE(WaitForFrameTicks(2));
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << "a dialog after the hand-off";
}

TEST_F(HandOff, ModalDialogComesToTheFrontAndTheFileIsNotOpened) {
    OpenInEditor(MakeFile("a.txt", "first file"));
    PostCommandToFrame(kGoTo);
    HWND dialog = Box();
    ASSERT_NE(dialog, nullptr);
    Process& second = StartSecond("\"" + MakeFile("b.txt", "second file") + "\"");
    EXPECT_TRUE(EndsWithoutWindow(second));
    EXPECT_EQ(GetForegroundWindow(), dialog);
    EXPECT_TRUE(IsWindow(dialog));
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
    Sync();
    EXPECT_EQ(Text(), "first file");
}

TEST_F(HandOff, ModifiedDocumentAsksFirstAndCancelKeepsIt) {
    OpenInEditor(MakeFile("a.txt", "first file"));
    Type("x");
    Process& second = StartSecond("\"" + MakeFile("b.txt", "second file") + "\"");
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find("Save changes"), std::string::npos) << ReadDialog(box).text;
    ASSERT_TRUE(WaitForFrameTicks(2));
    EXPECT_TRUE(second.Running()) << "the sender did not wait for the answer";
    PressButton(box, IDCANCEL);
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_EQ(Text(), "xfirst file");
}

TEST_F(HandOff, RelativeNameMeansTheSendersFolder) {
    // The running editor's current folder is this program's; a decoy of the same name is there.
    const std::string name = "verbix-handoff-relative.txt";
    char here[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, here), 0u);
    const std::string decoy = JoinPath(here, name);
    ASSERT_TRUE(WriteFileBytes(decoy, "decoy"));
    OpenInEditor(MakeFile("a.txt", "first file"));
    const std::string other = InDir("other");
    ASSERT_TRUE(MakeDirs(other));
    ASSERT_TRUE(WriteFileBytes(JoinPath(other, name), "the right file"));
    StartOptions options;
    options.currentDir = other;
    Process& second = StartSecond(name, options);
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_EQ(Text(), "the right file");
    DeleteFileA(decoy.c_str());
}

TEST_F(HandOff, OffStartsASecondFrame) {
    ASSERT_TRUE(SetSetting("General", "ReuseInstance", 0));
    OpenInEditor(MakeFile("a.txt", "first file"));
    Process& second = StartSecond("\"" + MakeFile("b.txt", "second file") + "\"");
    EXPECT_NE(WaitForTopLevel(second.Id(), kFrameClass, nullptr, kAppearMs), nullptr);
    EXPECT_EQ(Text(), "first file");
}

TEST_F(HandOff, MDIActivatesTheOpenDocumentInsteadOfAddingOne) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    const std::string a = MakeFile("a.txt", "first file");
    OpenInEditor(a);
    Process& second = StartSecond("\"" + MakeFile("b.txt", "second file") + "\"");
    EXPECT_TRUE(EndsWithoutWindow(second));
    Sync();
    EXPECT_EQ(Text(), "second file");
    EXPECT_EQ(ChildCount(), 2);
    Process& third = StartSecond("\"" + a + "\"");
    EXPECT_TRUE(EndsWithoutWindow(third));
    Sync();
    EXPECT_EQ(Text(), "first file");
    EXPECT_EQ(ChildCount(), 2);
}

// Messages of any other program: each is ignored without a box, the editor goes on answering
// and the text stays; then a well-formed name opens.
class HostileCopyData : public EditorScenario, public ::testing::WithParamInterface<bool> {};

TEST_P(HostileCopyData, IgnoredWithoutHarm) {
    if (GetParam()) {
        ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    }
    const std::string a = InDir("a.txt");
    ASSERT_TRUE(WriteFileBytes(a, "first file"));
    OpenInEditor(a);
    // A real file whose full name is 259 bytes, and another one.
    std::string p259 = Dir() + "\\";
    p259 += std::string(259 - p259.size() - 4, 'n') + ".txt";
    ASSERT_EQ(p259.size(), 259u);
    ASSERT_TRUE(WriteFileBytes(p259, "long name"));
    const std::string b = InDir("b.txt");
    ASSERT_TRUE(WriteFileBytes(b, "second file"));

    struct Payload {
        const char* what;
        const void* data;
        DWORD size;
        bool nullLParam;
    };
    const std::string p260 = p259 + "x", p261 = p259 + "xy", big(65536, 'a');
    const std::string quoted260 = "\"" + p260 + "\"";
    const std::string embedded = b + std::string(1, '\0') + "junk";
    const std::string dir = Dir(), con = "CON", missing = InDir("missing.txt");
    const Payload payloads[] = {
        {"null lParam", nullptr, 0, true},
        {"{0, NULL}", nullptr, 0, false},
        {"{10, NULL}", nullptr, 10, false},
        {"{0, abc}", "abc", 0, false},
        {"abc without zero", "abc", 3, false},
        {"260 bytes", p260.data(), 260, false},
        {"261 bytes", p261.data(), 261, false},
        {"260 bytes quoted", quoted260.data(), static_cast<DWORD>(quoted260.size()), false},
        {"64 KiB", big.data(), static_cast<DWORD>(big.size()), false},
        {"a folder", dir.data(), static_cast<DWORD>(dir.size()), false},
        {"CON", con.data(), 3, false},
        {"a missing file", missing.data(), static_cast<DWORD>(missing.size()), false},
        {"an embedded zero", embedded.data(), static_cast<DWORD>(embedded.size()), false},
    };
    for (const Payload& p : payloads) {
        SendCopyData(Frame(), p.data, p.size, 5000, p.nullLParam);
        Sync();
        // A whole path that names a folder or no file is told or offered, as a hand-off of it
        // from a second instance would be.
        const bool told = p.data == dir.data() || p.data == missing.data();
        if (told) {
            HWND box = Box();
            EXPECT_NE(box, nullptr) << p.what;
            if (box) {
                const std::string text = ReadDialog(box).text;
                EXPECT_TRUE(text.rfind("Cannot open \"", 0) == 0 || text.rfind("Cannot find the file", 0) == 0)
                    << text;
                PressButton(box, p.data == missing.data() ? IDNO : IDOK);
                WaitForWindowGone(box, kAppearMs);
            }
            Sync();
        }
        DWORD_PTR result = 0;
        EXPECT_NE(SendMessageTimeoutA(Frame(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result), 0)
            << p.what;
        EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << p.what;
        EXPECT_EQ(Text(), "first file") << p.what;
    }

    // Too large to be delivered: the keys posted before it, still queued when it comes, are
    // each typed once, and nothing else.
    std::string huge(4 << 20, 'z');
    const std::string keys(50, 'k');
    PostChars(Edit(), keys);
    SendCopyData(Frame(), huge.data(), static_cast<DWORD>(huge.size()), 3000);
    Sync();
    EXPECT_EQ(Text(), keys + "first file");
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);


    // A quoted 259-byte name (261 bytes) opens (after "Save changes?" in SDI).
    const std::string quoted = "\"" + p259 + "\"";
    ASSERT_EQ(quoted.size(), 261u);
    // In SDI "Save changes?" holds the sender until it is answered.
    SendCopyDataString(Frame(), quoted, 2000);
    for (int i = 0; i < 20; ++i) {
        if (HWND box = FindDialog(Editor().Id())) PressButton(box, IDNO);
        Sync();
        if (Text() == "long name") break;
    }
    EXPECT_EQ(Text(), "long name");
}

INSTANTIATE_TEST_SUITE_P(Frames, HostileCopyData, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "MDI" : "SDI");
                         });

}  // namespace
}  // namespace e2e
