// CWnd::EnableToolTips: one tooltip control per window, owned by it, with a tool for each
// child control whose id has a string "prompt\ntip".
#include "CWnd.h"

#include <commctrl.h>

#include "AfxWindow.h"

namespace {
constexpr char kToolTipProp[] = "ClasslibToolTip";
}

BOOL CWnd::EnableToolTips(BOOL bEnable) {
    HWND tip = (HWND)::GetPropA(m_hWnd, kToolTipProp);
    if (!bEnable) {
        // The control belongs to the top-level window: it goes now, not with that window.
        if (tip) ::DestroyWindow(tip);
        ::RemovePropA(m_hWnd, kToolTipProp);
        return TRUE;
    }
    if (!tip) {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&icc);
        // A pop-up: owned by this window's top-level window.
        tip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
        if (!tip) return FALSE;
        ::SetPropA(m_hWnd, kToolTipProp, tip);
        for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            CString s;
            UINT id = (UINT)::GetDlgCtrlID(child);
            if (!s.LoadString(id)) s = AfxLoadFrameworkString(id);
            int nl = s.Find('\n');
            if (nl < 0) continue;
            CString text = s.Mid(nl + 1);
            TOOLINFOA ti = {};
            ti.cbSize = TTTOOLINFOA_V1_SIZE;
            ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            ti.hwnd = m_hWnd;
            ti.uId = (UINT_PTR)child;
            ti.lpszText = const_cast<LPSTR>(text.GetString());
            ::SendMessageA(tip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
        }
    }
    ::SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);
    return TRUE;
}
