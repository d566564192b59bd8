// Shell links through IShellLinkA and IPersistFile, the special folders through the shell's
// item identifier lists, and the preload shortcut in the Startup folder.
#include "shell/Shortcuts.h"

#include <shlobj.h>

#include <string>

#include "classlib.h"
#include "resource.h"
#include "platform/win/SystemPaths.h"
#include "shell/AssociationLogic.h"

const char kSendToShortcutName[] = "Verbix.LNK";
const char kPreloadShortcutName[] = "Preload Verbix DLLs.lnk";

namespace {

const char kPreloaderClass[] = "Verbix DLL Preloader";
const char kPreloaderArgs[] = "/preload";
const char kPreloaderDescription[] = "Verbix Preloader";

// The path of a special folder with its backslash; FALSE when any step fails.
BOOL GetSpecialFolder(int csidl, LPSTR buffer) {
    buffer[0] = '\0';
    IMalloc* malloc = nullptr;
    if (FAILED(::SHGetMalloc(&malloc))) return FALSE;
    CWnd* main = AfxGetApp() ? AfxGetMainWnd() : nullptr;
    LPITEMIDLIST list = nullptr;
    BOOL ok = FALSE;
    if (SUCCEEDED(::SHGetSpecialFolderLocation(main ? main->GetSafeHwnd() : nullptr, csidl, &list))) {
        char path[MAX_PATH];
        std::string folder;
        if (::SHGetPathFromIDListA(list, path) &&
            verbix::shell::FolderWithBackslash(path, MAX_PATH, &folder)) {
            lstrcpynA(buffer, folder.c_str(), MAX_PATH);
            ok = TRUE;
        }
        malloc->Free(list);
    }
    malloc->Release();
    return ok;
}

// A shell link object and its IPersistFile, released together.
struct LinkObject {
    IShellLinkA* link = nullptr;
    IPersistFile* file = nullptr;
    HRESULT hr = E_FAIL;
    LinkObject() {
        hr = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link));
        if (SUCCEEDED(hr)) hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    }
    ~LinkObject() {
        if (file) file->Release();
        if (link) link->Release();
    }
    LinkObject(const LinkObject&) = delete;
    LinkObject& operator=(const LinkObject&) = delete;
};

// The link path in UTF-16; FALSE when it does not fit in MAX_PATH characters (never cut).
BOOL WidePath(LPCSTR path, WCHAR (&wide)[MAX_PATH]) {
    return ::MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) != 0;
}

// The preloader beside this program.
CString PreloaderPath() {
    std::string exe;
    CString path = verbix::ProgramPath(exe) ? CString(exe.c_str()) : CString();
    int slash = path.ReverseFind('\\');
    return path.Left(slash + 1) + "kindlex" + "." + "exe";
}

}  // namespace

BOOL GetStartupFolder(LPSTR buffer) { return GetSpecialFolder(CSIDL_STARTUP, buffer); }

BOOL GetSendToFolder(LPSTR buffer) { return GetSpecialFolder(CSIDL_SENDTO, buffer); }

HRESULT CreateShortcut(LPCSTR target, LPCSTR linkPath, LPCSTR arguments, LPCSTR description) {
    LinkObject s;
    if (FAILED(s.hr)) return s.hr;
    s.link->SetPath(target);
    s.link->SetArguments(arguments);
    s.link->SetDescription(description);
    WCHAR wide[MAX_PATH];
    if (!WidePath(linkPath, wide)) return E_INVALIDARG;
    return s.file->Save(wide, TRUE);
}

BOOL ShortcutExists(LPCSTR linkPath) {
    LinkObject s;
    if (FAILED(s.hr)) return FALSE;
    WCHAR wide[MAX_PATH];
    if (!WidePath(linkPath, wide)) return FALSE;
    return SUCCEEDED(s.file->Load(wide, STGM_READ));
}

namespace {

// The preload shortcut's path and the Startup folder; FALSE when the folder is not found or
// the whole path would not fit.
BOOL PreloadShortcutPath(char (&folder)[MAX_PATH], std::string* link) {
    return GetStartupFolder(folder) &&
           verbix::shell::JoinFolderAndName(folder, kPreloadShortcutName, MAX_PATH, link);
}

}  // namespace

BOOL PreloadShortcutExists() {
    char folder[MAX_PATH];
    std::string link;
    return PreloadShortcutPath(folder, &link) && ShortcutExists(link.c_str());
}

BOOL SetPreload(BOOL on) {
    CWaitCursor wait;
    CString target = PreloaderPath();
    char folder[MAX_PATH];
    std::string link;
    if (!PreloadShortcutPath(folder, &link)) return FALSE;
    if (on) {
        CreateShortcut(target, link.c_str(), kPreloaderArgs, kPreloaderDescription);
        CString command = "\"" + target + "\" " + kPreloaderArgs;
        if (::WinExec(command, SW_HIDE) < 32) AfxMessageBox(IDS_NO_PRELOADER, MB_ICONEXCLAMATION);
    } else {
        ::DeleteFileA(link.c_str());
        if (HWND preloader = ::FindWindowA(kPreloaderClass, nullptr))
            ::SendMessageA(preloader, WM_CLOSE, 0, 0);
    }
    ::SHChangeNotify(SHCNE_UPDATEDIR, SHCNF_PATHA, folder, nullptr);
    return TRUE;
}
