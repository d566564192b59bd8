// Property sheets and pages on the system's PropertySheet (OK, Cancel, a failed check, a page
// never shown), and CFileDialog's name confirmation in both dialog forms. Each test drives the
// modal dialog from a timer inside its own loop.
#include "classlib.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {
class CSheetApp : public CWinApp {
public:
    CSheetApp() : CWinApp("SheetTest") {}
    std::vector<CString> prompts;
    int DoMessageBox(LPCSTR lpszPrompt, UINT, UINT) override {
        prompts.push_back(lpszPrompt);
        return IDOK;
    }
};
CSheetApp theApp;

// A page with a number from 1 to 10 in edit 1000; counts its notifications.
class CNumberPage : public CPropertyPage {
public:
    explicit CNumberPage(UINT id) : CPropertyPage(id) {}
    int m_value = 5;
    int inits = 0, oks = 0, cancels = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1000, m_value);
        DDV_MinMaxInt(pDX, m_value, 1, 10);
    }
    BOOL OnInitDialog() override {
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
};

// Runs the steps, one per timer tick, while a modal dialog of this thread runs; the dialog
// given to each step is the active window.
class Script {
public:
    explicit Script(std::vector<std::function<void(HWND)>> steps) : steps_(std::move(steps)) {
        s_current = this;
        timer_ = ::SetTimer(nullptr, 0, 150, &Tick);
    }
    ~Script() {
        ::KillTimer(nullptr, timer_);
        s_current = nullptr;
    }
    size_t Done() const { return next_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* s = s_current;
        if (!s || s->busy_ || s->next_ >= s->steps_.size()) return;
        HWND active = ::GetActiveWindow();
        if (!active) return;
        s->busy_ = true;
        s->steps_[s->next_++](active);
        s->busy_ = false;
    }
    static Script* s_current;
    std::vector<std::function<void(HWND)>> steps_;
    size_t next_ = 0;
    bool busy_ = false;
    UINT_PTR timer_ = 0;
};
Script* Script::s_current = nullptr;

HWND PageEdit(HWND sheet) { return ::GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), 1000); }

struct SheetFixture : ::testing::Test {
    void SetUp() override { theApp.prompts.clear(); }
    CNumberPage first{201}, second{202};
    INT_PTR Run(std::vector<std::function<void(HWND)>> steps) {
        CPropertySheet sheet("Sheet");
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        Script script(std::move(steps));
        return sheet.DoModal();
    }
};

TEST_F(SheetFixture, OkTakesTheShownPagesAndLeavesAPageNeverShown) {
    first.m_value = 3;
    second.m_value = 42;  // out of range, but never shown: never checked
    std::vector<CString> text;
    INT_PTR result = Run({
        [&](HWND sheet) {
            char buf[16];
            ::GetWindowTextA(PageEdit(sheet), buf, sizeof buf);
            text.push_back(buf);
            ::SetWindowTextA(PageEdit(sheet), "7");
        },
        [](HWND sheet) { PropSheet_PressButton(sheet, PSBTN_OK); },
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0], "3");
    EXPECT_EQ(first.m_value, 7);
    EXPECT_EQ(first.oks, 1);
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(second.oks, 0);
    EXPECT_EQ(second.m_value, 42);
    EXPECT_TRUE(theApp.prompts.empty());
}

TEST_F(SheetFixture, FailedCheckKeepsThePageInFrontAndTheSheetOpen) {
    std::vector<HWND> pages;
    INT_PTR result = Run({
        [](HWND sheet) { ::SetWindowTextA(PageEdit(sheet), "99"); },
        [&](HWND sheet) {
            HWND before = PropSheet_GetCurrentPageHwnd(sheet);
            PropSheet_SetCurSel(sheet, nullptr, 1);
            pages.push_back(before);
            pages.push_back(PropSheet_GetCurrentPageHwnd(sheet));
        },
        [](HWND sheet) { PropSheet_PressButton(sheet, PSBTN_OK); },
        [&](HWND sheet) {
            pages.push_back(PropSheet_GetCurrentPageHwnd(sheet));
            ::SetWindowTextA(PageEdit(sheet), "2");
            PropSheet_PressButton(sheet, PSBTN_OK);
        },
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1], pages[0]);
    EXPECT_EQ(pages[2], pages[0]);
    EXPECT_EQ(theApp.prompts.size(), 2u);  // once for the tab, once for OK
    EXPECT_EQ(first.m_value, 2);
    EXPECT_EQ(first.oks, 1);
    EXPECT_EQ(second.inits, 0);
}

TEST_F(SheetFixture, CancelTakesNothing) {
    first.m_value = 4;
    second.m_value = 6;
    INT_PTR result = Run({
        [](HWND sheet) { PropSheet_SetCurSel(sheet, nullptr, 1); },
        [](HWND sheet) { ::SetWindowTextA(PageEdit(sheet), "9"); },
        [](HWND sheet) { PropSheet_PressButton(sheet, PSBTN_CANCEL); },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(first.m_value, 4);   // left for page 2 but not taken back by Cancel
    EXPECT_EQ(second.m_value, 6);
    EXPECT_EQ(first.oks + second.oks, 0);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(first.cancels, 1);
    EXPECT_EQ(second.cancels, 1);
}

// A file dialog that counts the confirmations of a name and takes box 1024.
class CCountingFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    int confirmations = 0;
    int m_bBox = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, 1024, m_bBox); }
    BOOL OnFileNameOK() override {
        ++confirmations;
        UpdateData(TRUE);
        return FALSE;
    }
};

// The name box: 1148 in the Explorer form (inside the system's dialog), 1152 in the old one.
HWND NameBox(HWND dialog) {
    HWND h = ::GetDlgItem(dialog, 1148);
    return h ? h : ::GetDlgItem(dialog, 1152);
}

TEST(FileDialog, NameConfirmedOnceInBothForms) {
    char dir[MAX_PATH], path[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    ::GetTempFileNameA(dir, "fdt", 0, path);
    for (bool explorer : {true, false}) {
        SCOPED_TRACE(explorer ? "Explorer" : "old form");
        CCountingFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "All (*.*)|*.*||");
        dlg.m_ofn.Flags |= OFN_ENABLETEMPLATE;
        dlg.m_ofn.lpTemplateName = MAKEINTRESOURCEA(explorer ? 203 : 204);
        if (!explorer) dlg.m_ofn.Flags &= ~OFN_EXPLORER;
        bool sawBox = false;
        Script script({
            [&](HWND dialog) {
                sawBox = dlg.GetDlgItem(1024) != nullptr && dlg.m_hWnd != nullptr;
                ::SendMessageA(::GetDlgItem(dlg.m_hWnd, 1024), BM_SETCHECK, BST_CHECKED, 0);
                ::SendMessageA(NameBox(dialog), WM_SETTEXT, 0, (LPARAM)path);
                ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(dialog, IDOK));
            },
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(sawBox);
        EXPECT_EQ(dlg.confirmations, 1);
        EXPECT_TRUE(dlg.m_bBox);
        EXPECT_TRUE(dlg.GetPathName().CompareNoCase(path) == 0) << dlg.GetPathName().GetString();
    }
    ::DeleteFileA(path);
}

}  // namespace
