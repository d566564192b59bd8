// The about box: the program's version and copyright and two links to the maker.
#pragma once
#include "classlib.h"
#include "web/HLinkStatic.h"

class CAboutDialog : public CDialog {
public:
    explicit CAboutDialog(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CHLinkStatic m_wndWeb;
    CHLinkStatic m_wndEmail;
};
