#include "options/OptionsSheet.h"

#include "resource.h"

// The order of the calls gives the index that iSelectPage refers to: 0 is File Types, 3 is
// Advanced. The sheet keeps pointers to the pages, which live as its members.
COptionsPropertySheet::COptionsPropertySheet(UINT nIDCaption, CWnd* pParent, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParent, iSelectPage) {
    AddPage(&m_pageFileTypes);
    AddPage(&m_pageSave);
    AddPage(&m_pageCaptions);
    AddPage(&m_pageAdvanced);
}

// ---------------------------------------------------------------- Save

BEGIN_MESSAGE_MAP(CSavePage, CPropertyPage)
    ON_BN_CLICKED(IDC_SAVE_AUTOSAVE, OnAutoSave)
END_MESSAGE_MAP()

CSavePage::CSavePage() : CPropertyPage(IDD_SAVE_PAGE) {}

void CSavePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVE_SPIN, m_ctrlSpin);
    DDX_Control(pDX, IDC_SAVE_AUTOSAVE, m_ctrlAutoSave);
    DDX_Control(pDX, IDC_SAVE_MINUTES, m_ctrlMinutes);
    DDX_Check(pDX, IDC_SAVE_AUTOSAVE, m_bAutoSave);
    DDX_Check(pDX, IDC_SAVE_BACKUP, m_bCreateBackup);
    DDX_Check(pDX, IDC_SAVE_RECOVERY, m_bRecovery);
    DDX_Text(pDX, IDC_SAVE_MINUTES, m_nAutoSaveMinutes);
    DDV_MinMaxInt(pDX, m_nAutoSaveMinutes, 1, 60);
}

BOOL CSavePage::OnInitDialog() {
    // The base call runs the load pass, which attaches the controls and sets the check box; the
    // lines below need both.
    CPropertyPage::OnInitDialog();
    m_ctrlSpin.SetRange(1, 60);
    // Setting a check box from code sends no click, so the enabled state is set here once.
    OnAutoSave();
    return TRUE;
}

// The minutes can be edited while automatic saving is on; the arrows stay enabled.
void CSavePage::OnAutoSave() { m_ctrlMinutes.EnableWindow(m_ctrlAutoSave.GetCheck() == BST_CHECKED); }

// ---------------------------------------------------------------- Captions

BEGIN_MESSAGE_MAP(CCaptionsPage, CPropertyPage)
    ON_BN_CLICKED(IDC_CAPTION_ONLYFILENAME, OnOnlyFilename)
END_MESSAGE_MAP()

CCaptionsPage::CCaptionsPage() : CPropertyPage(IDD_CAPTIONS_PAGE) {}

void CCaptionsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CAPTION_FULL, m_bFullCaption);
    DDX_Check(pDX, IDC_CAPTION_ONLYFILENAME, m_bOnlyFilename);
    DDX_Check(pDX, IDC_CAPTION_PREFIX, m_bTitlePrefix);
    if (pDX->m_bSaveAndValidate) return;
    ApplyOnlyFilenameRule();
    // Comes after ApplyOnlyFilenameRule, which enables the prefix box when the other box is clear;
    // the other way round it could be edited in MDI.
    if (m_bMDIMode) {
        GetDlgItem(IDC_CAPTION_ONLYFILENAME)->EnableWindow(FALSE);
        GetDlgItem(IDC_CAPTION_PREFIX)->EnableWindow(FALSE);
    }
}

void CCaptionsPage::OnOnlyFilename() { ApplyOnlyFilenameRule(); }

void CCaptionsPage::ApplyOnlyFilenameRule() {
    CWnd* prefix = GetDlgItem(IDC_CAPTION_PREFIX);
    // Asks the control, not m_bOnlyFilename, which still holds the old value when a click arrives.
    // Clearing the box later enables the prefix again but leaves it unticked.
    if (IsDlgButtonChecked(IDC_CAPTION_ONLYFILENAME) == BST_CHECKED) {
        m_bTitlePrefix = FALSE;
        CheckDlgButton(IDC_CAPTION_PREFIX, BST_UNCHECKED);
        prefix->EnableWindow(FALSE);
    } else {
        prefix->EnableWindow(TRUE);
    }
}

// ---------------------------------------------------------------- Advanced

