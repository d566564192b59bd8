// The Open and Save As dialogs of the real editor in both forms (Explorer from Windows 4.0 on,
// the whole old-style dialog before): the stored file types, the line-end format, OEM
// translation, and each document keeping its own translation.
#include <windows.h>

#include <algorithm>
#include <memory>

#include "editor.h"
#include "ids.h"

namespace e2e {
namespace {

constexpr int kOemBox = 1024;
constexpr int kFormatBox = 1039;
constexpr int kTypeBox = 1136;
constexpr int kEncodingBox = 1095;
constexpr int kStatusBar = 59393;

// The Windows versions run: the default (Explorer form), Windows 95 (Explorer form) and
// NT 3.51 (the only emulated version below 4.0: the old form).
struct Form {
    const char* version;  // nullptr: Wine's default
    const char* name;
};
const Form kForms[] = {{nullptr, "default"}, {"win95", "win95"}, {"nt351", "nt351"}};

class FileDialogs : public EditorScenario {
protected:
    // Posts the command and waits for its dialog.
    HWND DialogFor(int command) {
        PostCommandToFrame(command);
        return Box();
    }

    // A dialog of the editor other than `other`, waited for.
    HWND OtherDialog(HWND other) {
        HWND found = nullptr;
        WaitUntil([&] {
            for (HWND w : TopLevelWindows(Editor().Id()))
                if (w != other && IsWindowVisible(w) && WindowClass(w) == "#32770") found = w;
            return found != nullptr;
        }, 10000);
        return found;
    }

