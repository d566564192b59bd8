// Message-map entry macros and their typed thunks. Each thunk names the handler's exact
// signature; a handler declared differently fails the static_assert with the expected form.
#pragma once
#include "CCmdTarget.h"
#include <type_traits>

class CWnd;
class CDC;
class CMenu;
class CScrollBar;

// Maps WM_* parameters to handler arguments; defined in CWnd.cpp.
namespace afxmap {
CWnd* WndFromHandle(HWND hWnd);
CDC* DCFromHandle(HDC hDC);
CMenu* MenuFromHandle(HMENU hMenu);
BOOL IsSelf(CCmdTarget* pWnd, HWND hWnd);   // whether pWnd (a CWnd) is the window hWnd

template <class T> struct Member;
template <class C, class R, class... A> struct Member<R (C::*)(A...)> {
    using Class = C;
    using Sig = R(A...);
};
template <auto F> typename Member<decltype(F)>::Class* Obj(CCmdTarget* p) {
    return static_cast<typename Member<decltype(F)>::Class*>(p);
}
template <auto F, class S> constexpr bool Is = std::is_same_v<typename Member<decltype(F)>::Sig, S>;

#define AFX_SIG(S, text) static_assert(afxmap::Is<F, S>, "handler must be " text)

// Commands and updates.
template <auto F> BOOL Cmd(CCmdTarget* p, AFX_MSGCALL&) { AFX_SIG(void(), "void f()"); (Obj<F>(p)->*F)(); return TRUE; }
template <auto F> BOOL CmdEx(CCmdTarget* p, AFX_MSGCALL& c) { AFX_SIG(BOOL(UINT), "BOOL f(UINT nID)"); return (Obj<F>(p)->*F)(c.nID); }
template <auto F> BOOL CmdRange(CCmdTarget* p, AFX_MSGCALL& c) { AFX_SIG(void(UINT), "void f(UINT nID)"); (Obj<F>(p)->*F)(c.nID); return TRUE; }
template <auto F> BOOL Update(CCmdTarget* p, AFX_MSGCALL& c) { AFX_SIG(void(CCmdUI*), "void f(CCmdUI*)"); (Obj<F>(p)->*F)((CCmdUI*)c.pExtra); return TRUE; }
template <auto F> BOOL CtlEx(CCmdTarget* p, AFX_MSGCALL&) { AFX_SIG(BOOL(), "BOOL f()"); return (Obj<F>(p)->*F)(); }
template <auto F> BOOL Notify(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(NMHDR*, LRESULT*), "void f(NMHDR*, LRESULT*)");
    auto* n = (AFX_NOTIFY*)c.pExtra; (Obj<F>(p)->*F)(n->pNMHDR, n->pResult); return TRUE;
}
template <auto F> BOOL NotifyEx(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(BOOL(NMHDR*, LRESULT*), "BOOL f(NMHDR*, LRESULT*)");
    auto* n = (AFX_NOTIFY*)c.pExtra; return (Obj<F>(p)->*F)(n->pNMHDR, n->pResult);
}
template <auto F> BOOL NotifyRange(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, NMHDR*, LRESULT*), "void f(UINT nID, NMHDR*, LRESULT*)");
    auto* n = (AFX_NOTIFY*)c.pExtra; (Obj<F>(p)->*F)(c.nID, n->pNMHDR, n->pResult); return TRUE;
}

