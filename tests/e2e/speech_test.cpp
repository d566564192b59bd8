// Speech end to end: the editor with the real TTSMGR32.DLL, observed through the manager's test
// capture (each request's bytes, its WAV and a call log in the scenario's folder), and without
// any output, where speech is unavailable.
#include <windows.h>
#include <commctrl.h>

#include <sstream>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr int kTest = 3;
constexpr const char* kSentences =
    "Please open the file and read the first line aloud. The weather today is cold and windy "
    "in the north. She saved the letter before she closed the window.";

class Speech : public EditorScenario {
protected:
    // Speech goes to the scenario's folder, played at `speed` times real time.
    void Capture(const char* speed = "1") {
        env_.emplace_back(new ScopedEnv("TTSMGR_CAPTURE_DIR", Dir()));
        env_.emplace_back(new ScopedEnv("TTSMGR_CAPTURE_SPEED", speed));
    }

    // The capture log's lines without their time stamps.
    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        std::istringstream in(ReadFileBytes(InDir("speech.log")));
        std::string line;
        while (std::getline(in, line)) {
            size_t at = line.find_first_not_of(' ');
            at = line.find(' ', at);
            if (at != std::string::npos) lines.push_back(line.substr(at + 1));
        }
        return lines;
    }
    int CountLog(const std::string& prefix) {
        int n = 0;
        for (const std::string& l : Log()) n += l.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    bool WaitForLog(const std::string& prefix, int count = 1, DWORD ms = kAppearMs) {
        return WaitUntil([&] { return CountLog(prefix) >= count; }, ms);
    }

    const MenuItem* FileItem(std::vector<MenuItem>& items, int id) {
        items = ReadMenuNamed(Frame(), "&File");
        return FindMenuId(items, id);
    }
    // Grayed and checked state of a File menu command, as "gc" flags ("--", "g-", "-c").
    std::string FileState(int id) {
        std::vector<MenuItem> items;
        const MenuItem* item = FileItem(items, id);
        if (!item) return "missing";
        return std::string(item->Grayed() ? "g" : "-") + (item->Checked() ? "c" : "-");
    }

    // Starts the editor on a file holding `text`; without a switch, also waits for the speech
    // engine, which starts after the first idle pass.
    void OpenText(const std::string& text, const std::string& args = "") {
        std::string path = InDir("speak.txt");
        ASSERT_TRUE(WriteFileBytes(path, text));
        ASSERT_TRUE(StartEditor(args + (args.empty() ? "" : " ") + "\"" + path + "\""));
        if (args.empty()) ASSERT_TRUE(WaitForSpeechEngine());
        Sync();
    }

    std::vector<std::unique_ptr<ScopedEnv>> env_;
};

