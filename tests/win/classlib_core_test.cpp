// The base classes: CString, the pointer list, files and their status, the command line,
// string formatting, run-time classes, and the file members an internet file does not support.
#include "classlib.h"
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace {
// Builds a path without creating the file. GetTempPathA ends its result with a backslash, so the
// format has no separator, and the process id keeps test processes running at the same time apart.
CString TempFile(LPCSTR name) {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    CString p;
    p.Format("%sclasslib_core_%lu_%s", tmp, GetCurrentProcessId(), name);
    return p;
}

std::string ReadAll(const CString& path) {
    // Binary mode keeps CR and LF as stored, so callers can compare exact bytes. A file that
    // cannot be opened reads as an empty string.
    std::ifstream f(path.GetString(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
}

TEST(CStringTest, SubstringsSearchAndEditing) {
    CString s("Hello World");
    EXPECT_EQ(s.GetLength(), 11);
    EXPECT_EQ(s.Left(5), "Hello");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Mid(6), "World");
    // A count past the end is cut to what is left, here 5 characters; a start past the end gives
    // an empty string.
    EXPECT_EQ(s.Mid(6, 100), "World");
    EXPECT_EQ(s.Mid(20), "");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Find('o'), 4);
    // The search starts at index 5, but the result still counts from the start of the string.
    EXPECT_EQ(s.Find('o', 5), 7);
    EXPECT_EQ(s.Find("World"), 6);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.ReverseFind('o'), 7);
    EXPECT_EQ(s.FindOneOf(" #"), 5);

    CString t("a-b-c");
    // The inserted dashes must not be searched again: two matches become four dashes, which is the
    // count Remove then returns.
    EXPECT_EQ(t.Replace("-", "--"), 2);
    EXPECT_EQ(t, "a--b--c");
    EXPECT_EQ(t.Remove('-'), 4);
    EXPECT_EQ(t, "abc");
    t.Insert(1, "XY");
    EXPECT_EQ(t, "aXYbc");
    t.Delete(1, 2);
    EXPECT_EQ(t, "abc");
    CString u("  \tpad \r\n");
    u.TrimLeft();
    u.TrimRight();
    EXPECT_EQ(u, "pad");

    CString f;
    f.Format("%s=%d", "x", 42);
    EXPECT_EQ(f, "x=42");
    f.Format("%s", CString(std::string(5000, 'z')).GetString());
    EXPECT_EQ(f.GetLength(), 5000);
}

// Buffers hand out room and take the new length (up to the first zero by default).
TEST(CStringTest, BuffersAndCase) {
    CString s;
    char* p = s.GetBuffer(10);
    strcpy(p, "abc");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);
    p = s.GetBuffer(10);
    // These five bytes overwrite the old terminator at index 3 and bring none of their own, so the
    // length has to be passed to ReleaseBuffer.
    memcpy(p, "12345", 5);
    s.ReleaseBuffer(5);
    EXPECT_EQ(s, "12345");

    // Upper and lower case through the code page: accented capitals of code page 1252 too.
    CString c("Ab\xC9z");   // "AbÉz"
    c.MakeLower();
    // A hex escape takes in every hex digit that follows. The z ends it here, while a letter such
    // as b would become part of the number.
    EXPECT_EQ(c, "ab\xE9z");
    c.MakeUpper();
    EXPECT_EQ(c, "AB\xC9Z");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
}

// The node under the position may be removed while iterating.
TEST(CPtrListTest, RemovingTheCurrentElementWhileIterating) {
    CPtrList list;
    int a = 1, b = 2, c = 3;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    std::vector<int> seen;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on before the element is looked at, so the node's own position is kept
        // for RemoveAt. When 2 is removed, pos already stands on the node of 3.
        POSITION cur = pos;
        int* v = (int*)list.GetNext(pos);
        seen.push_back(*v);
        if (*v == 2) list.RemoveAt(cur);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Find(&b), nullptr);
    EXPECT_NE(list.Find(&c), nullptr);
}

