// The text document: one file, converted between its own line-end format and character set
// and the editor's CR LF ANSI text when it is loaded and saved.
#pragma once
#include "classlib.h"

#include <string>

class CVerbixDoc : public CRichEditDoc {
    DECLARE_DYNCREATE(CVerbixDoc)
public:
    CVerbixDoc();
    ~CVerbixDoc() override;

    void Serialize(CArchive& ar) override;
    void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) override;
    CRichEditCntrItem* CreateClientItem(REOBJECT* preo = nullptr) const override;
    BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE) override;
    void DeleteContents() override;
    // Also tells the recovery copies: a change is to be copied, an unmodified document's
    // copy goes.
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) override;

    // Asks about a read-only file and holds the file open for writing; once per document.
    BOOL AcquireWriteAccess();
    // Closes the handle that holds the file for writing; FALSE when the close failed.
    BOOL ReleaseWriteAccess();
    // Writes the file at path, converted to editor text, into m_strTempPath.
    BOOL ConvertToEditorText(LPCSTR path, BOOL oem);
    // Writes the editor text in m_strTempPath, converted to m_nSaveFormat, to path.
    BOOL ConvertFromEditorText(LPCSTR path, BOOL oem);
    // Whether another program changed the file since it was last loaded or saved.
    BOOL IsModifiedOutside();
    // The change on disk now is the one whose reload failed after the user asked for it; the
    // watch asks again only for a later change. The reference of the watch stays the loaded
    // file, so a save still asks before it overwrites the other program's change.
    void RememberFailedReload();
    BOOL IsFailedReloadChange();
    // Whether a modified titled document is older than the auto-save age.
    BOOL IsAutoSaveDue();
    // Whether the last load in this process was refused as too large for the editing control
    // (the user has been told so).
    static BOOL LastLoadTooLarge() { return s_bLastLoadTooLarge; }
    // The large-file rule for text from elsewhere (a recovery copy): whether the editing
    // control can take that many bytes, and the message that tells the user it cannot.
    static BOOL ControlCanHoldText(ULONGLONG textBytes);
    static void ReportTextTooLarge(const CString& name, ULONGLONG textBytes);
    // Tells the user why a name that failed to open cannot be opened when it is no missing
    // file: a device (never opened), a folder, a missing drive, a file another program denies
    // reading; TRUE when it did, FALSE for a name that simply does not exist.
    static BOOL ReportUnopenable(const CString& name);

    BOOL m_bWatchChanges;
    CString m_strTempPath;
    CFileStatus m_fileStatus;
    CFile m_fileLock;
    BOOL m_bLockHeld;
    BOOL m_bLockAttempted;
    BOOL m_bLoading;
    int m_nSaveFormat;
    int m_nFormat;
    BOOL m_bLogStamp;
    // The file's full last-write time and size at the last load or save: a change of either
    // is a change by another program, also within the same second or back to an older time.
    FILETIME m_ftStampTime{};
    ULONGLONG m_nStampSize = 0;
    BOOL m_bStamped = FALSE;
    FILETIME m_ftFailedTime{};
    ULONGLONG m_nFailedSize = 0;
    BOOL m_bFailedReload = FALSE;
    // The document's own OEM translation: the one it was loaded or last saved with.
    BOOL m_bOEM;
    // The document's encoding (verbix::TextEncoding): the one it was loaded or last saved
    // with; ANSI for a new document. A Unicode encoding and m_bOEM exclude each other.
    int m_nEncoding;

protected:
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    DECLARE_MESSAGE_MAP()

private:
    // Records the file's current last-write time and size as the reference of the watch.
    void RecordFileStamp(const CString& path);
    // The load steps between setting and clearing m_bLoading.
    BOOL LoadFile(const CString& path);
    // Writes decoded text for a UTF-16 stream into the temporary file and closes it.
    bool WriteUnicodeEditorText(CFile& out, const std::u16string& text);
    // Asks whether to save anyway in an encoding that cannot hold every character.
    BOOL AskEncodingLoses(int encoding, BOOL oem);
    // The window of the document's view (its editing control), null without one.
    HWND EditorWindow() const;
    // Length of the text in the document's view (WM_GETTEXTLENGTH), 0 without a view.
    LRESULT EditorTextLength() const;

    BOOL m_bSaved = FALSE;  // a save succeeded since the last command handler began
    BOOL m_bInDoSave = FALSE;  // the application's OEM flag is this document's for the save
    BOOL m_bOEMLossy = FALSE;  // the last OEM load had bytes that do not translate back
    BOOL m_bWritingTemp = FALSE;  // the framework is writing the text into m_strTempPath
    int m_nLoadEncoding = 0;  // encoding found by the load in progress
    int m_nSaveEncoding = 0;  // encoding of the save in progress
    BOOL m_bSaveDeclined = FALSE;  // the user declined a save that would lose characters
    std::size_t m_nLoadUnits = 0;  // UTF-16 units the load streams in
    BOOL m_bUnicodeHidden = FALSE;  // the load shows a Unicode file as bytes: the control is ANSI only
    static BOOL s_bLastLoadTooLarge;

};
