#include "OXBitmapMenu.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// MeasureItem and DrawItem share these sizes and have to add them up alike: the label starts 3 +
// 16 + 3 + 6 = 28 pixels from the left edge in both.
constexpr int kImageSize = 16;   // the cell of an image in the menu
constexpr int kImageMargin = 3;  // space around the image cell
constexpr int kTextGap = 6;      // between the image column and the text
constexpr int kAccelGap = 24;    // between the text and the accelerator text
constexpr int kRightMargin = 10;

// The font the system draws menus with, made on first use and kept until the system's
// settings change; the stock GUI font (never deleted) when the metrics cannot be read.
class CMenuFont {
public:
    ~CMenuFont() { Release(); }
    HFONT Get() {
        if (!m_hFont) {
            NONCLIENTMETRICSA ncm;
            ZeroMemory(&ncm, sizeof ncm);
            ncm.cbSize = sizeof ncm;
            if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0))
                m_hFont = ::CreateFontIndirectA(&ncm.lfMenuFont);
            m_bOwned = m_hFont != nullptr;
            if (!m_hFont) m_hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
        }
        return m_hFont;
    }
    void Release() {
        if (m_bOwned) ::DeleteObject(m_hFont);
        m_hFont = nullptr;
        m_bOwned = false;
    }

private:
    HFONT m_hFont = nullptr;
    bool m_bOwned = false;
};

CMenuFont& TheMenuFont() {
    static CMenuFont font;
    return font;
}

// The text of an item split at its tab into label and accelerator text.
void SplitText(const CString& text, CString& label, CString& accel) {
    // "&Open" and "Ctrl+O" joined by a tab come apart into these two; without a tab the whole text
    // is the label and the accelerator is empty. Only the first tab splits.
    const int tab = text.Find('\t');
    label = tab >= 0 ? text.Left(tab) : text;
    accel = tab >= 0 ? text.Mid(tab + 1) : CString();
}

// The mnemonic of a label: the character after a single '&', or 0.
char Mnemonic(const CString& text) {
    const int n = text.GetLength();
    // Stops one short of the end, so that text[i + 1] exists and a trailing '&' counts for
    // nothing.
    for (int i = 0; i + 1 < n; ++i) {
        if (text[i] != '&') continue;
        // A doubled '&' stands for the character itself, and both are skipped: "Cut && &Paste"
        // yields 'P'.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1];
    }
    return 0;
}

// The caption of a plain string item at a position.
CString MenuString(HMENU hMenu, UINT pos) {
    // Starts out empty, so a failed call gives an empty caption; text beyond 511 characters is cut
    // off.
    char text[512] = "";
    ::GetMenuStringA(hMenu, pos, text, sizeof text, MF_BYPOSITION);
    return CString(text);
}

// Enumeration callbacks: windows owned by the first window of the list, and toolbars.
BOOL CALLBACK CollectOwned(HWND w, LPARAM p) {
    auto* roots = reinterpret_cast<std::vector<HWND>*>(p);
    // The list has to start with the frame. Only windows it owns directly are added, as the
    // comparison is with the first entry and not with those found since.
    if (::GetWindow(w, GW_OWNER) == roots->front()) roots->push_back(w);
    return TRUE;
}

BOOL CALLBACK CollectToolbars(HWND w, LPARAM p) {
    char cls[64] = "";
    ::GetClassNameA(w, cls, sizeof cls);
    if (lstrcmpiA(cls, TOOLBARCLASSNAMEA) == 0) reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
    return TRUE;
}

}  // namespace

// ---------------------------------------------------------------------------- COXBitmapMenu

