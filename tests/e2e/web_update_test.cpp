// Check for Updates end to end: a copy of the editor in the scenario's folder asks a loopback
// server of the test's own for software.ini; one row per served answer, with what the user
// sees and what is left in the local copy. The browser is the probe.
#include "web/loopback_server.h"

#include <string>
#include <vector>

#include "driver/shell_state.h"
#include "editor.h"
#include "web/pixels.h"
#include "ids.h"

namespace e2e {
namespace {

const char kLatest[] = "You already have the latest version of Verbix installed";
const char kInvalid[] = "Could not download a valid configuration file from the Web.";
const char kCannotConnect[] = "The attempt to connect to the server failed.";

std::string Ini(const std::string& author, const std::string& version, const std::string& page,
                const std::string& release = "18 December 2026") {
    std::string s = "[General]\r\n";
    if (!author.empty()) s += "Author=" + author + "\r\n";
    s += "[Verbix]\r\n";
    if (!version.empty()) s += "Version=" + version + "\r\n";
    s += "Release=" + release + "\r\n";
    if (!page.empty()) s += "Page=" + page + "\r\n";
    return s;
}

class UpdateCheck : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        // The editor talks to the loopback server directly, whatever proxy the machine names.
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            SetEnvironmentVariableA(proxy, nullptr);
        savedHttp_ = RegReadTree(HKEY_CLASSES_ROOT, "http");
        editorProgram_ = InDir("verbix.exe");
        ASSERT_TRUE(CopyFileTo(ProgramPath("verbix.exe"), editorProgram_));
        browser_ = InDir("browser.exe");
        ASSERT_TRUE(CopyFileTo(ProbeProgram(), browser_));
        ASSERT_TRUE(SetUrlHandler("http", "\"" + browser_ + "\" \"%1\""));
    }
    void TearDown() override {
        EditorScenario::TearDown();
        RegWriteTree(HKEY_CLASSES_ROOT, "http", savedHttp_);
    }

    std::string LocalCopy() const { return InDir("software.ini"); }

    // Runs the check and returns the box that it ends with (message box or dialog).
    HWND Check() {
        PostCommandToFrame(kCheckForUpdates);
        return WaitForDialog(Editor().Id(), 30000);
    }

    // Runs the check and returns the message it shows, closing it.
    std::string CheckMessage() {
        HWND box = Check();
        if (!box) return "<no box>";
        DialogInfo info = ReadDialog(box);
        std::string text = info.text.empty() ? "<dialog " + info.caption + ">" : info.text;
        PressButton(box, IDOK);
        WaitForWindowGone(box, kAppearMs);
        return text;
    }

    RegTree savedHttp_;
    std::string browser_;
    LoopbackServer server_;
};

TEST_F(UpdateCheck, EachAnswerEndsInItsMessageAndLeavesTheRightCopy) {
    const std::string page = server_.Url("/download.html");
    ScopedEnv url("VERBIX_UPDATE_URL", server_.Url("/software.ini"));
    ASSERT_TRUE(StartEditor());
    const std::string big(10 * 1024 * 1024, 'x');
    struct Row {
        const char* name;
        HttpAnswer answer;
        std::string message;
        bool replacesCopy;  // the copy holds this answer's body afterwards
    };
    const std::string good = Ini("Marrowby", "577", page);
    const std::vector<Row> rows = {
        {"same release", {200, good}, kLatest, true},
        {"older release", {200, Ini("Marrowby", "576", page)}, kLatest, true},
        {"author in other case", {200, Ini("marrowby", "578", page)}, kInvalid, true},
        {"not found", {404, "<html>gone</html>"}, kInvalid, true},
        {"version missing", {200, Ini("Marrowby", "", page)}, kInvalid, true},
        {"version with a fraction", {200, Ini("Marrowby", "2.66", page)}, kInvalid, true},
        {"negative version", {200, Ini("Marrowby", "-1", page)}, kInvalid, true},
        {"version too large", {200, Ini("Marrowby", "65536", page)}, kInvalid, true},
        {"page is a program", {200, Ini("Marrowby", "578", browser_)}, kInvalid, true},
        {"page is a file address", {200, Ini("Marrowby", "578", "file:///" + browser_)}, kInvalid, true},
        {"page is a bare name", {200, Ini("Marrowby", "578", "browser")}, kInvalid, true},
        {"page is empty", {200, Ini("Marrowby", "578", "")}, kInvalid, true},
        {"ten megabytes", {200, big}, kInvalid, false},
        {"redirect loop", {302, "", "/software.ini"}, kInvalid, false},
        {"redirect to a file", {302, "", "file:///C:/windows/win.ini"}, kInvalid, false},
        {"short body", {200, good, "", 0, 1000}, kInvalid, false},
    };
    std::string previous;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server_.Serve("/software.ini", row.answer);
        EXPECT_EQ(CheckMessage(), row.message);
        std::string copy = ReadFileBytes(LocalCopy());
        if (row.replacesCopy) previous = row.answer.body;
        EXPECT_EQ(copy, previous);
    }
    // No downloaded page was ever handed to the shell.
    EXPECT_FALSE(PathExists(ProbeRecordPath(browser_)));
    // The requests name the program.
    std::vector<std::string> requests = server_.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests[0].find("GET /software.ini HTTP/1.1"), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find("User-Agent: Verbix\r\n"), std::string::npos) << requests[0];
    EXPECT_TRUE(CloseEditor());
}