// Window messages.
template <auto F> BOOL Msg(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(LRESULT(WPARAM, LPARAM), "LRESULT f(WPARAM, LPARAM)");
    c.result = (Obj<F>(p)->*F)(c.wParam, c.lParam); return TRUE;
}
template <auto F> BOOL Void(CCmdTarget* p, AFX_MSGCALL&) { AFX_SIG(void(), "void f()"); (Obj<F>(p)->*F)(); return TRUE; }
template <auto F> BOOL Create(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(int(LPCREATESTRUCT), "int OnCreate(LPCREATESTRUCT)");
    c.result = (Obj<F>(p)->*F)((LPCREATESTRUCT)c.lParam); return TRUE;
}
template <auto F> BOOL Size(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, int, int), "void OnSize(UINT nType, int cx, int cy)");
    (Obj<F>(p)->*F)((UINT)c.wParam, (short)LOWORD(c.lParam), (short)HIWORD(c.lParam)); return TRUE;
}
template <auto F> BOOL Move(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(int, int), "void OnMove(int x, int y)");
    (Obj<F>(p)->*F)((short)LOWORD(c.lParam), (short)HIWORD(c.lParam)); return TRUE;
}
template <auto F> BOOL Key(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, UINT, UINT), "void f(UINT nChar, UINT nRepCnt, UINT nFlags)");
    (Obj<F>(p)->*F)((UINT)c.wParam, LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE;
}
template <auto F> BOOL Mouse(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, CPoint), "void f(UINT nFlags, CPoint point)");
    (Obj<F>(p)->*F)((UINT)c.wParam, CPoint((short)LOWORD(c.lParam), (short)HIWORD(c.lParam))); return TRUE;
}
template <auto F> BOOL Wheel(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(BOOL(UINT, short, CPoint), "BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)");
    c.result = (Obj<F>(p)->*F)(LOWORD(c.wParam), (short)HIWORD(c.wParam), CPoint((short)LOWORD(c.lParam), (short)HIWORD(c.lParam)));
    return TRUE;
}
template <auto F> BOOL ContextMenu(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(CWnd*, CPoint), "void OnContextMenu(CWnd* pWnd, CPoint pos)");
    (Obj<F>(p)->*F)(WndFromHandle((HWND)c.wParam), CPoint((short)LOWORD(c.lParam), (short)HIWORD(c.lParam))); return TRUE;
}
template <auto F> BOOL SetCursor(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(BOOL(CWnd*, UINT, UINT), "BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)");
    c.result = (Obj<F>(p)->*F)(WndFromHandle((HWND)c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE;
}
template <auto F> BOOL Timer(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT_PTR), "void OnTimer(UINT_PTR nIDEvent)");
    (Obj<F>(p)->*F)((UINT_PTR)c.wParam); return TRUE;
}
template <auto F> BOOL Scroll(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, UINT, CScrollBar*), "void f(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)");
    (Obj<F>(p)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), (CScrollBar*)WndFromHandle((HWND)c.lParam)); return TRUE;
}
template <auto F> BOOL DropFiles(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(HDROP), "void OnDropFiles(HDROP hDropInfo)");
    (Obj<F>(p)->*F)((HDROP)c.wParam); return TRUE;
}
template <auto F> BOOL Activate(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, CWnd*, BOOL), "void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)");
    (Obj<F>(p)->*F)(LOWORD(c.wParam), WndFromHandle((HWND)c.lParam), HIWORD(c.wParam) != 0); return TRUE;
}
template <auto F> BOOL ActivateApp(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(BOOL, DWORD), "void OnActivateApp(BOOL bActive, DWORD dwThreadID)");
    (Obj<F>(p)->*F)((BOOL)c.wParam, (DWORD)c.lParam); return TRUE;
}
template <auto F> BOOL Focus(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(CWnd*), "void f(CWnd* pOldOrNewWnd)");
    (Obj<F>(p)->*F)(WndFromHandle((HWND)c.wParam)); return TRUE;
}
template <auto F> BOOL EraseBkgnd(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(BOOL(CDC*), "BOOL OnEraseBkgnd(CDC* pDC)");
    c.result = (Obj<F>(p)->*F)(DCFromHandle((HDC)c.wParam)); return TRUE;
}
template <auto F> BOOL InitMenuPopup(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(CMenu*, UINT, BOOL), "void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)");
    (Obj<F>(p)->*F)(MenuFromHandle((HMENU)c.wParam), LOWORD(c.lParam), HIWORD(c.lParam) != 0); return TRUE;
}
template <auto F> BOOL InitMenu(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(CMenu*), "void OnInitMenu(CMenu* pMenu)");
    (Obj<F>(p)->*F)(MenuFromHandle((HMENU)c.wParam)); return TRUE;
}
template <auto F> BOOL MenuSelect(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, UINT, HMENU), "void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)");
    (Obj<F>(p)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), (HMENU)c.lParam); return TRUE;
}
template <auto F> BOOL SysCommand(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, LPARAM), "void OnSysCommand(UINT nID, LPARAM lParam)");
    (Obj<F>(p)->*F)((UINT)c.wParam, c.lParam); return TRUE;
}
template <auto F> BOOL MinMax(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(MINMAXINFO*), "void OnGetMinMaxInfo(MINMAXINFO* lpMMI)");
    (Obj<F>(p)->*F)((MINMAXINFO*)c.lParam); return TRUE;
}
template <auto F> BOOL ShowWnd(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(BOOL, UINT), "void OnShowWindow(BOOL bShow, UINT nStatus)");
    (Obj<F>(p)->*F)((BOOL)c.wParam, (UINT)c.lParam); return TRUE;
}
template <auto F> BOOL WinPos(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(WINDOWPOS*), "void f(WINDOWPOS* lpwndpos)");
    (Obj<F>(p)->*F)((WINDOWPOS*)c.lParam); return TRUE;
}
template <auto F> BOOL BoolVoid(CCmdTarget* p, AFX_MSGCALL& c) { AFX_SIG(BOOL(), "BOOL f()"); c.result = (Obj<F>(p)->*F)(); return TRUE; }
template <auto F> BOOL EndSession(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(BOOL), "void OnEndSession(BOOL bEnding)"); (Obj<F>(p)->*F)((BOOL)c.wParam); return TRUE;
}
template <auto F> BOOL CopyData(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(BOOL(CWnd*, COPYDATASTRUCT*), "BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct)");
    c.result = (Obj<F>(p)->*F)(WndFromHandle((HWND)c.wParam), (COPYDATASTRUCT*)c.lParam); return TRUE;
}
template <auto F> BOOL CtlColor(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(HBRUSH(CDC*, CWnd*, UINT), "HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)");
    UINT n = c.message == WM_CTLCOLORDLG ? CTLCOLOR_DLG : c.message == WM_CTLCOLORSTATIC ? CTLCOLOR_STATIC
           : c.message == WM_CTLCOLOREDIT ? CTLCOLOR_EDIT : c.message == WM_CTLCOLORLISTBOX ? CTLCOLOR_LISTBOX
           : c.message == WM_CTLCOLORBTN ? CTLCOLOR_BTN : c.message == WM_CTLCOLORSCROLLBAR ? CTLCOLOR_SCROLLBAR : CTLCOLOR_MSGBOX;
    c.result = (LRESULT)(Obj<F>(p)->*F)(DCFromHandle((HDC)c.wParam), WndFromHandle((HWND)c.lParam), n); return TRUE;
}
template <auto F> BOOL DrawItem(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(int, LPDRAWITEMSTRUCT), "void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT)");
    (Obj<F>(p)->*F)((int)c.wParam, (LPDRAWITEMSTRUCT)c.lParam); c.result = TRUE; return TRUE;
}
template <auto F> BOOL MeasureItem(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(int, LPMEASUREITEMSTRUCT), "void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT)");
    (Obj<F>(p)->*F)((int)c.wParam, (LPMEASUREITEMSTRUCT)c.lParam); c.result = TRUE; return TRUE;
}
template <auto F> BOOL CompareItem(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(int(int, LPCOMPAREITEMSTRUCT), "int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT)");
    c.result = (Obj<F>(p)->*F)((int)c.wParam, (LPCOMPAREITEMSTRUCT)c.lParam); return TRUE;
}
template <auto F> BOOL DeleteItem(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(int, LPDELETEITEMSTRUCT), "void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT)");
    (Obj<F>(p)->*F)((int)c.wParam, (LPDELETEITEMSTRUCT)c.lParam); c.result = TRUE; return TRUE;
}
// A WM_CTLCOLOR* message reflected to the control: a null brush means "not handled".
template <auto F> BOOL CtlColorReflect(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(HBRUSH(CDC*, UINT), "HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)");
    UINT n = c.message == WM_CTLCOLORDLG ? CTLCOLOR_DLG : c.message == WM_CTLCOLORSTATIC ? CTLCOLOR_STATIC
           : c.message == WM_CTLCOLOREDIT ? CTLCOLOR_EDIT : c.message == WM_CTLCOLORLISTBOX ? CTLCOLOR_LISTBOX
           : c.message == WM_CTLCOLORBTN ? CTLCOLOR_BTN : c.message == WM_CTLCOLORSCROLLBAR ? CTLCOLOR_SCROLLBAR : CTLCOLOR_MSGBOX;
    HBRUSH h = (Obj<F>(p)->*F)(DCFromHandle((HDC)c.wParam), n);
    c.result = (LRESULT)h;
    return h != nullptr;
}
template <auto F> BOOL HitTest(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(LRESULT(CPoint), "LRESULT OnNcHitTest(CPoint point)");
    c.result = (Obj<F>(p)->*F)(CPoint((short)LOWORD(c.lParam), (short)HIWORD(c.lParam))); return TRUE;
}
template <auto F> BOOL MDIActivate(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(BOOL, CWnd*, CWnd*), "void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)");
    (Obj<F>(p)->*F)(IsSelf(p, (HWND)c.lParam), WndFromHandle((HWND)c.lParam), WndFromHandle((HWND)c.wParam));
    return TRUE;
}
template <auto F> BOOL HelpInfo(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(BOOL(HELPINFO*), "BOOL OnHelpInfo(HELPINFO* pHelpInfo)");
    c.result = (Obj<F>(p)->*F)((HELPINFO*)c.lParam); return TRUE;
}
template <auto F> BOOL WndArg(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(CWnd*), "void f(CWnd* pWnd)"); (Obj<F>(p)->*F)(WndFromHandle((HWND)c.lParam)); return TRUE;
}
template <auto F> BOOL NcCalcSize(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(BOOL, NCCALCSIZE_PARAMS*), "void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)");
    (Obj<F>(p)->*F)((BOOL)c.wParam, (NCCALCSIZE_PARAMS*)c.lParam); return TRUE;
}
template <auto F> BOOL SettingChange(CCmdTarget* p, AFX_MSGCALL& c) {
    AFX_SIG(void(UINT, LPCSTR), "void OnSettingChange(UINT uFlags, LPCSTR lpszSection)");
    (Obj<F>(p)->*F)((UINT)c.wParam, (LPCSTR)c.lParam); return TRUE;
}
#undef AFX_SIG
} // namespace afxmap

