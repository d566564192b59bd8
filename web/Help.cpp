// Help: every help request of the framework opens the manual beside the program, compiled
// (HTML Help) or plain (the browser); and the about box.
#include "app/VerbixApp.h"

#include <htmlhelp.h>
#include <shellapi.h>

#include "resource.h"
#include "web/AboutDialog.h"

namespace {

// HtmlHelpA as HHCTRL.OCX exports it, bound at run time.
using PFN_HTMLHELPA = decltype(&HtmlHelpA);

// The frame resources' help contexts: the framework's resource help base plus 128 to 130.
bool IsFrameResourceContext(DWORD_PTR data) { return data >= 0x20080 && data <= 0x20082; }

}  // namespace

void CVerbixApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (nCmd == HELP_CONTEXT && IsFrameResourceContext(dwData)) return;
    HWND hMain = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (m_bPlainHTMLHelp) {
        CString exe;
        CString path;
        if (GetProgramPath(exe)) {
            int slash = exe.ReverseFind('\\');
            int dot = exe.ReverseFind('.');
            path = (dot > slash ? exe.Left(dot) : exe) + ".htm";
        }
        if (!path.IsEmpty()) {
            HINSTANCE r = ::ShellExecuteA(hMain, "open", path, nullptr, nullptr, SW_SHOW);
            if (reinterpret_cast<INT_PTR>(r) > 32) return;
        }
        // The file name without its folder.
        CString name = path.Mid(path.ReverseFind('\\') + 1);
        CString text;
        AfxFormatString1(text, IDS_PLAIN_HELP_FAILED, name);
        AfxMessageBox(text, MB_OK);
        return;
    }
    if (m_pfnHtmlHelp) {
        auto htmlHelp = reinterpret_cast<PFN_HTMLHELPA>(m_pfnHtmlHelp);
        if (htmlHelp(hMain, m_strHelpFile, HH_DISPLAY_TOPIC, 0)) return;
    }
    AfxMessageBox(IDS_HELP_FAILED, MB_OK);
}

void CVerbixApp::CloseHelpWindows() {
    // A help window left open when HHCTRL.OCX is freed hangs the process.
    if (m_pfnHtmlHelp) reinterpret_cast<PFN_HTMLHELPA>(m_pfnHtmlHelp)(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

void CVerbixApp::OnAppAbout() {
    CAboutDialog dlg;
    dlg.DoModal();
}