TEST_F(UpdateCheck, NewReleaseShowsItsPageAsALinkThatOpensInTheBrowser) {
    const std::string page = server_.Url("/download.html");
    ScopedEnv url("VERBIX_UPDATE_URL", server_.Url("/moved.ini"));
    server_.Serve("/moved.ini", {302, "", "/software.ini"});
    server_.Serve("/software.ini", {200, Ini("Marrowby", "578", page, "1 January 2027")});
    ASSERT_TRUE(StartEditor());
    HWND dlg = Check();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(WindowText(dlg), "New Release Available!");
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1056)), "v2.66");
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1057)), "1 January 2027");
    HWND link = GetDlgItem(dlg, 1007);
    EXPECT_EQ(WindowText(link), page);
    BringToForeground(dlg);
    WaitUntil([&] { return CountPixels(link, RGB(0, 0, 255)) > 10; }, kAppearMs);
    EXPECT_GT(CountPixels(link, RGB(0, 0, 255)), 10) << "the link is not blue";
    PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    HWND probe = WaitForProbe(browser_, kAppearMs);
    ASSERT_NE(probe, nullptr) << "the browser was not started";
    ProbeRecord record;
    ASSERT_TRUE(WaitForPath(ProbeRecordPath(browser_), kAppearMs));
    ASSERT_TRUE(ReadProbeRecord(ProbeRecordPath(browser_), &record));
    EXPECT_NE(record.commandLine.find(page), std::string::npos) << record.commandLine;
    TellProbeToExit(probe, 0);
    BringToForeground(dlg);
    InvalidateRect(link, nullptr, TRUE);
    WaitUntil([&] { return CountPixels(link, RGB(128, 0, 128)) > 10; }, kAppearMs);
    EXPECT_GT(CountPixels(link, RGB(128, 0, 128)), 10) << "the link is not purple after the open";
    EXPECT_EQ(CountPixels(link, RGB(0, 0, 255)), 0);
    PressButton(dlg, IDOK);
    EXPECT_TRUE(WaitForWindowGone(dlg, kAppearMs));

    // Release 3.0 as its own version text.
    server_.Serve("/software.ini", {200, Ini("Marrowby", "768", page)});
    dlg = Check();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dlg, 1056)), "v3.0");
    PressButton(dlg, IDOK);
    EXPECT_TRUE(WaitForWindowGone(dlg, kAppearMs));
    EXPECT_TRUE(CloseEditor());
}

TEST_F(UpdateCheck, FailuresAreReportedAndTheNextCheckWorks) {
    const std::string page = server_.Url("/download.html");
    // A closed port (taken and released again): WinInet's own report.
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    int len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    const int closedPort = ntohs(addr.sin_port);
    closesocket(s);
    {
        ScopedEnv url("VERBIX_UPDATE_URL", "http://127.0.0.1:" + std::to_string(closedPort) + "/software.ini");
        ASSERT_TRUE(StartEditor());
        EXPECT_EQ(CheckMessage(), kCannotConnect);
    }
    EXPECT_TRUE(CloseEditor());
    // Any address other than a loopback one is not contacted at all.
    {
        ScopedEnv url("VERBIX_UPDATE_URL", "http://www.marrowby.com/software.ini");
        ASSERT_TRUE(StartEditor());
        EXPECT_EQ(CheckMessage(), kCannotConnect);
        EXPECT_TRUE(CloseEditor());
    }
    ScopedEnv url("VERBIX_UPDATE_URL", server_.Url("/software.ini"));
    ASSERT_TRUE(StartEditor());
    // A server that holds the answer: the check gives up within its deadline, the editor answers
    // (the answer held back would have been a new release, not this report).
    server_.Serve("/software.ini", {200, Ini("Marrowby", "577", page), "", 60000});
    EXPECT_EQ(CheckMessage(), kInvalid);
    // A local copy that cannot be written (held open without write sharing): the file
    // report, then the check works again.
    server_.Serve("/software.ini", {200, Ini("Marrowby", "577", page)});
    ASSERT_TRUE(WriteFileBytes(LocalCopy(), "old"));
    HANDLE held = CreateFileA(LocalCopy().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string report = CheckMessage();
    CloseHandle(held);
    EXPECT_NE(report.find("software.ini"), std::string::npos) << report;
    EXPECT_EQ(ReadFileBytes(LocalCopy()), "old");
    EXPECT_EQ(CheckMessage(), kLatest);
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
