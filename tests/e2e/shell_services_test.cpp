// File Properties and the web commands end to end: the shell's Properties sheet of the open
// file, the message for a file that is gone, and the three addresses handed to the programs
// registered for http and mailto (the probe, never a real browser).
#include <windows.h>

#include <string>
#include <vector>

#include "../../shell/WebAddresses.h"
#include "menuprobe/menu_probe.h"
#include "shell_test.h"

namespace e2e {
namespace {

// Drives the running editor through menu commands and checks what Windows shows or starts in
// answer. The web tests register programs under the http and mailto schemes first, then post a
// command and read back either the command line that a probe recorded or the text of the editor's
// message box. The properties tests open a real file and inspect the sheet or, once the file is
// deleted, the message. The fixture's helpers post to the frame and then wait, so each check
// follows a window or record that has appeared.
const char kWebFailed[] =
    "Failed to connect to the Web. Please ensure you have a web browser installed and correctly "
    "configured.";

class Services : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        // Must follow the base SetUp, which deletes this value; 0 keeps the start-up association
        // dialog from being taken for a message by Box().
        ASSERT_TRUE(SetSetting("General", "CheckAssociation", 0));
    }

    // A descendant window with this control id, or null.
    static HWND FindDescendant(HWND parent, int id) {
        // Depth first: a child's own id is tested before its subtree. GetDlgItem would not do
        // here, as it looks only at direct children.
        for (HWND child : ChildWindows(parent)) {
            if (GetDlgCtrlID(child) == id) return child;
            if (HWND inner = FindDescendant(child, id)) return inner;
        }
        return nullptr;
    }

    // A probe copy that the shell starts for a scheme; its path.
    std::string InstallHandler(const std::string& scheme) {
        std::string exe = InDir(scheme + " handler.exe");
        EXPECT_TRUE(CopyFileTo(ProbeProgram(), exe));
        // The program name contains a blank, so it is quoted: http gives "...\http handler.exe"
        // "%1", with %1 replaced by the address.
        EXPECT_TRUE(SetUrlHandler(scheme, "\"" + exe + "\" \"%1\""));
        return exe;
    }

    // Runs a web command and returns the command line its handler got.
    std::string CommandLineOfHandler(int command, const std::string& handler) {
        // One handler can serve several commands, so an old record must go first; otherwise the
        // wait below would end at once on the previous address.
        DeleteFileA(ProbeRecordPath(handler).c_str());
        PostCommandToFrame(command);
        HWND probe = WaitForProbe(handler, kAppearMs);
        // A fatal ASSERT needs a function returning void, so this one goes on after a failure and
        // has to test probe again before using it.
        EXPECT_NE(probe, nullptr) << "the handler was not started";
        ProbeRecord record;
        EXPECT_TRUE(WaitForPath(ProbeRecordPath(handler), kAppearMs));
        EXPECT_TRUE(ReadProbeRecord(ProbeRecordPath(handler), &record));
        if (probe) TellProbeToExit(probe, 0);
        Sync();
        EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << "a message after a successful start";
        return record.commandLine;
    }

    void ExpectWebFailed(int command) {
        PostCommandToFrame(command);
        HWND box = Box();
        // A failed ASSERT leaves only this helper; the calling test continues with its next
        // command.
        ASSERT_NE(box, nullptr) << "no message for command " << command;
        DialogInfo info = ReadDialog(box);
        EXPECT_EQ(info.text, kWebFailed);
        EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDOK}));
        PressButton(box, IDOK);
        EXPECT_TRUE(WaitForWindowGone(box, kAppearMs));
    }
};

TEST_F(Services, FilePropertiesShowsTheShellSheet) {
    ASSERT_TRUE(StartEditor());
    const MenuItem* item = FindMenuId(ReadMenuNamed(Frame(), "&View"), kFileProperties);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Grayed()) << "enabled for an untitled document";
    ASSERT_TRUE(CloseEditor());

    const std::string file = InDir("b.ini");
    ASSERT_TRUE(WriteFileBytes(file, "a=b"));
    OpenInEditor(file);
    item = FindMenuId(ReadMenuNamed(Frame(), "&View"), kFileProperties);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Grayed());
    PostCommandToFrame(kFileProperties);
    HWND sheet = WaitForTopLevel(Editor().Id(), nullptr, "Properties for b.ini", kAppearMs);
    ASSERT_NE(sheet, nullptr) << "no Properties sheet";
    HWND name = nullptr, size = nullptr;
    WaitUntil([&] {
        name = FindDescendant(sheet, 13001);
        size = FindDescendant(sheet, 13011);
        return name && size;
    }, 5000);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(WindowText(name), "b.ini");
    EXPECT_EQ(WindowText(size), "3 bytes");
    PostMessageA(sheet, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitForWindowGone(sheet, kAppearMs));
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Services, FilePropertiesOfADeletedFileSaysSo) {
    const std::string file = InDir("gone.txt");
    ASSERT_TRUE(WriteFileBytes(file, "soon gone\r\n"));
    OpenInEditor(file);
    // Deleted only after the editor has loaded it, so the document still names a path that no
    // longer exists.
    ASSERT_TRUE(DeleteFileA(file.c_str()));
    PostCommandToFrame(kFileProperties);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_EQ(info.text, "Error converting " + file + " to an ITEMIDLIST\n");
    EXPECT_EQ(info.PushButtonIds(), (std::vector<int>{IDOK}));
    PressButton(box, IDOK);
    EXPECT_TRUE(WaitForWindowGone(box, kAppearMs));
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Services, WebCommandsReachTheRegisteredPrograms) {
    const std::string browser = InstallHandler("http");
    const std::string mailer = InstallHandler("mailto");
    ASSERT_TRUE(StartEditor());
    // A substring search, because the recorded command line also holds the handler's own path.
    EXPECT_NE(CommandLineOfHandler(kHomePage, browser).find(verbix::kProductHomePage), std::string::npos);
    EXPECT_NE(CommandLineOfHandler(kAuthorPage, browser).find(verbix::kMakerHomePage), std::string::npos);
    EXPECT_NE(CommandLineOfHandler(kFeedback, mailer).find(verbix::kMakerMailTo), std::string::npos);
    EXPECT_TRUE(CloseEditor());
}

TEST_F(Services, WebCommandsWithoutAHandlerSayConnectingFailed) {
    // Two different failures must give the same message: http has a command whose program does not
    // exist, while mailto has no registration at all.
    ASSERT_TRUE(SetUrlHandler("http", "\"" + InDir("no such browser.exe") + "\" \"%1\""));
    ASSERT_TRUE(RegDeleteTreeAt(HKEY_LOCAL_MACHINE, "Software\\Classes\\mailto"));
    // HKEY_CLASSES_ROOT merges machine and user classes, so this makes sure no per-user mailto key
    // remains after the machine one is deleted.
    ASSERT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, "mailto"));
    ASSERT_TRUE(StartEditor());
    ExpectWebFailed(kHomePage);
    ExpectWebFailed(kFeedback);
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