// Open reports failures through its result, the constructor and writes throw CFileException*.
TEST(CFileTest, OpenFlagsErrorsAndStatus) {
    CString path = TempFile("a.bin");
    // A file left under this name would make the opens below succeed instead of failing with
    // fileNotFound.
    DeleteFileA(path);
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(path, CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    try {
        CFile g(path, CFile::modeRead);
        ADD_FAILURE() << "no exception";
    } catch (CFileException* ex) {
        EXPECT_EQ(ex->m_cause, CFileException::fileNotFound);
        // The exception arrives as a pointer, so the handler that ends it must also release it.
        ex->Delete();
    }

    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    f.Write("0123456789", 10);
    EXPECT_EQ(f.GetLength(), 10u);
    // The exclusive handle has to go first, or the reader below could not open the file.
    f.Close();

    // shareDenyWrite keeps writers out; modeNoTruncate keeps the contents.
    CFile reader;
    ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CFile writer;
    // The writer itself denies nothing; the reader's handle, still open, is what refuses it.
    EXPECT_FALSE(writer.Open(path, CFile::modeWrite | CFile::shareDenyNone, &e));
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    reader.Close();
    // modeCreate alone would empty the file; the length of 10 shows that the earlier bytes
    // survived.
    ASSERT_TRUE(writer.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    EXPECT_EQ(writer.GetLength(), 10u);
    writer.Close();

    CFileStatus st;
    ASSERT_TRUE(CFile::GetStatus(path, st));
    EXPECT_EQ(st.m_size, 10u);
    EXPECT_EQ(CString(st.m_szFullName).CompareNoCase(path), 0);
    EXPECT_FALSE(CFile::GetStatus(TempFile("none"), st));

    // The attribute alone changes when the modification time is 0, whatever the other times
    // say: no time is written back cut to whole seconds.
    WIN32_FILE_ATTRIBUTE_DATA before{}, after{};
    // The times are read directly from Windows because FILETIME counts in 100-nanosecond units and
    // would show a loss of fractions of a second.
    ASSERT_TRUE(GetFileAttributesExA(path, GetFileExInfoStandard, &before));
    ASSERT_TRUE(CFile::GetStatus(path, st));
    st.m_attribute |= CFile::readOnly;
    st.m_mtime = 0;
    CFile::SetStatus(path, st);
    // Reading the status again makes the check below test the file, not the bit just set in st.
    ASSERT_TRUE(CFile::GetStatus(path, st));
    EXPECT_TRUE(st.m_attribute & CFile::readOnly);
    ASSERT_TRUE(GetFileAttributesExA(path, GetFileExInfoStandard, &after));
    EXPECT_EQ(CompareFileTime(&before.ftLastWriteTime, &after.ftLastWriteTime), 0);
    EXPECT_EQ(CompareFileTime(&before.ftCreationTime, &after.ftCreationTime), 0);
    // Windows does not delete a read-only file, so the attribute is cleared before Remove.
    st.m_attribute &= ~CFile::readOnly;
    CFile::SetStatus(path, st);
    CFile::Remove(path);
}

// The stream writes bytes as they are in binary mode and reports the close.
TEST(CFileTest, StdioFileBinaryWrites) {
    CString path = TempFile("s.txt");
    CStdioFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite | CFile::typeBinary));
    // Writing single bytes splits the CR LF pair over two calls; the lone LF and the final CR
    // would expose any translation.
    for (char c : std::string("a\r\nb\nc\r")) f.Write(&c, 1);
    f.Close();
    EXPECT_EQ(ReadAll(path), "a\r\nb\nc\r");
    DeleteFileA(path);
}

