// The File Associations dialog: the standard text file types with a check for each one that
// opens in this editor, and the extra shell entries to add with them.
#pragma once
#include "classlib.h"
#include "shell/AssociationLogic.h"

class CFileAssociationsDialog : public CDialog {
public:
    explicit CFileAssociationsDialog(CWnd* pParent = nullptr);

    // Read from the registry when built; after Yes, the checks of the list.
    BOOL m_bAssociated[verbix::shell::kFileTypeCount] = {};
    int m_bNeverShow = FALSE;
    int m_bSpeechItems = FALSE;
    int m_bSendTo = FALSE;
    int m_bAppPath = FALSE;
    int m_bSubstitute = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CCheckListBox m_ctlList;
    BOOL m_bWindowsNT = FALSE;
};
