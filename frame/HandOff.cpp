// The receiving side of the single-instance hand-off. The message may come from any process
// (or from a thread of this one, with a null pointer): everything in it is checked first.
#include "frame/HandOff.h"

#include <string>

#include "app/HandOffLogic.h"
#include "app/VerbixApp.h"
#include "doc/SavePathLogic.h"
#include "doc/VerbixDoc.h"

namespace {

// True when the name is an existing file on a disk: not missing, not a folder, not a device.
bool IsRegularFile(const std::string& name) {
    if (verbix::IsDeviceName(name)) return false;  // never opened, not even to look
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return false;
    HANDLE file = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk;
}

// Whether name starts at a drive's root, a share or the device namespace.
bool IsWholePath(const std::string& name) {
    auto sep = [](char c) { return c == '\\' || c == '/'; };
    if (name.size() >= 3 && name[1] == ':' && sep(name[2])) return true;
    return name.size() >= 3 && sep(name[0]) && sep(name[1]);
}

}  // namespace

BOOL OpenHandedOverFile(CWnd* pFrame, LPARAM lParam) {
    if (!pFrame || !pFrame->IsWindowEnabled()) return FALSE;
    const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data) return FALSE;
    std::string name;
    if (!verbix::TakeHandedOverName(static_cast<const char*>(data->lpData), data->cbData, name))
        return FALSE;
    if (IsRegularFile(name)) {
        AfxGetApp()->OpenDocumentFile(name.c_str());
        return TRUE;
    }
    // The user typed the name and hears about it, as an open of it from the command line
    // would tell: why it cannot be opened, or the offer to create it. A second instance hands
    // over whole paths; anything else comes from some other program and is let be.
    if (!IsWholePath(name)) return TRUE;
    const CString path(name.c_str());
    if (CVerbixDoc::ReportUnopenable(path)) return TRUE;
    if (::GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES &&
        VerbixApp()->OfferToCreateFile(path, path) > 0)
        AfxGetApp()->OpenDocumentFile(name.c_str());
    return TRUE;
}