TEST_F(Speech, SpeakSelectionOrWholeTextAndStop) {
    Capture();
    OpenText(kSentences);
    EXPECT_EQ(FileState(kSpeak), "--");
    EXPECT_EQ(FileState(kPause), "g-");
    // The selection only.
    SendMessageA(Edit(), EM_SETSEL, 7, 20);
    Command(kSpeak);
    ASSERT_TRUE(WaitForLog("speak 0001"));
    EXPECT_EQ(ReadFileBytes(InDir("0001.txt")), "open the file");
    ASSERT_TRUE(WaitForLog("done 0001"));
    // The whole text, and Speak while speaking stops.
    SendMessageA(Edit(), EM_SETSEL, 3, 3);
    Command(kSpeak);
    ASSERT_TRUE(WaitForLog("audio 0002 first"));
    EXPECT_EQ(ReadFileBytes(InDir("0002.txt")), kSentences);
    EXPECT_EQ(FileState(kSpeak), "-c");
    EXPECT_EQ(FileState(kPause), "--");
    Command(kSpeak);
    EXPECT_EQ(CountLog("stop"), 1);
    EXPECT_EQ(FileState(kSpeak), "--");
    // Pause, then Speak: stopped, the pause cleared, and the next Speak starts afresh.
    Command(kSpeak);
    ASSERT_TRUE(WaitForLog("audio 0003 first"));
    Command(kPause);
    EXPECT_EQ(CountLog("pause"), 1);
    EXPECT_EQ(FileState(kPause), "-c");
    EXPECT_EQ(FileState(kSpeak), "-c");
    Command(kSpeak);
    EXPECT_EQ(CountLog("stop"), 2);
    EXPECT_EQ(FileState(kSpeak), "--");
    EXPECT_EQ(FileState(kPause), "g-");
    Command(kSpeak);
    EXPECT_TRUE(WaitForLog("speak 0004"));
    EXPECT_EQ(CountLog("resume"), 0);
    EXPECT_EQ(CountLog("done 0002") + CountLog("done 0003"), 0);
    ASSERT_TRUE(CloseEditor());
    EXPECT_EQ(Log().back(), "uninit");
    // A start and the speaking leave no "Speech" section behind.
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Speech"));
    // The engine's registry entries.
    char win[MAX_PATH];
    GetWindowsDirectoryA(win, MAX_PATH);
    const std::string w = win;
    const struct {
        const char* key;
        const char* value;
        std::string data;
    } entries[] = {
        {"SOFTWARE\\L&H\\TTS\\Engines", "American English$V4.00", w + "\\LHSP\\LANGUAGE\\ENG_U232.DLL"},
        {"SOFTWARE\\L&H\\TTS\\Data", "American English$V4.00", w + "\\LHSP\\DATAFILE\\ENG_USA2.C22"},
        {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Name", w + "\\LHSP\\G2P\\ENG_UL32.DLL"},
        {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Language", "American English"},
        {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Original Language", "American English"},
        {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "TTS Version", "V4.00"},
        {"SOFTWARE\\L&H\\G2P\\ENG_USA\\V1.00", "Current Version", "1.00"},
        {"SOFTWARE\\L&H\\Common", "UDCT Version", "4.00"},
        {"SOFTWARE\\L&H\\Common", "User Dictionary Engine", w + "\\LHSP\\TTSDCT32.DLL"},
    };
    for (const auto& e : entries) {
        std::string data;
        EXPECT_TRUE(RegGetString(HKEY_LOCAL_MACHINE, e.key, e.value, &data)) << e.value;
        EXPECT_EQ(data, e.data) << e.value;
    }
}

// A UTF-8 document is spoken in the ANSI code page's best fit: é and € as they are there, Ā as
// A, and a character with no form at all (CJK) as "?"; a selection is the same characters.
TEST_F(Speech, UnicodeTextIsSpokenInItsBestFit) {
    Capture("8");
    OpenText("caf\xC3\xA9 \xE2\x82\xAC 5 \xC4\x80 \xE4\xB8\xAD\xE6\x96\x87 end");
    Command(kSpeak);
    ASSERT_TRUE(WaitForLog("done 0001"));
    EXPECT_EQ(ReadFileBytes(InDir("0001.txt")), "caf\xE9 \x80 5 A ?? end");
    SendMessageA(Edit(), EM_SETSEL, 9, 15);
    Command(kSpeak);
    ASSERT_TRUE(WaitForLog("done 0002"));
    EXPECT_EQ(ReadFileBytes(InDir("0002.txt")), "A ?? e");
    ASSERT_TRUE(CloseEditor());
}

// /sm and /s open the file, read it aloud and end; an empty file ends at once.
TEST_F(Speech, SpeakSwitchesReadTheFileAndEnd) {
    Capture("8");
    const std::string text = "Read me aloud, please.";
    for (const char* sw : {"/sm", "/s"}) {
        OpenText(text, sw);
        EXPECT_EQ(IsIconic(Frame()) != 0, std::string(sw) == "/sm") << sw;
        ASSERT_TRUE(Editor().WaitForExit(kExitMs)) << sw;
    }
    EXPECT_EQ(ReadFileBytes(InDir("0001.txt")), text);
    EXPECT_EQ(CountLog("done 0001"), 2);
    EXPECT_EQ(CountLog("uninit"), 2);
    // Nothing to speak: the window closes without a request.
    std::string empty = InDir("empty.txt");
    ASSERT_TRUE(WriteFileBytes(empty, ""));
    ASSERT_TRUE(StartEditor("/sm \"" + empty + "\""));
    ASSERT_TRUE(Editor().WaitForExit(kExitMs));
    EXPECT_EQ(CountLog("speak"), 2);
    EXPECT_EQ(CountLog("init"), 3);
}

// The dialog shows the stored values; Test twice cuts the first sentence; OK stores without
// telling the engine.
TEST_F(Speech, SettingsDialogTestAndOK) {
    Capture();
    const std::string speech = "Speech";
    ASSERT_TRUE(SetSetting(speech, "Volume", 5));
    ASSERT_TRUE(SetSetting(speech, "Pitch", 3));
    ASSERT_TRUE(SetSetting(speech, "Rate", 7));
    ASSERT_TRUE(SetSetting(speech, "Pause", 2));
    ASSERT_TRUE(SetSetting(speech, "Speaker", 4));
    OpenText("Some text.");
    EXPECT_EQ(Log(), (std::vector<std::string>{"init", "select 1", "mode 5 4 7 3 2"}));
    PostCommandToFrame(kSpeechSettings);
    HWND dlg = Box();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(WindowText(dlg), "Speech Settings");
    const struct {
        int id;
        int pos;
    } sliders[] = {{1015, 5}, {1017, 3}, {1016, 7}, {1019, 2}};
    for (const auto& s : sliders) {
        HWND bar = GetDlgItem(dlg, s.id);
        EXPECT_EQ(SendMessageA(bar, TBM_GETRANGEMIN, 0, 0), 1) << s.id;
        EXPECT_EQ(SendMessageA(bar, TBM_GETRANGEMAX, 0, 0), 9) << s.id;
        EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), s.pos) << s.id;
    }
    HWND combo = GetDlgItem(dlg, 1018);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 9);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(WindowText(combo), "Speaker 4");
    EXPECT_EQ(FindChild(dlg, "Button", IDCANCEL), nullptr);
    // Test twice: the first sentence is cut off by the second.
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(kTest, BN_CLICKED), (LPARAM)GetDlgItem(dlg, kTest));
    ASSERT_TRUE(WaitForLog("audio 0001 first"));
    WaitUntil([&] { return ReadFileBytes(InDir("0001.wav")).size() > 1044; }, kAppearMs);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(kTest, BN_CLICKED), (LPARAM)GetDlgItem(dlg, kTest));
    ASSERT_TRUE(WaitForLog("done 0002", 1, 30000));
    std::string first = ReadFileBytes(InDir("0001.wav")), second = ReadFileBytes(InDir("0002.wav"));
    EXPECT_EQ(ReadFileBytes(InDir("0001.txt")), ReadFileBytes(InDir("0002.txt")));
    EXPECT_GT(first.size(), 1000u);
    EXPECT_LT(first.size() * 2, second.size());
    EXPECT_EQ(CountLog("mode 5 4 7 3 2"), 3);
    EXPECT_EQ(CountLog("stop"), 2);
    // OK with new values: stored, and the engine is not told.
    SendMessageA(GetDlgItem(dlg, 1015), TBM_SETPOS, TRUE, 8);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    ASSERT_TRUE(WaitForWindowGone(dlg, kExitMs));
    DWORD v = 0;
    const struct {
        const char* name;
        DWORD value;
    } stored[] = {{"Volume", 8}, {"Pitch", 3}, {"Rate", 7}, {"Pause", 2}, {"Speaker", 1}};
    for (const auto& s : stored) {
        EXPECT_TRUE(GetSetting(speech, s.name, &v)) << s.name;
        EXPECT_EQ(v, s.value) << s.name;
    }
    EXPECT_EQ(CountLog("mode"), 3);
    // No speaker selected stores 0; Esc stores nothing.
    PostCommandToFrame(kSpeechSettings);
    dlg = Box();
    ASSERT_NE(dlg, nullptr);
    combo = GetDlgItem(dlg, 1018);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
    SendMessageA(combo, CB_SETCURSEL, (WPARAM)-1, 0);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    ASSERT_TRUE(WaitForWindowGone(dlg, kExitMs));
    EXPECT_TRUE(GetSetting(speech, "Speaker", &v));
    EXPECT_EQ(v, 0u);
    PostCommandToFrame(kSpeechSettings);
    dlg = Box();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(SendMessageA(GetDlgItem(dlg, 1018), CB_GETCURSEL, 0, 0), -1);
    SendMessageA(GetDlgItem(dlg, 1015), TBM_SETPOS, TRUE, 2);
    PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitForWindowGone(dlg, kExitMs));
    EXPECT_TRUE(GetSetting(speech, "Volume", &v));
    EXPECT_EQ(v, 8u);
}

