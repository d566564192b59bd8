// The spelling binding against a stand-in engine (tests/fakespell) beside a copy of verbix.exe:
// which engine calls the editor makes with which arguments, how it reads the check's status,
// and that a missing or incomplete engine leaves the Spelling commands greyed and uncalled.
#include <cstdio>
#include <string>
#include <vector>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr char kComplete[] = "The spelling check is complete.\r\n";

std::string Hex(HWND window) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", static_cast<void*>(window));
    return text;
}

class SpellBinding : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        program_ = InDir("Program Files with blanks\\verbix.exe");
        ASSERT_TRUE(MakeDirs(DirName(program_)));
        ASSERT_TRUE(CopyFileTo(ProgramPath("verbix.exe"), program_));
        log_ = InDir("engine.log");
        logEnv_.reset(new ScopedEnv("VERBIX_FAKESPELL_LOG", log_));
    }
    void TearDown() override {
        logEnv_.reset();
        EditorScenario::TearDown();
    }
    std::string EditorProgram() const override { return program_; }

    // Puts the stand-in engine (or one of its variants, "no_<export>") beside the copy.
    void InstallEngine(const std::string& variant = "") {
        std::string from = HelperPath("fakespell");
        if (!variant.empty()) from = JoinPath(from, variant);
        ASSERT_TRUE(CopyFileTo(JoinPath(from, "SSCE5132.DLL"),
                               JoinPath(DirName(program_), "SSCE5132.DLL")));
    }

    // The engine's log: one call per line.
    std::vector<std::string> Calls() {
        std::vector<std::string> lines;
        std::string bytes = ReadFileBytes(log_);
        size_t i = 0;
        while (i < bytes.size()) {
            size_t end = bytes.find('\n', i);
            if (end == std::string::npos) end = bytes.size();
            lines.push_back(bytes.substr(i, end - i));
            i = end + 1;
        }
        return lines;
    }
    int CountCalls(const std::string& prefix) {
        int n = 0;
        for (const std::string& line : Calls())
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }

    // The three Spelling items of the Tools menu, updated as when the menu opens.
    std::vector<MenuItem> SpellingItems() { return ReadMenuNamed(Frame(), "&Tools", "Spelling"); }

    // No dialog shows up within a second.
    bool NoDialog() {
        Sync();
        if (!WaitForFrameTicks(2)) return false;
        return FindDialog(Editor().Id()) == nullptr;
    }

    std::string program_, log_;
    std::unique_ptr<ScopedEnv> logEnv_;
};

