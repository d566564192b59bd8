#include "frame/WindowPosition.h"

#include <vector>

#include "app/Settings.h"
#include "app/WindowClass.h"
#include "frame/FrameLogic.h"

namespace position = verbix::settings::FramePosition;

namespace {

// The work area of the monitor nearest to rect (MonitorFromRect and GetMonitorInfo where the
// system has them), else that of the primary screen.
verbix::PlacementRect WorkAreaFor(const RECT& rect) {
    typedef HMONITOR(WINAPI * PFN_MONITORFROMRECT)(LPCRECT, DWORD);
    typedef BOOL(WINAPI * PFN_GETMONITORINFOA)(HMONITOR, LPMONITORINFO);
    RECT work = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    if (HMODULE user = ::GetModuleHandleA("user32.dll")) {
        auto fromRect = reinterpret_cast<PFN_MONITORFROMRECT>(
            reinterpret_cast<void*>(::GetProcAddress(user, "MonitorFromRect")));
        auto info = reinterpret_cast<PFN_GETMONITORINFOA>(
            reinterpret_cast<void*>(::GetProcAddress(user, "GetMonitorInfoA")));
        MONITORINFO mi = {};
        mi.cbSize = sizeof mi;
        if (fromRect && info)
            if (HMONITOR monitor = fromRect(&rect, MONITOR_DEFAULTTONEAREST))
                if (info(monitor, &mi)) work = mi.rcWork;
    }
    verbix::PlacementRect out;
    out.left = work.left;
    out.top = work.top;
    out.right = work.right;
    out.bottom = work.bottom;
    return out;
}

}  // namespace

CWindowPosition::CWindowPosition() : m_rect(0, 0, 0, 0) {}

void CWindowPosition::Store(LPCSTR lpszSection, CWnd* pWnd) {
    pWnd->GetWindowRect(&m_rect);
    WINDOWPLACEMENT wp;
    // GetWindowPlacement requires the structure's length beforehand. If the call fails, m_nShowCmd
    // keeps its earlier value and is still saved.
    wp.length = sizeof wp;
    if (pWnd->GetWindowPlacement(&wp)) m_nShowCmd = (int)wp.showCmd;
    Save(lpszSection);
}

void CWindowPosition::Save(LPCSTR lpszSection) const {
    CWinApp* app = AfxGetApp();
    app->WriteProfileInt(lpszSection, position::CmdShow, m_nShowCmd);
    app->WriteProfileInt(lpszSection, position::Left, m_rect.left);
    app->WriteProfileInt(lpszSection, position::Right, m_rect.right);
    app->WriteProfileInt(lpszSection, position::Top, m_rect.top);
    app->WriteProfileInt(lpszSection, position::Bottom, m_rect.bottom);
}

void CWindowPosition::Load(LPCSTR lpszSection) {
    CWinApp* app = AfxGetApp();
    // The profile's integers are signed: positions left of or above the screen come back.
    m_nShowCmd = (int)app->GetProfileInt(lpszSection, position::CmdShow, m_nShowCmd);
    // Each member serves as its own default, so on a fresh object a missing edge reads as 0.
    m_rect.left = (int)app->GetProfileInt(lpszSection, position::Left, m_rect.left);
    m_rect.right = (int)app->GetProfileInt(lpszSection, position::Right, m_rect.right);
    m_rect.top = (int)app->GetProfileInt(lpszSection, position::Top, m_rect.top);
    m_rect.bottom = (int)app->GetProfileInt(lpszSection, position::Bottom, m_rect.bottom);
}

BOOL CWindowPosition::Restore(LPCSTR lpszSection, CWnd* pWnd) {
    Load(lpszSection);
    verbix::PlacementRect rect;
    rect.left = m_rect.left;
    rect.top = m_rect.top;
    rect.right = m_rect.right;
    rect.bottom = m_rect.bottom;
    switch (verbix::DecideRestore(m_nShowCmd, rect, ::GetSystemMetrics(SM_CXSCREEN),
                                  ::GetSystemMetrics(SM_CYSCREEN))) {
    case verbix::RestoreAction::Show:
        pWnd->ShowWindow(m_nShowCmd);
        return TRUE;
    case verbix::RestoreAction::Place: {
        const verbix::PlacementRect fitted = verbix::FitIntoWorkArea(rect, WorkAreaFor(m_rect));
        pWnd->SetWindowPos(nullptr, fitted.left, fitted.top, fitted.right - fitted.left,
                           fitted.bottom - fitted.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        pWnd->SetFocus();
        return TRUE;
    }
    case verbix::RestoreAction::None:
        break;
    }
    return FALSE;
}

namespace {
// What CascadeFromOtherFrames looks for: the top-left corners of the other visible frames.
struct OtherFrames {
    HWND self;
    std::vector<POINT> corners;
};

BOOL CALLBACK CollectOtherFrame(HWND window, LPARAM lParam) {
    auto* others = reinterpret_cast<OtherFrames*>(lParam);
    char name[32];
    if (window == others->self || !::IsWindowVisible(window) || ::IsIconic(window) ||
        !::GetClassNameA(window, name, sizeof name) || lstrcmpiA(name, verbix::kWindowClass) != 0)
        return TRUE;
    RECT r;
    if (::GetWindowRect(window, &r)) others->corners.push_back(POINT{r.left, r.top});
    return TRUE;
}
}  // namespace

void CascadeFromOtherFrames(CWnd* pFrame) {
    HWND self = pFrame->GetSafeHwnd();
    if (!self || !::IsWindowVisible(self) || ::IsZoomed(self) || ::IsIconic(self)) return;
    OtherFrames others{self, {}};
    ::EnumWindows(&CollectOtherFrame, reinterpret_cast<LPARAM>(&others));
    CRect rect;
    ::GetWindowRect(self, &rect);
    auto covered = [&others](const CRect& r) {
        for (const POINT& p : others.corners)
            if (p.x == r.left && p.y == r.top) return true;
        return false;
    };
    if (!covered(rect)) return;
    const int step = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYSIZEFRAME);
    RECT work;
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) ::GetWindowRect(::GetDesktopWindow(), &work);
    for (int i = 0; i < 64 && covered(rect); ++i) {
        rect.OffsetRect(step, step);
        if (rect.right > work.right || rect.bottom > work.bottom)
            rect.OffsetRect(work.left - rect.left, work.top - rect.top);
    }
    ::SetWindowPos(self, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
