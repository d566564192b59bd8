// CRichEditDoc: the document of a CRichEditView. Its text lives in the view's control;
// Serialize streams the control from or to the archive's file (plain text unless
// m_bRTF), and the modified flag follows the control's own modify flag.
#pragma once
#include "CDocument.h"

class CRichEditView;
class CRichEditCntrItem;

class CRichEditDoc : public CDocument {
    DECLARE_DYNAMIC(CRichEditDoc)
public:
    CRichEditDoc();

    // The document's rich edit view (the first one).
    virtual CRichEditView* GetView() const;
    // Creates the container item for an embedded object; this library embeds none.
    virtual CRichEditCntrItem* CreateClientItem(REOBJECT* preo = nullptr) const { (void)preo; return nullptr; }

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE) override;

    BOOL m_bRTF = FALSE;   // stream rich text instead of plain text
    BOOL m_bUnicode = FALSE;  // stream plain text as UTF-16 (SF_UNICODE) instead of ANSI

protected:
    DECLARE_MESSAGE_MAP()
};
