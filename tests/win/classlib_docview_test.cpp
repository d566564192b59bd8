// The document/view machinery with a small application: command routing, menu updates,
// accelerators, idle updates, and the life of an SDI document in a rich edit view
// (new, open, modify, save, the save question), plus the MDI template.
#include "classlib.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::vector<std::string> g_log;           // handlers that ran
CString g_promptName;                     // what the Save As "dialog" answers
int g_promptCount = 0;

std::string ReadFile(const CString& path) {
    std::ifstream f(path.GetString(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void WriteFile(const CString& path, const std::string& bytes) {
    std::ofstream f(path.GetString(), std::ios::binary);
    f << bytes;
}

// Dispatches what is queued; reports whether WM_QUIT was among it.
bool Pump() {
    bool quit = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return quit;
}
}

// The Save As dialog replaced by a scripted answer.
class CTestDocManager : public CDocManager {
public:
    BOOL DoPromptFileName(CString& fileName, UINT, DWORD, BOOL, CDocTemplate*) override {
        g_promptCount++;
        if (g_promptName.IsEmpty()) return FALSE;
        fileName = g_promptName;
        return TRUE;
    }
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("TestApp") {}
    std::vector<CString> prompts;
    std::vector<UINT> types;
    std::vector<int> answers;   // given to the message boxes in order
    int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) override {
        prompts.push_back(lpszPrompt);
        types.push_back(nType);
        if (answers.empty()) return IDCANCEL;
        int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    afx_msg void On100() { g_log.push_back("app100"); }
    afx_msg void On101() { g_log.push_back("app101"); }
    afx_msg void On102() { g_log.push_back("app102"); }
    afx_msg void On103() { g_log.push_back("app103"); }
    afx_msg void On105() { g_log.push_back("app105"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(100, On100)
    ON_COMMAND(101, On101)
    ON_COMMAND(102, On102)
    ON_COMMAND(103, On103)
    ON_COMMAND(105, On105)
END_MESSAGE_MAP()

CTestApp theApp;

class CTestDoc : public CRichEditDoc {
    DECLARE_DYNCREATE(CTestDoc)
public:
    afx_msg void On100() { g_log.push_back("doc100"); }
    afx_msg void On101() { g_log.push_back("doc101"); }
    afx_msg void OnUpdate106(CCmdUI* p) {
        p->SetCheck(1);
        p->SetText("Checked!");
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CRichEditDoc)
BEGIN_MESSAGE_MAP(CTestDoc, CRichEditDoc)
    ON_COMMAND(100, On100)
    ON_COMMAND(101, On101)
    ON_UPDATE_COMMAND_UI(106, OnUpdate106)
END_MESSAGE_MAP()

class CTestView : public CRichEditView {
    DECLARE_DYNCREATE(CTestView)
public:
    int m_nInitialUpdates = 0;
    int m_nIdle = 0;
    void OnInitialUpdate() override {
        CRichEditView::OnInitialUpdate();
        m_nInitialUpdates++;
    }
    afx_msg void On100() { g_log.push_back("view100"); }
    afx_msg void OnUpdate105(CCmdUI* p) { p->Enable(FALSE); }
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM) {
        m_nIdle++;
        return 0;
    }
    afx_msg void OnLink(NMHDR* p, LRESULT* pResult) {
        g_log.push_back(p->hwndFrom == m_hWnd ? "link" : "link from elsewhere");
        *pResult = 7;
    }
    // Paste filter: counts the questions and refuses everything but plain text.
    int m_nQueries = 0;
    HRESULT QueryAcceptData(LPDATAOBJECT d, CLIPFORMAT* f, DWORD reco, BOOL really, HGLOBAL h) override {
        m_nQueries++;
        if (m_bRefuse) return S_FALSE;
        return CRichEditView::QueryAcceptData(d, f, reco, really, h);
    }
    BOOL m_bRefuse = FALSE;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CRichEditView)
BEGIN_MESSAGE_MAP(CTestView, CRichEditView)
    ON_NOTIFY_REFLECT(EN_LINK, OnLink)
    ON_COMMAND(100, On100)
    ON_UPDATE_COMMAND_UI(105, OnUpdate105)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

// The same view on the Rich Edit 2.0 control.
class CTestView20 : public CTestView {
    DECLARE_DYNCREATE(CTestView20)
public:
    CTestView20() { m_strClass = "RichEdit20A"; }
};
IMPLEMENT_DYNCREATE(CTestView20, CTestView)

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    afx_msg void On100() { g_log.push_back("frame100"); }
    afx_msg void On101() { g_log.push_back("frame101"); }
    afx_msg void On102() { g_log.push_back("frame102"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(100, On100)
    ON_COMMAND(101, On101)
    ON_COMMAND(102, On102)
END_MESSAGE_MAP()

class CTestChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChild)
public:
    afx_msg void On101() { g_log.push_back("child101"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChild, CMDIChildWnd)
    ON_COMMAND(101, On101)
END_MESSAGE_MAP()

class CTestMDIFrame : public CMDIFrameWnd {
public:
    afx_msg void On102() { g_log.push_back("main102"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestMDIFrame, CMDIFrameWnd)
    ON_COMMAND(102, On102)
END_MESSAGE_MAP()

namespace {
class DocView : public ::testing::Test {
protected:
    CString dir;

    static void SetUpTestSuite() {
        static bool once = false;
        if (!once) {
            AfxWinInit(GetModuleHandleA(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL);
            AfxOleInit();
            once = true;
        }
    }

    void SetUp() override {
        g_log.clear();
        g_promptName.Empty();
        g_promptCount = 0;
        theApp.prompts.clear();
        theApp.types.clear();
        theApp.answers.clear();
        theApp.m_nCmdShow = SW_SHOWNORMAL;
        delete theApp.m_pDocManager;
        theApp.m_pDocManager = new CTestDocManager;
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        dir.Format("%sclasslib_docview_%lu", tmp, GetCurrentProcessId());
        CreateDirectoryA(dir, nullptr);
    }

    void TearDown() override {
        theApp.answers.assign(8, IDNO);   // discard whatever is still modified
        theApp.CloseAllDocuments(FALSE);
        if (theApp.m_pMainWnd && theApp.m_pMainWnd->m_hWnd) theApp.m_pMainWnd->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        Pump();
        delete theApp.m_pDocManager;
        theApp.m_pDocManager = nullptr;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA(dir + "\\*", &fd);
        if (h != INVALID_HANDLE_VALUE) {
            do DeleteFileA(dir + "\\" + fd.cFileName);
            while (FindNextFileA(h, &fd));
            FindClose(h);
        }
        RemoveDirectoryA(dir);
    }

    CString Path(LPCSTR name) { return dir + "\\" + name; }

    void AddSdiTemplate(CRuntimeClass* view = RUNTIME_CLASS(CTestView)) {
        theApp.AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame), view));
    }

    CFrameWnd* Frame() { return static_cast<CFrameWnd*>(theApp.m_pMainWnd); }
    CTestView* View() { return static_cast<CTestView*>(Frame()->GetActiveView()); }
    CTestDoc* Doc() { return static_cast<CTestDoc*>(Frame()->GetActiveDocument()); }

    CString Caption(CWnd* w) {
        CString s;
        w->GetWindowText(s);
        return s;
    }

    // The control's text as WM_GETTEXT gives it.
    std::string Text() {
        int n = View()->GetWindowTextLength();
        std::string s((size_t)n + 1, '\0');
        int got = View()->GetWindowText(&s[0], n + 1);
        s.resize((size_t)got);
        return s;
    }

    void Type(const char* text) { View()->GetRichEditCtrl().ReplaceSel(text, TRUE); }
};
}

// A command goes to the view, then the document, then the frame, then the application;
// the first handler found takes it.
TEST_F(DocView, CommandsRouteViewDocumentFrameApplication) {
    AddSdiTemplate();
    ASSERT_TRUE(theApp.ProcessShellCommand(*std::make_unique<CCommandLineInfo>()));
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    struct { UINT id; const char* who; } cases[] = {{100, "view100"}, {101, "doc101"}, {102, "frame102"}, {103, "app103"}};
    for (auto& c : cases) {
        g_log.clear();
        Frame()->SendMessage(WM_COMMAND, c.id, 0);
        ASSERT_EQ(g_log.size(), 1u) << c.id;
        EXPECT_EQ(g_log[0], c.who);
    }
    // Nobody handles 104; 105 is disabled by the view's update handler and is swallowed.
    g_log.clear();
    Frame()->SendMessage(WM_COMMAND, 104, 0);
    Frame()->SendMessage(WM_COMMAND, 105, 0);
    EXPECT_TRUE(g_log.empty());
}

// Opening a popup runs the update handlers along the route; items without any handler
// are greyed, a popup item is not.
TEST_F(DocView, PopupMenuItemsAreUpdatedAndUnhandledOnesGreyed) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    HMENU bar = ::GetMenu(Frame()->m_hWnd);
    ASSERT_NE(bar, nullptr);
    HMENU test = ::GetSubMenu(bar, 1);
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)test, MAKELPARAM(1, FALSE));
    auto grey = [&](UINT id) { return (::GetMenuState(test, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(grey(100));
    EXPECT_FALSE(grey(103));
    EXPECT_TRUE(grey(104));   // no handler at all
    EXPECT_TRUE(grey(105));   // its update handler says so
    EXPECT_TRUE(grey(106));   // an update handler that does not enable it, no command handler
    EXPECT_TRUE(::GetMenuState(test, 106, MF_BYCOMMAND) & MF_CHECKED);
    char text[64];
    ::GetMenuStringA(test, 106, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Checked!");
    EXPECT_EQ(::GetMenuState(test, 7, MF_BYPOSITION) & MF_GRAYED, 0u);   // the popup "Sub"
}

// The frame's accelerators reach the route; the key of a disabled command is eaten.
TEST_F(DocView, AcceleratorsRouteAndDisabledOnesAreSwallowed) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    MSG msg = {View()->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    EXPECT_TRUE(theApp.PreTranslateMessage(&msg));
    EXPECT_EQ(g_log, std::vector<std::string>{"app103"});
    g_log.clear();
    msg.wParam = VK_F6;
    EXPECT_TRUE(theApp.PreTranslateMessage(&msg));
    EXPECT_TRUE(g_log.empty());
    msg.wParam = 'A';   // no accelerator: the control gets it
    EXPECT_FALSE(theApp.PreTranslateMessage(&msg));
}

// Every idle pass sends WM_IDLEUPDATECMDUI to the view; the second pass frees temporaries.
TEST_F(DocView, IdlePassesUpdateTheViews) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    int before = View()->m_nIdle;
    EXPECT_TRUE(theApp.OnIdle(0));
    EXPECT_FALSE(theApp.OnIdle(1));
    EXPECT_TRUE(theApp.OnIdle(0));
    EXPECT_EQ(View()->m_nIdle, before + 2);
}

// New, open, modify, the save question, save: one document object and one view in SDI,
// the text byte for byte, the caption "Title - App".
TEST_F(DocView, SdiDocumentLifeCycle) {
    AddSdiTemplate();
    CCommandLineInfo newInfo;
    ASSERT_TRUE(theApp.ProcessShellCommand(newInfo));
    CTestDoc* doc = Doc();
    CTestView* view = View();
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_EQ(Caption(Frame()), "Untitled - TestApp");
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(view->m_nInitialUpdates, 1);

    const std::string a = "first line\r\nsecond line\r\n\r\nlast";
    WriteFile(Path("a.txt"), a);
    ASSERT_EQ(theApp.OpenDocumentFile(Path("a.txt")), doc);
    EXPECT_EQ(View(), view);
    EXPECT_EQ(view->m_nInitialUpdates, 2);
    EXPECT_EQ(Text(), a);
    EXPECT_EQ(doc->GetTitle(), "a.txt");
    EXPECT_EQ(Caption(Frame()), "a.txt - TestApp");
    EXPECT_FALSE(doc->IsModified());

    Type("X");
    EXPECT_TRUE(doc->IsModified());

    // Cancel keeps the document as it is.
    WriteFile(Path("b.txt"), "bee\r\n");
    theApp.answers = {IDCANCEL};
    EXPECT_EQ(theApp.OpenDocumentFile(Path("b.txt")), nullptr);
    ASSERT_EQ(theApp.prompts.size(), 1u);
    EXPECT_EQ(theApp.prompts[0], "Save changes to a.txt?");
    EXPECT_EQ(theApp.types[0] & MB_TYPEMASK, (UINT)MB_YESNOCANCEL);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "a.txt");

    // No discards the change; Yes would have saved it.
    theApp.answers = {IDNO};
    ASSERT_EQ(theApp.OpenDocumentFile(Path("b.txt")), doc);
    EXPECT_EQ(Text(), "bee\r\n");
    EXPECT_EQ(ReadFile(Path("a.txt")), a);
    EXPECT_FALSE(doc->IsModified());

    Type("more");
    theApp.answers = {IDYES};
    WriteFile(Path("c.txt"), "c");
    ASSERT_EQ(theApp.OpenDocumentFile(Path("c.txt")), doc);
    EXPECT_EQ(ReadFile(Path("b.txt")), "morebee\r\n");
}

// Saving writes exactly the control's text (CR LF kept) with both control versions;
// an untitled document asks for a name first and takes it.
TEST_F(DocView, SaveWritesTheTextByteForByte) {
    for (CRuntimeClass* viewClass : {RUNTIME_CLASS(CTestView), RUNTIME_CLASS(CTestView20)}) {
        TearDown();
        SetUp();
        AddSdiTemplate(viewClass);
        const std::string text = "alpha\r\nbeta\r\n\r\n\tgamma \r\nend\r\n";
        WriteFile(Path("in.txt"), text);
        ASSERT_NE(theApp.OpenDocumentFile(Path("in.txt")), nullptr) << viewClass->m_lpszClassName;
        ASSERT_TRUE(Doc()->OnSaveDocument(Path("out.txt")));
        EXPECT_EQ(ReadFile(Path("out.txt")), text) << viewClass->m_lpszClassName;

        theApp.OnFileNew();
        Type("new text");
        g_promptName = Path("named.txt");
        ASSERT_TRUE(Doc()->DoFileSave());
        EXPECT_EQ(g_promptCount, 1);
        EXPECT_EQ(ReadFile(Path("named.txt")), "new text");
        EXPECT_EQ(Doc()->GetTitle(), "named.txt");
        EXPECT_FALSE(Doc()->IsModified());
    }
}

// A file that does not open leaves no frame behind on the command line path and leaves
// an open document untouched later; quotes around a name are removed.
TEST_F(DocView, FailedOpensAndQuotedNames) {
    AddSdiTemplate();
    CCommandLineInfo info;
    info.ParseParam(Path("missing.txt"), FALSE, TRUE);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_FALSE(theApp.ProcessShellCommand(info));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_FALSE(Pump());   // no WM_QUIT from the frame that went

    WriteFile(Path("a b.txt"), "spaced");
    CString quoted = "\"" + Path("a b.txt") + "\"";
    ASSERT_NE(theApp.OpenDocumentFile(quoted), nullptr);
    EXPECT_EQ(Text(), "spaced");
    EXPECT_EQ(Doc()->GetPathName().CompareNoCase(Path("a b.txt")), 0);

    EXPECT_EQ(theApp.OpenDocumentFile(Path("missing.txt")), nullptr);
    EXPECT_EQ(Doc()->GetTitle(), "a b.txt");
    EXPECT_EQ(Text(), "spaced");

    // A name too long for a full path opens nothing, not the file its first 259 bytes name.
    CString p259 = Path("");
    p259 += CString(std::string(259 - p259.GetLength() - 4, 'n').c_str()) + ".txt";
    ASSERT_EQ(p259.GetLength(), 259);
    WriteFile(p259, "cut name");
    EXPECT_EQ(theApp.OpenDocumentFile(p259 + "extra678"), nullptr);
    EXPECT_EQ(Text(), "spaced");
}

// Closing the main frame asks about a modified document; Cancel keeps everything.
TEST_F(DocView, ClosingTheFrameAsksToSave) {
    AddSdiTemplate();
    WriteFile(Path("k.txt"), "keep");
    ASSERT_NE(theApp.OpenDocumentFile(Path("k.txt")), nullptr);
    Type("!");
    theApp.answers = {IDCANCEL};
    Frame()->SendMessage(WM_CLOSE);
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(theApp.prompts.size(), 1u);
    theApp.answers = {IDYES};
    HWND h = Frame()->m_hWnd;
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(ReadFile(Path("k.txt")), "!keep");
    EXPECT_TRUE(Pump());   // the main window's end posts WM_QUIT
}

// MDI: a document per child frame, numbered titles, the child's menu on the bar while it
// is active, routing through the active child before the main frame.
TEST_F(DocView, MdiTemplateFramesAndMenus) {
    auto* t = new CMultiDocTemplate(130, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild), RUNTIME_CLASS(CTestView));
    theApp.AddDocTemplate(t);
    auto* main = new CTestMDIFrame;
    ASSERT_TRUE(main->LoadFrame(129, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    theApp.m_pMainWnd = main;
    main->ShowWindow(SW_SHOW);
    HMENU mainMenu = main->m_hMenuDefault;
    EXPECT_EQ(::GetMenu(main->m_hWnd), mainMenu);

    CDocument* d1 = t->OpenDocumentFile(nullptr);
    CDocument* d2 = t->OpenDocumentFile(nullptr);
    ASSERT_TRUE(d1 && d2 && d1 != d2);
    EXPECT_EQ(d1->GetTitle(), "Document1");
    EXPECT_EQ(d2->GetTitle(), "Document2");
    EXPECT_EQ(main->GetActiveDocument(), d2);
    EXPECT_EQ(::GetMenu(main->m_hWnd), t->m_hMenuShared);
    EXPECT_EQ(Caption(main), "Document2 - TestApp");

    g_log.clear();
    main->SendMessage(WM_COMMAND, 100, 0);
    main->SendMessage(WM_COMMAND, 101, 0);
    main->SendMessage(WM_COMMAND, 102, 0);
    main->SendMessage(WM_COMMAND, 103, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view100", "doc101", "main102", "app103"}));

    WriteFile(Path("m.txt"), "mdi");
    CDocument* d3 = theApp.OpenDocumentFile(Path("m.txt"));
    ASSERT_NE(d3, nullptr);
    EXPECT_EQ(theApp.OpenDocumentFile(Path("m.txt")), d3);   // already open: brought forward
    EXPECT_EQ(theApp.GetOpenDocumentCount(), 3);

    theApp.CloseAllDocuments(FALSE);
    Pump();
    EXPECT_EQ(theApp.GetOpenDocumentCount(), 0);
    EXPECT_EQ(::GetMenu(main->m_hWnd), mainMenu);
}

// The control's notifications reach the view through its frame: EN_CHANGE marks the
// document modified, WM_NOTIFY codes arrive at ON_NOTIFY_REFLECT with their result.
TEST_F(DocView, ControlNotificationsAreReflectedToTheView) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_FALSE(Doc()->m_bModified);
    Type("typed");
    EXPECT_TRUE(Doc()->m_bModified);   // set by EN_CHANGE, not only by the control's flag
    Doc()->SetModifiedFlag(FALSE);
    EXPECT_FALSE(View()->GetRichEditCtrl().GetModify());
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(AFX_IDW_PANE_FIRST, EN_CHANGE), (LPARAM)View()->m_hWnd);
    EXPECT_TRUE(Doc()->IsModified());

    ENLINK link = {};
    link.nmhdr.hwndFrom = View()->m_hWnd;
    link.nmhdr.idFrom = AFX_IDW_PANE_FIRST;
    link.nmhdr.code = EN_LINK;
    EXPECT_EQ(Frame()->SendMessage(WM_NOTIFY, AFX_IDW_PANE_FIRST, (LPARAM)&link), 7);
    EXPECT_EQ(g_log, std::vector<std::string>{"link"});
}

// Pastes ask the view first (through the control's OLE callback); a refusal inserts nothing.
TEST_F(DocView, PastesAskQueryAcceptData) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    ASSERT_TRUE(OpenClipboard(Frame()->m_hWnd));
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 6);
    memcpy(GlobalLock(h), "paste", 6);
    GlobalUnlock(h);
    SetClipboardData(CF_TEXT, h);
    CloseClipboard();

    View()->m_bRefuse = TRUE;
    View()->SendMessage(WM_PASTE);
    EXPECT_GT(View()->m_nQueries, 0);
    EXPECT_EQ(Text(), "");
    View()->m_bRefuse = FALSE;
    View()->SendMessage(WM_PASTE);
    EXPECT_EQ(Text(), "paste");
}

// WrapNone keeps a long line on one line; WrapToWindow breaks it at the window edge.
TEST_F(DocView, WordWrapModes) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    Frame()->SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOZORDER);
    CString line;
    for (int i = 0; i < 60; i++) line += "word ";
    Type(line);
    View()->m_nWordWrap = CRichEditView::WrapNone;
    View()->WrapChanged();
    EXPECT_EQ(View()->GetRichEditCtrl().GetLineCount(), 1);
    View()->m_nWordWrap = CRichEditView::WrapToWindow;
    View()->WrapChanged();
    EXPECT_GT(View()->GetRichEditCtrl().GetLineCount(), 1);
}

// The modeless Find dialog reports to the view (its registered message); Find Next selects
// the next match without wrapping; closing the dialog clears the shared find state.
TEST_F(DocView, FindDialogReportsToTheView) {
    AddSdiTemplate();
    theApp.OnFileNew();
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    Type("one two one two");
    CRichEditCtrl& ctrl = View()->GetRichEditCtrl();
    ctrl.SetSel(0, 0);
    View()->OnEditFindReplace(TRUE);
    CRichEditFindState& st = CRichEditView::GetFindState();
    ASSERT_NE(st.pFindReplaceDlg, nullptr);
    HWND dlg = st.pFindReplaceDlg->m_hWnd;
    ASSERT_TRUE(IsWindow(dlg));
    SetDlgItemTextA(dlg, 1152 /* the find text edit */, "two");
    SendMessageA(dlg, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dlg, IDOK));   // "Find Next"
    EXPECT_TRUE(st.bNext);   // no direction buttons: down
    long s, e;
    ctrl.GetSel(s, e);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(st.strFind, "two");
    View()->OnEditRepeat();
    ctrl.GetSel(s, e);
    EXPECT_EQ(s, 12);
    View()->OnEditRepeat();   // nothing after the last match: the selection stays
    ctrl.GetSel(s, e);
    EXPECT_EQ(s, 12);
    SendMessageA(dlg, WM_COMMAND, IDCANCEL, (LPARAM)GetDlgItem(dlg, IDCANCEL));
    Pump();
    EXPECT_FALSE(IsWindow(dlg));
    EXPECT_EQ(st.pFindReplaceDlg, nullptr);
}

// Files beyond the controls' default text limit (32 KB) load whole and save back whole.
TEST_F(DocView, LargeFilesLoadWhole) {
    for (CRuntimeClass* viewClass : {RUNTIME_CLASS(CTestView), RUNTIME_CLASS(CTestView20)}) {
        TearDown();
        SetUp();
        AddSdiTemplate(viewClass);
        std::string text;
        for (int i = 0; text.size() < 300 * 1024; i++) text += "line " + std::to_string(i) + " of a longer file\r\n";
        WriteFile(Path("big.txt"), text);
        ASSERT_NE(theApp.OpenDocumentFile(Path("big.txt")), nullptr);
        EXPECT_EQ(View()->GetWindowTextLength(), (int)text.size()) << viewClass->m_lpszClassName;
        ASSERT_TRUE(Doc()->OnSaveDocument(Path("big2.txt")));
        EXPECT_TRUE(ReadFile(Path("big2.txt")) == text) << viewClass->m_lpszClassName;
    }
}
