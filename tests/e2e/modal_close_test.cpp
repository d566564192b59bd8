// Requests to close or to end the session that come from outside while a modal dialog or box
// has the frame disabled: the session may not end, and the close waits until the modal window
// is gone; the editor never closes under it.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editor.h"
#include "printer.h"

namespace e2e {
namespace {

constexpr int kFileOpen = 57601, kFileSaveAs = 57604, kPageSetup = 57605, kPrint = 57607, kFind = 57636,
              kAbout = 57664, kOptions = 32963, kSpeech = 32805, kSpellPreferences = 32917, kSpellCheck = 32913,
              kGoTo = 32843;
constexpr int kNoCommand = 0;

// How the modal window of a case is reached.
enum class Path { Command, ReplaceBox, SaveChangesBox };

struct ModalCase {
    const char* name;
    int command;
    Path path;
    int dismiss;     // the button that ends the modal window
    bool mdi;
    bool speech;     // a copy of the editor beside the speech manager's stand-in
};

class ModalClose : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        ASSERT_TRUE(printer_.Install(Dir()));
        env_.emplace_back(new ScopedEnv("FAKETTS_LOG", InDir("calls.log")));
    }
    void TearDown() override {
        EditorScenario::TearDown();
        printer_.Remove();
    }

    // A visible dialog of the editor other than `except`, waited for.
    HWND WaitForOtherDialog(HWND except) {
        HWND found = nullptr;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(Editor().Id()))
                if (w != except && IsWindowVisible(w) && WindowClass(w) == "#32770") found = w;
            return found != nullptr;
        }, kAppearMs);
        return found;
    }

    // Sends a message from outside; whether the editor answered, and its result.
    bool SendFromOutside(UINT msg, WPARAM wParam, LPARAM lParam, DWORD_PTR* result) {
        return SendMessageTimeoutA(Frame(), msg, wParam, lParam, SMTO_NORMAL, 5000, result) != 0;
    }

    void Run(const ModalCase& c) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetSetting("General", "UseMDI", c.mdi ? 1 : 0));
        editorProgram_.clear();
        if (c.speech) {
            ASSERT_TRUE(MakeDirs(InDir("speech")));
            editorProgram_ = InDir("speech\\verbix.exe");
            ASSERT_TRUE(CopyFileTo(ProgramPath("verbix.exe"), editorProgram_));
            ASSERT_TRUE(CopyFileTo(JoinPath(HelperPath("fakettsmgr"), "TTSMGR32.DLL"),
                                   InDir("speech\\TTSMGR32.DLL")));
        }
        const std::string path = InDir("a.txt"), other = InDir("other.txt");
        ASSERT_TRUE(WriteFileBytes(path, "abc"));
        ASSERT_TRUE(WriteFileBytes(other, "other"));
        OpenInEditor(path);
        // The speech settings are offered once the engine has started, after the first idle pass.
        if (c.speech) ASSERT_TRUE(WaitForSpeechEngine());
        Type("x");

        HWND modal = nullptr;
        if (c.path == Path::SaveChangesBox) {
            PostMessageA(Frame(), WM_CLOSE, 0, 0);
            modal = Box();
        } else {
            PostCommandToFrame(c.command);
            modal = Box();
            if (c.path == Path::ReplaceBox) {
                ASSERT_NE(modal, nullptr);
                ASSERT_TRUE(SetFileDialogName(modal, other));
                PostMessageA(modal, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(modal, IDOK)));
                modal = WaitForOtherDialog(modal);
                ASSERT_NE(modal, nullptr);
                EXPECT_NE(ReadDialog(modal).text.find("already exists"), std::string::npos) << ReadDialog(modal).text;
            }
        }
        ASSERT_NE(modal, nullptr);
        ASSERT_FALSE(IsWindowEnabled(Frame()));

        // From outside: a close (as "End task" sends), then the end of the session.
        PostMessageA(Frame(), WM_CLOSE, 0, 0);
        DWORD_PTR result = 1;
        EXPECT_TRUE(SendFromOutside(WM_QUERYENDSESSION, 0, 0, &result));
        EXPECT_EQ(result, 0u) << "the session may not end under a modal window";
        EXPECT_TRUE(SendFromOutside(WM_ENDSESSION, FALSE, 0, &result));
        EXPECT_TRUE(SendFromOutside(WM_NULL, 0, 0, &result));
        ASSERT_TRUE(Editor().Running());
        EXPECT_TRUE(IsWindow(Frame()));
        EXPECT_TRUE(IsWindowVisible(modal));

        // The modal window ends; the close that waited follows, asking about the changes where
        // they are still unsaved.
        PressButton(modal, c.dismiss);
        if (c.path == Path::ReplaceBox && c.dismiss == IDNO) {
            // Back in the Save As dialog, which is cancelled.
            ASSERT_TRUE(WaitForWindowGone(modal, kAppearMs));
            HWND saveAs = Box();
            ASSERT_NE(saveAs, nullptr);
            EXPECT_FALSE(IsWindowEnabled(Frame()));
            PressButton(saveAs, IDCANCEL);
            modal = saveAs;
        }
        int asked = 0;
        for (DWORD start = GetTickCount(); Editor().Running() && GetTickCount() - start < kExitMs;) {
            if (Editor().WaitForExit(100)) break;
            for (HWND w : TopLevelWindows(Editor().Id())) {
                if (w == modal || !IsWindowVisible(w) || WindowClass(w) != "#32770") continue;
                DialogInfo info = ReadDialog(w);
                if (info.text.rfind("Save changes to ", 0) == 0) {
                    ++asked;
                    PressButton(w, IDNO);
                    WaitForWindowGone(w, kAppearMs);
                } else if (w != modal) {
                    ADD_FAILURE() << "unexpected window: " << info.caption << ": " << info.text;
                    PressButton(w, IDCANCEL);
                }
            }
        }
        ASSERT_FALSE(Editor().Running()) << "the close did not follow the modal window";
        EXPECT_EQ(Editor().ExitCode(), 0u);
        if (c.path == Path::ReplaceBox && c.dismiss == IDYES) {
            EXPECT_EQ(ReadFileBytes(other), "xabc");
            EXPECT_EQ(asked, 0);
        } else {
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(ReadFileBytes(path), "abc");
        }
    }

    TestPrinter printer_;
    std::vector<std::unique_ptr<ScopedEnv>> env_;
};