    static bool Checked(HWND dialog, int id) {
        return SendMessageA(FindControl(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static void Tick(HWND dialog, int id) { SendMessageA(FindControl(dialog, id), BM_SETCHECK, BST_CHECKED, 0); }

    // Types a name into the name box and presses OK.
    static void Enter(HWND dialog, const std::string& name) {
        ASSERT_TRUE(SetFileDialogName(dialog, name));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    }

    // Confirms a name and waits until the dialog has gone and the editor is idle.
    void Confirm(HWND dialog, const std::string& name) {
        Enter(dialog, name);
        ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
        Sync();
    }

    // Stores the file types the editor will offer.
    static void StoreFilters(const std::vector<std::string>& entries) {
        ASSERT_TRUE(SetSetting("Filters", "Number", static_cast<DWORD>(entries.size())));
        for (size_t i = 0; i < entries.size(); ++i)
            ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, std::string(kProfileKey) + "\\Filters",
                                     std::to_string(i), entries[i]));
    }

    // The file list once it holds `count` names (lower case, sorted), or what it holds then.
    static std::vector<std::string> ListedFiles(HWND dialog, size_t count) {
        std::vector<std::string> names;
        WaitUntil([&] {
            names = FileDialogFiles(dialog);
            for (std::string& n : names) std::transform(n.begin(), n.end(), n.begin(), ::tolower);
            std::sort(names.begin(), names.end());
            return names.size() == count;
        }, 10000);
        return names;
    }

    // True once the file list shows the file (of the scenario's own folder, so the dialog has
    // gone into it).
    static bool WaitForFolderShown(HWND dialog, const std::string& file) {
        return WaitUntil([&] {
            for (std::string n : FileDialogFiles(dialog)) {
                std::transform(n.begin(), n.end(), n.begin(), ::tolower);
                if (n == file) return true;
            }
            return false;
        }, kAppearMs);
    }
};

// The type list in stored order, a type of two patterns listing both kinds, the OEM box
// unticked at first, and ticked: 0x81 opens as 0xFC and is saved back as 0x81.
TEST_F(FileDialogs, OpenOffersTheStoredTypesAndOemTranslation) {
    const std::vector<std::string> types = {"Text Files (*.txt)", "All Files (*.*)", "Install Files (*.inf;*.reg)"};
    ASSERT_TRUE(WriteFileBytes(InDir("a.inf"), "[a]"));
    ASSERT_TRUE(WriteFileBytes(InDir("b.reg"), "REGEDIT4"));
    ASSERT_TRUE(WriteFileBytes(InDir("c.txt"), "c"));
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        std::unique_ptr<ScopedWineVersion> version;
        if (form.version) version.reset(new ScopedWineVersion("verbix.exe", form.version));
        StoreFilters(types);
        std::string path = InDir(std::string("oem-") + form.name + ".txt");
        ASSERT_TRUE(WriteFileBytes(path, "\x81 ok\r\n"));
        ASSERT_TRUE(StartEditor());
        HWND dialog = DialogFor(kFileOpen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(FindControl(dialog, 1148) != nullptr, form.version == nullptr || std::string(form.version) != "nt351");
        EXPECT_EQ(ComboBoxItems(FindControl(dialog, kTypeBox)), types);
        EXPECT_FALSE(Checked(dialog, kOemBox));

        Enter(dialog, Dir());  // into the scenario's folder
        WaitForFolderShown(dialog, "c.txt");
        ASSERT_TRUE(ChooseFileType(dialog, 2));
        EXPECT_EQ(ListedFiles(dialog, 2), (std::vector<std::string>{"a.inf", "b.reg"}));
        MaybeSaveScreenPicture(std::string("open-") + form.name);

        Tick(dialog, kOemBox);
        Confirm(dialog, path);
        EXPECT_EQ(Text(), "\xFC ok\r\n");
        TouchText();
        Command(kFileSave);
        EXPECT_EQ(ReadFileBytes(path), "\x81 ok\r\n");
        EXPECT_TRUE(CloseEditor());
    }
}

// A damaged type count reads no more than the most types there can be: the dialog opens at
// once and lists the stored types first.
TEST_F(FileDialogs, HugeStoredTypeCountIsBounded) {
    const std::vector<std::string> types = {"Text Files (*.txt)", "All Files (*.*)"};
    for (DWORD number : {100000u, 1000000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(number);
        StoreFilters(types);
        ASSERT_TRUE(SetSetting("Filters", "Number", number));
        ASSERT_TRUE(StartEditor());
        const DWORD start = GetTickCount();
        HWND dialog = DialogFor(kFileOpen);
        ASSERT_NE(dialog, nullptr);
        printf("[ Number %lu: the Open dialog after %lu ms ]\n", number, GetTickCount() - start);
        std::vector<std::string> listed = ComboBoxItems(FindControl(dialog, kTypeBox));
        ASSERT_GE(listed.size(), 2u);
        EXPECT_LE(listed.size(), 256u);
        EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 2), types);
        PressButton(dialog, IDCANCEL);
        ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
        EXPECT_TRUE(CloseEditor());
    }
}

// The Format box starts at the document's format; Macintosh writes CR only and a later Save
// keeps it; a name without an extension stays so; Cancel changes nothing.
TEST_F(FileDialogs, SaveAsChoosesTheLineEndFormat) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        std::unique_ptr<ScopedWineVersion> version;
        if (form.version) version.reset(new ScopedWineVersion("verbix.exe", form.version));
        std::string unix = InDir(std::string("unix-") + form.name + ".txt");
        std::string copy = InDir(std::string("copy-") + form.name);
        ASSERT_TRUE(WriteFileBytes(unix, "one\ntwo\n"));
        OpenInEditor(unix);

        HWND dialog = DialogFor(kFileSaveAs);
        ASSERT_NE(dialog, nullptr);
        HWND format = FindControl(dialog, kFormatBox);
        EXPECT_EQ(ComboBoxItems(format), (std::vector<std::string>{"PC", "Unix / Amiga", "Macintosh"}));
        EXPECT_EQ(SendMessageA(format, CB_GETCURSEL, 0, 0), 1);
        EXPECT_FALSE(Checked(dialog, kOemBox));
        SendMessageA(format, CB_SETCURSEL, 2, 0);
        ASSERT_TRUE(SetFileDialogName(dialog, copy));
        PressButton(dialog, IDCANCEL);
        ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
        Sync();
        EXPECT_FALSE(PathExists(copy));
        EXPECT_EQ(Caption().find("copy"), std::string::npos);

