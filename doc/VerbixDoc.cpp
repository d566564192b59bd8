#include "doc/VerbixDoc.h"

#include "app/Recovery.h"
#include "classlib.h"
#include "doc/DocumentSettings.h"
#include "doc/EditorText.h"
#include "doc/LineEndLogic.h"
#include "doc/LoadLimitLogic.h"
#include "doc/MemMapFile.h"
#include "doc/SafeFileWriter.h"
#include "doc/SavePathLogic.h"
#include "doc/TextEncoding.h"
#include "doc/TempFiles.h"
#include "resource.h"

namespace {

DocumentSettings& Settings() { return AppDocumentSettings(); }

// A new empty file in the system's temporary folder, held by this process until it is
// deleted; path is empty when none could be made.
BOOL MakeTempFile(CString& path) {
    path.Empty();
    const std::string folder = verbix::SystemTempFolder();
    std::string name;
    if (folder.empty() || !verbix::MakeHeldTempFile(folder, name)) return FALSE;
    path = name.c_str();
    return TRUE;
}

// The one-byte OEM to ANSI (or ANSI to OEM) translation of every byte value.
void BuildCharSetTable(unsigned char (&table)[256], bool oemToAnsi) {
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b), out = in;
        if (oemToAnsi)
            ::OemToCharBuffA(&in, &out, 1);
        else
            ::CharToOemBuffA(&in, &out, 1);
        table[b] = static_cast<unsigned char>(out);
    }
}

// The file's full last-write time and size; false when it cannot be read (gone).
bool ReadFileStamp(const CString& path, FILETIME& time, ULONGLONG& size) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.IsEmpty() || !::GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return false;
    time = data.ftLastWriteTime;
    size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

// The size of a file in bytes, 0 when it cannot be read.
ULONGLONG FileSizeOf(const CString& path) {
    FILETIME time;
    ULONGLONG size = 0;
    return ReadFileStamp(path, time, size) ? size : 0;
}

// Tells the user that a file holds more text than the editing control can take.
void ReportTooLarge(const CString& path, ULONGLONG textBytes) {
    CString message;
    AfxFormatString2(message, IDS_FILE_TOO_LARGE, path, verbix::FormatFileSize(textBytes).c_str());
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

// Tells the user about a stream that stopped short of the text for another reason than size.
void ReportReadShort(const CString& path) {
    CString message;
    AfxFormatString1(message, IDS_FILE_READ_SHORT, path);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

// UTF-16 text as the bytes written to the temporary file and streamed (little-endian units).
void WriteUnits(CFile& out, const std::u16string& text) {
    if (!text.empty()) out.Write(text.data(), static_cast<UINT>(2 * text.size()));
}

}  // namespace

IMPLEMENT_DYNCREATE(CVerbixDoc, CRichEditDoc)

BOOL CVerbixDoc::ControlCanHoldText(ULONGLONG textBytes) {
    return verbix::ControlCanHold(textBytes, verbix::AvailableAddressSpace());
}

void CVerbixDoc::ReportTextTooLarge(const CString& name, ULONGLONG textBytes) {
    ReportTooLarge(name, textBytes);
}

BOOL CVerbixDoc::s_bLastLoadTooLarge = FALSE;

BOOL CVerbixDoc::ReportUnopenable(const CString& name) {
    const CString path(verbix::Unquoted(name.GetString()).c_str());
    UINT id = 0;
    if (verbix::IsDeviceName(path.GetString())) {
        id = IDS_OPEN_DEVICE;
    } else {
        const DWORD attributes = ::GetFileAttributesA(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            id = IDS_OPEN_FOLDER;
        } else if (attributes != INVALID_FILE_ATTRIBUTES) {
            // Read as the load reads it.
            HANDLE h = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
            else if (::GetLastError() == ERROR_SHARING_VIOLATION || ::GetLastError() == ERROR_LOCK_VIOLATION)
                id = IDS_OPEN_IN_USE;
        } else if (path.GetLength() >= 2 && path[1] == ':') {
            const char root[] = {path[0], ':', '\\', '\0'};
            if (::GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR) id = IDS_OPEN_NO_DRIVE;
        }
    }
    if (!id) return FALSE;
    CString msg;
    AfxFormatString1(msg, id, path);
    AfxMessageBox(msg, MB_ICONEXCLAMATION);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CVerbixDoc, CRichEditDoc)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_SEND_MAIL, OnFileSendMail)
    ON_UPDATE_COMMAND_UI(ID_FILE_SEND_MAIL, OnUpdateFileSendMail)