void COXBitmapMenu::Prepare(HMENU hMenu, COXBitmapMenuOrganizer& organizer) {
    // The count is -1 for an invalid menu, and the loop then does not run.
    const int count = ::GetMenuItemCount(hMenu);
    for (int pos = 0; pos < count; ++pos) {
        MENUITEMINFOA mii;
        ZeroMemory(&mii, sizeof mii);
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA;
        if (!::GetMenuItemInfoA(hMenu, (UINT)pos, TRUE, &mii)) continue;
        // Submenus, separators and bitmap items stay with the system's own drawing.
        if (mii.hSubMenu || (mii.fType & (MFT_SEPARATOR | MFT_BITMAP))) continue;
        // Still ours from an earlier opening: the text was not set anew.
        if ((mii.fType & MFT_OWNERDRAW) && organizer.FindItem(mii.dwItemData)) continue;
        if (mii.fType & MFT_OWNERDRAW) continue;   // somebody else's
        // The record is found again by menu and command ID, so an item whose text was set anew,
        // which made it a plain string again, reuses its record instead of adding one at each
        // opening.
        COXBitmapMenuItem* item = organizer.ItemFor(hMenu, mii.wID);
        // Read while the item is still a string item; from here on measuring, drawing and the
        // mnemonic search use this copy.
        item->strText = MenuString(hMenu, (UINT)pos);
        item->nImage = organizer.GetMenuImage(mii.wID);
        MENUITEMINFOA set;
        ZeroMemory(&set, sizeof set);
        set.cbSize = sizeof set;
        set.fMask = MIIM_FTYPE | MIIM_DATA;
        // Adding the flag keeps other type bits, such as a column break or a radio check.
        set.fType = mii.fType | MFT_OWNERDRAW;
        set.dwItemData = (ULONG_PTR)item;
        ::SetMenuItemInfoA(hMenu, (UINT)pos, TRUE, &set);
    }
}

HFONT COXBitmapMenu::GetMenuFont() { return TheMenuFont().Get(); }

void COXBitmapMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMIS, const COXBitmapMenuItem& item) {
    CString label, accel;
    SplitText(item.strText, label, accel);
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, GetMenuFont());
    RECT labelRect = {0, 0, 0, 0}, accelRect = {0, 0, 0, 0};
    ::DrawTextA(dc, label, label.GetLength(), &labelRect, DT_SINGLELINE | DT_CALCRECT);
    if (!accel.IsEmpty()) ::DrawTextA(dc, accel, accel.GetLength(), &accelRect, DT_SINGLELINE | DT_CALCRECT);
    TEXTMETRICA tm;
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    int width = 2 * kImageMargin + kImageSize + kTextGap + labelRect.right + kRightMargin;
    if (!accel.IsEmpty()) width += kAccelGap + accelRect.right;
    lpMIS->itemWidth = (UINT)width;
    lpMIS->itemHeight = (UINT)std::max<int>(tm.tmHeight + 6, kImageSize + 2 * kImageMargin);
}

