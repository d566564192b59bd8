// CDialogBar: the template's window as a child of the frame, laid out at the top of the
// frame's room, its controls updated and their commands routed through the frame.
#include "CDialogBar.h"
#include "CFrameWnd.h"
#include "AfxGlobals.h"

void AfxHookWindowCreate(CWnd* pWnd);
void AfxUnhookWindowCreate();

IMPLEMENT_DYNAMIC(CDialogBar, CWnd)

BEGIN_MESSAGE_MAP(CDialogBar, CWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

INT_PTR CALLBACK CDialogBar::BarDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The template's window as a child of the frame, shown, with the bar's id.
BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    (void)nStyle;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(nIDTemplate), (LPCSTR)RT_DIALOG);
    HGLOBAL hTemplate = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    auto lpTemplate = hTemplate ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : nullptr;
    if (!lpTemplate || !pParentWnd) return FALSE;
    AfxHookWindowCreate(this);
    HWND h = ::CreateDialogIndirectParamA(hInst, lpTemplate, pParentWnd->m_hWnd, &BarDialogProc, 0);
    AfxUnhookWindowCreate();
    if (!h) return FALSE;
    SetDlgCtrlID((int)nID);
    CRect r;
    GetWindowRect(&r);
    m_sizeDefault = r.Size();
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

// The bar takes its height at the top of the room left.
LRESULT CDialogBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* layout = (AFX_SIZEPARENTPARAMS*)lParam;
    if (!(GetStyle() & WS_VISIBLE)) return 0;
    RECT& room = layout->rect;
    int h = m_sizeDefault.cy;
    if (layout->hDWP)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, nullptr, room.left, room.top, room.right - room.left, h,
                                        SWP_NOZORDER | SWP_NOACTIVATE);
    room.top += h;
    layout->sizeTotal.cy += h;
    return 0;
}

// The controls are enabled and relabelled by the frame's route (the active view first).
LRESULT CDialogBar::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    if (CFrameWnd* pFrame = GetParentFrame()) UpdateDialogControls(pFrame, TRUE);
    return 0;
}

// The controls' commands go to the frame, which routes them.
BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWnd* pParent = GetParent();
    if (!pParent) return FALSE;
    pParent->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

void CDialogBar::OnDestroy() {
    EnableToolTips(FALSE);
    CWnd::OnDestroy();
}

void CDialogBar::PostNcDestroy() { delete this; }
