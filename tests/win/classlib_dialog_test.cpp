// CDialog in the library's modal loop with dialog data exchange: values in and out, the
// standard messages of failed checks (the dialog stays open), idle updates of controls, and
// the report of an exception that leaves the initialisation.
#include "classlib.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {
class CDialogApp : public CWinApp {
public:
    CDialogApp() : CWinApp("DialogTest") {}
    std::vector<CString> prompts;
    std::function<void()> onMessageBox;
    int DoMessageBox(LPCSTR lpszPrompt, UINT, UINT) override {
        prompts.push_back(lpszPrompt);
        if (onMessageBox) onMessageBox();
        return IDOK;
    }
};
CDialogApp theApp;

// A dialog template in memory: an edit (1000), a list (1026), a check box (1024), OK, Cancel.
class Template {
public:
    Template() {
        Align();
        auto* dt = Put<DLGTEMPLATE>();
        dt->style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
        dt->cdit = 5;
        dt->cx = 200;
        dt->cy = 120;
        Word(0);
        Word(0);
        Text("Test");
        Word(8);
        Text("MS Shell Dlg");
        Item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 80, 14, 1000, 0x0081);
        Item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOTIFY, 10, 30, 80, 40, 1026, 0x0083);
        Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 80, 80, 12, 1024, 0x0080);
        Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 120, 10, 50, 14, IDOK, 0x0080);
        Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 120, 30, 50, 14, IDCANCEL, 0x0080);
    }
    LPCDLGTEMPLATE Get() const { return (LPCDLGTEMPLATE)m_bytes.data(); }

private:
    template <class T> T* Put() {
        size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof(T));
        return (T*)&m_bytes[at];
    }
    void Word(WORD w) { *Put<WORD>() = w; }
    void Text(const char* s) {
        for (; *s; s++) Word((WORD)(unsigned char)*s);
        Word(0);
    }
    void Align() {
        while (m_bytes.size() % 4) m_bytes.push_back(0);
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD cls) {
        Align();
        auto* it = Put<DLGITEMTEMPLATE>();
        it->style = style;
        it->x = x;
        it->y = y;
        it->cx = cx;
        it->cy = cy;
        it->id = id;
        Word(0xFFFF);
        Word(cls);
        Word(0);   // no text
        Word(0);   // no creation data
    }
    std::vector<BYTE> m_bytes;
};

// Exchanges a value (1..10, like a line number), a mode (list index) and a check box;
// each idle pass runs the next step of a script.
class CTestDialog : public CDialog {
public:
    long m_value = 1;
    int m_mode = -1;
    int m_check = 1;
    int m_kicks = 0;
    std::vector<std::function<void(CTestDialog&)>> script;
    BOOL m_okWasEnabled = TRUE;

    BOOL OnInitDialog() override {
        CListBox* list = (CListBox*)GetDlgItem(1026);
        list->AddString("Line");
        list->AddString("Character");
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1000, m_value);
        DDV_MinMaxInt(pDX, (int)m_value, 1, 10);
        DDX_LBIndex(pDX, 1026, m_mode);
        DDX_Check(pDX, 1024, m_check);
    }
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM) {
        UpdateDialogControls(this, FALSE);
        if (m_kicks < (int)script.size()) script[(size_t)m_kicks](*this);
        m_kicks++;
        return FALSE;
    }
    afx_msg void OnUpdateOK(CCmdUI* p) { p->Enable(((CListBox*)GetDlgItem(1026))->GetCurSel() != LB_ERR); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDOK, OnUpdateOK)
END_MESSAGE_MAP()

class Dialogs : public ::testing::Test {
protected:
    Template tmpl;
    static void SetUpTestSuite() { AfxWinInit(GetModuleHandleA(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL); }
    void SetUp() override {
        theApp.prompts.clear();
        theApp.onMessageBox = nullptr;
    }
};

void SetEdit(CTestDialog& d, LPCSTR text) { d.SetDlgItemText(1000, text); }
void Press(CTestDialog& d, int id) { d.PostMessage(WM_COMMAND, id, 0); }
}