void COXBitmapMenu::DrawItem(LPDRAWITEMSTRUCT lpDIS, const COXBitmapMenuItem& item, HIMAGELIST images) {
    HDC dc = lpDIS->hDC;
    const RECT rc = lpDIS->rcItem;
    const bool selected = (lpDIS->itemState & ODS_SELECTED) != 0;
    const bool grayed = (lpDIS->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const bool checked = (lpDIS->itemState & ODS_CHECKED) != 0;

    ::FillRect(dc, &rc, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));

    // The image column: the button image, sunken when the item is checked; a check mark
    // for a checked item without an image.
    RECT cell;
    cell.left = rc.left + kImageMargin;
    cell.top = rc.top + (rc.bottom - rc.top - kImageSize) / 2;
    cell.right = cell.left + kImageSize;
    cell.bottom = cell.top + kImageSize;
    if (checked) {
        RECT frame = {cell.left - 1, cell.top - 1, cell.right + 1, cell.bottom + 1};
        if (!selected) ::FillRect(dc, &frame, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        ::DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    if (item.nImage >= 0 && images) {
        if (grayed) {
            HICON icon = ImageList_GetIcon(images, item.nImage, ILD_NORMAL);
            ::DrawStateA(dc, nullptr, nullptr, (LPARAM)icon, 0, cell.left, cell.top, kImageSize, kImageSize,
                         DST_ICON | DSS_DISABLED);
            ::DestroyIcon(icon);
        } else {
            ImageList_Draw(images, item.nImage, dc, cell.left, cell.top, ILD_TRANSPARENT);
        }
    } else if (checked) {
        HPEN pen = ::CreatePen(PS_SOLID, 2, ::GetSysColor(grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        HGDIOBJ oldPen = ::SelectObject(dc, pen);
        POINT mark[3] = {{cell.left + 4, cell.top + 8}, {cell.left + 7, cell.top + 11}, {cell.left + 12, cell.top + 4}};
        ::Polyline(dc, mark, 3);
        ::SelectObject(dc, oldPen);
        ::DeleteObject(pen);
    }

    CString label, accel;
    SplitText(item.strText, label, accel);
    HGDIOBJ oldFont = ::SelectObject(dc, GetMenuFont());
    ::SetBkMode(dc, TRANSPARENT);
    RECT text = rc;
    text.left = cell.right + kImageMargin + kTextGap;
    text.right -= kRightMargin;
    UINT flags = DT_SINGLELINE | DT_VCENTER;
    if (lpDIS->itemState & ODS_NOACCEL) flags |= DT_HIDEPREFIX;
    auto drawTexts = [&](COLORREF color, int offset) {
        ::SetTextColor(dc, color);
        RECT r = text;
        ::OffsetRect(&r, offset, offset);
        ::DrawTextA(dc, label, label.GetLength(), &r, flags | DT_LEFT);
        if (!accel.IsEmpty()) ::DrawTextA(dc, accel, accel.GetLength(), &r, flags | DT_RIGHT);
    };
    if (grayed && !selected) {
        drawTexts(::GetSysColor(COLOR_BTNHIGHLIGHT), 1);   // the engraved look of grey items
        drawTexts(::GetSysColor(COLOR_GRAYTEXT), 0);
    } else {
        drawTexts(::GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT), 0);
    }
    ::SelectObject(dc, oldFont);
}

// The system cannot match mnemonics of owner-drawn items itself, so WM_MENUCHAR is answered from
// here. The result is the position of the first match, or -1.
int COXBitmapMenu::FindMnemonic(HMENU hMenu, char ch, COXBitmapMenuOrganizer& organizer) {
    const int count = ::GetMenuItemCount(hMenu);
    // The cast keeps characters above 127 from reaching toupper as negative numbers, for which it
    // is undefined.
    const int wanted = std::toupper((unsigned char)ch);
    for (int pos = 0; pos < count; ++pos) {
        MENUITEMINFOA mii;
        ZeroMemory(&mii, sizeof mii);
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_FTYPE | MIIM_DATA;
        if (!::GetMenuItemInfoA(hMenu, (UINT)pos, TRUE, &mii)) continue;
        if (mii.fType & MFT_SEPARATOR) continue;
        CString text;
        // Prepared items are looked up by their record; for the others, such as submenus, the
        // caption is read from the menu.
        if (COXBitmapMenuItem* item = (mii.fType & MFT_OWNERDRAW) ? organizer.FindItem(mii.dwItemData) : nullptr)
            text = item->strText;
        else
            text = MenuString(hMenu, (UINT)pos);
        const char m = Mnemonic(text);
        // An item without a mnemonic yields 0 and must not match a character code of 0.
        if (m && std::toupper((unsigned char)m) == wanted) return pos;
    }
    return -1;
}

// -------------------------------------------------------------------- COXBitmapMenuOrganizer

std::map<HWND, COXBitmapMenuOrganizer::Hook>& COXBitmapMenuOrganizer::Hooks() {
    static std::map<HWND, Hook> hooks;
    return hooks;
}

COXBitmapMenuOrganizer::COXBitmapMenuOrganizer() = default;

COXBitmapMenuOrganizer::~COXBitmapMenuOrganizer() {
    // Comes first, so that no further message reaches this object once its image list is gone.
    DetachFrameWnd();
    if (m_hImageList) ImageList_Destroy(m_hImageList);
}

BOOL COXBitmapMenuOrganizer::AttachFrameWnd(CFrameWnd* pFrameWnd) {
    // One organizer serves one frame at a time; it has to be detached before it can take another.
    if (!pFrameWnd || !::IsWindow(pFrameWnd->m_hWnd) || m_hWnd) return FALSE;
    auto& hooks = Hooks();
    if (hooks.count(pFrameWnd->m_hWnd)) return FALSE;   // another organizer holds it
    m_hWnd = pFrameWnd->m_hWnd;
    m_pfnOldProc = (WNDPROC)::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)HookProc);
    // Has to follow the subclassing at once: without an entry HookProc answers with DefWindowProc
    // and passes over the frame's own procedure. The entry holds its own copy of the old
    // procedure, since it can outlive the organizer's attachment.
    hooks[m_hWnd] = Hook{this, m_pfnOldProc};
    return TRUE;
}

void COXBitmapMenuOrganizer::DetachFrameWnd() {
    if (!m_hWnd) return;
    auto& hooks = Hooks();
    auto it = hooks.find(m_hWnd);
    // The old procedure is put back only while HookProc is the window's current one. If another
    // subclass was set on top, restoring would cut that one out, and it may still call HookProc.
    // As long as such an entry remains, AttachFrameWnd refuses the window.
    if (::IsWindow(m_hWnd) && (WNDPROC)::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == HookProc) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnOldProc);
        if (it != hooks.end()) hooks.erase(it);
    } else if (it != hooks.end()) {
        // Subclassed again after us, or gone: the hook stays and only passes messages on.
        it->second.organizer = nullptr;
        if (!::IsWindow(m_hWnd)) hooks.erase(it);
    }
    m_hWnd = nullptr;
    m_pfnOldProc = nullptr;
}