// The framework's switches and the file name, as the application's parser relies on.
TEST(CommandLineInfoTest, SwitchesAndFileName) {
    struct Arg {
        const char* text;
        BOOL flag;
    };
    struct Case {
        std::vector<Arg> args;
        int command;
        const char* file;
    } cases[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{{"a.txt", FALSE}}, CCommandLineInfo::FileOpen, "a.txt"},
        {{{"p", TRUE}, {"a.txt", FALSE}}, CCommandLineInfo::FilePrint, "a.txt"},
        {{{"pt", TRUE}, {"a.txt", FALSE}, {"printer", FALSE}}, CCommandLineInfo::FilePrintTo, "a.txt"},
        {{{"s", TRUE}, {"a.txt", FALSE}}, CCommandLineInfo::FileOpen, "a.txt"},
        {{{"C:\\My", FALSE}, {"Documents\\a", FALSE}}, CCommandLineInfo::FileOpen, "C:\\My"},
        {{{"dde", TRUE}}, CCommandLineInfo::FileDDE, ""},
    };
    for (const Case& c : cases) {
        CCommandLineInfo info;
        // The last argument is TRUE only for the final parameter. The case without arguments never
        // calls ParseParam and so checks the constructor's defaults.
        for (size_t i = 0; i < c.args.size(); i++) info.ParseParam(c.args[i].text, c.args[i].flag, i + 1 == c.args.size());
        EXPECT_EQ(info.m_nShellCommand, c.command) << (c.args.empty() ? "" : c.args[0].text);
        // The first plain name stays: "Documents\a" does not replace or extend "C:\My".
        EXPECT_EQ(info.m_strFileName, c.file);
    }
    CCommandLineInfo info;
    // The flag is true for exactly "pt". The plain parameters after it fill file, printer, driver
    // and port in that order.
    for (auto a : {"pt", "f.txt", "Printer One", "driver", "LPT1:"}) info.ParseParam(a, a[0] == 'p' && a[1] == 't' && !a[2], FALSE);
    EXPECT_EQ(info.m_strPrinterName, "Printer One");
    EXPECT_EQ(info.m_strDriverName, "driver");
    EXPECT_EQ(info.m_strPortName, "LPT1:");
}

TEST(FormatStringTest, PercentNumbersAreReplaced) {
    CString out;
    LPCSTR args[2] = {"one", "two"};
    // With two arguments, %3 is replaced by nothing, while the percent sign after 100 stays
    // because no digit follows it.
    AfxFormatStrings(out, "%2 then %1, 100% sure %3", args, 2);
    EXPECT_EQ(out, "two then one, 100% sure ");
    AfxFormatString1(out, AFX_IDP_ASK_TO_SAVE, "a.txt");
    EXPECT_EQ(out, "Save changes to a.txt?");
    AfxFormatString2(out, AFX_IDP_PARSE_INT_RANGE, "1", "12");
    EXPECT_EQ(out, "Please enter an integer between 1 and 12.");
}

TEST(RuntimeClassTest, KindsAndDynamicCreation) {
    CObject* p = RUNTIME_CLASS(CRichEditView)->CreateObject();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(p->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, "CRichEditView");
    // A failed downcast gives null and leaves p valid, so it can still be deleted below.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CDocument, p), nullptr);
    delete p;
    EXPECT_EQ(RUNTIME_CLASS(CView)->CreateObject(), nullptr);   // not dynamically creatable
}

// The date in the user's locale, as the ".LOG" stamp uses it.
TEST(TimeTest, OleDateFormatsTheCurrentTime) {
    // The local time taken on both sides, so that a new year at midnight in between does not count.
    SYSTEMTIME before, st;
    GetLocalTime(&before);
    COleDateTime now = COleDateTime::GetCurrentTime();
    GetLocalTime(&st);
    EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
    if (now.GetYear() == before.wYear) st = before;
    EXPECT_EQ(now.GetYear(), st.wYear);
    CString text = now.Format(0, LANG_USER_DEFAULT);
    EXPECT_FALSE(text.IsEmpty());
    CString year;
    year.Format("%d", st.wYear);
    EXPECT_NE(text.Find(year.Right(2)), -1) << text.GetString();
    CTime t(2001, 2, 3, 4, 5, 6);
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), "2001-02-03 04:05:06");
    EXPECT_EQ((t + CTimeSpan(0, 0, 0, 60)).GetMinute(), 6);
}

