// Message-map lookup, command dispatch and command update objects.
#include "CCmdTarget.h"
#include "CMenu.h"
#include "CWnd.h"
#include "CWinThread.h"
#include "AfxWindow.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

// The root map: no entries, no base.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{AfxEntryEnd, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The first entry of kind nKind for (code, id), searching the class's map and then its bases'.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(UINT nID, UINT nKind, UINT nCode) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nKind != AfxEntryEnd; e++) {
            if (e->nKind != nKind) continue;
            bool codeMatches = (nKind == AfxEntryCommand || nKind == AfxEntryUpdate) || e->nMessage == nCode;
            bool idMatches = (nKind == AfxEntryReflectControl || nKind == AfxEntryReflectNotify) ||
                             (nID >= e->nID && nID <= e->nLastID);
            if (codeMatches && idMatches) return e;
        }
        if (!map->pfnGetBaseMap) break;
    }
    return nullptr;
}

// The entry for a window message (registered messages compared by their current value).
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nKind != AfxEntryEnd; e++) {
            if (e->nKind == AfxEntryMessage && e->nMessage == message) return e;
            if (e->nKind == AfxEntryRegistered && e->pnRegMessage && *e->pnRegMessage == message && message != 0) return e;
        }
        if (!map->pfnGetBaseMap) break;
    }
    return nullptr;
}

// Looks the command up in this object's maps only; derived targets add the rest of the route.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT code = (UINT)nCode;
    const AFX_MSGMAP_ENTRY* e;
    AFX_MSGCALL call;
    call.nID = nID;
    call.pExtra = pExtra;
    if (code == CN_COMMAND) {
        e = FindCommandEntry(nID, AfxEntryCommand, 0);
    } else if (code == CN_UPDATE_COMMAND_UI) {
        e = FindCommandEntry(nID, AfxEntryUpdate, 0);
    } else if (HIWORD(code) == WM_NOTIFY) {
        call.nCode = LOWORD(code);
        e = FindCommandEntry(nID, AfxEntryNotify, (UINT)(int)(short)LOWORD(code));
        if (!e) e = FindCommandEntry(nID, AfxEntryNotify, LOWORD(code));
    } else {
        call.nCode = code;
        e = FindCommandEntry(nID, AfxEntryControl, code);
    }
    if (!e) return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
    }
    if (code == CN_UPDATE_COMMAND_UI && pExtra) {
        // The handler runs; it may ask for the update to continue along the route.
        CCmdUI* pCmdUI = (CCmdUI*)pExtra;
        pCmdUI->m_bContinueRouting = FALSE;
        e->pfnThunk(this, call);
        return !pCmdUI->m_bContinueRouting;
    }
    return e->pfnThunk(this, call);
}

void CCmdTarget::BeginWaitCursor() { if (CWinThread* app = AfxGetThread()) app->DoWaitCursor(1); }
void CCmdTarget::EndWaitCursor() { if (CWinThread* app = AfxGetThread()) app->DoWaitCursor(-1); }
void CCmdTarget::RestoreWaitCursor() { if (CWinThread* app = AfxGetThread()) app->DoWaitCursor(0); }

// Menu items are addressed by position; other items are windows (buttons get checks).
void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu) {
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        // Move the focus away from a control that is being disabled.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            HWND parent = ::GetParent(m_pOther->m_hWnd);
            if (parent) ::SendMessageA(parent, WM_NEXTDLGCTL, 0, FALSE);
        }
        ::EnableWindow(m_pOther->m_hWnd, bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        if (m_pSubMenu) return;   // popups carry no check mark
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        if (::SendMessageA(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
            ::SendMessageA(m_pOther->m_hWnd, BM_SETCHECK, (WPARAM)nCheck, 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

// Relabels a menu item in place (keeping its id and state), or sets a window's text.
void CCmdUI::SetText(LPCSTR lpszText) {
    if (m_pMenu) {
        if (m_pSubMenu) return;
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
        state &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP | 0xFF00);
        ::ModifyMenuA(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    } else if (m_pOther) {
        AfxSetWindowText(m_pOther->m_hWnd, lpszText);
    }
}

// The update route of pTarget; when no update handler set the enabled state (none ran, or
// the one that ran only checked or relabelled the item) and it is asked, the item is enabled
// exactly when a command handler exists.
BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return TRUE;   // separators, invalid ids
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}