TEST_F(ModalClose, WaitsForEveryModalWindow) {
    const ModalCase cases[] = {
        {"Save As, replace box, Yes", kFileSaveAs, Path::ReplaceBox, IDYES, false},
        {"Save As, replace box, No", kFileSaveAs, Path::ReplaceBox, IDNO, true},
        {"Save changes box, Cancel", kNoCommand, Path::SaveChangesBox, IDCANCEL, false},
        {"Open", kFileOpen, Path::Command, IDCANCEL, false},
        {"Open (MDI)", kFileOpen, Path::Command, IDCANCEL, true},
        {"Save As", kFileSaveAs, Path::Command, IDCANCEL, false},
        {"Options", kOptions, Path::Command, IDCANCEL, false},
        {"Page Setup", kPageSetup, Path::Command, IDCANCEL, false},
        {"Print", kPrint, Path::Command, IDCANCEL, false},
        {"Go To", kGoTo, Path::Command, IDCANCEL, false},
        {"Speech Settings", kSpeech, Path::Command, IDOK, false, true},
        {"Spelling preferences", kSpellPreferences, Path::Command, IDCANCEL, false},
        {"Spelling check", kSpellCheck, Path::Command, IDCANCEL, false},
        {"About", kAbout, Path::Command, IDOK, false},
    };
    for (const ModalCase& c : cases) {
        Run(c);
        if (HasFailure()) return;
    }
}

// Find is modeless: the frame stays enabled and a close goes ahead at once.
TEST_F(ModalClose, ModelessFindDoesNotHoldTheClose) {
    const std::string path = InDir("a.txt");
    ASSERT_TRUE(WriteFileBytes(path, "abc"));
    OpenInEditor(path);
    PostCommandToFrame(kFind);
    HWND find = Box();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(IsWindowEnabled(Frame()));
    PostMessageA(Frame(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Editor().WaitForExit(kExitMs));
    EXPECT_EQ(Editor().ExitCode(), 0u);
}

}  // namespace
}  // namespace e2e
