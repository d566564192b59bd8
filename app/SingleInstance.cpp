// The hand-off to a running instance: with single-instance mode on, a second start brings the
// running main window to the front, sends it the file name and ends.
#include <string>

#include "app/HandOffLogic.h"
#include "app/VerbixApp.h"
#include "app/WindowClass.h"

namespace {

// The name as the running instance must read it: unquoted and made absolute here, since the
// running instance would resolve a relative name against its own current folder. Empty when
// it cannot be made absolute.
std::string FullHandOffName(const CString& fileName) {
    std::string bare = verbix::StripSurroundingQuotes(std::string(fileName.GetString()));
    if (bare.empty()) return bare;
    DWORD needed = GetFullPathNameA(bare.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return std::string();
    std::string full(needed, '\0');
    DWORD n = GetFullPathNameA(bare.c_str(), needed, &full[0], nullptr);
    if (n == 0 || n >= needed) return std::string();
    full.resize(n);
    return full;
}

}  // namespace

BOOL CVerbixApp::ActivatePreviousInstance(CVerbixCommandLineInfo& cmdInfo) {
    if (!m_bReuseInstance) return TRUE;
    HWND found = ::FindWindowA(verbix::kWindowClass, nullptr);
    if (!found) return TRUE;
    HWND popup = ::GetLastActivePopup(found);
    if (::IsIconic(found)) ::ShowWindow(found, SW_RESTORE);
    ::SetForegroundWindow(popup);
    // Only the name crosses: printing and speaking switches stay with this process.
    const std::string name = FullHandOffName(cmdInfo.m_strFileName);
    if (!name.empty()) {
        COPYDATASTRUCT data{};
        data.dwData = 0;
        data.cbData = static_cast<DWORD>(name.size());
        data.lpData = const_cast<char*>(name.data());
        ::SendMessageA(popup, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    return FALSE;
}