// The status's low 16 bits, read as a signed number, decide whether 1036 follows; the
// counters come in the order checked, changed, errors and go out as checked, errors, changed.
TEST_F(SpellBinding, StatusDecidesTheStatisticsBox) {
    InstallEngine();
    ScopedEnv counts("VERBIX_FAKESPELL_COUNTS", "7,1,2");
    struct Case {
        const char* status;
        bool box;
    } cases[] = {{"0", true},           {"0x0000FFFF", false}, {"0xFFFFFFFF", false},
                 {"0x80000000", true},  {"0x00010000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        DeleteFileA(log_.c_str());
        ScopedEnv status("VERBIX_FAKESPELL_STATUS", c.status);
        ASSERT_TRUE(StartEditor());
        Sync();
        PostCommandToFrame(kSpellCheck);
        if (c.box) {
            HWND box = Box();
            ASSERT_NE(box, nullptr);
            DialogInfo info = ReadDialog(box);
            EXPECT_EQ(info.text, std::string(kComplete) +
                                     "7 words checked, 2 errors detected, 1 words changed.");
            EXPECT_EQ(info.PushButtonIds(), std::vector<int>{IDOK});
            PressButton(box, IDOK);
            ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
            EXPECT_EQ(CountCalls("statistics"), 1);
        } else {
            EXPECT_TRUE(NoDialog());
            EXPECT_EQ(CountCalls("statistics"), 0);
        }
        EXPECT_EQ(CountCalls("check "), 1);
        ASSERT_TRUE(CloseEditor());
    }
}

// The editor hands the engine the view's window as owner and as the control, six zeros, the
// help file beside the program once, and the view's window to both dialogs; F7 checks.
TEST_F(SpellBinding, ArgumentsReachTheEngine) {
    InstallEngine();
    ScopedEnv status("VERBIX_FAKESPELL_STATUS", "0xFFFFFFFF");
    for (int mdi = 0; mdi <= 1; ++mdi) {
        SCOPED_TRACE(mdi ? "MDI" : "SDI");
        DeleteFileA(log_.c_str());
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        ASSERT_TRUE(StartEditor());
        Sync();
        HWND view = Edit();
        ASSERT_NE(view, nullptr);
        for (const MenuItem& item : SpellingItems()) EXPECT_FALSE(item.Grayed()) << item.text;
        PostKey(view, VK_F7);
        Sync();
        Command(kSpellPreferences);
        Command(kSpellDictionaries);
        std::string h = Hex(view);
        std::string help = "help " + DirName(program_) + "\\scheck.hlp";
        std::vector<std::string> expected = {"attach " + JoinPath(DirName(program_), "SSCE5132.DLL"),
                                             help, "check " + h + " " + h + " 0 0 0 0 0 0",
                                             "options " + h, "lexicons " + h};
        std::vector<std::string> calls = Calls();
        ASSERT_EQ(calls.size(), expected.size());
        EXPECT_TRUE(SameName(calls[0], expected[0])) << calls[0];
        for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(calls[i], expected[i]);
        ASSERT_TRUE(CloseEditor());
    }
}

// No engine, an engine without one of its five entry points, or one only in the current
// folder: the items are greyed, F7 and a posted Check show nothing and nothing is called.
TEST_F(SpellBinding, UnavailableEngineGreysTheCommands) {
    const char* variants[] = {"none", "no_SSCE_CheckCtrlDlgTmplt", "no_SSCE_EditLexDlg",
                              "no_SSCE_OptionsDlg", "no_SSCE_GetStatistics",
                              "no_SSCE_SetHelpFile", "current folder"};
    std::string engine = JoinPath(DirName(program_), "SSCE5132.DLL");
    std::string elsewhere = InDir("current");
    ASSERT_TRUE(MakeDirs(elsewhere));
    for (const std::string variant : variants) {
        SCOPED_TRACE(variant);
        DeleteFileA(log_.c_str());
        DeleteFileA(engine.c_str());
        if (variant.compare(0, 3, "no_") == 0) InstallEngine(variant);
        bool canary = variant == "current folder";
        if (canary) {
            ASSERT_TRUE(CopyFileTo(JoinPath(HelperPath("fakespell"), "SSCE5132.DLL"),
                                   JoinPath(elsewhere, "SSCE5132.DLL")));
        }
        StartOptions options;
        options.currentDir = canary ? elsewhere : Dir();
        Process& editor = Start("\"" + program_ + "\"", SW_SHOWNORMAL, options);
        ASSERT_TRUE(editor.Started());
        HWND frame = WaitForTopLevel(editor.Id(), kFrameClass, nullptr, kAppearMs);
        ASSERT_NE(frame, nullptr);
        std::vector<MenuItem> items = ReadMenuNamed(frame, "&Tools", "Spelling");
        ASSERT_EQ(items.size(), 3u);
        for (const MenuItem& item : items) EXPECT_TRUE(item.Grayed()) << item.text;
        HWND edit = nullptr;
        for (HWND child : ChildWindows(frame))
            if (WindowClass(child).find("RichEdit") != std::string::npos ||
                SameName(WindowClass(child), "RICHEDIT"))
                edit = child;
        ASSERT_NE(edit, nullptr);
        PostKey(edit, VK_F7);
        PostCommand(frame, kSpellCheck);
        PostCommand(frame, kSpellPreferences);
        PostCommand(frame, kSpellDictionaries);
        DWORD_PTR result = 0;
        SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
        SyncHook ticks;
        ASSERT_TRUE(ticks.Attach(frame));
        ASSERT_TRUE(ticks.WaitForTicks(2, kAppearMs));
        EXPECT_EQ(FindDialog(editor.Id()), nullptr);
        EXPECT_TRUE(editor.Running());
        int calls = 0;
        for (const std::string& line : Calls())
            if (line.compare(0, 7, "attach ") != 0 && !line.empty()) ++calls;
        EXPECT_EQ(calls, 0);
        if (canary) {
            EXPECT_EQ(CountCalls("attach "), 0);
        }
        PostMessageA(frame, WM_CLOSE, 0, 0);
        ASSERT_TRUE(editor.WaitForExit(kExitMs));
        DeleteFileA(JoinPath(elsewhere, "SSCE5132.DLL").c_str());
    }
}

}  // namespace
}  // namespace e2e