// Generic entries.
#define AFX_MSG_ENTRY_(kind, msg, id, last, reg, thunk) {(UINT)(kind), (UINT)(msg), (UINT)(id), (UINT)(last), reg, thunk},
#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY_(AfxEntryMessage, message, 0, 0, nullptr, &afxmap::Msg<&ThisClass::memberFxn>)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryRegistered, 0, 0, 0, &nMessageVariable, &afxmap::Msg<&ThisClass::memberFxn>)
#define ON_COMMAND(id, memberFxn) AFX_MSG_ENTRY_(AfxEntryCommand, 0, id, id, nullptr, &afxmap::Cmd<&ThisClass::memberFxn>)
#define ON_COMMAND_EX(id, memberFxn) AFX_MSG_ENTRY_(AfxEntryCommand, 0, id, id, nullptr, &afxmap::CmdEx<&ThisClass::memberFxn>)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryCommand, 0, id, idLast, nullptr, &afxmap::CmdRange<&ThisClass::memberFxn>)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryCommand, 0, id, idLast, nullptr, &afxmap::CmdEx<&ThisClass::memberFxn>)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryUpdate, 0, id, id, nullptr, &afxmap::Update<&ThisClass::memberFxn>)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryUpdate, 0, id, idLast, nullptr, &afxmap::Update<&ThisClass::memberFxn>)
// A control notification (WM_COMMAND); code 0 (BN_CLICKED) is routed like a command.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    AFX_MSG_ENTRY_((wNotifyCode) == 0 ? AfxEntryCommand : AfxEntryControl, wNotifyCode, id, id, nullptr, &afxmap::Cmd<&ThisClass::memberFxn>)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    AFX_MSG_ENTRY_((wNotifyCode) == 0 ? AfxEntryCommand : AfxEntryControl, wNotifyCode, id, idLast, nullptr, &afxmap::CmdRange<&ThisClass::memberFxn>)
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryReflectControl, wNotifyCode, 0, 0, nullptr, &afxmap::Cmd<&ThisClass::memberFxn>)
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryReflectControl, wNotifyCode, 0, 0, nullptr, &afxmap::CtlEx<&ThisClass::memberFxn>)
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryNotify, wNotifyCode, id, id, nullptr, &afxmap::Notify<&ThisClass::memberFxn>)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryNotify, wNotifyCode, id, idLast, nullptr, &afxmap::NotifyRange<&ThisClass::memberFxn>)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryNotify, wNotifyCode, id, id, nullptr, &afxmap::NotifyEx<&ThisClass::memberFxn>)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryReflectNotify, wNotifyCode, 0, 0, nullptr, &afxmap::Notify<&ThisClass::memberFxn>)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    AFX_MSG_ENTRY_(AfxEntryReflectNotify, wNotifyCode, 0, 0, nullptr, &afxmap::NotifyEx<&ThisClass::memberFxn>)

