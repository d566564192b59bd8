// UTF-8 and UTF-16 files through the real editor: every character shows, an unedited file
// saves byte for byte as it came (each encoding, line end and mark, with either control), an
// edit is written in the file's own encoding, and bytes that do not decode stay as they are.
#include <windows.h>

#include "editor.h"
#include "faultprobe/fault_probe.h"

namespace e2e {
namespace {

constexpr int kFileSave = 57603;
constexpr int kStatusBar = 59393;

// The text of the fixtures: accented letters, the Euro sign, CJK and a surrogate pair.
const wchar_t kText[] = L"caf\u00E9 na\u00EFve \u20AC 5\n\u4E2D\u6587 \U0001F600\nend";

// The fixture text in an encoding, with its line ends.
std::string Encode(const std::wstring& text, const std::string& encoding) {
    std::string out;
    if (encoding == "UTF-8" || encoding == "UTF-8 BOM") {
        if (encoding == "UTF-8 BOM") out = "\xEF\xBB\xBF";
        int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
        std::string body(n, '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), &body[0], n, nullptr, nullptr);
        return out + body;
    }
    const bool le = encoding == "UTF-16 LE";
    out = le ? "\xFF\xFE" : "\xFE\xFF";
    for (wchar_t c : text) {
        char lo = (char)(c & 0xFF), hi = (char)(c >> 8);
        out += le ? lo : hi;
        out += le ? hi : lo;
    }
    return out;
}

std::wstring WithLineEnds(const std::wstring& text, const std::wstring& eol) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n') out += eol;
        else out += c;
    }
    return out;
}

class UnicodeText : public EditorScenario {
protected:
    // The editor's text, every character.
    std::wstring ShownText() { return WindowTextW(Edit()); }
    std::string EncodingPane() { return StatusPaneText(GetDlgItem(Frame(), kStatusBar), 8); }
};

// Every encoding x line end opens showing its characters and saves back byte for byte, with
// the default control and with Rich Edit 2.0.
TEST_F(UnicodeText, EachEncodingAndLineEndRoundTrips) {
    const char* encodings[] = {"UTF-8", "UTF-8 BOM", "UTF-16 LE", "UTF-16 BE"};
    const wchar_t* eols[] = {L"\r\n", L"\n", L"\r"};
    for (int richEdit20 : {0, 1}) {
        ASSERT_TRUE(SetSetting("General", "UseRichEdit20", richEdit20));
        for (const char* encoding : encodings) {
            for (const wchar_t* eol : eols) {
                SCOPED_TRACE(std::string(encoding) + " eol " + std::to_string(wcslen(eol) * 10 + eol[0]) +
                             " richedit20 " + std::to_string(richEdit20));
                const std::string bytes = Encode(WithLineEnds(kText, eol), encoding);
                const std::string path = InDir("text.txt");
                ASSERT_TRUE(WriteFileBytes(path, bytes));
                OpenInEditor(path);
                EXPECT_EQ(ShownText(), WithLineEnds(kText, L"\r\n"));
                if (eol == eols[0]) MaybeSaveScreenPicture(std::string("unicode-") + encoding + "-re" + std::to_string(richEdit20));
                TouchText();
                Command(kFileSave);
                EXPECT_EQ(ReadFileBytes(path), bytes);
                EXPECT_TRUE(CloseEditor());
            }
        }
    }
}

// The 26-byte file with a UTF-8 mark opens (it once brought the large-file message), in the
// single and the multiple document window, and an edit is written as UTF-8 behind the mark.
TEST_F(UnicodeText, MarkedUtf8OpensAndEditsStayUtf8) {
    for (int mdi : {0, 1}) {
        SCOPED_TRACE(mdi ? "MDI" : "SDI");
        ASSERT_TRUE(SetSetting("General", "UseMDI", mdi));
        const std::string path = InDir("bom.txt");
        ASSERT_TRUE(WriteFileBytes(path, "\xEF\xBB\xBFhello world\r\nline two\r\n"));
        OpenInEditor(path);
        EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
        EXPECT_EQ(ShownText(), L"hello world\r\nline two\r\n");
        EXPECT_EQ(EncodingPane(), "UTF-8 BOM");
        Type("\xE9");  // an ANSI character typed into the text
        Command(kFileSave);
        EXPECT_EQ(ReadFileBytes(path), "\xEF\xBB\xBF\xC3\xA9hello world\r\nline two\r\n");
        EXPECT_TRUE(CloseEditor());
    }
}

// A save that fails keeps the document's encoding, its mark and its modified mark: the next
// save writes the edited text in UTF-16 BE with the mark.
TEST_F(UnicodeText, FailedSaveKeepsTheEncoding) {
    const std::string path = InDir("be.txt");
    const std::string original("\xFE\xFF\0a\x20\xAC", 6);
    ASSERT_TRUE(WriteFileBytes(path, original));
    OpenInEditor(path);
    EXPECT_EQ(EncodingPane(), "UTF-16 BE");
    FaultProbe probe;
    ASSERT_TRUE(probe.Install(Frame()));
    Type("x");
    probe.Arm(1, true);
    PostCommandToFrame(kFileSave);
    // Every box is answered up to the save's own failure message.
    for (;;) {
        HWND box = Box();
        ASSERT_NE(box, nullptr);
        const std::string text = ReadDialog(box).text;
        PressButton(box, IDOK);
        ASSERT_TRUE(WaitForWindowGone(box, kAppearMs));
        if (text == "Failed to save file \"" + path + "\"") break;
    }
    probe.Disarm();
    Sync();
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(EncodingPane(), "UTF-16 BE");
    EXPECT_NE(Caption().find(" *"), std::string::npos) << Caption();
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), std::string("\xFE\xFF\0x\0a\x20\xAC", 8));
    EXPECT_EQ(Caption().find(" *"), std::string::npos) << Caption();
    EXPECT_TRUE(CloseEditor());
}