END_MESSAGE_MAP()

CVerbixDoc::CVerbixDoc()
    : m_bWatchChanges(TRUE),
      m_bLockHeld(FALSE),
      m_bLockAttempted(FALSE),
      m_bLoading(FALSE),
      m_nSaveFormat(verbix::kFormatPC),
      m_nFormat(verbix::kFormatPC),
      m_bLogStamp(FALSE),
      m_bOEM(FALSE),
      m_nEncoding(verbix::kEncodingANSI) {}

// A closed document keeps no recovery copy, whatever the user answered about its changes.
CVerbixDoc::~CVerbixDoc() { verbix::recovery::Forget(this); }

void CVerbixDoc::SetModifiedFlag(BOOL bModified) {
    CRichEditDoc::SetModifiedFlag(bModified);
    if (bModified)
        verbix::recovery::NoteChange(this);
    else
        verbix::recovery::Forget(this);
}

// Plain text only, whatever the base would choose; a store also records the file's status.
void CVerbixDoc::Serialize(CArchive& ar) {
    m_bRTF = FALSE;
    CRichEditDoc::Serialize(ar);
    if (ar.IsStoring() && ar.GetFile()) ar.GetFile()->GetStatus(m_fileStatus);
}

// With the full-caption option the title is the whole path rather than the file name.
void CVerbixDoc::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    CRichEditDoc::SetPathName(lpszPathName, bAddToMRU);
    if (Settings().fullCaption) SetTitle(GetPathName());
}

// A new document is saved without OEM translation until a Save As chooses otherwise.
BOOL CVerbixDoc::OnNewDocument() {
    m_bOEM = FALSE;
    m_nEncoding = verbix::kEncodingANSI;
    return CRichEditDoc::OnNewDocument();
}

