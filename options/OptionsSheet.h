// The Options property sheet: File Types, Save, Captions and Advanced.
#pragma once
#include "classlib.h"
#include "options/FileTypesPage.h"
#include "options/TreeOptionsCtrl.h"

// "Save": automatic saving, backup copies and recovery copies.
class CSavePage : public CPropertyPage {
public:
    CSavePage();
    BOOL m_bAutoSave = FALSE;
    BOOL m_bCreateBackup = FALSE;
    int m_nAutoSaveMinutes = 5;
    BOOL m_bRecovery = TRUE;
    CSpinButtonCtrl m_ctrlSpin;
    CButton m_ctrlAutoSave;
    CEdit m_ctrlMinutes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAutoSave();
    DECLARE_MESSAGE_MAP()
};

// "Captions": what the title bar shows of the document.
class CCaptionsPage : public CPropertyPage {
public:
    CCaptionsPage();
    BOOL m_bFullCaption = FALSE;
    BOOL m_bOnlyFilename = FALSE;
    BOOL m_bTitlePrefix = FALSE;
    BOOL m_bMDIMode = FALSE;  // in MDI the two title options are always off

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnOnlyFilename();
    DECLARE_MESSAGE_MAP()

private:
    // "Only the title" rules out the prefix.
    void ApplyOnlyFilenameRule();
};

// "Advanced": the tree of check boxes.
class COptionsPropertyPage1 : public CPropertyPage {
public:
    COptionsPropertyPage1();

    CTreeOptionsCtrl m_ctrlTree;
    BOOL m_bUseMDI = FALSE;
    BOOL m_bFlatToolbar = FALSE;
    BOOL m_bBitmapMenu = FALSE;
    BOOL m_bAlwaysOnTop = FALSE;
    BOOL m_bMinimizeToTray = FALSE;
    BOOL m_bRememberPosition = FALSE;
    BOOL m_bReuseInstance = FALSE;
    BOOL m_bPreload = FALSE;
    BOOL m_bFileNotification = TRUE;
    BOOL m_bStartWithEmpty = TRUE;
    BOOL m_bMDIMaximize = FALSE;
    BOOL m_bUseRichEdit20 = FALSE;
    BOOL m_bPlainHTMLHelp = FALSE;
    // The items of the values above, in the same order; null where not shown.
    HTREEITEM m_hItems[13] = {};

    // Which optional items the tree offers: "Flat Toolbars" (the Standard bar can draw flat),
    // "Preload DLL's" (Windows 4.0 or later) and the MDI group (MDI mode).
    BOOL m_bShowFlatToolbar = FALSE;
    BOOL m_bShowPreload = FALSE;
    BOOL m_bShowMDI = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void BuildTree();
    CImageList m_imageList;
};

class COptionsPropertySheet : public CPropertySheet {
public:
    COptionsPropertySheet(UINT nIDCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);
    CFileTypesPage m_pageFileTypes;
    CSavePage m_pageSave;
    CCaptionsPage m_pageCaptions;
    COptionsPropertyPage1 m_pageAdvanced;
};