BOOL COXBitmapMenuOrganizer::AutoSetMenuImage() {
    if (!m_hWnd) return FALSE;
    const size_t before = m_images.size();
    // Docked bars are descendants of the frame; floating ones live in windows it owns.
    std::vector<HWND> roots{m_hWnd};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectOwned, (LPARAM)&roots);
    // The frame itself is searched first, so its docked bars win over floating ones when both have
    // a picture for a command.
    for (HWND root : roots) {
        std::vector<HWND> bars;
        ::EnumChildWindows(root, CollectToolbars, (LPARAM)&bars);
        for (HWND bar : bars) TakeToolbarImages(bar);
    }
    // Tells whether new commands got a picture; a repeated call that finds nothing new returns
    // FALSE.
    return m_images.size() > before;
}

void COXBitmapMenuOrganizer::TakeToolbarImages(HWND hToolBar) {
    HIMAGELIST images = (HIMAGELIST)::SendMessageA(hToolBar, TB_GETIMAGELIST, 0, 0);
    if (!images) return;
    const int count = (int)::SendMessageA(hToolBar, TB_BUTTONCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button;
        ZeroMemory(&button, sizeof button);
        if (!::SendMessageA(hToolBar, TB_GETBUTTON, (WPARAM)i, (LPARAM)&button)) continue;
        // For a separator iBitmap can hold a width, not an image index.
        if ((button.fsStyle & TBSTYLE_SEP) || button.idCommand == 0) continue;
        if (m_images.count((UINT)button.idCommand)) continue;   // the first bar's image wins
        // Buttons without a picture have a negative index, which SetMenuImage rejects.
        SetMenuImage((UINT)button.idCommand, images, button.iBitmap);
    }
}

// Replaces a picture already set for the command, unlike the toolbar scan, which skips such
// commands. On failure the earlier assignment stays.
BOOL COXBitmapMenuOrganizer::SetMenuImage(UINT nID, HIMAGELIST hImageList, int nImage) {
    if (!hImageList || nImage < 0 || nImage >= ImageList_GetImageCount(hImageList)) return FALSE;
    if (!m_hImageList) {
        // The images are copied into a list of the organizer's own, so the menus do not depend on
        // how long a toolbar keeps its list.
        m_hImageList = ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 32, 16);
        if (!m_hImageList) return FALSE;
    }
    HICON icon = ImageList_GetIcon(hImageList, nImage, ILD_NORMAL);
    if (!icon) return FALSE;
    const int index = ImageList_AddIcon(m_hImageList, icon);
    ::DestroyIcon(icon);
    if (index < 0) return FALSE;
    // The new image is appended and the replaced one stays in the list, so indexes already copied
    // into item records remain valid.
    m_images[nID] = index;
    return TRUE;
}

