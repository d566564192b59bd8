// The File Types page of the Options sheet and its File Filter dialog: the list of file types
// offered by the Open and Save As dialogs.
#pragma once
#include "classlib.h"

// One file type: its name and its patterns.
class CFileFilterDlg : public CDialog {
public:
    explicit CFileFilterDlg(CWnd* pParent = nullptr);
    CString m_strExtensions;
    CString m_strFileType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CFileTypesPage : public CPropertyPage {
public:
    CFileTypesPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Writes the list (the sheet's OK); Cancel writes nothing.
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnModify();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnDblClkList();
    DECLARE_MESSAGE_MAP()

private:
    // Moves the selected entry by one place, keeping it selected.
    void MoveSelection(int delta);
    // The list box 1021, bound when the page is created.
    CListBox* List() { return &m_list; }
    CListBox m_list;
};
