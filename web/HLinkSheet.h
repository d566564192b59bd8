// The Properties sheet of a hyperlink: one General page with the link's text and address.
#pragma once
#include "classlib.h"

class CHLinkStatic;

class CHLinkPage : public CPropertyPage {
public:
    CHLinkPage();
    BOOL OnInitDialog() override;
    // The link the page describes; null until set.
    CHLinkStatic* m_pLink = nullptr;
};

class CHLinkSheet : public CPropertySheet {
public:
    CHLinkSheet(UINT nIDCaption, CWnd* pParentWnd);
    CHLinkPage m_page;
};