// Load: convert into a temporary file, let the framework read that, then take the real name.
BOOL CVerbixDoc::OnOpenDocument(LPCSTR lpszPathName) {
    const CString path(lpszPathName);  // the argument may be this document's own path string
    // A load that fails before the framework touches the text leaves the document showing
    // its file as before; it must keep that file's format and status too.
    const int oldFormat = m_nFormat;
    const BOOL oldLogStamp = m_bLogStamp;
    const CFileStatus oldStatus = m_fileStatus;
    const FILETIME oldStampTime = m_ftStampTime;
    const ULONGLONG oldStampSize = m_nStampSize;
    const BOOL oldStamped = m_bStamped;
    s_bLastLoadTooLarge = FALSE;
    // A device is never opened (opening a serial port, for one, can block), nor is a folder.
    const std::string bare = verbix::Unquoted(path.GetString());
    if (verbix::IsDeviceName(bare)) return FALSE;
    const DWORD attributes = ::GetFileAttributesA(bare.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return FALSE;
    m_bLoading = TRUE;
    m_nFormat = verbix::kFormatPC;
    m_bLogStamp = FALSE;
    BOOL ok = LoadFile(path);
    m_bLoading = FALSE;
    if (!ok) {
        m_nFormat = oldFormat;
        m_bLogStamp = oldLogStamp;
        m_fileStatus = oldStatus;
        m_ftStampTime = oldStampTime;
        m_nStampSize = oldStampSize;
        m_bStamped = oldStamped;
    }
    return ok;
}

// Reads the file, converts it and streams it into the view; the caller sets and clears m_bLoading around them. A text larger than
// the editing control can hold is refused before anything is streamed in (the control would
// crawl and then fail inside itself), and a stream that stopped short is never taken for the
// file: a later Save would write the shortened text over it.
BOOL CVerbixDoc::LoadFile(const CString& path) {
    if (!CFile::GetStatus(path, m_fileStatus)) return FALSE;
    RecordFileStamp(path);
    // Saves of ended processes may have left temporary files beside the file.
    verbix::SweepTempFiles(verbix::FolderOfPath(path.GetString()));
    if (!MakeTempFile(m_strTempPath)) return FALSE;
    BOOL ok = TRUE;
    CString source = m_strTempPath;
    const BOOL oem = Settings().oemTranslation;
    m_bOEMLossy = FALSE;
    m_bUnicodeHidden = FALSE;
    m_bUnicode = FALSE;
    m_nLoadEncoding = verbix::kEncodingANSI;
    m_nLoadUnits = 0;
    ULONGLONG textBytes = 0;
    s_bLastLoadTooLarge = FALSE;
    if (m_fileStatus.m_size != 0) {
        ok = ConvertToEditorText(path, oem);
        textBytes = FileSizeOf(m_strTempPath);
    } else {
        source = path;  // nothing to convert: the framework reads the file itself
    }
    // A UTF-16 stream counts units, an ANSI one bytes: the control's length is read in the
    // same units as what was streamed in.
    if (m_bUnicode) textBytes = m_nLoadUnits;
    // The text this document shows now goes before the new one comes in, and the memory its
    // control gives back is what the next text takes first: it counts as free. The first
    // estimate is Wine's control; a text it refuses is decided on the control in use, measured
    // once per process.
    const ULONGLONG replaced =
        static_cast<ULONGLONG>(EditorTextLength()) * verbix::kControlBytesPerTextByte;
    const ULONGLONG avail = verbix::AvailableAddressSpace() + replaced;
    if (ok && !verbix::ControlCanHold(textBytes, avail) &&
        !verbix::ControlCanHoldMeasured(textBytes, avail, verbix::MeasuredControlBytesPerTextByte(EditorWindow()))) {
        ReportTooLarge(path, textBytes);
        s_bLastLoadTooLarge = TRUE;
        ok = FALSE;
    }
    if (ok) {
        ok = CRichEditDoc::OnOpenDocument(source);
        const ULONGLONG held = ok ? verbix::ControlTextLength(EditorWindow(), m_bUnicode != FALSE) : 0;
        if (ok && held < textBytes) {
            // Too large when what the control could not take would not fit into what is left.
            if (!verbix::ControlCanHold(textBytes - held, verbix::AvailableAddressSpace())) {
                ReportTooLarge(path, textBytes);
                s_bLastLoadTooLarge = TRUE;
            } else {
                ReportReadShort(path);
            }
            DeleteContents();
            SetModifiedFlag(TRUE);  // what was shown before is gone: not to be taken for it
            ok = FALSE;
        }
    }
    m_bUnicode = FALSE;
    verbix::DeleteTempFile(m_strTempPath);
    if (ok) {
        SetPathName(path, FALSE);
        SetModifiedFlag(m_bLogStamp);
        m_bOEM = oem;
        m_nEncoding = m_nLoadEncoding;
        if (m_bUnicodeHidden) {
            CString msg;
            AfxFormatString1(msg, IDS_UNICODE_NOT_SHOWN, path);
            AfxMessageBox(msg, MB_ICONEXCLAMATION);
        }
        if (m_bOEMLossy) {
            CString msg;
            AfxFormatString1(msg, IDS_OEM_NOT_REVERSIBLE, path);
            AfxMessageBox(msg, MB_ICONEXCLAMATION);
        }
    }
    return ok;
}

// Save: the framework writes the control's text into a temporary file, which is converted
// into the target; a failure leaves the target as it was.
BOOL CVerbixDoc::OnSaveDocument(LPCSTR lpszPathName) {
    const CString path(lpszPathName);
    // Saving over a change that another program made since the last load or save asks first;
    // No leaves the document modified and the file as the other program wrote it.
    if (path.CompareNoCase(GetPathName()) == 0 && IsModifiedOutside()) {
        CString msg;
        AfxFormatString1(msg, IDS_OVERWRITE_OUTSIDE, path);
        if (AfxMessageBox(msg, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return FALSE;
    }
    // The framework's store records the temporary file's status; a failed save keeps the
    // file's own, so that an automatic save is due again at once.
    const CFileStatus statusBefore = m_fileStatus;
    ReleaseWriteAccess();
    m_bLockHeld = FALSE;
    m_nSaveFormat = Settings().fileFormat;
    // Within DoSave the application's flag is the document's or the Save As dialog's choice.
    const BOOL oem = m_bInDoSave ? Settings().oemTranslation : m_bOEM;
    // OEM translation writes ANSI text through the OEM table: it and a Unicode form exclude
    // each other. The text streams out as UTF-16 when the document or the target is Unicode.
    m_nSaveEncoding = oem ? verbix::kEncodingANSI : m_bInDoSave ? Settings().fileEncoding : m_nEncoding;
    m_bUnicode = verbix::ControlTakesUnicode(EditorWindow()) &&
                 (verbix::IsUnicodeEncoding(m_nSaveEncoding) || verbix::IsUnicodeEncoding(m_nEncoding));
    BOOL ok = MakeTempFile(m_strTempPath);
    if (ok) {
        m_bWritingTemp = TRUE;
        ok = CRichEditDoc::OnSaveDocument(m_strTempPath);
        m_bWritingTemp = FALSE;
    }
    m_bSaveDeclined = FALSE;
    ok = ok && ConvertFromEditorText(path, oem);
    m_bUnicode = FALSE;
    if (!ok && m_bSaveDeclined) {
        // No to the question about lost characters: nothing written, nothing else to say.
        m_fileStatus = statusBefore;
        verbix::DeleteTempFile(m_strTempPath);
        return FALSE;
    }
    if (!ok) {
        m_fileStatus = statusBefore;
        verbix::DeleteTempFile(m_strTempPath);
        SetModifiedFlag(TRUE);
        CString msg;
        AfxFormatString1(msg, IDS_SAVE_FAILED, path);
        AfxMessageBox(msg, MB_OK);
        return FALSE;
    }
    CFile::GetStatus(path, m_fileStatus);
    RecordFileStamp(path);
    m_bOEM = oem;
    m_nEncoding = m_nSaveEncoding;
    if (Settings().createBackup) {
        const CString backup(verbix::BackupPathOf(path.GetString()));
        if (!::CopyFileA(path, backup, FALSE)) {
            CString msg;
            AfxFormatString2(msg, IDS_BACKUP_FAILED, path, backup);
            AfxMessageBox(msg, MB_ICONEXCLAMATION);
        }
    }
    m_bSaved = TRUE;
    return TRUE;
}

// A failure to write the temporary file is the save's own failure, reported once as such
// (IDS_SAVE_FAILED), not also as the framework's message about a file the user never named.
void CVerbixDoc::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    if (m_bWritingTemp) return;
    CRichEditDoc::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
}

// While loading, files open for reading with all sharing, whatever the framework asks.
// The temporary file of a save is written with read sharing, as this process holds it open.
CFile* CVerbixDoc::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_bWritingTemp) {
        const UINT shareBits = CFile::shareDenyRead | CFile::shareDenyNone;
        nOpenFlags = (nOpenFlags & ~shareBits) | CFile::shareDenyWrite;
        return CRichEditDoc::GetFile(lpszFileName, nOpenFlags, pError);
    }
    if (!m_bLoading) return CRichEditDoc::GetFile(lpszFileName, nOpenFlags, pError);
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, CFile::modeRead | CFile::shareDenyNone, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

// The document embeds no objects.
CRichEditCntrItem* CVerbixDoc::CreateClientItem(REOBJECT*) const { return nullptr; }

// Every save, also one that closing a modified document asks for, starts from the
// document's own line-end format (the Save As dialog then offers it first).
// The same holds for OEM translation: the document saves with its own flag (or the one its
// Save As dialog chose), and the choice of an Open dialog waiting for its load, which may
// have asked for this save, stays the application's afterwards.
BOOL CVerbixDoc::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    DocumentSettings& app = Settings();
    const BOOL pending = app.oemTranslation;
    app.fileFormat = m_nFormat;
    app.oemTranslation = m_bOEM;
    app.fileEncoding = m_nEncoding;
    m_bInDoSave = TRUE;
    BOOL ok = CRichEditDoc::DoSave(lpszPathName, bReplace);
    m_bInDoSave = FALSE;
    app.oemTranslation = pending;
    return ok;
}

