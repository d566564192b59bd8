// The base of the editor scenarios: starts verbix.exe with a command line, finds its frame and
// its editing control, and reads and drives them from outside.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "../../app/WindowClass.h"
#include "scenario.h"
#include "synchook/sync_hook.h"

namespace e2e {

constexpr const char* kFrameClass = verbix::kWindowClass;
inline const std::string kProfileKey = kMarrowbyKey + "\\" + verbix::settings::kApplication;

// Waits until the process has loaded the speech manager; true when it did.
inline bool WaitForSpeechManager(DWORD pid) {
    return WaitUntil([&] { return HasModule(ProcessModules(pid), "TTSMGR32.DLL"); }, kAppearMs);
}

class EditorScenario : public Scenario {
protected:
    void SetUp() override {
        leftoverClasses_.push_back(kFrameClass);
        Scenario::SetUp();
        // A fresh prefix fails the start-up association check; scenarios of that check delete
        // the value again.
        ASSERT_TRUE(SetSetting("General", "CheckAssociation", 0));
        // An editor that a scenario ends by force leaves recovery copies, which the next start
        // would offer; the scenarios of the recovery copies delete the value again.
        ASSERT_TRUE(SetSetting("Save", "Recovery", 0));
    }

    // The editor's program: the built verbix.exe unless a scenario runs a copy (set
    // editorProgram_, or override).
    virtual std::string EditorProgram() const {
        return editorProgram_.empty() ? ProgramPath("verbix.exe") : editorProgram_;
    }

    // Starts verbix.exe with the arguments (appended after its quoted path); true when its
    // main frame appeared.
    bool StartEditor(const std::string& args = "", int show = SW_SHOWNORMAL) {
        std::string commandLine = "\"" + EditorProgram() + "\"";
        if (!args.empty()) commandLine += " " + args;
        editor_ = &Start(commandLine, show);
        if (!editor_->Started()) return false;
        frame_ = WaitForTopLevel(editor_->Id(), kFrameClass, nullptr, kAppearMs);
        return frame_ != nullptr;
    }

    // Starts the editor and waits for a message box instead of the frame (the frame may come
    // later); the box, or null.
    HWND StartEditorExpectingBox(const std::string& args) {
        std::string commandLine = "\"" + EditorProgram() + "\" " + args;
        editor_ = &Start(commandLine);
        if (!editor_->Started()) return nullptr;
        return WaitForDialog(editor_->Id(), kAppearMs);
    }

    // Starts the editor on a file and waits until it is shown.
    void OpenInEditor(const std::string& path) {
        ASSERT_TRUE(StartEditor("\"" + path + "\""));
        Sync();
    }

    // Types one character at the start and deletes it again: the document is modified, its
    // text is as loaded.
    void TouchText() {
        Type("#");
        PostKey(Edit(), VK_LEFT);
        PostKey(Edit(), VK_DELETE);
        Sync();
    }

    // The stored file types are exactly these, in order.
    void ExpectFilters(const std::vector<std::string>& expected) {
        DWORD number = 0;
        ASSERT_TRUE(GetSetting("Filters", "Number", &number));
        EXPECT_EQ(number, expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            std::string filter;
            EXPECT_TRUE(GetSettingString("Filters", std::to_string(i), &filter)) << i;
            EXPECT_EQ(filter, expected[i]) << i;
        }
        std::string extra;
        EXPECT_FALSE(GetSettingString("Filters", std::to_string(expected.size()), &extra));
    }

    // A copy of the editor that the scenario made, to be run instead of the build's.
    std::string editorProgram_;

    Process& Editor() { return *editor_; }
    HWND Frame() const { return frame_; }

    // Waits for the main frame of the running editor (after a box at start-up).
    bool WaitForFrame() {
        frame_ = WaitForTopLevel(editor_->Id(), kFrameClass, nullptr, kAppearMs);
        return frame_ != nullptr;
    }

