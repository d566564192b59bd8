// CMenu: owned menus and temporary wrappers of menus the library does not own.
#include "CMenu.h"
#include "CWnd.h"
#include "AfxWindow.h"
#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {
std::unordered_map<HMENU, std::unique_ptr<CMenu>>& TempMenus() {
    static std::unordered_map<HMENU, std::unique_ptr<CMenu>> map;
    return map;
}
// Menus owned by a CMenu object (owner-drawn items are drawn by that object).
std::unordered_map<HMENU, CMenu*>& PermanentMenus() {
    static std::unordered_map<HMENU, CMenu*> map;
    return map;
}

// The popup of hMenu's tree that holds the item nID directly, or nullptr.
HMENU FindPopupOfItem(HMENU hMenu, UINT nID, int depth) {
    if (!hMenu || depth > 8) return nullptr;
    int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; ++i) {
        HMENU sub = ::GetSubMenu(hMenu, i);
        if (sub) {
            if (HMENU found = FindPopupOfItem(sub, nID, depth + 1)) return found;
        } else if (::GetMenuItemID(hMenu, i) == nID) {
            return hMenu;
        }
    }
    return nullptr;
}
}

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT nIDResource) { return Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource))); }
BOOL CMenu::LoadMenu(LPCSTR lpszResourceName) { return Attach(::LoadMenuA(AfxGetResourceHandle(), lpszResourceName)); }

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    BOOL r = ::DestroyMenu(Detach());
    return r;
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (!hMenu) return FALSE;
    if (m_hMenu) DestroyMenu();
    m_hMenu = hMenu;
    PermanentMenus()[hMenu] = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    if (h) {
        auto& map = PermanentMenus();
        auto it = map.find(h);
        if (it != map.end() && it->second == this) map.erase(it);
    }
    m_hMenu = nullptr;
    return h;
}

HMENU CMenu::GetSafeHmenu() const { return m_hMenu; }

// A wrapper that does not own the menu, valid until the next idle pass.
CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (!hMenu) return nullptr;
    auto& map = TempMenus();
    auto it = map.find(hMenu);
    if (it != map.end()) return it->second.get();
    auto* p = new CMenu;
    p->m_hMenu = hMenu;
    map[hMenu].reset(p);
    return p;
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu) {
    if (!hMenu) return nullptr;
    auto& map = PermanentMenus();
    auto it = map.find(hMenu);
    return it == map.end() ? nullptr : it->second;
}

// The menu object that owns the popup holding item nID: searched in hMenu's tree first, then
// in every menu owned by an object (popups tracked on their own belong to no window).
CMenu* CMenu::FindOwnerOfItem(HMENU hMenu, UINT nID) {
    if (HMENU popup = FindPopupOfItem(hMenu, nID, 0)) {
        if (CMenu* p = FromHandlePermanent(popup)) return p;
    }
    for (auto& kv : PermanentMenus()) {
        if (HMENU popup = FindPopupOfItem(kv.first, nID, 0)) {
            if (CMenu* p = FromHandlePermanent(popup)) return p;
            return kv.second;
        }
    }
    return nullptr;
}

void CMenu::DeleteTempMap() {
    auto& map = TempMenus();
    for (auto& kv : map) kv.second->m_hMenu = nullptr;   // not ours to destroy
    map.clear();
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    char buf[512];
    int n = ::GetMenuStringA(m_hMenu, nIDItem, buf, sizeof buf, nFlags);
    rString = n > 0 ? CString(buf, n) : CString();
    return n;
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

// Commands chosen in the popup are sent to pWnd as WM_COMMAND.
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, AfxGetSafeHwnd(pWnd), lpRect);
}
