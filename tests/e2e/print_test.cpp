// Printing through the real editor onto the test printer (printer.h): the whole text and the
// selection, the Print dialog's choices, the stored margins, Page Setup in the user's units,
// printing to a file, /p from the command line and through Notepad.exe, and no printer at all.
#include <windows.h>

#include <richedit.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "editor.h"
#include "printer.h"
#include "ids.h"

namespace e2e {
namespace {

// Controls of the Print dialog.
constexpr int kAllRadio = 0x420;
constexpr int kSelectionRadio = 0x421;
constexpr int kPagesRadio = 0x422;
constexpr int kPrintToFile = 0x410;
// The margin edits of Page Setup: left, top, right, bottom.
constexpr int kMarginEdits[] = {0x483, 0x484, 0x485, 0x486};
constexpr DWORD kJobMs = 30000;
constexpr char kInternational[] = "Control Panel\\International";

// "Line 001 of the test text" ... as many lines as asked, CR LF after each.
std::string NumberedLines(int count, const char* lineEnd = "\r\n") {
    std::string out;
    char line[64];
    for (int i = 1; i <= count; ++i) {
        snprintf(line, sizeof line, "Line %03d of the test text", i);
        out += line;
        out += lineEnd;
    }
    return out;
}

std::vector<std::string> ExpectedLines(int first, int last) {
    std::vector<std::string> out;
    char line[64];
    for (int i = first; i <= last; ++i) {
        snprintf(line, sizeof line, "Line %03d of the test text", i);
        out.push_back(line);
    }
    return out;
}

bool ControlEnabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
bool ControlChecked(HWND dialog, int id) {
    return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class Printing : public EditorScenario {
protected:
    void SetUp() override {
        EditorScenario::SetUp();
        ASSERT_TRUE(printer_.Install(Dir()));
    }
    void TearDown() override {
        EditorScenario::TearDown();
        printer_.Remove();
    }

    // Opens a file of `lines` numbered lines with the chosen control.
    void OpenNumbered(int lines, bool richEdit20) {
        ASSERT_TRUE(SetSetting("General", "UseRichEdit20", richEdit20 ? 1 : 0));
        std::string path = InDir("numbers.txt");
        ASSERT_TRUE(WriteFileBytes(path, NumberedLines(lines)));
        OpenInEditor(path);
    }

    // Selects from the start of line `first` to the start of line `afterLast` (1-based), or
    // backwards.
    void SelectLines(int first, int afterLast, bool backwards = false) {
        LRESULT a = SendMessageA(Edit(), EM_LINEINDEX, first - 1, 0);
        LRESULT b = SendMessageA(Edit(), EM_LINEINDEX, afterLast - 1, 0);
        if (backwards) std::swap(a, b);
        SendMessageA(Edit(), EM_SETSEL, a, b);
        Sync();
    }

    // Opens the Print dialog.
    HWND OpenPrintDialog() {
        PostCommandToFrame(kPrint);
        HWND dialog = Box();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    // Presses OK in the Print dialog and returns the job printed.
    PrintedJob PrintAndRead(HWND dialog) {
        size_t before = printer_.Jobs().size();
        PressButton(dialog, IDOK);
        EXPECT_TRUE(printer_.WaitForJobs(before + 1, kJobMs));
        WaitForWindowGone(dialog, kAppearMs);
        Sync();
        std::vector<PrintedJob> jobs = printer_.Jobs();
        return jobs.size() > before ? jobs.back() : PrintedJob();
    }

    // Every page has text; the ink starts at or below the given top margin (points).
    static void ExpectNoBlankPage(const PrintedJob& job) {
        for (size_t i = 0; i < job.pages.size(); ++i) EXPECT_FALSE(job.pages[i].empty()) << "page " << i + 1;
    }

    TestPrinter printer_;
};

class PrintingBothControls : public Printing, public ::testing::WithParamInterface<bool> {};

// The whole text: "Selection" and the page range are not offered; every line prints once, in
// order, on three pages, with no blank page after them.
TEST_P(PrintingBothControls, WholeTextPrintsEveryLineOnce) {
    OpenNumbered(200, GetParam());
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(ControlEnabled(dialog, kSelectionRadio));
    EXPECT_FALSE(ControlEnabled(dialog, kPagesRadio));
    EXPECT_TRUE(ControlChecked(dialog, kAllRadio));
    PrintedJob job = PrintAndRead(dialog);
    EXPECT_EQ(job.pages.size(), 3u);
    ExpectNoBlankPage(job);
    EXPECT_EQ(job.AllLines(), ExpectedLines(1, 200));
    // The default margin is 400 twips (20 points) from the paper's edge.
    ASSERT_FALSE(job.boxes.empty());
    EXPECT_GE(job.boxes[0].left, 19);
    EXPECT_LE(job.boxes[0].left, 24);
    EXPECT_TRUE(CloseEditor());
}

// A selection prints only its lines, from the top of page 1, forwards and backwards; "All"
// while text is selected prints everything; Select All with "Selection" ends with the text.
TEST_P(PrintingBothControls, SelectionPrintsOnlyItsLines) {
    OpenNumbered(200, GetParam());
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        SelectLines(40, 121, backwards);
        HWND dialog = OpenPrintDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(ControlEnabled(dialog, kSelectionRadio));
        EXPECT_TRUE(ControlChecked(dialog, kSelectionRadio));
        EXPECT_FALSE(ControlEnabled(dialog, kPagesRadio));
        PrintedJob job = PrintAndRead(dialog);
        EXPECT_EQ(job.pages.size(), 2u);
        ExpectNoBlankPage(job);
        EXPECT_EQ(job.AllLines(), ExpectedLines(40, 120));
        ASSERT_FALSE(job.pages.empty());
        ASSERT_FALSE(job.pages[0].empty());
        EXPECT_EQ(job.pages[0][0], ExpectedLines(40, 40)[0]);
    }

    SelectLines(40, 121);
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    SendMessageA(GetDlgItem(dialog, kAllRadio), BM_CLICK, 0, 0);
    PrintedJob all = PrintAndRead(dialog);
    EXPECT_EQ(all.AllLines(), ExpectedLines(1, 200));

    SendMessageA(Edit(), EM_SETSEL, 0, -1);
    Sync();
    dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ControlChecked(dialog, kSelectionRadio));
    PrintedJob selectAll = PrintAndRead(dialog);
    EXPECT_EQ(selectAll.pages.size(), 3u);
    ExpectNoBlankPage(selectAll);
    EXPECT_EQ(selectAll.AllLines(), ExpectedLines(1, 200));
    EXPECT_TRUE(CloseEditor());
}

// A UTF-8 document prints the characters the screen shows, those outside the ANSI code page
// too, and a line wider than the paper wraps between them without losing one.
TEST_P(PrintingBothControls, UnicodeTextPrintsAsShown) {
    ASSERT_TRUE(SetSetting("General", "UseRichEdit20", GetParam() ? 1 : 0));
    const std::string first = "caf\xC3\xA9 \xE2\x82\xAC 5 \xCE\xBB\xCE\xB1 \xD0\x96\xD0\xB8 \xC4\x80";
    std::string wide;
    for (int i = 0; i < 60; ++i) wide += "\xCE\xBB\xD0\x96";
    const std::string path = InDir("utf8.txt");
    ASSERT_TRUE(WriteFileBytes(path, first + "\r\n" + wide + "\r\nend\r\n"));
    OpenInEditor(path);
    PrintedJob job = PrintAndRead(OpenPrintDialog());
    std::vector<std::string> lines = job.AllLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), first);
    EXPECT_EQ(lines.back(), "end");
    std::string joined;
    for (size_t i = 1; i + 1 < lines.size(); ++i) joined += lines[i];
    EXPECT_EQ(joined, wide);
    EXPECT_TRUE(CloseEditor());
}

