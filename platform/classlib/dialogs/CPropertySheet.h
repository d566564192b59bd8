// Property sheets and their pages on the system's PropertySheet: each page object is bound to
// its dialog when the sheet creates it (WM_INITDIALOG), pages that are never shown are never
// created and take no part in data exchange. Declares CPropertySheet and CPropertyPage.
#pragma once
#include <vector>

#include "CDialog.h"

class CPropertySheet;

// One page of a sheet, from a child dialog template (WS_CHILD | WS_CAPTION; the caption is the
// tab's text).
class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // The page comes to the front: the members go into the controls (after the first time,
    // when OnInitDialog already did it). FALSE keeps it from being shown.
    virtual BOOL OnSetActive();
    // The page is left, or OK is pressed while it is in front: the controls' values are
    // checked and taken; FALSE keeps the page in front and the sheet open.
    virtual BOOL OnKillActive();
    // OK was pressed: every created page gets it, in page order.
    void OnOK() override;
    // Cancel was pressed or the sheet was closed: every created page gets it.
    void OnCancel() override;
    // Whether Cancel may close the sheet.
    virtual BOOL OnQueryCancel();
    BOOL OnInitDialog() override;
    // Tells the sheet that the page has changes (enables Apply where the sheet has it).
    void SetModified(BOOL bChanged = TRUE);

    PROPSHEETPAGEA m_psp;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The page's dialog procedure: binds the page object at WM_INITDIALOG.
    static INT_PTR CALLBACK PageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    CString m_strCaption;
    BOOL m_bFirstSetActive = TRUE;

    friend class CPropertySheet;
};

// A modal sheet of pages. The pages belong to the caller and must outlive DoModal.
class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return (int)m_pages.size(); }
    CPropertyPage* GetPage(int nPage) const { return m_pages.at(nPage); }
    // While the sheet runs: the page in front and its index.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    void SetTitle(LPCSTR lpszText) { m_strCaption = lpszText; }

    // Runs the sheet, owned by the parent given or else the main window: IDOK or IDCANCEL
    // (-1 when it could not be created).
    virtual INT_PTR DoModal();

    // The header given to the system; flags such as PSH_NOAPPLYNOW may be added before DoModal.
    PROPSHEETHEADERA m_psh;

protected:
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;
};