// The members go into the controls and come back with OK; the idle update enables OK
// only while a list item is selected.
TEST_F(Dialogs, ValuesGoInAndComeBackOnOK) {
    CTestDialog dlg;
    dlg.InitModalIndirect(tmpl.Get());
    dlg.m_value = 3;
    dlg.script = {
        [](CTestDialog& d) {
            char text[16];
            d.GetDlgItemText(1000, text, sizeof text);
            EXPECT_STREQ(text, "3");
            EXPECT_EQ(d.IsDlgButtonChecked(1024), 1u);
            EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            ((CListBox*)d.GetDlgItem(1026))->SetCurSel(1);
            SetEdit(d, " 7 ");
            d.CheckDlgButton(1024, 0);
            d.PostMessage(WM_NULL);
        },
        [](CTestDialog& d) {
            EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            Press(d, IDOK);
        },
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_value, 7);
    EXPECT_EQ(dlg.m_mode, 1);
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_TRUE(theApp.prompts.empty());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// A value out of range or not a number: the standard message, the dialog stays open with
// the focus on the edit; Cancel then ends it.
TEST_F(Dialogs, FailedChecksKeepTheDialogOpen) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {{"11", "Please enter an integer between 1 and 10."},
                 {"0", "Please enter an integer between 1 and 10."},
                 {"abc", "Please enter an integer."},
                 {"", "Please enter an integer."}};
    for (const Case& c : cases) {
        theApp.prompts.clear();
        CTestDialog dlg;
        dlg.InitModalIndirect(tmpl.Get());
        bool stayedOpen = false;
        bool focusOnEdit = false;
        dlg.script = {
            [&](CTestDialog& d) {
                SetEdit(d, c.text);
                ((CListBox*)d.GetDlgItem(1026))->SetCurSel(0);   // OK is enabled only with a selection
                d.SendMessage(WM_COMMAND, IDOK, 0);
                stayedOpen = d.ContinueModal() != FALSE;
                focusOnEdit = ::GetFocus() == ::GetDlgItem(d.m_hWnd, 1000);
                Press(d, IDCANCEL);
            },
        };
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.text;
        EXPECT_TRUE(stayedOpen) << c.text;
        EXPECT_TRUE(focusOnEdit) << c.text;
        ASSERT_EQ(theApp.prompts.size(), 1u) << c.text;
        EXPECT_EQ(theApp.prompts[0], c.message);
    }
}

// Throws from OnInitDialog with the wait cursor on: a file error, or a user abort.
class CThrowingDialog : public CTestDialog {
public:
    explicit CThrowingDialog(bool bUserAbort) : m_bUserAbort(bUserAbort) {}
    BOOL OnInitDialog() override {
        theApp.BeginWaitCursor();
        if (m_bUserAbort) AfxThrowUserException();
        AfxThrowFileException(CFileException::fileNotFound, -1, "x.txt");
    }
    bool m_bUserAbort;
};

// An exception that leaves OnInitDialog is reported as one that leaves a message handler:
// the wait cursor ends and the user reads what failed (a user abort tells nothing more);
// the dialog stays up until it is closed.
TEST_F(Dialogs, ExceptionsOfTheInitialisationAreReported) {
    struct Case {
        bool userAbort;
        std::vector<CString> prompts;
    } cases[] = {{false, {"x.txt was not found."}}, {true, {}}};
    for (const Case& c : cases) {
        theApp.prompts.clear();
        CThrowingDialog dlg(c.userAbort);
        dlg.InitModalIndirect(tmpl.Get());
        bool shown = false;
        dlg.script = {[&](CTestDialog& d) {
            shown = d.IsWindowVisible() != FALSE;
            Press(d, IDCANCEL);
        }};
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.userAbort;
        EXPECT_TRUE(shown) << c.userAbort;
        EXPECT_EQ(theApp.m_nWaitCursorCount, 0) << c.userAbort;
        EXPECT_EQ(theApp.prompts, c.prompts) << c.userAbort;
    }
}

// A dialog without its template fails as -1 instead of showing anything.
TEST_F(Dialogs, MissingTemplateFails) {
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
}