        dialog = DialogFor(kFileSaveAs);
        ASSERT_NE(dialog, nullptr);
        format = FindControl(dialog, kFormatBox);
        EXPECT_EQ(SendMessageA(format, CB_GETCURSEL, 0, 0), 1);  // Cancel kept the format
        SendMessageA(format, CB_SETCURSEL, 2, 0);
        MaybeSaveScreenPicture(std::string("saveas-") + form.name);
        Confirm(dialog, copy);
        EXPECT_EQ(ReadFileBytes(copy), "one\rtwo\r");
        EXPECT_FALSE(PathExists(copy + ".txt"));
        Type("x");
        Command(kFileSave);
        EXPECT_EQ(ReadFileBytes(copy), "xone\rtwo\r");
        EXPECT_EQ(ReadFileBytes(unix), "one\ntwo\n");
        EXPECT_TRUE(CloseEditor());
    }
}

// The Encoding box starts at the document's encoding in both forms; a UTF-8 file saved as
// UTF-16 LE gets its mark and keeps its line ends, and the status pane follows. ANSI for
// characters it has: written without a question. ANSI for characters it lacks: asked first,
// and No writes nothing and keeps the document as it was.
TEST_F(FileDialogs, SaveAsChoosesTheEncoding) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        std::unique_ptr<ScopedWineVersion> version;
        if (form.version) version.reset(new ScopedWineVersion("verbix.exe", form.version));
        const std::string utf8 = InDir(std::string("utf8-") + form.name + ".txt");
        const std::string wide = InDir(std::string("wide-") + form.name + ".txt");
        const std::string ansi = InDir(std::string("ansi-") + form.name + ".txt");
        const std::string cjk = InDir(std::string("cjk-") + form.name + ".txt");
        ASSERT_TRUE(WriteFileBytes(utf8, "caf\xC3\xA9 \xE2\x82\xAC\n"));
        OpenInEditor(utf8);
        HWND status = GetDlgItem(Frame(), kStatusBar);
        EXPECT_EQ(StatusPaneText(status, 8), "UTF-8");

        HWND dialog = DialogFor(kFileSaveAs);
        ASSERT_NE(dialog, nullptr);
        HWND encoding = FindControl(dialog, kEncodingBox);
        EXPECT_EQ(ComboBoxItems(encoding),
                  (std::vector<std::string>{"ANSI", "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE"}));
        EXPECT_EQ(SendMessageA(encoding, CB_GETCURSEL, 0, 0), 1);
        SendMessageA(encoding, CB_SETCURSEL, 3, 0);
        MaybeSaveScreenPicture(std::string("saveas-encoding-") + form.name);
        Confirm(dialog, wide);
        EXPECT_EQ(ReadFileBytes(wide), std::string("\xFF\xFE" "c\0a\0f\0\xE9\0 \0\xAC\x20\n\0", 16));
        EXPECT_EQ(StatusPaneText(status, 8), "UTF-16 LE");

        dialog = DialogFor(kFileSaveAs);
        ASSERT_NE(dialog, nullptr);
        encoding = FindControl(dialog, kEncodingBox);
        EXPECT_EQ(SendMessageA(encoding, CB_GETCURSEL, 0, 0), 3);
        SendMessageA(encoding, CB_SETCURSEL, 0, 0);
        Confirm(dialog, ansi);
        EXPECT_EQ(ReadFileBytes(ansi), "caf\xE9 \x80\n");
        EXPECT_EQ(StatusPaneText(status, 8), "ANSI");
        EXPECT_TRUE(CloseEditor());

        ASSERT_TRUE(WriteFileBytes(cjk, "\xE4\xB8\xAD\r\n"));
        OpenInEditor(cjk);
        dialog = DialogFor(kFileSaveAs);
        ASSERT_NE(dialog, nullptr);
        SendMessageA(FindControl(dialog, kEncodingBox), CB_SETCURSEL, 0, 0);
        const std::string lost = InDir(std::string("lost-") + form.name + ".txt");
        Enter(dialog, lost);
        HWND box = OtherDialog(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ReadDialog(box).text,
                  "The text holds characters that the encoding ANSI cannot hold; they would be written as "
                  "other characters.\n\nDo you want to save it in ANSI anyway?");
        PressButton(box, IDNO);
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        Sync();
        EXPECT_EQ(FindDialog(Editor().Id()), nullptr) << "no failure message after No";
        EXPECT_FALSE(PathExists(lost));
        EXPECT_EQ(StatusPaneText(GetDlgItem(Frame(), kStatusBar), 8), "UTF-8");
        Command(kFileSave);
        EXPECT_EQ(ReadFileBytes(cjk), "\xE4\xB8\xAD\r\n");
        EXPECT_TRUE(CloseEditor());
    }
}

