// The base of the shell integration scenarios: the shell state kept and put back around each
// one, the start-up association check left on, and helpers for the File Associations dialog.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "editor.h"
#include "shell_state.h"
#include "ids.h"

namespace e2e {

// The controls of the File Associations dialog.
constexpr int kNeverBox = 1041;
constexpr int kTypeList = 1042;
constexpr int kSpeechBox = 1043;
constexpr int kSubstituteBox = 1044;
constexpr int kAppPathBox = 1057;
constexpr int kSendToBox = 1059;

const char kAppPathsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VERBIX.EXE";
const std::string kGeneralMachineKey = kProfileKey + "\\" + verbix::settings::Machine::ExeLocation.section;

// The six classes, in the editor's order, with their editor verbs.
struct TypeKeys {
    const char* cls;
    const char* verb;
};
constexpr TypeKeys kTypes[6] = {{"txtfile", "open"}, {"inifile", "open"}, {"batfile", "edit"},
                                {"inffile", "open"}, {"regfile", "edit"}, {"cmdfile", "edit"}};
inline std::string EditKey(int i) {
    return std::string(kTypes[i].cls) + "\\shell\\" + kTypes[i].verb + "\\command";
}
inline std::string PrintKey(int i) { return std::string(kTypes[i].cls) + "\\shell\\print\\command"; }
inline std::string SpeakKey(int i, bool minimized) {
    return std::string(kTypes[i].cls) + (minimized ? "\\shell\\Speak (Minimized)" : "\\shell\\Speak");
}

class ShellScenario : public EditorScenario {
protected:
    void SetUp() override {
        guard_.reset(new ShellStateGuard);
        ASSERT_TRUE(guard_->EditorWasIntact()) << "the system editor is not the system32 copy";
        ASSERT_FALSE(PathExists(EditorBackupPath())) << "a backup of the system editor exists";
        EditorScenario::SetUp();
        ASSERT_TRUE(RegDeleteValueAt(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General",
                                     "CheckAssociation"));
        for (const TypeKeys& t : kTypes) ASSERT_TRUE(RegDeleteTreeAt(HKEY_CLASSES_ROOT, t.cls));
        ASSERT_TRUE(RegDeleteTreeAt(HKEY_LOCAL_MACHINE, kAppPathsKey));
        DeleteFileA(SendToShortcutPath().c_str());
    }
    void TearDown() override {
        EditorScenario::TearDown();
        guard_.reset();
    }

    // The editor's program path as it reports it itself.
    std::string Exe() const { return EditorProgram(); }
    static std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

    // A class with its editor verb and print commands (either may be left out).
    void MakeClass(int i, const std::string& open, const std::string& print) {
        if (!open.empty()) {
            ASSERT_TRUE(RegSetString(HKEY_CLASSES_ROOT, EditKey(i), "", open));
        }
        if (!print.empty()) {
            ASSERT_TRUE(RegSetString(HKEY_CLASSES_ROOT, PrintKey(i), "", print));
        }
    }
    // The default value of a key under HKEY_CLASSES_ROOT ("<none>" when missing).
    static std::string Value(const std::string& key) {
        std::string v;
        return RegGetString(HKEY_CLASSES_ROOT, key, "", &v) ? v : "<none>";
    }

    // Waits for the File Associations dialog of the editor.
    HWND WaitForAssociations() {
        HWND box = Box();
        if (box && WindowText(box) != "File Associations") return nullptr;
        return box;
    }
    HWND List(HWND dialog) { return GetDlgItem(dialog, kTypeList); }
    static bool Checked(HWND dialog, int id) {
        return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static void Check(HWND dialog, int id) {
        SendMessageA(GetDlgItem(dialog, id), BM_SETCHECK, BST_CHECKED, 0);
    }
    // The checks of the list, one per item.
    std::vector<int> ListChecks(HWND dialog) {
        std::vector<int> checks;
        for (int i = 0; i < ListCount(List(dialog)); ++i) checks.push_back(CheckListState(List(dialog), i));
        return checks;
    }
    // Ends the dialog with a button and waits until it is gone.
    void Answer(HWND dialog, int button) {
        PressButton(dialog, button);
        EXPECT_TRUE(WaitForWindowGone(dialog, kAppearMs));
        Sync();
    }

    // Opens the dialog through Check Now.
    HWND OpenThroughCheckNow() {
        PostCommandToFrame(kCheckNow);
        return WaitForAssociations();
    }

    std::unique_ptr<ShellStateGuard> guard_;
};

}  // namespace e2e