// Control notification shorthands.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE_REFLECT(memberFxn) ON_CONTROL_REFLECT(EN_CHANGE, memberFxn)

// Window message entries with the handler names and signatures of the classic framework.
#define AFX_WM_(msg, thunk, fn) AFX_MSG_ENTRY_(AfxEntryMessage, msg, 0, 0, nullptr, &afxmap::thunk<&ThisClass::fn>)
#define ON_WM_CREATE() AFX_WM_(WM_CREATE, Create, OnCreate)
#define ON_WM_DESTROY() AFX_WM_(WM_DESTROY, Void, OnDestroy)
#define ON_WM_NCDESTROY() AFX_WM_(WM_NCDESTROY, Void, OnNcDestroy)
#define ON_WM_CLOSE() AFX_WM_(WM_CLOSE, Void, OnClose)
#define ON_WM_PAINT() AFX_WM_(WM_PAINT, Void, OnPaint)
#define ON_WM_SIZE() AFX_WM_(WM_SIZE, Size, OnSize)
#define ON_WM_MOVE() AFX_WM_(WM_MOVE, Move, OnMove)
#define ON_WM_CHAR() AFX_WM_(WM_CHAR, Key, OnChar)
#define ON_WM_SYSCHAR() AFX_WM_(WM_SYSCHAR, Key, OnSysChar)
#define ON_WM_KEYDOWN() AFX_WM_(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() AFX_WM_(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_WM_(WM_SYSKEYDOWN, Key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WM_(WM_SYSKEYUP, Key, OnSysKeyUp)
#define ON_WM_CONTEXTMENU() AFX_WM_(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
#define ON_WM_LBUTTONDOWN() AFX_WM_(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM_(WM_MBUTTONDOWN, Mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM_(WM_MBUTTONUP, Mouse, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() AFX_WM_(WM_MBUTTONDBLCLK, Mouse, OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_WM_(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_MOUSEWHEEL() AFX_WM_(WM_MOUSEWHEEL, Wheel, OnMouseWheel)
#define ON_WM_SETCURSOR() AFX_WM_(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_TIMER() AFX_WM_(WM_TIMER, Timer, OnTimer)
#define ON_WM_VSCROLL() AFX_WM_(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_HSCROLL() AFX_WM_(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_DROPFILES() AFX_WM_(WM_DROPFILES, DropFiles, OnDropFiles)
#define ON_WM_ACTIVATE() AFX_WM_(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_ACTIVATEAPP() AFX_WM_(WM_ACTIVATEAPP, ActivateApp, OnActivateApp)
#define ON_WM_SETFOCUS() AFX_WM_(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM_(WM_KILLFOCUS, Focus, OnKillFocus)
#define ON_WM_ERASEBKGND() AFX_WM_(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_INITMENU() AFX_WM_(WM_INITMENU, InitMenu, OnInitMenu)
#define ON_WM_INITMENUPOPUP() AFX_WM_(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUSELECT() AFX_WM_(WM_MENUSELECT, MenuSelect, OnMenuSelect)
#define ON_WM_SYSCOMMAND() AFX_WM_(WM_SYSCOMMAND, SysCommand, OnSysCommand)
#define ON_WM_GETMINMAXINFO() AFX_WM_(WM_GETMINMAXINFO, MinMax, OnGetMinMaxInfo)
#define ON_WM_SHOWWINDOW() AFX_WM_(WM_SHOWWINDOW, ShowWnd, OnShowWindow)
#define ON_WM_WINDOWPOSCHANGED() AFX_WM_(WM_WINDOWPOSCHANGED, WinPos, OnWindowPosChanged)
#define ON_WM_WINDOWPOSCHANGING() AFX_WM_(WM_WINDOWPOSCHANGING, WinPos, OnWindowPosChanging)
#define ON_WM_QUERYENDSESSION() AFX_WM_(WM_QUERYENDSESSION, BoolVoid, OnQueryEndSession)
#define ON_WM_ENDSESSION() AFX_WM_(WM_ENDSESSION, EndSession, OnEndSession)
#define ON_WM_COPYDATA() AFX_WM_(WM_COPYDATA, CopyData, OnCopyData)
#define ON_WM_CTLCOLOR()                                     \
    AFX_WM_(WM_CTLCOLORMSGBOX, CtlColor, OnCtlColor)         \
    AFX_WM_(WM_CTLCOLOREDIT, CtlColor, OnCtlColor)           \
    AFX_WM_(WM_CTLCOLORLISTBOX, CtlColor, OnCtlColor)        \
    AFX_WM_(WM_CTLCOLORBTN, CtlColor, OnCtlColor)            \
    AFX_WM_(WM_CTLCOLORDLG, CtlColor, OnCtlColor)            \
    AFX_WM_(WM_CTLCOLORSCROLLBAR, CtlColor, OnCtlColor)      \
    AFX_WM_(WM_CTLCOLORSTATIC, CtlColor, OnCtlColor)
