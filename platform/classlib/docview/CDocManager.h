// CDocManager: the application's list of document templates, and New, Open, Save All
// and Close All across them. DoPromptFileName shows the Open or Save As dialog.
#pragma once
#include "CDocTemplate.h"

class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager() = default;
    ~CDocManager() override;   // deletes the templates (their m_bAutoDelete set)

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const;
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual int GetOpenDocumentCount();

    // Asks for a file name: the Open dialog (bOpenFileDialog) or Save As, titled with
    // string nIDSTitle, filters from the templates. TRUE with fileName set on OK.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // Opens a file (surrounding double quotes removed); an already open document is
    // brought to the front. nullptr when it failed.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual void OnFileNew();
    virtual void OnFileOpen();
    virtual BOOL OnDDECommand(LPSTR lpszCommand) { (void)lpszCommand; return FALSE; }
    virtual void RegisterShellFileTypes(BOOL bCompat = FALSE) { (void)bCompat; }
    virtual void OnIdle();

protected:
    CPtrList m_templateList;
};