int COXBitmapMenuOrganizer::GetMenuImage(UINT nID) const {
    auto it = m_images.find(nID);
    // DrawItem takes -1 as no image and then draws a check mark for a checked item.
    return it == m_images.end() ? -1 : it->second;
}

COXBitmapMenuItem* COXBitmapMenuOrganizer::FindItem(ULONG_PTR itemData) {
    // Only compares addresses and never follows itemData, so a value set by other code simply
    // finds no match.
    for (COXBitmapMenuItem& item : m_items)
        if ((ULONG_PTR)&item == itemData) return &item;
    return nullptr;
}

COXBitmapMenuItem* COXBitmapMenuOrganizer::ItemFor(HMENU hMenu, UINT nID) {
    // A new key starts with a null pointer, which marks the record as still to be made.
    COXBitmapMenuItem*& slot = m_byMenu[std::make_pair(hMenu, nID)];
    if (!slot) {
        m_items.emplace_back();
        // The address goes into the map and into menu items, so m_items must be a container that
        // does not move its elements as it grows.
        slot = &m_items.back();
        slot->nID = nID;
    }
    return slot;
}

LRESULT COXBitmapMenuOrganizer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITMENUPOPUP: {
        // The framework's updates first; then the items are drawn with what they show.
        LRESULT result = ::CallWindowProcA(m_pfnOldProc, m_hWnd, message, wParam, lParam);
        if (!HIWORD(lParam)) COXBitmapMenu::Prepare((HMENU)wParam, *this);
        return result;
    }
    case WM_MEASUREITEM: {
        auto* mis = (LPMEASUREITEMSTRUCT)lParam;
        if (wParam == 0 && mis->CtlType == ODT_MENU)
            if (COXBitmapMenuItem* item = FindItem(mis->itemData)) {
                COXBitmapMenu::MeasureItem(mis, *item);
                return TRUE;
            }
        break;
    }
    case WM_DRAWITEM: {
        auto* dis = (LPDRAWITEMSTRUCT)lParam;
        if (wParam == 0 && dis->CtlType == ODT_MENU)
            if (COXBitmapMenuItem* item = FindItem(dis->itemData)) {
                COXBitmapMenu::DrawItem(dis, *item, m_hImageList);
                return TRUE;
            }
        break;
    }
    case WM_SETTINGCHANGE:
        // The menu font may have changed with the settings: made anew at the next use.
        TheMenuFont().Release();
        break;
    case WM_MENUCHAR:
        if (!(HIWORD(wParam) & MF_SYSMENU) && lParam) {
            const int pos = COXBitmapMenu::FindMnemonic((HMENU)lParam, (char)LOWORD(wParam), *this);
            if (pos >= 0) return MAKELRESULT(pos, MNC_EXECUTE);
        }
        break;
    default:
        break;
    }
    return ::CallWindowProcA(m_pfnOldProc, m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK COXBitmapMenuOrganizer::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& hooks = Hooks();
    auto it = hooks.find(hWnd);
    if (it == hooks.end()) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    const WNDPROC oldProc = it->second.oldProc;
    COXBitmapMenuOrganizer* organizer = it->second.organizer;
    if (message == WM_NCDESTROY) {
        // The frame, and the organizer with it, may be deleted while the window's own
        // procedure handles this message: unhook first.
        if ((WNDPROC)::GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == HookProc)
            ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)oldProc);
        hooks.erase(it);
        if (organizer) {
            organizer->m_hWnd = nullptr;
            organizer->m_pfnOldProc = nullptr;
        }
        return ::CallWindowProcA(oldProc, hWnd, message, wParam, lParam);
    }
    if (!organizer) return ::CallWindowProcA(oldProc, hWnd, message, wParam, lParam);
    try {
        return organizer->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
    } catch (...) {
    }
    return ::CallWindowProcA(oldProc, hWnd, message, wParam, lParam);
}
