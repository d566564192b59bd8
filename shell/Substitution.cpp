// The system editor substitution: the Windows folder's notepad.exe is backed up as Notepaw.exe
// and replaced by the launcher shipped beside this program, and put back by the restore. The
// order and its failure handling are in SubstitutionLogic; here are the Win32 file operations.
#include <string>

#include "app/VerbixApp.h"
#include "resource.h"
#include "shell/SubstitutionLogic.h"
#include "app/Profile.h"
#include "platform/win/Scoped.h"
#include "doc/SavePathLogic.h"
#include "platform/win/SystemPaths.h"

namespace {

// Win32 files for the sequencer.
class Win32FileSystem : public verbix::shell::FileSystem {
public:
    bool Exists(const std::string& path) override {
        DWORD attributes = ::GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool Read(const std::string& path, std::string* bytes) override {
        verbix::ScopedHandle h(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.Valid()) return false;
        bytes->clear();
        char buffer[65536];
        DWORD got = 0;
        bool ok = true;
        while ((ok = ::ReadFile(h, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0)
            bytes->append(buffer, got);
        return ok;
    }
    bool Writable(const std::string& path) override {
        verbix::ScopedHandle h(::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return h.Valid();
    }
    bool CreateTemp(const std::string& folder, std::string* temp) override {
        char name[MAX_PATH];
        if (!::GetTempFileNameA(folder.c_str(), verbix::kTempFilePrefix, 0, name)) return false;
        *temp = name;
        return true;
    }
    bool Write(const std::string& path, const std::string& bytes) override {
        verbix::ScopedHandle h(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.Valid()) return false;
        const char* p = bytes.data();
        size_t left = bytes.size();
        bool ok = true;
        while (ok && left > 0) {
            DWORD written = 0;
            DWORD chunk = left > 65536 ? 65536 : static_cast<DWORD>(left);
            ok = ::WriteFile(h, p, chunk, &written, nullptr) && written > 0;
            p += written;
            left -= written;
        }
        ok = ::FlushFileBuffers(h) && ok;
        ok = h.Close() && ok;
        return ok;
    }
    bool MoveReplacing(const std::string& from, const std::string& to, bool* unsupported) override {
        *unsupported = false;
        if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        *unsupported = ::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED;
        return false;
    }
    bool Move(const std::string& from, const std::string& to) override {
        return ::MoveFileA(from.c_str(), to.c_str()) != FALSE;
    }
    bool Delete(const std::string& path) override { return ::DeleteFileA(path.c_str()) != FALSE; }
};

// The Windows folder, without a trailing backslash; empty when unknown.
std::string WindowsFolderNoSlash() {
    std::string folder = verbix::WindowsFolder();
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

}  // namespace

void CVerbixApp::SubstituteSystemEditor() {
    CString exe;
    std::string windows = WindowsFolderNoSlash();
    if (!GetProgramPath(exe) || windows.empty()) {
        AfxMessageBox(IDS_NOTEPAD_BACKUP_FAILED, MB_OK);
        return;
    }
    std::string program = exe.GetString();
    verbix::shell::EditorFiles files;
    files.editor = windows + "\\notepad.exe";
    files.backup = windows + "\\Notepaw.exe";
    files.launcher = verbix::shell::FolderOf(program) + "Notepad" + "." + "exe";
    Win32FileSystem fs;
    switch (verbix::shell::Substitute(fs, files)) {
    case verbix::shell::SubstituteResult::AlreadyDone:
        return;
    case verbix::shell::SubstituteResult::BackupFailed:
        AfxMessageBox(IDS_NOTEPAD_BACKUP_FAILED, MB_OK);
        return;
    case verbix::shell::SubstituteResult::CopyFailed:
        AfxMessageBox(IDS_NOTEPAD_COPY_FAILED, MB_OK);
        return;
    case verbix::shell::SubstituteResult::Done:
        WriteMachineProfileString(verbix::settings::Machine::ExeLocation.section,
                                  verbix::settings::Machine::ExeLocation.name, exe);
        return;
    }
}

void CVerbixApp::RestoreSystemEditor() {
    std::string windows = WindowsFolderNoSlash();
    if (windows.empty()) return;
    verbix::shell::EditorFiles files;
    files.editor = windows + "\\Notepad.exe";
    files.backup = windows + "\\notepaw.exe";
    Win32FileSystem fs;
    if (verbix::shell::Restore(fs, files) == verbix::shell::RestoreResult::Failed)
        AfxMessageBox(IDS_NOTEPAD_RESTORE_FAILED, MB_OK);
}

// HKEY_LOCAL_MACHINE\Software\<company>\<application>\<section>, created as needed.
BOOL CVerbixApp::WriteMachineProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
    verbix::ScopedRegKey software, company, app, sect;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ | KEY_WRITE,
                        software.Receive()) != ERROR_SUCCESS)
        return FALSE;
    // Each level is created below the one before it.
    const struct {
        LPCSTR name;
        verbix::ScopedRegKey& key;
    } levels[] = {{m_strCompany, company}, {m_pszAppName, app}, {section, sect}};
    HKEY parent = software;
    for (const auto& level : levels) {
        DWORD disposition = 0;
        if (::RegCreateKeyExA(parent, level.name, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_READ | KEY_WRITE, nullptr, level.key.Receive(),
                              &disposition) != ERROR_SUCCESS)
            return FALSE;
        parent = level.key;
    }
    return ::RegSetValueExA(sect, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            lstrlenA(value) + 1) == ERROR_SUCCESS;
}
