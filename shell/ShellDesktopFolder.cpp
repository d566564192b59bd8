// The Properties sheet of a file through the shell, and the web commands.
#include "shell/ShellDesktopFolder.h"

#include <shellapi.h>

#include "app/VerbixApp.h"
#include "resource.h"
#include "shell/WebAddresses.h"

// Gets the shell's allocator first, then the desktop folder. The destructor doesn't run for an
// object whose constructor throws, so an allocator already obtained is released here before the
// exception leaves.
CShellDesktopFolder::CShellDesktopFolder() {
    HRESULT hr = ::SHGetMalloc(&m_pMalloc);
    if (SUCCEEDED(hr)) hr = ::SHGetDesktopFolder(&m_pDesktop);
    if (FAILED(hr)) {
        if (m_pMalloc) m_pMalloc->Release();
        m_pMalloc = nullptr;
        AfxThrowOleException(hr);
    }
}

CShellDesktopFolder::~CShellDesktopFolder() {
    if (m_pDesktop) m_pDesktop->Release();
    if (m_pMalloc) m_pMalloc->Release();
}

namespace {

// Runs the "properties" verb through the item's own context menu, as the shell does for an
// item identifier list; FALSE when a step is not available or fails.
BOOL InvokePropertiesVerb(LPCITEMIDLIST list, HWND owner) {
    HMODULE shell = ::GetModuleHandleA("shell32.dll");
    // Looked up at run time: shells before Windows 2000 do not export it.
    auto bind = shell ? reinterpret_cast<decltype(&::SHBindToParent)>(reinterpret_cast<void*>(
                            ::GetProcAddress(shell, "SHBindToParent")))
                      : nullptr;
    if (!bind) return FALSE;
    IShellFolder* parent = nullptr;
    LPCITEMIDLIST child = nullptr;
    if (FAILED(bind(list, IID_IShellFolder, reinterpret_cast<void**>(&parent), &child))) return FALSE;
    IContextMenu* menu = nullptr;
    HRESULT hr = parent->GetUIObjectOf(owner, 1, &child, IID_IContextMenu, nullptr,
                                       reinterpret_cast<void**>(&menu));
    if (SUCCEEDED(hr)) {
        CMINVOKECOMMANDINFO info{};
        info.cbSize = sizeof info;
        info.hwnd = owner;
        info.lpVerb = "properties";
        info.nShow = SW_SHOWNORMAL;
        hr = menu->InvokeCommand(&info);
        menu->Release();
    }
    parent->Release();
    return SUCCEEDED(hr);
}

}  // namespace

void CShellDesktopFolder::ShowFileProperties(LPCSTR path, HWND owner) {
    WCHAR wide[MAX_PATH];
    LPITEMIDLIST list = nullptr;
    // The length of -1 converts the terminating zero too. A path that doesn't fit in MAX_PATH wide
    // characters with its zero gives 0, so list stays null and the message below appears.
    if (::MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) != 0) {
        ULONG eaten = 0;
        if (FAILED(m_pDesktop->ParseDisplayName(owner, nullptr, wide, &eaten, &list, nullptr)))
            list = nullptr;
    }
    if (!list) {
        CString message;
        message.Format("Error converting %s to an ITEMIDLIST\n", path);
        AfxMessageBox(message, MB_OK);
        return;
    }
    if (!InvokePropertiesVerb(list, owner)) {
        // Second way to the same sheet: the mask makes the shell invoke the verb from the item's
        // context menu handlers, taking the item from lpIDList, not from a file name.
        SHELLEXECUTEINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_INVOKEIDLIST;
        info.lpVerb = "properties";
        info.lpIDList = list;
        ::ShellExecuteExA(&info);
    }
    // The shell allocated list with its own allocator, so it goes back through m_pMalloc, and only
    // after both attempts have finished with it.
    m_pMalloc->Free(list);
}

// Built on first use, so that a shell failure costs only this command.
CShellDesktopFolder* CVerbixApp::GetShellDesktopFolder() {
    // A failed attempt leaves the pointer null, so the next call tries again, and callers must be
    // ready for a null result.
    if (!m_pShellDesktopFolder) {
        try {
            m_pShellDesktopFolder = new CShellDesktopFolder;
        } catch (COleException* e) {
            // MFC exceptions caught by pointer are freed with Delete, not with the delete
            // operator.
            e->Delete();
            m_pShellDesktopFolder = nullptr;
        }
    }
    return m_pShellDesktopFolder;
}

// Can be called when nothing was built or more than once, since deleting null does nothing. With
// the pointer cleared, a later GetShellDesktopFolder builds a new object.
void CVerbixApp::ReleaseShellDesktopFolder() {
    delete m_pShellDesktopFolder;
    m_pShellDesktopFolder = nullptr;
}

namespace {

void OpenWebAddress(const char* address) {
    CWnd* main = AfxGetMainWnd();
    HINSTANCE result = ::ShellExecuteA(main ? main->GetSafeHwnd() : nullptr, "open", address,
                                       nullptr, nullptr, SW_SHOW);
    // ShellExecuteA reports success as a value above 32; the handle is only a number here. A
    // result of 2, file not found, brings up the message.
    if (reinterpret_cast<INT_PTR>(result) <= 32) AfxMessageBox(IDS_WEB_FAILED, MB_OK);
}

}  // namespace

void CVerbixApp::OnHelpHomePage() { OpenWebAddress(verbix::kProductHomePage); }

void CVerbixApp::OnHelpAuthorPage() { OpenWebAddress(verbix::kMakerHomePage); }

void CVerbixApp::OnHelpFeedback() { OpenWebAddress(verbix::kMakerMailTo); }
