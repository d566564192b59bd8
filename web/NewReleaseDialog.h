// "New Release Available!": the published release, its date and a link to its download page.
#pragma once
#include "classlib.h"
#include "web/HLinkStatic.h"

class CNewReleaseDialog : public CDialog {
public:
    explicit CNewReleaseDialog(CWnd* pParent = nullptr);

    CString m_strVersion;
    CString m_strReleaseDate;
    CString m_strPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CHLinkStatic m_wndPage;
};