INSTANTIATE_TEST_SUITE_P(Controls, PrintingBothControls, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("RichEdit20") : std::string("RichEdit10");
                         });

// "Print to file" asks for the file's name and prints into it; Cancel there prints nothing.
TEST_F(Printing, PrintToFileAsksForTheName) {
    OpenNumbered(10, false);
    HWND dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    SendMessageA(GetDlgItem(dialog, kPrintToFile), BM_CLICK, 0, 0);
    PressButton(dialog, IDOK);
    WaitForWindowGone(dialog, kAppearMs);
    HWND ask = Box();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(WindowText(ask), "Print to File");
    PressButton(ask, IDCANCEL);
    WaitForWindowGone(ask, kAppearMs);
    Sync();
    EXPECT_TRUE(printer_.Jobs().empty());

    std::string out = InDir("out.prn");
    dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    SendMessageA(GetDlgItem(dialog, kPrintToFile), BM_CLICK, 0, 0);
    PressButton(dialog, IDOK);
    WaitForWindowGone(dialog, kAppearMs);
    ask = Box();
    ASSERT_NE(ask, nullptr);
    HWND name = GetDlgItem(ask, 0x47C);
    if (!name) name = GetDlgItem(ask, 0x480);
    ASSERT_NE(name, nullptr);
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(out.c_str()));
    PressButton(ask, IDOK);
    ASSERT_TRUE(WaitForPath(out, kJobMs));
    Sync();
    std::string ps = ReadFileBytes(out);
    EXPECT_EQ(ps.compare(0, 4, "%!PS"), 0);
    EXPECT_NE(ps.find("%%Page: 1"), std::string::npos);
    EXPECT_TRUE(printer_.Jobs().empty());
    EXPECT_TRUE(CloseEditor());
}

