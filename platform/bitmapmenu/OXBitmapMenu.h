// Bitmap menus: popup menus whose command items are drawn owner-drawn, each with the image of
// the toolbar button that has the same command, keeping the item's text, accelerator text,
// check mark and grey state.
//
// COXBitmapMenuOrganizer is a member of a frame. AttachFrameWnd hooks the frame's window
// procedure; AutoSetMenuImage collects the images of every toolbar of the frame. From then on
// each popup that opens (after the framework's updates) has its command items turned
// owner-drawn; the organizer measures and draws them and answers their mnemonics
// (WM_MENUCHAR). The window menu is left alone.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <list>
#include <map>

#include "classlib.h"

// One owner-drawn item: its text as the menu had it, and the image of its command.
struct COXBitmapMenuItem {
    UINT nID = 0;
    CString strText;   // "&Text\tAccelerator"
    int nImage = -1;   // index in the organizer's image list, -1 for none
};

// A popup menu drawn with images. Its members measure and draw the items that the organizer
// prepared.
class COXBitmapMenu : public CMenu {
public:
    // Turns the command items of hMenu owner-drawn; items whose text changed since the last
    // time get it anew.
    static void Prepare(HMENU hMenu, class COXBitmapMenuOrganizer& organizer);
    // The font items are measured and drawn with: the system's menu font, kept until the
    // system's settings change (WM_SETTINGCHANGE to an attached frame).
    static HFONT GetMenuFont();
    static void MeasureItem(LPMEASUREITEMSTRUCT lpMIS, const COXBitmapMenuItem& item);
    static void DrawItem(LPDRAWITEMSTRUCT lpDIS, const COXBitmapMenuItem& item, HIMAGELIST images);
    // The position of the item whose mnemonic is ch, or -1.
    static int FindMnemonic(HMENU hMenu, char ch, class COXBitmapMenuOrganizer& organizer);
};

class COXBitmapMenuOrganizer {
public:
    COXBitmapMenuOrganizer();
    ~COXBitmapMenuOrganizer();   // detaches from the frame
    COXBitmapMenuOrganizer(const COXBitmapMenuOrganizer&) = delete;
    COXBitmapMenuOrganizer& operator=(const COXBitmapMenuOrganizer&) = delete;

    // Hooks the frame; FALSE for a null frame, one without a window, or a second attach.
    BOOL AttachFrameWnd(CFrameWnd* pFrameWnd);
    // Unhooks the frame (when it still exists); the images stay.
    void DetachFrameWnd();
    // Maps the command of every button on the frame's toolbars to its image; TRUE when at
    // least one image was taken.
    BOOL AutoSetMenuImage();
    // Maps one command to image nImage of an image list (the image is copied).
    BOOL SetMenuImage(UINT nID, HIMAGELIST hImageList, int nImage);
    // The index of the command's image in the organizer's list, or -1.
    int GetMenuImage(UINT nID) const;
    BOOL IsAttached() const { return m_hWnd != nullptr; }
    HIMAGELIST GetImageList() const { return m_hImageList; }

    // The record of an owner-drawn item (by its item data), or null when it is not one of ours.
    COXBitmapMenuItem* FindItem(ULONG_PTR itemData);
    // The record of command nID in hMenu, made when missing.
    COXBitmapMenuItem* ItemFor(HMENU hMenu, UINT nID);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void TakeToolbarImages(HWND hToolBar);

    HWND m_hWnd = nullptr;
    WNDPROC m_pfnOldProc = nullptr;
    HIMAGELIST m_hImageList = nullptr;
    std::map<UINT, int> m_images;                                // command -> image
    std::list<COXBitmapMenuItem> m_items;                        // stable addresses: item data
    std::map<std::pair<HMENU, UINT>, COXBitmapMenuItem*> m_byMenu;
    // The hooked windows: their organizer (null once detached) and their own procedure.
    struct Hook {
        COXBitmapMenuOrganizer* organizer;
        WNDPROC oldProc;
    };
    static std::map<HWND, Hook>& Hooks();
};