// The file shown so far is let go when the document is emptied for another one (a new or
// opened file in the same window, or closing), so that no file stays locked that is not open.
void CVerbixDoc::DeleteContents() {
    ReleaseWriteAccess();
    m_bLockHeld = FALSE;
    CRichEditDoc::DeleteContents();
}

// Save keeps the document's format; a successful save makes the used format the document's.
void CVerbixDoc::OnFileSave() {
    Settings().fileFormat = m_nFormat;
    m_bSaved = FALSE;
    CRichEditDoc::OnFileSave();
    if (m_bSaved) m_nFormat = m_nSaveFormat;
}

// Save As starts the dialog on the document's format and keeps the one chosen.
void CVerbixDoc::OnFileSaveAs() {
    Settings().fileFormat = m_nFormat;
    m_bSaved = FALSE;
    CRichEditDoc::OnFileSaveAs();
    if (m_bSaved) m_nFormat = m_nSaveFormat;
}

// Loading conversion: the mapped file, converted in blocks, into the temporary file, with a
// time stamp at the end of a ".LOG" file. Zero bytes pass through: the control keeps them.
BOOL CVerbixDoc::ConvertToEditorText(LPCSTR path, BOOL oem) {
    CMemMapFile map;
    if (!map.MapFile(path, FILE_SHARE_READ)) return FALSE;
    CFile out;
    if (!out.Open(m_strTempPath, CFile::modeCreate | CFile::modeReadWrite |
                                     CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    const auto* data = static_cast<const unsigned char*>(map.Open());
    DWORD n = map.m_dwLength;
    // Without OEM translation the file's encoding is detected. Unicode text is streamed in as
    // UTF-16 where the control takes it, and as ANSI where every character has a form there;
    // otherwise the file loads as bytes, as an ANSI file does.
    std::string ansi;
    if (!oem) {
        std::u16string text;
        int encoding = verbix::DetectAndDecode(data, n, text);
        const bool unicodeControl = verbix::ControlTakesUnicode(EditorWindow());
        bool asUnicode = false;
        if (encoding != verbix::kEncodingANSI) {
            if (unicodeControl) {
                asUnicode = true;
            } else if (verbix::ToAnsiExactly(text, ansi)) {
                data = reinterpret_cast<const unsigned char*>(ansi.data());
                n = static_cast<DWORD>(ansi.size());
            } else {
                m_bUnicodeHidden = TRUE;
                encoding = verbix::kEncodingANSI;
            }
        } else if (unicodeControl && verbix::StartsWithBom(data, n) &&
                   verbix::FromAnsiExactly(data, n, text)) {
            // ANSI bytes that begin like a byte order mark: given them as ANSI, the control
            // would drop the mark's characters, so they go in as UTF-16.
            asUnicode = true;
        }
        m_nLoadEncoding = encoding;
        if (asUnicode) return WriteUnicodeEditorText(out, text) ? TRUE : FALSE;
    }
    unsigned char table[256];
    if (oem) {
        BuildCharSetTable(table, true);
        // Bytes whose ANSI character has another OEM byte, or none, do not survive a save.
        unsigned char back[256];
        BuildCharSetTable(back, false);
        bool lossy[256];
        for (int b = 0; b < 256; ++b) lossy[b] = back[table[b]] != b;
        for (DWORD i = 0; i < n && !m_bOEMLossy; ++i) m_bOEMLossy = lossy[data[i]];
    }
    try {
        int format = verbix::kFormatPC;
        verbix::StreamToEditorText(data, n, oem ? table : nullptr, &format,
                                   [&](const unsigned char* p, std::size_t len) {
                                       out.Write(p, static_cast<UINT>(len));
                                       return true;
                                   });
        // Without lone line ends the file stays PC, as the load began.
        if (format != verbix::kFormatPC) m_nFormat = format;
        m_bLogStamp = verbix::HasLogPrefix(data, n);
        if (m_bLogStamp) {
            CString stamp("\r\n");
            stamp += COleDateTime::GetCurrentTime().Format(0, LANG_USER_DEFAULT);
            out.Write(stamp.GetString(), static_cast<UINT>(stamp.GetLength()));
        }
        out.Close();
    } catch (CException* e) {
        e->Delete();
        out.Abort();
        return FALSE;
    }
    return TRUE;
}

// The UTF-16 text in CR LF lines into the temporary file, with a time stamp at the end of a
// ".LOG" text; m_bUnicode then streams it in as UTF-16.
bool CVerbixDoc::WriteUnicodeEditorText(CFile& out, const std::u16string& text) {
    try {
        int format = verbix::kFormatPC;
        std::u16string lines = verbix::ToEditorLines(text.data(), text.size(), &format);
        if (format != verbix::kFormatPC) m_nFormat = format;
        m_bLogStamp = verbix::HasLogPrefix(text.data(), text.size());
        if (m_bLogStamp) {
            const CString stamp = COleDateTime::GetCurrentTime().Format(0, LANG_USER_DEFAULT);
            lines += u"\r\n";
            lines += verbix::FromAnsi(reinterpret_cast<const unsigned char*>(stamp.GetString()),
                                      static_cast<std::size_t>(stamp.GetLength()));
        }
        WriteUnits(out, lines);
        out.Close();
        m_nLoadUnits = lines.size();
        m_bUnicode = TRUE;
    } catch (CException* e) {
        e->Delete();
        out.Abort();
        return false;
    }
    return true;
}

// Saving conversion: the temporary editor text, converted in blocks, into a new file beside
// the target that replaces it only when complete. A write failure brings IDS_SAVE_WRITE_FAILED. Text
// for or from a Unicode encoding is converted whole first; a text the target encoding cannot
// hold asks before anything is written, and No writes nothing.
BOOL CVerbixDoc::ConvertFromEditorText(LPCSTR path, BOOL oem) {
    CMemMapFile map;
    const unsigned char* data = nullptr;
    DWORD n = 0;
    if (EditorTextLength() != 0) {
        // Text in the control but none in the file means the framework failed to write it.
        if (!map.MapFile(m_strTempPath, FILE_SHARE_READ | FILE_SHARE_WRITE)) return FALSE;
        data = static_cast<const unsigned char*>(map.Open());
        n = map.m_dwLength;
    }
    std::string bytes;  // the converted text, when it is not converted in blocks
    bool whole = false;
    if (m_bUnicode || verbix::IsUnicodeEncoding(m_nSaveEncoding)) {
        std::u16string text;
        if (m_bUnicode)
            text.assign(reinterpret_cast<const char16_t*>(data), n / 2);
        else
            text = verbix::FromAnsi(data, n);
        map.UnMap();
        if (verbix::IsUnicodeEncoding(m_nSaveEncoding)) {
            if (!verbix::CanEncodeUnicode(text.data(), text.size(), m_nSaveEncoding) &&
                !AskEncodingLoses(m_nSaveEncoding, FALSE))
                return FALSE;
            const std::u16string lines = verbix::FromEditorLines(text.data(), text.size(), m_nSaveFormat);
            bytes = verbix::EncodeFromUtf16(lines.data(), lines.size(), m_nSaveEncoding);
            whole = true;
        } else {
            if (!verbix::ToAnsiExactly(text, bytes)) {
                if (!AskEncodingLoses(m_nSaveEncoding, oem)) return FALSE;
                bytes = verbix::ToAnsiBestFit(text);
            }
            data = reinterpret_cast<const unsigned char*>(bytes.data());
            n = static_cast<DWORD>(bytes.size());
        }
    }
    CSafeFileWriter writer;
    if (!writer.Begin(path)) return FALSE;
    unsigned char table[256];
    if (oem) BuildCharSetTable(table, false);
    BOOL ok = whole ? writer.Write(bytes.data(), static_cast<DWORD>(bytes.size()))
                    : verbix::StreamFromEditorText(data, n, m_nSaveFormat, oem ? table : nullptr,
                                                   [&](const unsigned char* p, std::size_t len) {
                                                       return writer.Write(p, static_cast<DWORD>(len));
                                                   });
    map.UnMap();
    if (ok) ok = writer.Commit();
    if (!ok) {
        if (writer.WriteFailed()) {
            CString msg;
            AfxFormatString1(msg, IDS_SAVE_WRITE_FAILED, path);
            AfxMessageBox(msg, MB_ICONHAND);
        }
        writer.Discard();
        return FALSE;
    }
    verbix::DeleteTempFile(m_strTempPath);
    return TRUE;
}

// Asks whether to save in an encoding that cannot hold every character of the text.
BOOL CVerbixDoc::AskEncodingLoses(int encoding, BOOL oem) {
    CString msg;
    AfxFormatString1(msg, IDS_ENCODING_LOSES, verbix::EncodingName(encoding, oem != FALSE));
    if (AfxMessageBox(msg, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) return TRUE;
    m_bSaveDeclined = TRUE;
    return FALSE;
}

HWND CVerbixDoc::EditorWindow() const {
    POSITION pos = GetFirstViewPosition();
    CView* pView = pos ? GetNextView(pos) : nullptr;
    return pView ? pView->GetSafeHwnd() : nullptr;
}

// Text length as the view reports it (the view answers for Rich Edit 2.0 itself).
LRESULT CVerbixDoc::EditorTextLength() const {
    POSITION pos = GetFirstViewPosition();
    CView* pView = pos ? GetNextView(pos) : nullptr;
    return pView && pView->GetSafeHwnd() ? pView->SendMessage(WM_GETTEXTLENGTH) : 0;
}

// First change: offer to clear a read-only attribute, then hold the file for writing.
BOOL CVerbixDoc::AcquireWriteAccess() {
    if (m_bLockAttempted) return TRUE;
    const CString path = GetPathName();
    CFileStatus status;
    if (path.IsEmpty() || !CFile::GetStatus(path, status)) return FALSE;
    if (status.m_attribute & CFile::readOnly) {
        if (AfxMessageBox(IDS_READONLY_QUERY, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
            status.m_attribute &= static_cast<BYTE>(~CFile::readOnly);
            status.m_mtime = CTime(0);  // only the attribute changes, no file time
            try {
                CFile::SetStatus(path, status);
            } catch (CException* e) {
                e->Delete();
            }
            if (!CFile::GetStatus(path, status)) status.m_attribute |= CFile::readOnly;
        }
    }
    // A file that is still read-only is never writable, whatever the account may open.
    CFileException error;
    BOOL ok = !(status.m_attribute & CFile::readOnly) &&
              m_fileLock.Open(path, CFile::modeWrite | CFile::shareDenyWrite, &error);
    if (ok)
        m_bLockHeld = TRUE;
    else
        AfxMessageBox(IDS_NO_WRITE_ACCESS, MB_ICONEXCLAMATION);
    m_bLockAttempted = TRUE;
    return ok;
}

// Lets other programs write the file again.
BOOL CVerbixDoc::ReleaseWriteAccess() {
    if (!m_bLockHeld) return TRUE;
    try {
        m_fileLock.Close();
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CVerbixDoc::RecordFileStamp(const CString& path) {
    m_bFailedReload = FALSE;
    m_bStamped = ReadFileStamp(path, m_ftStampTime, m_nStampSize);
}

// The file on disk differs in write time or size from the last load or save; a file that is
// gone has not been modified.
BOOL CVerbixDoc::IsModifiedOutside() {
    FILETIME time;
    ULONGLONG size;
    if (!m_bStamped || !ReadFileStamp(GetPathName(), time, size)) return FALSE;
    return CompareFileTime(&time, &m_ftStampTime) != 0 || size != m_nStampSize;
}

void CVerbixDoc::RememberFailedReload() {
    m_bFailedReload = ReadFileStamp(GetPathName(), m_ftFailedTime, m_nFailedSize);
}

BOOL CVerbixDoc::IsFailedReloadChange() {
    FILETIME time;
    ULONGLONG size;
    if (!m_bFailedReload || !ReadFileStamp(GetPathName(), time, size)) return FALSE;
    return CompareFileTime(&time, &m_ftFailedTime) == 0 && size == m_nFailedSize;
}

// A modified titled document whose file is older than the auto-save age.
BOOL CVerbixDoc::IsAutoSaveDue() {
    if (GetPathName().IsEmpty() || !IsModified()) return FALSE;
    const CTimeSpan age = CTime::GetCurrentTime() - m_fileStatus.m_mtime;
    return age.GetTotalSeconds() > static_cast<LONGLONG>(Settings().autoSaveMinutes) * 60;
}