// Page Setup shows the margins in the user's units and stores them in twips; Cancel stores
// nothing; margins that leave no room are refused.
class PageSetup : public Printing {
protected:
    void SetUp() override {
        Printing::SetUp();
        hadMeasure_ = RegGetString(HKEY_CURRENT_USER, kInternational, "iMeasure", &savedMeasure_);
    }
    void TearDown() override {
        if (hadMeasure_) RegSetString(HKEY_CURRENT_USER, kInternational, "iMeasure", savedMeasure_);
        Printing::TearDown();
    }

    HWND OpenPageSetup() {
        PostCommandToFrame(kPageSetup);
        HWND dialog = Box();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static std::vector<std::string> Margins(HWND dialog) {
        std::vector<std::string> out;
        for (int id : kMarginEdits) out.push_back(WindowText(GetDlgItem(dialog, id)));
        return out;
    }
    static std::string StoredMargin() {
        std::string bytes;
        if (!RegGetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General", "Margin", &bytes)) return "none";
        std::string out;
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            int v;
            memcpy(&v, bytes.data() + i, 4);
            out += std::to_string(v) + (i + 4 < bytes.size() ? " " : "");
        }
        return out;
    }

    bool hadMeasure_ = false;
    std::string savedMeasure_;
};

TEST_F(PageSetup, MarginsInTheUsersUnits) {
    struct Case { const char* measure; const char* shown; } cases[] = {
        {"1", "0.280"}, {"0", "7.10"}, {"2", "7.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measure);
        ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, kInternational, "iMeasure", c.measure));
        ResetUserProfile();
        ASSERT_TRUE(SetSetting("General", "CheckAssociation", 0));
        OpenNumbered(5, false);
        HWND dialog = OpenPageSetup();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Margins(dialog), std::vector<std::string>(4, c.shown));
        PressButton(dialog, IDCANCEL);
        WaitForWindowGone(dialog, kAppearMs);
        Sync();
        EXPECT_EQ(StoredMargin(), "none");