// In /s mode, speech that ends while the settings dialog is up closes the editor only once the
// dialog has gone.
TEST_F(Speech, SpeakSwitchWaitsForAModalDialog) {
    Capture("2");  // the file's speech must outlast the opening of the dialog
    OpenText(kSentences, "/s");
    PostCommandToFrame(kSpeechSettings);
    HWND dlg = Box();
    ASSERT_NE(dlg, nullptr);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(kTest, BN_CLICKED), (LPARAM)GetDlgItem(dlg, kTest));
    ASSERT_TRUE(WaitForLog("done 0002", 1, 30000));
    ASSERT_TRUE(WaitForFrameTicks(2));
    EXPECT_TRUE(IsWindow(dlg));
    EXPECT_TRUE(IsWindow(Frame()));
    EXPECT_TRUE(Editor().Running());
    PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(Editor().WaitForExit(kExitMs));
}

// Without a capture and without a wave device the manager does not initialise: the speech
// commands are greyed, and a speak switch ends start-up without a window.
TEST_F(Speech, NoOutputMeansNoSpeech) {
    if (waveOutGetNumDevs() != 0) GTEST_SKIP() << "this machine has a wave device";
    OpenText("Some text.");
    EXPECT_EQ(FileState(kSpeak), "g-");
    EXPECT_EQ(FileState(kPause), "g-");
    std::vector<MenuItem> tools = ReadMenuNamed(Frame(), "&Tools");
    const MenuItem* settings = FindMenuId(tools, kSpeechSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Grayed());
    ASSERT_TRUE(CloseEditor());
    Process& p = Start("\"" + ProgramPath("verbix.exe") + "\" /sm \"" + InDir("speak.txt") + "\"");
    ASSERT_TRUE(p.Started());
    bool window = false;
    WaitUntil([&] {
        window = window || FindTopLevel(p.Id(), kFrameClass, nullptr) != nullptr;
        return !p.Running();
    }, 10000);
    EXPECT_TRUE(p.WaitForExit(kExitMs));
    EXPECT_FALSE(window);
}

