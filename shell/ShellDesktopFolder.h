// The shell's desktop folder and task allocator, held together: parses paths into item
// identifier lists and shows a file's Properties sheet.
#pragma once
#include <windows.h>
#include <shlobj.h>

class CShellDesktopFolder {
public:
    // Gets both interfaces; throws the library's OLE exception with the failing result.
    CShellDesktopFolder();
    ~CShellDesktopFolder();
    CShellDesktopFolder(const CShellDesktopFolder&) = delete;
    CShellDesktopFolder& operator=(const CShellDesktopFolder&) = delete;

    // Shows the shell's Properties sheet of the file at path, or a message when the shell
    // cannot parse the path.
    void ShowFileProperties(LPCSTR path, HWND owner);

private:
    IMalloc* m_pMalloc = nullptr;
    IShellFolder* m_pDesktop = nullptr;
};