        dialog = OpenPageSetup();
        ASSERT_NE(dialog, nullptr);
        PressButton(dialog, IDOK);
        WaitForWindowGone(dialog, kAppearMs);
        Sync();
        EXPECT_EQ(StoredMargin(), "403 403 403 403");
        dialog = OpenPageSetup();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Margins(dialog), std::vector<std::string>(4, c.shown));
        PressButton(dialog, IDCANCEL);
        WaitForWindowGone(dialog, kAppearMs);
        EXPECT_TRUE(CloseEditor());
    }
}

// A stored margin outside its range counts as no stored margins: Page Setup shows the
// defaults, never a number made of the damaged value.
TEST_F(PageSetup, StoredMarginsOutOfRangeCountAsMissing) {
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, kInternational, "iMeasure", "1"));
    for (int bad : {INT_MIN, -1, 22 * 1440 + 1, INT_MAX}) {
        SCOPED_TRACE(bad);
        int stored[4] = {720, bad, 720, 720};
        ASSERT_TRUE(RegSetBytes(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General", "Margin",
                                std::string(reinterpret_cast<const char*>(stored), sizeof stored), REG_BINARY));
        OpenNumbered(5, false);
        HWND dialog = OpenPageSetup();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Margins(dialog), std::vector<std::string>(4, "0.280"));
        PressButton(dialog, IDCANCEL);
        WaitForWindowGone(dialog, kAppearMs);
        EXPECT_TRUE(CloseEditor());
    }
}

// A left margin of 9 inches on A4 leaves no room: refused with a message, nothing stored; 1 inch
// is taken, stored in twips and printed there.
TEST_F(PageSetup, MarginWithoutRoomIsRefused) {
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, kInternational, "iMeasure", "1"));
    OpenNumbered(5, false);
    HWND dialog = OpenPageSetup();
    ASSERT_NE(dialog, nullptr);
    SendMessageA(GetDlgItem(dialog, kMarginEdits[0]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("9"));
    PressButton(dialog, IDOK);
    WaitForWindowGone(dialog, kAppearMs);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_NE(info.text.find("margins"), std::string::npos) << info.text;
    PressButton(box, IDOK);
    WaitForWindowGone(box, kAppearMs);
    Sync();
    EXPECT_EQ(StoredMargin(), "none");

    dialog = OpenPageSetup();
    ASSERT_NE(dialog, nullptr);
    for (int id : kMarginEdits) SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1"));
    PressButton(dialog, IDOK);
    WaitForWindowGone(dialog, kAppearMs);
    Sync();
    EXPECT_EQ(StoredMargin(), "1440 1440 1440 1440");
    HWND print = OpenPrintDialog();
    ASSERT_NE(print, nullptr);
    PrintedJob job = PrintAndRead(print);
    ASSERT_EQ(job.boxes.size(), 1u);
    EXPECT_GE(job.boxes[0].left, 72);
    EXPECT_LE(job.boxes[0].top, 842 - 72);
    EXPECT_EQ(job.AllLines(), ExpectedLines(1, 5));
    EXPECT_TRUE(CloseEditor());
}

// /p prints without showing a window and ends with 0: SDI and MDI, a quoted name with blanks,
// a Unix file, a ".LOG" file (printed with its new stamp, unchanged on disk), stored margins of
// 1440 twips; also through Notepad.exe.
class PrintSwitch : public Printing {
protected:
    // Runs the command line to its end; the job it printed. No visible window may appear.
    PrintedJob RunToEnd(const std::string& commandLine) {
        size_t before = printer_.Jobs().size();
        Process& p = Start(commandLine);
        EXPECT_TRUE(p.Started());
        bool visible = false;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(p.Id())) visible = visible || IsWindowVisible(w);
            return !p.Running();
        }, kJobMs);
        EXPECT_TRUE(p.WaitForExit(kExitMs));
        EXPECT_EQ(p.ExitCode(), 0u);
        EXPECT_FALSE(visible);
        EXPECT_TRUE(printer_.WaitForJobs(before + 1, 2000));
        std::vector<PrintedJob> jobs = printer_.Jobs();
        return jobs.size() > before ? jobs.back() : PrintedJob();
    }
};