// The editor copied beside a recording stand-in of the manager, which logs every call but the
// status polls.
class SpeechStandIn : public Speech {
protected:
    // Copies verbix.exe and the stand-in (from bin\<folder>) into the scenario's folder.
    void Install(const char* folder = "fakettsmgr") {
        exe_ = InDir("verbix.exe");
        ASSERT_TRUE(CopyFileTo(ProgramPath("verbix.exe"), exe_));
        ASSERT_TRUE(CopyFileTo(JoinPath(HelperPath(folder), "TTSMGR32.DLL"),
                               InDir("TTSMGR32.DLL")));
        env_.emplace_back(new ScopedEnv("FAKETTS_LOG", InDir("calls.log")));
        ASSERT_TRUE(WriteFileBytes(InDir("speak.txt"), "Some text."));
    }
    // Starts the copy on speak.txt; its frame, or null when none appeared while it ran. Without a
    // switch, also waits for the speech engine's start (after the first idle pass).
    HWND Run(const std::string& args = "") {
        process_ = &Start("\"" + exe_ + "\" " + args + " \"" + InDir("speak.txt") + "\"");
        HWND frame = nullptr;
        WaitUntil([&] {
            return (frame = FindTopLevel(process_->Id(), kFrameClass, nullptr)) != nullptr ||
                   !process_->Running();
        }, kAppearMs);
        if (!frame) return nullptr;
        frame_ = frame;
        if (args.empty()) EXPECT_TRUE(WaitForSpeechManager(process_->Id()));
        SyncWith(frame);
        return frame;
    }
    // Returns once the copy's thread has handled everything posted to the window so far.
    void SyncWith(HWND window) {
        if (copySync_.Attach(window) && copySync_.Barrier(window)) return;
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    }
    void Send(int id) {
        SendMessageA(frame_, WM_COMMAND, id, 0);
        SyncWith(frame_);
    }
    std::string State(const char* bar, int id) {
        std::vector<MenuItem> items = ReadMenuNamed(frame_, bar);
        const MenuItem* item = FindMenuId(items, id);
        if (!item) return "missing";
        return std::string(item->Grayed() ? "g" : "-") + (item->Checked() ? "c" : "-");
    }
    std::vector<std::string> Calls() {
        std::vector<std::string> lines;
        std::istringstream in(ReadFileBytes(InDir("calls.log")));
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
    // The calls since the last look.
    std::vector<std::string> NewCalls() {
        std::vector<std::string> all = Calls();
        std::vector<std::string> fresh(all.begin() + std::min(seen_, all.size()), all.end());
        seen_ = all.size();
        return fresh;
    }
    // Greyed speech commands, and a speak switch that ends without a window.
    void ExpectNoSpeech() {
        ASSERT_NE(Run(), nullptr);
        EXPECT_EQ(State("&File", kSpeak), "g-");
        EXPECT_EQ(State("&File", kPause), "g-");
        EXPECT_EQ(State("&Tools", kSpeechSettings), "g-");
        PostMessageA(frame_, WM_CLOSE, 0, 0);
        ASSERT_TRUE(process_->WaitForExit(kExitMs));
        EXPECT_EQ(Run("/s"), nullptr);
        EXPECT_TRUE(process_->WaitForExit(kExitMs));
    }

    std::string exe_;
    Process* process_ = nullptr;
    HWND frame_ = nullptr;
    SyncHook copySync_;
    size_t seen_ = 0;
};

TEST_F(SpeechStandIn, TheExactCalls) {
    Install();
    env_.emplace_back(new ScopedEnv("FAKETTS_ENGINES", "British English:5,American English:7"));
    ASSERT_TRUE(SetSetting("Speech", "Pitch", 3));
    ASSERT_TRUE(SetSetting("Speech", "Speaker", 4));
    ASSERT_NE(Run(), nullptr);
    // Start-up: the engine's own mode, overlaid with the profile's values.
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{
                              "TtsInitialize 0", "TtsSelectEngine 1234 7 1", "TtsGetSpeechMode 1234",
                              "TtsSetSpeechMode 1234 1 6 4 4 3 1 -1"}));
    Send(kSpeak);
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"TtsSpeakText 1234 1 \"Some text.\" 10 1 out"}));
    Send(kPause);
    Send(kPause);
    Send(kPause);
    Send(kSpeak);
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"TtsPauseSpeech 1234 1", "TtsResumeSpeech 1234 1",
                                                    "TtsPauseSpeech 1234 1", "TtsStopSpeech 1234 1"}));
    // The dialog: Test sets the mode, stops and speaks string 1008; OK tells the engine nothing.
    PostCommand(frame_, kSpeechSettings);
    HWND dlg = WaitForDialog(process_->Id(), kAppearMs);
    ASSERT_NE(dlg, nullptr);
    SendMessageA(GetDlgItem(dlg, 1015), TBM_SETPOS, TRUE, 9);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(kTest, BN_CLICKED), (LPARAM)GetDlgItem(dlg, kTest));
    SyncWith(dlg);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    ASSERT_TRUE(WaitForWindowGone(dlg, kExitMs));
    const std::string welcome =
        "Welcome to Verbix, an improved replacement for the text editor included with Microsoft "
        "Windows 95 and Windows NT";
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{
                              "TtsSetSpeechMode 1234 1 9 4 4 3 1 -1", "TtsStopSpeech 1234 1",
                              "TtsSpeakText 1234 1 \"" + welcome + "\" " +
                                  std::to_string(welcome.size()) + " 1 out"}));
    DWORD volume = 0;
    EXPECT_TRUE(GetSetting("Speech", "Volume", &volume));
    EXPECT_EQ(volume, 9u);
    // Exit: the view stops the speech, then the manager is closed.
    PostMessageA(frame_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process_->WaitForExit(kExitMs));
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"TtsStopSpeech 1234 1", "TtsUninitialize 1234"}));
    // A speak switch registers the callback (event 4) before the file opens, then speaks.
    ASSERT_NE(Run("/s"), nullptr);
    std::vector<std::string> calls = NewCalls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[4], "TtsSetCallback 1234 4");
    EXPECT_EQ(calls[5], "TtsSpeakText 1234 1 \"Some text.\" 10 1 out");
}

