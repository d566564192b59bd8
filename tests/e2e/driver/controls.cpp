// Driver: reading list, combo, tree and tab controls of another process, the file dialogs'
// name and type boxes, the Windows version Wine reports to a program, and screen pictures.

#include <cstdio>

#include "e2e_driver.h"
#include "remote_memory.h"

namespace e2e {

namespace {


// Text buffer size for one tree, tab or list view entry. Those readers share one scheme: a block
// in the control's own process holds the item structure with this many bytes right behind it. The
// structure is written there, the message makes the control fill the text, and the result is
// copied back. Copying stops one byte short into a zeroed buffer, so a text is always terminated
// and gives at most 511 bytes.
constexpr size_t kTextMax = 512;

// The whole text of entry i through the wide messages (the ANSI ones lose all but the first
// character across processes), converted to the ANSI code page.
std::string WideItemText(HWND control, UINT lengthMessage, UINT textMessage, int i) {
    // Answers -1 for an index the control doesn't have, which becomes an empty string.
    LRESULT n = SendMessageW(control, lengthMessage, i, 0);
    if (n < 0) return std::string();
    std::wstring wide(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(control, textMessage, i, reinterpret_cast<LPARAM>(&wide[0]));
    // The reported length may exceed the real one, so the text is cut at its first zero.
    wide.resize(wcslen(wide.c_str()));
    // With -1 as the length the terminator is counted too: "abc" gives 4 bytes here, and the last
    // resize brings the text back to 3.
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(bytes > 0 ? bytes : 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &text[0], bytes, nullptr, nullptr);
    text.resize(strlen(text.c_str()));
    return text;
}

// The first descendant (depth first) with this id, or null.
HWND FindDescendant(HWND parent, int id, const char* className = nullptr) {
    // A child is tested before its own descendants, so a match higher in a branch wins over one
    // nested below it.
    for (HWND child : ChildWindows(parent)) {
        if (GetDlgCtrlID(child) == id && (!className || WindowClass(child) == className)) return child;
        if (HWND inner = FindDescendant(child, id, className)) return inner;
    }
    return nullptr;
}

// Walks the siblings in a loop and their children by recursion. A null first item ends it at once,
// which is how a leaf or an empty tree stops.
void CollectTree(HWND tree, HTREEITEM first, int depth, std::vector<TreeItem>* items) {
    for (HTREEITEM h = first; h;
         h = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(h)))) {
        TreeItem item;
        item.handle = h;
        item.depth = depth;
        RemoteMemory block(tree, sizeof(TVITEMA) + kTextMax);
        // When the memory or the message fails, the item is still listed with its handle and
        // depth, but with empty text and images of -1.
        if (block.Ok()) {
            TVITEMA tv{};
            tv.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
            tv.hItem = h;
            tv.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
            // The tree writes the text from within its own process, so this must be an address
            // there; a local buffer's address would mean nothing to it.
            tv.pszText = static_cast<char*>(block.Address()) + sizeof(TVITEMA);
            tv.cchTextMax = kTextMax;
            block.Write(&tv, sizeof tv, 0);
            if (SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(block.Address()))) {
                char text[kTextMax] = {};
                block.Read(&tv, sizeof tv, 0);
                block.Read(text, kTextMax - 1, sizeof(TVITEMA));
                item.text = text;
                item.image = tv.iImage;
                item.selectedImage = tv.iSelectedImage;
                item.expanded = (tv.state & TVIS_EXPANDED) != 0;
            }
        }
        // Added before its children: root A with child B, followed by root C, comes out as A 0, B
        // 1, C 0.
        items->push_back(item);
        HTREEITEM child = reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(h)));
        CollectTree(tree, child, depth + 1, items);
    }
}

}  // namespace