    // The editing control of the active document: the first rich edit control found under
    // the frame (SDI: a child of the frame; MDI: inside the active child frame).
    HWND Edit() const {
        HWND active = frame_;
        HWND client = FindChild(frame_, "MDIClient");
        if (client) {
            HWND child = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
            if (!child) return nullptr;
            active = child;
        }
        return FindRichEdit(active);
    }

    // The text of the editing control.
    std::string Text() const { return WindowText(Edit()); }

    // The caption of the main frame.
    std::string Caption() const { return WindowText(frame_); }

    // Sends a command and returns once the editor has carried it out. Only for commands that
    // open no modal window.
    void Command(int id) { SendMessageA(frame_, WM_COMMAND, id, 0); Sync(); }

    // Posts a command that may open a dialog; returns at once.
    void PostCommandToFrame(int id) { PostCommand(frame_, id); }

    // Types the text into the editing control and waits until the editor took every character.
    void Type(const std::string& text) {
        PostChars(Edit(), text);
        Sync();
    }

    // Returns once the editor's thread has handled everything posted to it so far and its
    // queue went quiet (a marker posted behind it and seen taken through e2e_synchook.dll).
    // A frame whose thread cannot be hooked (or that is gone) gets a sent message instead.
    void Sync() {
        if (sync_.Attach(frame_) && sync_.Barrier(frame_)) return;
        DWORD_PTR result = 0;
        SendMessageTimeoutA(frame_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    }

    // Waits until the editor that started without a speak switch has started its speech engine
    // (it loads the manager after its first idle pass and initialises it in the same message),
    // then for that message to be done; true when the manager was loaded.
    bool WaitForSpeechEngine() {
        if (!WaitForSpeechManager(editor_->Id())) return false;
        Sync();
        return true;
    }

    // Waits until the frame's timer ticked the given number of times inside the editor: time
    // that passed where an automatic action would have happened.
    bool WaitForFrameTicks(LONG ticks, DWORD limitMs = kAppearMs) {
        if (!sync_.Attach(frame_)) return false;
        const LONG from = sync_.TimerTicks();
        return WaitUntil([&] { return sync_.TimerTicks() - from >= ticks; }, limitMs);
    }

    // The message box or dialog of the editor, waited for.
    HWND Box() { return WaitForDialog(editor_->Id(), kAppearMs); }

    // Closes the editor: WM_CLOSE, answering a save prompt with the given button (IDNO by
    // default); true when the process ended.
    bool CloseEditor(int answer = IDNO) {
        PostMessageA(frame_, WM_CLOSE, 0, 0);
        for (int i = 0; i < 100; ++i) {
            if (editor_->WaitForExit(200)) return true;
            if (HWND box = FindDialog(editor_->Id())) PressButton(box, answer);
        }
        return editor_->WaitForExit(kExitMs);
    }

    // Profile helpers under HKEY_CURRENT_USER\Software\Marrowby\Verbix\<section>.
    static bool SetSetting(const std::string& section, const std::string& name, DWORD value) {
        return RegSetDword(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\" + section, name,
                           value);
    }
    static bool GetSetting(const std::string& section, const std::string& name, DWORD* value) {
        return RegGetDword(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\" + section, name,
                           value);
    }
    static bool GetSettingString(const std::string& section, const std::string& name,
                                 std::string* value) {
        return RegGetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\" + section, name,
                            value);
    }

private:
    static HWND FindRichEdit(HWND parent) {
        for (HWND child : ChildWindows(parent)) {
            std::string cls = WindowClass(child);
            if (SameName(cls, "RICHEDIT") || SameName(cls, "RichEdit20A") ||
                SameName(cls, "RichEdit20W"))
                return child;
            if (HWND inner = FindRichEdit(child)) return inner;
        }
        return nullptr;
    }

    Process* editor_ = nullptr;
    HWND frame_ = nullptr;
    SyncHook sync_;
};

}  // namespace e2e