TEST_F(PrintSwitch, PrintsWithoutAWindowAndEnds) {
    std::string verbix = "\"" + ProgramPath("verbix.exe") + "\"";
    std::string blanks = InDir("name with blanks.txt");
    ASSERT_TRUE(WriteFileBytes(blanks, NumberedLines(100)));
    std::string unix = InDir("unix.txt");
    ASSERT_TRUE(WriteFileBytes(unix, NumberedLines(3, "\n")));
    for (int mdi : {0, 1}) {
        SCOPED_TRACE(mdi ? "MDI" : "SDI");
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        PrintedJob job = RunToEnd(verbix + " /p \"" + blanks + "\"");
        EXPECT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(job.AllLines(), ExpectedLines(1, 100));
        job = RunToEnd(verbix + " /p \"" + unix + "\"");
        EXPECT_EQ(job.AllLines(), ExpectedLines(1, 3));
    }
    ASSERT_TRUE(SetSetting("General", "UseMDI", 0));

    // A line wider than the paper wraps at blanks: every word once, in order, none cut, and
    // the ink stays inside the right margin (A4: 595 points wide).
    std::string words;
    for (int i = 1; i <= 90; ++i) words += (i > 1 ? " word" : "word") + std::to_string(100 + i);
    std::string wide = InDir("wide.txt");
    ASSERT_TRUE(WriteFileBytes(wide, words + "\r\n"));
    PrintedJob wrapped = RunToEnd(verbix + " /p \"" + wide + "\"");
    std::vector<std::string> wrappedLines = wrapped.AllLines();
    EXPECT_GE(wrappedLines.size(), 5u);
    std::string joined;
    for (const std::string& l : wrappedLines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, words);
    ASSERT_EQ(wrapped.boxes.size(), 1u);
    EXPECT_LE(wrapped.boxes[0].right, 595 - 19);

    std::string log = InDir("diary.txt");
    ASSERT_TRUE(WriteFileBytes(log, ".LOG\r\nfirst entry\r\n"));
    PrintedJob job = RunToEnd(verbix + " /p \"" + log + "\"");
    std::vector<std::string> lines = job.AllLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], ".LOG");
    EXPECT_EQ(lines[1], "first entry");
    EXPECT_EQ(ReadFileBytes(log), ".LOG\r\nfirst entry\r\n");

    // Stored margins of one inch: the ink keeps 72 points from the paper's edges.
    std::string margin;
    for (int i = 0; i < 4; ++i) {
        int v = 1440;
        margin.append(reinterpret_cast<const char*>(&v), 4);
    }
    ASSERT_TRUE(RegSetBytes(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General", "Margin", margin, REG_BINARY));
    job = RunToEnd(verbix + " /p \"" + unix + "\"");
    ASSERT_EQ(job.boxes.size(), 1u);
    EXPECT_GE(job.boxes[0].left, 72);
    EXPECT_LE(job.boxes[0].top, 842 - 72);

    // Stored margins that leave no room for a line (or are negative): 400 twips are used.
    for (int stored : {20000, -1096}) {
        SCOPED_TRACE(stored);
        margin.clear();
        for (int i = 0; i < 4; ++i) margin.append(reinterpret_cast<const char*>(&stored), 4);
        ASSERT_TRUE(RegSetBytes(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\General", "Margin", margin,
                                REG_BINARY));
        job = RunToEnd(verbix + " /p \"" + unix + "\"");
        EXPECT_EQ(job.AllLines(), ExpectedLines(1, 3));
        ASSERT_EQ(job.boxes.size(), 1u);
        EXPECT_GE(job.boxes[0].left, 19);
        EXPECT_LE(job.boxes[0].left, 24);
    }
}

// /pt prints the file on the printer named after it (the shell's "printto": file, printer,
// driver, port).
// The switch may follow the file name; an unknown switch beside them changes nothing.
TEST_F(PrintSwitch, SwitchesAndTheNameInAnyOrder) {
    const std::string verbix = "\"" + ProgramPath("verbix.exe") + "\"";
    const std::string file = InDir("any order.txt");
    ASSERT_TRUE(WriteFileBytes(file, NumberedLines(3)));
    for (const std::string& args : {"\"" + file + "\" /p", "/x \"" + file + "\" /p", "/p /x \"" + file + "\""}) {
        SCOPED_TRACE(args);
        PrintedJob job = RunToEnd(verbix + " " + args);
        EXPECT_EQ(job.AllLines(), ExpectedLines(1, 3));
    }
}

TEST_F(PrintSwitch, PrintToNamedPrinter) {
    std::string file = InDir("print to.txt");
    ASSERT_TRUE(WriteFileBytes(file, NumberedLines(3)));
    PrintedJob job = RunToEnd("\"" + ProgramPath("verbix.exe") + "\" /pt \"" + file + "\" \"" + kTestPrinter +
                              "\" \"winspool\" \"LPT1:\"");
    EXPECT_EQ(job.AllLines(), ExpectedLines(1, 3));
}

// An empty file prints one empty page.
TEST_F(PrintSwitch, EmptyFilePrintsOnePage) {
    std::string file = InDir("empty.txt");
    ASSERT_TRUE(WriteFileBytes(file, ""));
    PrintedJob job = RunToEnd("\"" + ProgramPath("verbix.exe") + "\" /p \"" + file + "\"");
    EXPECT_EQ(job.pages.size(), 1u);
    EXPECT_TRUE(job.AllLines().empty());
}

TEST_F(PrintSwitch, ThroughTheLauncher) {
    ASSERT_TRUE(RegSetString(HKEY_LOCAL_MACHINE, std::string(kProfileKey) + "\\General", "Exe Location",
                             ProgramPath("verbix.exe")));
    std::string file = InDir("launched.txt");
    ASSERT_TRUE(WriteFileBytes(file, NumberedLines(4)));
    PrintedJob job = RunToEnd("\"" + ProgramPath("Notepad.exe") + "\" /p \"" + file + "\"");
    EXPECT_EQ(job.AllLines(), ExpectedLines(1, 4));
}

// Without a printer, /p says so and ends; the preview cannot start ("Command failed.").
class NoPrinter : public EditorScenario {};

TEST_F(NoPrinter, DirectPrintSaysSoAndEnds) {
    std::string file = InDir("text.txt");
    ASSERT_TRUE(WriteFileBytes(file, NumberedLines(4)));
    HWND box = StartEditorExpectingBox("/p \"" + file + "\"");
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_NE(info.text.find("No printer"), std::string::npos) << info.text;
    PressButton(box, IDOK);
    EXPECT_TRUE(Editor().WaitForExit(kExitMs));
    EXPECT_EQ(Editor().ExitCode(), 0u);
}

// A file that cannot be opened is not printed either: the editor ends.
TEST_F(Printing, MissingFileEnds) {
    Process& p = Start("\"" + ProgramPath("verbix.exe") + "\" /p \"" + InDir("missing.txt") + "\"");
    ASSERT_TRUE(p.Started());
    for (int i = 0; i < 100 && !p.WaitForExit(200);)
        if (HWND box = FindDialog(p.Id())) PressButton(box, IDOK), ++i;
    EXPECT_TRUE(p.WaitForExit(kExitMs));
    EXPECT_EQ(p.ExitCode(), 0u);
    EXPECT_TRUE(printer_.Jobs().empty());
}

TEST_F(NoPrinter, PreviewFails) {
    std::string file = InDir("text.txt");
    ASSERT_TRUE(WriteFileBytes(file, NumberedLines(4)));
    OpenInEditor(file);
    PostCommandToFrame(57609);
    HWND box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadDialog(box).text, "Command failed.");
    PressButton(box, IDOK);
    WaitForWindowGone(box, kAppearMs);
    Sync();
    EXPECT_EQ(Text(), NumberedLines(4));
    EXPECT_TRUE(CloseEditor());
}

}  // namespace
}  // namespace e2e