std::vector<std::string> ListBoxItems(HWND listBox) {
    std::vector<std::string> items;
    // A failed count is -1, so the loop doesn't run and the list stays empty.
    int n = static_cast<int>(SendMessageW(listBox, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) items.push_back(WideItemText(listBox, LB_GETTEXTLEN, LB_GETTEXT, i));
    return items;
}

std::vector<std::string> ComboBoxItems(HWND comboBox) {
    std::vector<std::string> items;
    int n = static_cast<int>(SendMessageW(comboBox, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) items.push_back(WideItemText(comboBox, CB_GETLBTEXTLEN, CB_GETLBTEXT, i));
    return items;
}

std::vector<TreeItem> TreeItems(HWND tree) {
    std::vector<TreeItem> items;
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    CollectTree(tree, root, 0, &items);
    return items;
}

bool TreeItemRect(HWND tree, HTREEITEM item, bool textOnly, RECT* rect) {
    // Serves both ways: the item handle goes in at its start and the rectangle comes back over it.
    RemoteMemory block(tree, sizeof(RECT));
    if (!block.Ok()) return false;
    block.Write(&item, sizeof item, 0);  // the message takes the item in the rectangle's place
    // Also fails for an item that isn't visible, such as one under a collapsed parent.
    if (!SendMessageA(tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(block.Address()))) return false;
    return block.Read(rect, sizeof *rect, 0);
}

HTREEITEM TreeSelection(HWND tree) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

std::vector<std::string> TabTexts(HWND tab) {
    std::vector<std::string> texts;
    int n = static_cast<int>(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        RemoteMemory block(tab, sizeof(TCITEMA) + kTextMax);
        std::string text;
        if (block.Ok()) {
            TCITEMA tc{};
            tc.mask = TCIF_TEXT;
            tc.pszText = static_cast<char*>(block.Address()) + sizeof(TCITEMA);
            tc.cchTextMax = kTextMax;
            block.Write(&tc, sizeof tc, 0);
            char buf[kTextMax] = {};
            if (SendMessageA(tab, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(block.Address())) &&
                block.Read(buf, kTextMax - 1, sizeof(TCITEMA)))
                text = buf;
        }
        // Added even when reading failed, so that position i in the result is still tab i.
        texts.push_back(text);
    }
    return texts;
}

HWND SheetTab(HWND sheet) { return FindChild(sheet, WC_TABCONTROLA); }

HWND SheetPage(HWND sheet) { return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

bool SelectSheetPage(HWND sheet, int index) {
    HWND before = SheetPage(sheet);
    SendMessageA(sheet, PSM_SETCURSEL, index, 0);
    // The second test covers a page that was already in front: the window doesn't change then, yet
    // the request is met.
    return SheetPage(sheet) != before || TabCtrl_GetCurSel(SheetTab(sheet)) == index;
}

HWND FindControl(HWND window, int id) { return FindDescendant(window, id); }

bool SetFileDialogName(HWND dialog, const std::string& name) {
    HWND box = FindDescendant(dialog, 1148);  // Explorer form: ComboBoxEx32
    if (!box) box = FindDescendant(dialog, 1152);  // old form: an edit box
    if (!box) return false;
    // The system carries WM_SETTEXT's string across processes itself, so no remote block is
    // needed.
    return SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str())) != 0;
}

bool ChooseFileType(HWND dialog, int index) {
    HWND combo = FindDescendant(dialog, 1136);
    if (!combo) return false;
    // Returns the chosen index, or CB_ERR for one past the last entry. It sends the dialog no
    // notification, hence the two messages below.
    if (SendMessageA(combo, CB_SETCURSEL, index, 0) != index) return false;
    HWND owner = GetParent(combo);
    // The Explorer form acts on CBN_SELENDOK, the old form on CBN_SELCHANGE.
    SendMessageA(owner, WM_COMMAND, MAKEWPARAM(1136, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
    SendMessageA(owner, WM_COMMAND, MAKEWPARAM(1136, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    return true;
}

namespace {
const char kAppDefaults[] = "Software\\Wine\\AppDefaults\\";

HWND FindDescendantOfClass(HWND parent, const char* className) {
    for (HWND child : ChildWindows(parent)) {
        if (WindowClass(child) == className) return child;
        if (HWND inner = FindDescendantOfClass(child, className)) return inner;
    }
    return nullptr;
}

std::vector<std::string> ListViewItems(HWND list) {
    std::vector<std::string> items;
    int n = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        RemoteMemory block(list, sizeof(LVITEMA) + kTextMax);
        std::string text;
        if (block.Ok()) {
            LVITEMA lv{};
            lv.mask = LVIF_TEXT;
            lv.iItem = i;
            lv.pszText = static_cast<char*>(block.Address()) + sizeof(LVITEMA);
            lv.cchTextMax = kTextMax;
            block.Write(&lv, sizeof lv, 0);
            char buf[kTextMax] = {};
            // The result is a text length, where 0 is also right for an empty entry, so it isn't
            // tested as a failure.
            SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(block.Address()));
            if (block.Read(buf, kTextMax - 1, sizeof(LVITEMA))) text = buf;
        }
        items.push_back(text);
    }
    return items;
}
}

std::vector<std::string> FileDialogFiles(HWND dialog) {
    // The list is looked for only inside the shell view, so another list view in the dialog can't
    // be taken for it. If either is missing, the old form's list box is tried.
    if (HWND view = FindDescendantOfClass(dialog, "SHELLDLL_DefView"))
        if (HWND list = FindDescendantOfClass(view, WC_LISTVIEWA)) return ListViewItems(list);
    if (HWND list = FindDescendant(dialog, 1120)) return ListBoxItems(list);
    return {};
}

ScopedWineVersion::ScopedWineVersion(const std::string& program, const std::string& version)
    : key_(std::string(kAppDefaults) + program) {
    RegSetString(HKEY_CURRENT_USER, key_, "Version", version);
}

// Removes the program's whole key, not just "Version", so other values under it go too, and nested
// scopes for one program would end together.
ScopedWineVersion::~ScopedWineVersion() { RegDeleteTreeAt(HKEY_CURRENT_USER, key_); }

bool SaveScreenPicture(const std::string& path) {
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A positive height stores the bottom row first, the order a BMP file uses, so the pixels can
    // be written unchanged.
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    // GDI may batch drawing; the copy has to be finished before the pixels are read directly.
    GdiFlush();
    // Rows are padded to a multiple of 4 bytes: a width of 1366 gives 4098 bytes, padded to 4100.
    DWORD stride = ((w * 3) + 3) & ~3u;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + stride * h;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    // Copied before the bitmap is deleted, as the pixel memory goes with it.
    bytes.append(static_cast<const char*>(bits), stride * h);
    // A bitmap can't be deleted while selected into a context, so the old one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return WriteFileBytes(path, bytes);
}

void MaybeSaveScreenPicture(const std::string& name) {
    char dir[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("VERBIX_E2E_SHOTS", dir, sizeof dir);
    // 0 means unset or empty; a value of the buffer's size or more means the folder name didn't
    // fit. No picture is taken in either case.
    if (n == 0 || n >= sizeof dir) return;
    Sleep(300);
    SaveScreenPicture(JoinPath(dir, name + ".bmp"));
}

}  // namespace e2e
