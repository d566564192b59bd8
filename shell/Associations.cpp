// File associations: the test whether this editor opens the standard text file types, the
// dialog that offers to make it so (with the Speak verbs, the Send To shortcut, the App Paths
// entry and the system editor substitution), the start-up check and the Tools > File
// Associations commands. Registry failures are skipped one key at a time.
#include <shlobj.h>

#include <string>

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "resource.h"
#include "shell/AssociationLogic.h"
#include "shell/FileAssociationsDialog.h"
#include "shell/Shortcuts.h"
#include "platform/win/Scoped.h"
#include "platform/win/SystemPaths.h"

using verbix::shell::FileType;
using verbix::shell::kFileTypeCount;
using verbix::shell::kFileTypes;
using verbix::shell::VerbState;

namespace {

const char kAppPathKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VERBIX.EXE";

// Sets the default value of an existing key under HKEY_CLASSES_ROOT; nothing is created.
void SetExistingCommand(const std::string& key, const CString& command) {
    verbix::ScopedRegKey h;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_WRITE, h.Receive()) != ERROR_SUCCESS)
        return;
    ::RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.GetString()),
                     command.GetLength() + 1);
}

// Creates a key under HKEY_CLASSES_ROOT with its parents and sets its default value.
void SetCreatedCommand(const std::string& key, const CString& command) {
    verbix::ScopedRegKey h;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, h.Receive(), &disposition) != ERROR_SUCCESS)
        return;
    ::RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.GetString()),
                     command.GetLength() + 1);
}

// What the editor verb key of a type holds.
VerbState EditVerbState(const FileType& type) {
    std::string key = verbix::shell::EditCommandKey(type);
    verbix::ScopedRegKey h;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, h.Receive()) != ERROR_SUCCESS)
        return VerbState::Missing;
    h.Close();
    return CVerbixApp::IsAssociatedWithVerbix(key.c_str()) ? VerbState::Verbix : VerbState::Elsewhere;
}

CString ProgramPath() {
    CString exe;
    CVerbixApp::GetProgramPath(exe);
    return exe;
}

// The Send To shortcut's path; FALSE when the folder is not found or the path would not fit.
BOOL SendToShortcutPath(std::string* link) {
    char folder[MAX_PATH];
    return GetSendToFolder(folder) &&
           verbix::shell::JoinFolderAndName(folder, kSendToShortcutName, MAX_PATH, link);
}

}  // namespace

BOOL CVerbixApp::IsWindowsNT() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    return ::GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// The default value of a key under HKEY_CLASSES_ROOT names VERBIX.EXE as a whole file name.
BOOL CVerbixApp::IsAssociatedWithVerbix(LPCSTR keyPath) {
    verbix::ScopedRegKey h;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, keyPath, 0, KEY_QUERY_VALUE, h.Receive()) != ERROR_SUCCESS)
        return FALSE;
    char data[verbix::shell::kCommandValueBytes + 1];
    DWORD type = 0;
    DWORD size = verbix::shell::kCommandValueBytes;
    LONG result = ::RegQueryValueExA(h, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    h.Close();
    return verbix::shell::IsVerbixCommandValue(result == ERROR_SUCCESS, type, data, size);
}

BOOL CVerbixApp::AreFilesAssociated() {
    VerbState states[kFileTypeCount];
    for (size_t i = 0; i < kFileTypeCount; ++i) states[i] = EditVerbState(kFileTypes[i]);
    return verbix::shell::AllFilesAssociated(states, IsWindowsNT());
}

void CVerbixApp::WriteOpenCommands(const CString& commandBase, const BOOL flags[]) {
    for (size_t i = 0; i < kFileTypeCount; ++i) {
        if (!flags[i]) continue;
        SetExistingCommand(verbix::shell::EditCommandKey(kFileTypes[i]), commandBase + " \"%1\"");
        SetExistingCommand(verbix::shell::PrintCommandKey(kFileTypes[i]), commandBase + " /p \"%1\"");
    }
}