// Revert reloads the file in its encoding: the text comes back whole, and the next save
// writes UTF-16 LE with its mark again.
TEST_F(UnicodeText, RevertKeepsTheEncoding) {
    const std::string path = InDir("le.txt");
    const std::string original("\xFF\xFE\x2D\x4E\r\0\n\0", 8);
    ASSERT_TRUE(WriteFileBytes(path, original));
    OpenInEditor(path);
    Type("x");
    PostCommandToFrame(32851);  // Revert
    Sync();
    EXPECT_EQ(FindDialog(Editor().Id()), nullptr);
    EXPECT_EQ(ShownText(), L"\u4E2D\r\n");
    EXPECT_EQ(EncodingPane(), "UTF-16 LE");
    Type("y");
    Command(kFileSave);
    EXPECT_EQ(ReadFileBytes(path), std::string("\xFF\xFEy\0\x2D\x4E\r\0\n\0", 10));
    EXPECT_TRUE(CloseEditor());
}

// Bytes that do not decode load as ANSI, a mark in front of them shown as its ANSI characters,
// and save back unchanged.
TEST_F(UnicodeText, UndecodableBytesStayAsTheyAre) {
    struct Case {
        std::string bytes;
        std::wstring shown;
    } cases[] = {
        {"\xEF\xBB\xBF" "caf\xE9\r\n", L"\u00EF\u00BB\u00BF" L"caf\u00E9\r\n"},
        {"\xFF\xFEodd", L"\u00FF\u00FEodd"},
        {"caf\xC3", L"caf\u00C3"},
    };
    for (const auto& c : cases) {
        const std::string path = InDir("bytes.txt");
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        OpenInEditor(path);
        EXPECT_EQ(ShownText(), c.shown);
        TouchText();
        Command(kFileSave);
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        EXPECT_TRUE(CloseEditor());
    }
}

}  // namespace
}  // namespace e2e