// An untitled document proposes "Untitled.txt"; the type list holds the stored types.
TEST_F(FileDialogs, SaveAsOfAnUntitledDocumentProposesItsName) {
    ASSERT_TRUE(StartEditor());
    HWND dialog = DialogFor(kFileSaveAs);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(FindControl(dialog, 1148)), "Untitled.txt");
    EXPECT_EQ(ComboBoxItems(FindControl(dialog, kTypeBox)),
              (std::vector<std::string>{"Text Files (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(SendMessageA(FindControl(dialog, kFormatBox), CB_GETCURSEL, 0, 0), 0);
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dialog, kAppearMs));
}

// SDI: the OEM box ticked for the next file does not translate the modified document that
// must be saved first.
TEST_F(FileDialogs, OpenWithOemSavesThePreviousDocumentAsItWas) {
    std::string a = InDir("a.txt"), b = InDir("b.txt");
    ASSERT_TRUE(WriteFileBytes(a, "\xFC\r\n"));
    ASSERT_TRUE(WriteFileBytes(b, "\x81\r\n"));
    OpenInEditor(a);
    Type("y");
    HWND dialog = DialogFor(kFileOpen);
    ASSERT_NE(dialog, nullptr);
    Tick(dialog, kOemBox);
    Enter(dialog, b);
    HWND box = OtherDialog(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadDialog(box).text.find("Save changes"), std::string::npos);
    PressButton(box, IDYES);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    EXPECT_EQ(ReadFileBytes(a), "y\xFC\r\n");
    EXPECT_EQ(Text(), "\xFC\r\n");
    TouchText();
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(b), "\x81\r\n");
}

// MDI: a document opened with OEM translation keeps it when another one is opened without.
TEST_F(FileDialogs, EachMdiDocumentKeepsItsOwnOemTranslation) {
    ASSERT_TRUE(SetSetting("General", "UseMDI", 1));
    std::string a = InDir("a.txt"), b = InDir("b.txt");
    ASSERT_TRUE(WriteFileBytes(a, "\x81\r\n"));
    ASSERT_TRUE(WriteFileBytes(b, "\xFC\r\n"));
    ASSERT_TRUE(StartEditor());
    HWND dialog = DialogFor(kFileOpen);
    ASSERT_NE(dialog, nullptr);
    Tick(dialog, kOemBox);
    Confirm(dialog, a);
    dialog = DialogFor(kFileOpen);
    ASSERT_NE(dialog, nullptr);
    Confirm(dialog, b);
    EXPECT_EQ(Text(), "\xFC\r\n");
    // Back to a: its text is translated, and a Save writes its OEM bytes again.
    HWND client = FindChild(Frame(), "MDIClient");
    HWND childA = nullptr;
    for (HWND child : ChildWindows(client))
        if (WindowText(child).find("a.txt") != std::string::npos) childA = child;
    ASSERT_NE(childA, nullptr);
    SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(childA), 0);
    Sync();
    EXPECT_EQ(Text(), "\xFC\r\n");
    Type("z");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(a), "z\x81\r\n");
}

// Bytes that do not come back from the ANSI set (box drawing among them) are announced when
// such a file is loaded with OEM translation.
TEST_F(FileDialogs, OemLoadWarnsOfBytesThatDoNotComeBack) {
    std::string path = InDir("box.txt");
    ASSERT_TRUE(WriteFileBytes(path, "\xC4\xC4\r\n"));
    ASSERT_TRUE(StartEditor());
    HWND dialog = DialogFor(kFileOpen);
    ASSERT_NE(dialog, nullptr);
    Tick(dialog, kOemBox);
    Enter(dialog, path);
    HWND box = OtherDialog(dialog);
    ASSERT_NE(box, nullptr);
    DialogInfo info = ReadDialog(box);
    EXPECT_NE(info.text.find("OEM translation cannot bring back"), std::string::npos) << info.text;
    EXPECT_EQ(info.icon, Icon::Warning);
    EXPECT_EQ(info.PushButtonIds(), std::vector<int>{IDOK});
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
    Sync();
    EXPECT_EQ(Text(), "--\r\n");
}

}  // namespace
}  // namespace e2e
