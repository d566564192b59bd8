/*
 * Carries a window's rectangle and show state to and from the application profile. Store captures
 * both from the window and passes them to Save; Restore goes the other way through Load, then lets
 * DecideRestore choose how they are applied.
 */
#include "frame/WindowPosition.h"

#include "app/Settings.h"
#include "frame/FrameLogic.h"

namespace position = verbix::settings::FramePosition;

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
    // The decision gets plain numbers and the primary screen's size in pixels.
    switch (verbix::DecideRestore(m_nShowCmd, rect, ::GetSystemMetrics(SM_CXSCREEN),
                                  ::GetSystemMetrics(SM_CYSCREEN))) {
    case verbix::RestoreAction::Show:
        pWnd->ShowWindow(m_nShowCmd);
        return TRUE;
    case verbix::RestoreAction::Place:
        // The profile holds edges, but SetWindowPos wants a size: left 100 and right 740 give a
        // width of 640.
        pWnd->SetWindowPos(nullptr, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        pWnd->SetFocus();
        return TRUE;
    case verbix::RestoreAction::None:
        break;
    }
    return FALSE;
}
