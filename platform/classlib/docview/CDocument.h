// CDocument: the data of one open file, its path and title, its modified flag and its
// views. New, Open and Save run through the virtuals below; the document template
// creates documents and the frames and views that show them.
#pragma once
#include "CCmdTarget.h"
#include "Collections.h"

class CArchive;
class CException;
class CFile;
class CFileException;
class CView;
class CDocTemplate;
class CFrameWnd;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    // Title and path.
    const CString& GetTitle() const { return m_strTitle; }
    // Sets the title and updates the captions of the frames that show the document.
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Takes the full path, makes the file name the title, and adds the path to the
    // application's recent-file list when bAddToMRU is set.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // Modified flag.
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // Views.
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // Calls OnUpdate of every view except pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    void SendInitialUpdate();
    BOOL IsEmbedded() const { return FALSE; }

    // Life cycle.
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    virtual void OnCloseDocument();
    // Asks "Save changes to %1?" (Yes/No/Cancel) when modified; FALSE on Cancel or a failed save.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame) { (void)pFrame; }
    virtual void OnChangedViewList();
    virtual void Serialize(CArchive& ar) { (void)ar; }
    // Opens the file for loading or saving; nullptr (with pError filled) on failure.
    virtual CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // Tells the user why a load or save failed (nIDPDefault when the cause is unknown).
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    // Saves under lpszPathName, or asks for a name (Save As) when it is null; with bReplace
    // the document takes the new name. FALSE when cancelled or failed.
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);
    // Save: under the current name, or Save As when there is none or the file is read-only.
    virtual BOOL DoFileSave();
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual void OnFinalRelease() { delete this; }

    // Command handlers (map them in derived documents as needed).
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnFileSendMail();
    afx_msg void OnUpdateFileSendMail(CCmdUI* pCmdUI);

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;   // deleted when its last view goes
    BOOL m_bEmbedded = FALSE;

protected:
    // Updates the captions of the document's frames (numbering ":1", ":2" in MDI).
    void UpdateFrameCounts();
    CPtrList m_viewList;

    DECLARE_MESSAGE_MAP()
    friend class CDocTemplate;
};