void CVerbixApp::WriteSpeakCommands(const CString& exePath, const BOOL flags[]) {
    CString quoted = "\"" + exePath + "\"";
    for (size_t i = 0; i < kFileTypeCount; ++i) {
        if (!flags[i]) continue;
        SetCreatedCommand(verbix::shell::SpeakCommandKey(kFileTypes[i], false), quoted + " /s \"%1\"");
        SetCreatedCommand(verbix::shell::SpeakCommandKey(kFileTypes[i], true), quoted + " /sm \"%1\"");
    }
}

// The App Paths entry: the program's path (unquoted, as the shell looks it up) and the folders
// of its libraries.
void CVerbixApp::WriteAppPath() {
    verbix::ScopedRegKey h;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kAppPathKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, h.Receive(), &disposition) != ERROR_SUCCESS)
        return;
    CString exe = ProgramPath();
    CString windows = verbix::WindowsFolder().c_str();
    CString path = windows + ";" + windows + "\\LHSP";
    ::RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(exe.GetString()),
                     exe.GetLength() + 1);
    ::RegSetValueExA(h, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.GetString()),
                     path.GetLength() + 1);
}

void CVerbixApp::RemoveSpeakCommands() {
    for (const FileType& type : kFileTypes) {
        ::RegDeleteKeyA(HKEY_CLASSES_ROOT, verbix::shell::SpeakCommandKey(type, false).c_str());
        ::RegDeleteKeyA(HKEY_CLASSES_ROOT, verbix::shell::SpeakCommandKey(type, true).c_str());
    }
    for (const FileType& type : kFileTypes) {
        ::RegDeleteKeyA(HKEY_CLASSES_ROOT, verbix::shell::SpeakVerbKey(type, false).c_str());
        ::RegDeleteKeyA(HKEY_CLASSES_ROOT, verbix::shell::SpeakVerbKey(type, true).c_str());
    }
}

void CVerbixApp::RemoveSendToShortcut() {
    std::string link;
    if (SendToShortcutPath(&link)) ::DeleteFileA(link.c_str());
}

void CVerbixApp::ShowAssociationsDialog() {
    CFileAssociationsDialog dlg(m_pMainWnd);
    if (dlg.DoModal() == IDOK) {
        CString exe = ProgramPath();
        WriteOpenCommands("\"" + exe + "\"", dlg.m_bAssociated);
        if (dlg.m_bSpeechItems) WriteSpeakCommands(exe, dlg.m_bAssociated);
        std::string link;
        if (dlg.m_bSendTo && SendToShortcutPath(&link)) CreateShortcut(exe, link.c_str(), "", "Verbix");
        if (dlg.m_bAppPath) WriteAppPath();
        if (dlg.m_bSubstitute) SubstituteSystemEditor();
    }
    if (dlg.m_bNeverShow) WriteProfile(settings::General::CheckAssociation, 0);
}

// Back to the system editor: its commands in every existing key, and the extra entries gone.
void CVerbixApp::RevertToNotepad() {
    const BOOL all[kFileTypeCount] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
    WriteOpenCommands("NOTEPAD", all);
    ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kAppPathKey);
    RemoveSendToShortcut();
    RemoveSpeakCommands();
    RestoreSystemEditor();
}

void CVerbixApp::OnCheckAtStartup() {
    WriteProfile(settings::General::CheckAssociation,
                 !ProfileInt(settings::General::CheckAssociation));
}

void CVerbixApp::OnUpdateCheckAtStartup(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bNewShell);
    if (m_bNewShell) pCmdUI->SetCheck(ProfileInt(settings::General::CheckAssociation) != 0);
}

void CVerbixApp::OnCheckNow() {
    if (AreFilesAssociated())
        AfxMessageBox(IDS_ALREADY_ASSOCIATED, MB_ICONEXCLAMATION);
    else
        ShowAssociationsDialog();
}

void CVerbixApp::OnRevertToNotepad() { RevertToNotepad(); }

void CVerbixApp::OnUpdateNeedsNewShell(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bNewShell); }