// Without a speak switch the engine is initialised after the frame is shown and painted, on the
// frame's thread; a speak switch initialises it before there is a frame.
TEST_F(SpeechStandIn, EngineStartsAfterTheFirstPaint) {
    Install();
    env_.emplace_back(new ScopedEnv("FAKETTS_FRAME", "1"));
    ASSERT_NE(Run(), nullptr);
    std::vector<std::string> calls = NewCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "frame shown and painted");
    EXPECT_EQ(calls[1], "TtsInitialize 0");
    EXPECT_EQ(State("&File", kSpeak), "--");
    PostMessageA(frame_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process_->WaitForExit(kExitMs));
    NewCalls();
    ASSERT_NE(Run("/s"), nullptr);
    calls = NewCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "frame none");
    EXPECT_EQ(calls[1], "TtsInitialize 0");
}

// MDI: the pause belongs to the view where Pause was chosen.
TEST_F(SpeechStandIn, PauseBelongsToItsView) {
    Install();
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    ASSERT_NE(Run(), nullptr);
    NewCalls();
    Send(kSpeak);
    Send(kPause);
    EXPECT_EQ(State("&File", kPause), "-c");
    Send(kFileNew);
    EXPECT_EQ(State("&File", kPause), "--");
    EXPECT_EQ(State("&File", kSpeak), "gc");
    Send(kPause);
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"TtsSpeakText 1234 1 \"Some text.\" 10 1 out",
                                                    "TtsPauseSpeech 1234 1", "TtsPauseSpeech 1234 1"}));
}

// An engine list with a huge count and no American English engine selects engine 0.
TEST_F(SpeechStandIn, HugeEngineCountSelectsEngineZero) {
    Install();
    env_.emplace_back(new ScopedEnv("FAKETTS_ENGINES", "British English:5"));
    env_.emplace_back(new ScopedEnv("FAKETTS_COUNT", "0x7FFFFFFF"));
    ASSERT_NE(Run(), nullptr);
    std::vector<std::string> calls = NewCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[1], "TtsSelectEngine 1234 0 1");
    EXPECT_EQ(State("&File", kSpeak), "--");
}

TEST_F(SpeechStandIn, FailuresLeaveSpeechUnavailable) {
    Install("fakettsmgr-nofreq");
    ExpectNoSpeech();
    EXPECT_TRUE(Calls().empty()) << "nothing is called without TtsSetFreq";
    Install();
    env_.emplace_back(new ScopedEnv("FAKETTS_FAIL_INIT", "1"));
    ExpectNoSpeech();
    env_.pop_back();
    env_.emplace_back(new ScopedEnv("FAKETTS_FAIL_SELECT", "1"));
    ExpectNoSpeech();
}

}  // namespace
}  // namespace e2e