#define ON_WM_DRAWITEM() AFX_WM_(WM_DRAWITEM, DrawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_WM_(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_COMPAREITEM() AFX_WM_(WM_COMPAREITEM, CompareItem, OnCompareItem)
#define ON_WM_DELETEITEM() AFX_WM_(WM_DELETEITEM, DeleteItem, OnDeleteItem)
// In a control's map: the parent's WM_CTLCOLOR* for this control, answered by the control.
#define WM_REFLECT_BASE 0xBC00
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019   // the 16-bit message the WM_CTLCOLOR* family replaced
#endif
#define ON_WM_CTLCOLOR_REFLECT() AFX_WM_(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect, CtlColor)
#define ON_WM_NCHITTEST() AFX_WM_(WM_NCHITTEST, HitTest, OnNcHitTest)
#define ON_WM_NCCALCSIZE() AFX_WM_(WM_NCCALCSIZE, NcCalcSize, OnNcCalcSize)
#define ON_WM_NCPAINT() AFX_WM_(WM_NCPAINT, Void, OnNcPaint)
#define ON_WM_MDIACTIVATE() AFX_WM_(WM_MDIACTIVATE, MDIActivate, OnMDIActivate)
#define ON_WM_HELPINFO() AFX_WM_(WM_HELPINFO, HelpInfo, OnHelpInfo)
#define ON_WM_CAPTURECHANGED() AFX_WM_(WM_CAPTURECHANGED, WndArg, OnCaptureChanged)
#define ON_WM_CANCELMODE() AFX_WM_(WM_CANCELMODE, Void, OnCancelMode)
#define ON_WM_SYSCOLORCHANGE() AFX_WM_(WM_SYSCOLORCHANGE, Void, OnSysColorChange)
#define ON_WM_SETTINGCHANGE() AFX_WM_(WM_SETTINGCHANGE, SettingChange, OnSettingChange)