namespace {

// The thirteen values of the Advanced page with their item texts, in item order.
struct AdvancedItem {
    BOOL COptionsPropertyPage1::*value;
    UINT text;
};
// The position here is also the index into m_hItems and the number passed to add in BuildTree, so
// a reordering has to change those calls too. It is not the display order: item 8 stands in the
// last group, after 9 and 10.
const AdvancedItem kAdvancedItems[13] = {
    {&COptionsPropertyPage1::m_bUseMDI, IDS_OPT_USEMDI},
    {&COptionsPropertyPage1::m_bFlatToolbar, IDS_OPT_FLATTOOLBAR},
    {&COptionsPropertyPage1::m_bBitmapMenu, IDS_OPT_BITMAPMENU},
    {&COptionsPropertyPage1::m_bAlwaysOnTop, IDS_OPT_ALWAYSONTOP},
    {&COptionsPropertyPage1::m_bMinimizeToTray, IDS_OPT_MINIMIZETOTRAY},
    {&COptionsPropertyPage1::m_bRememberPosition, IDS_OPT_REMEMBERPOSITION},
    {&COptionsPropertyPage1::m_bReuseInstance, IDS_OPT_REUSEINSTANCE},
    {&COptionsPropertyPage1::m_bPreload, IDS_OPT_PRELOAD},
    {&COptionsPropertyPage1::m_bFileNotification, IDS_OPT_FILENOTIFICATION},
    {&COptionsPropertyPage1::m_bStartWithEmpty, IDS_OPT_STARTWITHEMPTY},
    {&COptionsPropertyPage1::m_bMDIMaximize, IDS_OPT_MDIMAXIMIZE},
    {&COptionsPropertyPage1::m_bUseRichEdit20, IDS_OPT_USERICHEDIT20},
    {&COptionsPropertyPage1::m_bPlainHTMLHelp, IDS_OPT_PLAINHTMLHELP},
};

// Group pictures of the image list.
enum { kImageAppearance = 4, kImageShell = 5, kImageMisc = 6, kImageMDI = 7 };

CString Text(UINT id) {
    CString s;
    s.LoadString(id);
    return s;
}

}  // namespace

COptionsPropertyPage1::COptionsPropertyPage1() : CPropertyPage(IDD_OPTIONS_ADVANCED) {}

void COptionsPropertyPage1::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OPTIONS_TREE, m_ctrlTree);
    // Built only when loading, before the loop needs the handles. Rebuilding while saving would
    // replace the user's ticks with the initial ones.
    if (!pDX->m_bSaveAndValidate) BuildTree();
    for (int i = 0; i < 13; ++i)
        if (m_hItems[i]) DDX_TreeCheck(pDX, IDC_OPTIONS_TREE, m_hItems[i], this->*kAdvancedItems[i].value);
}

// The groups and their check boxes, made anew at every load; an item left out keeps its value.
void COptionsPropertyPage1::BuildTree() {
    if (!m_imageList.GetSafeHandle()) m_imageList.Create(IDB_TREEOPTIONS, 16, 0, RGB(255, 0, 255));
    m_ctrlTree.SetImageList(&m_imageList, TVSIL_NORMAL);
    m_ctrlTree.DeleteAllItems();
    // The old handles died with the items. Those not added again stay null, which makes the
    // exchange loop skip them.
    for (HTREEITEM& h : m_hItems) h = nullptr;
    auto add = [&](int index, HTREEITEM group) {
        // The initial tick is provisional; the loop in DoDataExchange sets the real state right
        // after.
        m_hItems[index] = m_ctrlTree.InsertCheckBox(Text(kAdvancedItems[index].text), group, TRUE);
    };
    HTREEITEM appearance = m_ctrlTree.InsertGroup(Text(IDS_OPT_GROUP_APPEARANCE), kImageAppearance);
    add(0, appearance);
    if (m_bShowFlatToolbar) add(1, appearance);
    add(2, appearance);
    add(3, appearance);
    HTREEITEM shell = m_ctrlTree.InsertGroup(Text(IDS_OPT_GROUP_SHELL), kImageShell);
    add(4, shell);
    add(5, shell);
    add(6, shell);
    if (m_bShowPreload) add(7, shell);
    if (m_bShowMDI) {
        HTREEITEM mdi = m_ctrlTree.InsertGroup(Text(IDS_OPT_GROUP_MDI), kImageMDI);
        add(9, mdi);
        add(10, mdi);
        m_ctrlTree.Expand(mdi, TVE_EXPAND);
    }
    HTREEITEM misc = m_ctrlTree.InsertGroup(Text(IDS_OPT_GROUP_MISC), kImageMisc);
    add(8, misc);
    add(11, misc);
    add(12, misc);
    // A group can expand only once it has children, so this follows the insertions.
    m_ctrlTree.Expand(appearance, TVE_EXPAND);
    m_ctrlTree.Expand(shell, TVE_EXPAND);
    m_ctrlTree.Expand(misc, TVE_EXPAND);
    m_ctrlTree.EnsureVisible(appearance);
}