// An internet file reads through its internet handle only; every file member it cannot carry
// out throws "not supported" instead of working on the unused file handle of its base.
TEST(InternetFileTest, FileMembersOtherThanReadingAreNotSupported) {
    CInternetFile file(nullptr, nullptr, "http://localhost/", 7);
    char buf[8];
    EXPECT_EQ(file.Read(buf, sizeof buf), 0u);   // no handle: nothing to read
    CString line;
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Open", [&] { file.Open("x", CFile::modeRead); }},
        {"Seek", [&] { file.Seek(0, CFile::begin); }},
        {"GetPosition", [&] { file.GetPosition(); }},
        {"GetLength", [&] { file.GetLength(); }},
        {"SetLength", [&] { file.SetLength(0); }},
        {"Flush", [&] { file.Flush(); }},
        {"LockRange", [&] { file.LockRange(0, 1); }},
        {"UnlockRange", [&] { file.UnlockRange(0, 1); }},
        {"WriteString", [&] { file.WriteString("x"); }},
        {"ReadString", [&] { file.ReadString(line); }},
        {"ReadString into a buffer", [&] { file.ReadString(buf, sizeof buf); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.first);
        DWORD error = 0;
        DWORD_PTR context = 0;
        try {
            call.second();
        } catch (CInternetException* e) {
            error = e->m_dwError;
            context = e->m_dwContext;
            e->Delete();
        }
        EXPECT_EQ(error, (DWORD)ERROR_NOT_SUPPORTED);
        EXPECT_EQ(context, (DWORD_PTR)7);
    }
}

namespace {
// Commands 1 to 5 as an update and a command handler may leave them: 1 has a command handler
// only, 2 an update handler that only checks it and a command handler, 3 the same update
// handler and no command handler, 4 an update handler that disables it and a command
// handler, 5 nothing at all.
class CUpdateTarget : public CCmdTarget {
public:
    afx_msg void OnCommand() {}
    afx_msg void OnUpdateCheckOnly(CCmdUI* p) { p->SetCheck(1); }
    afx_msg void OnUpdateDisable(CCmdUI* p) { p->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CUpdateTarget, CCmdTarget)
    ON_COMMAND(1, OnCommand)
    ON_COMMAND(2, OnCommand)
    ON_UPDATE_COMMAND_UI(2, OnUpdateCheckOnly)
    ON_UPDATE_COMMAND_UI(3, OnUpdateCheckOnly)
    ON_COMMAND(4, OnCommand)
    ON_UPDATE_COMMAND_UI(4, OnUpdateDisable)
END_MESSAGE_MAP()
}  // namespace

// An item whose update handlers left its enabled state alone is enabled exactly when a
// command handler exists, if the caller asks; otherwise only what a handler set changes it.
TEST(CmdUITest, EnabledStateWhenNoUpdateHandlerSetsIt) {
    const int kUntouched = 7;
    struct Case { UINT id; BOOL disableIfNoHandler; BOOL ran; int enabled; };
    const Case cases[] = {
        {1, TRUE, FALSE, TRUE},        {1, FALSE, FALSE, kUntouched},
        {2, TRUE, TRUE, TRUE},         {2, FALSE, TRUE, kUntouched},
        {3, TRUE, TRUE, FALSE},        {3, FALSE, TRUE, kUntouched},
        {4, TRUE, TRUE, FALSE},        {4, FALSE, TRUE, FALSE},
        {5, TRUE, FALSE, FALSE},       {5, FALSE, FALSE, kUntouched},
    };
    CUpdateTarget target;
    for (const Case& c : cases) {
        CTestCmdUI state;
        state.m_nID = c.id;
        state.m_bEnabled = kUntouched;
        EXPECT_EQ(state.DoUpdate(&target, c.disableIfNoHandler), c.ran) << "command " << c.id;
        EXPECT_EQ(state.m_bEnabled, c.enabled)
            << "command " << c.id << (c.disableIfNoHandler ? " disabled without handler" : "");
    }
}
