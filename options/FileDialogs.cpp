// The Open and Save As dialogs and the document manager's prompt for a file name.
#include "options/FileDialogs.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "options/FileTypesLogic.h"
#include "resource.h"

std::vector<CString> ReadFileTypes() {
    std::vector<CString> entries;
    const int n = settings::ClampFilterCount(ProfileInt(settings::Filters::Number));
    for (int i = 0; i < n; ++i)
        entries.push_back(AfxGetApp()->GetProfileString(settings::section::Filters,
                                                        settings::Filters::EntryName(i).c_str(),
                                                        settings::Filters::kEntryDefault));
    return entries;
}

void WriteFileTypes(const std::vector<CString>& entries) {
    WriteProfile(settings::Filters::Number, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i)
        AfxGetApp()->WriteProfileString(settings::section::Filters,
                                        settings::Filters::EntryName(static_cast<int>(i)).c_str(),
                                        entries[i]);
}

void CFileOpenDialog::DoDataExchange(CDataExchange* pDX) {
    CFileDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FILE_OEM, m_bOEM);
}

// The members hold the boxes' final state when the user confirms a name.
BOOL CFileOpenDialog::OnFileNameOK() {
    UpdateData(TRUE);
    return CFileDialog::OnFileNameOK();
}

void CFileSaveDialog::DoDataExchange(CDataExchange* pDX) {
    CFileDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_FILE_FORMAT, m_nFormatIndex);
    DDX_Check(pDX, IDC_FILE_OEM, m_bOEM);
    DDX_CBIndex(pDX, IDC_FILE_ENCODING, m_nEncodingIndex);
    if (pDX->m_bSaveAndValidate && m_bOEM) m_nEncodingIndex = 0;
}

// The format and encoding names go in before the base selects entries m_nFormatIndex and
// m_nEncodingIndex.
BOOL CFileSaveDialog::OnInitDialog() {
    if (CWnd* box = GetDlgItem(IDC_FILE_FORMAT)) {
        for (UINT id : {IDS_FORMAT_PC, IDS_FORMAT_UNIX, IDS_FORMAT_MAC}) {
            CString name;
            name.LoadString(id);
            box->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
        }
    }
    if (CWnd* box = GetDlgItem(IDC_FILE_ENCODING)) {
        for (UINT id : {IDS_ENCODING_ANSI, IDS_ENCODING_UTF8, IDS_ENCODING_UTF8BOM, IDS_ENCODING_UTF16LE,
                        IDS_ENCODING_UTF16BE}) {
            CString name;
            name.LoadString(id);
            box->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
        }
    }
    return CFileDialog::OnInitDialog();
}

BOOL CFileSaveDialog::OnFileNameOK() {
    UpdateData(TRUE);
    return CFileDialog::OnFileNameOK();
}

namespace {

// Title, flags and template: the Explorer form with a child template from Windows 4.0 on,
// the whole old-style dialog before.
void PrepareFileDialog(CFileDialog& dlg, const CString& title, DWORD lFlags, UINT childTemplate,
                       UINT oldTemplate) {
    dlg.m_ofn.lpstrTitle = title;
    dlg.m_ofn.Flags |= lFlags;
    dlg.m_ofn.hInstance = AfxGetResourceHandle();
    dlg.m_ofn.Flags |= OFN_ENABLETEMPLATE;
    if (VerbixApp()->m_bNewShell) {
        dlg.m_ofn.lpTemplateName = MAKEINTRESOURCEA(childTemplate);
    } else {
        dlg.m_ofn.lpTemplateName = MAKEINTRESOURCEA(oldTemplate);
        dlg.m_ofn.Flags &= ~OFN_EXPLORER;
    }
}

}  // namespace

// The filter list is read from the profile each time, so a change on the File Types page
// shows in the next dialog. There is no default extension: a name is saved as typed.
BOOL CVerbixDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                                         BOOL bOpenFileDialog, CDocTemplate*) {
    std::vector<std::string> types;
    for (const CString& entry : ReadFileTypes()) types.emplace_back(entry.GetString());
    const CString filter(verbix::BuildFilterString(types).c_str());
    const CString title = AfxLoadFrameworkString(nIDSTitle);
    const CString initial = fileName;
    CVerbixApp* app = VerbixApp();
    const DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (bOpenFileDialog) {
        CFileOpenDialog dlg(TRUE, nullptr, initial, flags, filter, nullptr);
        PrepareFileDialog(dlg, title, lFlags, IDD_FILEOPEN_TEMPLATE, IDD_FILEOPEN_OLD);
        if (dlg.DoModal() != IDOK) return FALSE;
        app->m_bOEMTranslation = dlg.m_bOEM;
        fileName = dlg.GetPathName();
        return TRUE;
    }
    CFileSaveDialog dlg(FALSE, nullptr, initial, flags, filter, nullptr);
    PrepareFileDialog(dlg, title, lFlags, IDD_FILESAVE_TEMPLATE, IDD_FILESAVE_OLD);
    dlg.m_nFormatIndex = app->m_nFileFormat;
    dlg.m_nEncodingIndex = app->m_nFileEncoding;
    if (dlg.DoModal() != IDOK) return FALSE;
    app->m_bOEMTranslation = dlg.m_bOEM;
    app->m_nFileFormat = dlg.m_nFormatIndex;
    app->m_nFileEncoding = dlg.m_nEncodingIndex;
    fileName = dlg.GetPathName();
    return TRUE;
}
