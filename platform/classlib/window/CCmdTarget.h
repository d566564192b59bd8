// Message maps, command targets and command update objects. Declares CCmdTarget, CCmdUI
// and CTestCmdUI (which records what an update handler set), and the map records
// AFX_MSGMAP, AFX_MSGCALL, AFX_NOTIFY and AFX_CMDHANDLERINFO.
//
// Every class that handles messages declares DECLARE_MESSAGE_MAP() and defines its table
// with BEGIN_MESSAGE_MAP(Class, Base) ... END_MESSAGE_MAP() (entry macros in MessageMap.h).
// A class template over its base, template <class T> class C : public T, defines its table
// with BEGIN_TEMPLATE_MESSAGE_MAP(C, T, T) ... END_MESSAGE_MAP(): each instantiation gets a
// table of its own that chains to its own base, and a class derived from an instantiation
// chains to it like to any other base.
// A table is a static array of AFX_MSGMAP_ENTRY whose thunks call the member function
// with its real signature; a handler with a wrong signature does not compile. Lookups
// walk the class's table and then its base class's, up to CCmdTarget.
#pragma once
#include "CObject.h"
#include "CString.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

// Notification codes of OnCmdMsg besides control notifications.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// What a thunk receives: the message and its parameters, or the command and its extra data.
struct AFX_MSGCALL {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;       // window message result, set by the thunk
    UINT nID = 0;             // command or control id
    UINT nCode = 0;           // notification code
    void* pExtra = nullptr;   // CCmdUI* for updates, AFX_NOTIFY* for WM_NOTIFY
};

// Kinds of map entries.
enum AfxEntryKind : UINT {
    AfxEntryEnd = 0,
    AfxEntryMessage,        // a window message (nMessage)
    AfxEntryRegistered,     // a registered message (*pnRegMessage)
    AfxEntryCommand,        // WM_COMMAND from a menu, an accelerator or a button click (id range)
    AfxEntryUpdate,         // command update (id range)
    AfxEntryControl,        // WM_COMMAND control notification (code, id range)
    AfxEntryNotify,         // WM_NOTIFY (code, id range)
    AfxEntryReflectControl, // WM_COMMAND notification reflected to the control itself
    AfxEntryReflectNotify   // WM_NOTIFY reflected to the control itself
};

// A thunk: calls the member function; returns FALSE only when the handler declined
// (the _EX forms), so that routing goes on.
typedef BOOL (*AFX_THUNK)(CCmdTarget* pTarget, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nKind;
    UINT nMessage;          // window message, or notification code
    UINT nID;               // first id of the range
    UINT nLastID;           // last id of the range
    const UINT* pnRegMessage;
    AFX_THUNK pfnThunk;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled by OnCmdMsg when only asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// Extra data of a WM_NOTIFY dispatch.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

#define DECLARE_MESSAGE_MAP()                       \
protected:                                          \
    static const AFX_MSGMAP* GetThisMessageMap();   \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                   \
        typedef theClass ThisClass;                                                     \
        typedef baseClass TheBaseClass;                                                 \
        (void)sizeof(ThisClass*);                                                       \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The table of a class template: theClass names the template, type_name its parameter and
// baseClass the base (usually the parameter itself). Written where the template's members are
// defined; an instantiation made elsewhere needs the definition in sight or an explicit one.
#define BEGIN_TEMPLATE_MESSAGE_MAP(theClass, type_name, baseClass)                          \
    template <class type_name>                                                            \
    const AFX_MSGMAP* theClass<type_name>::GetMessageMap() const {                        \
        return GetThisMessageMap();                                                       \
    }                                                                                     \
    template <class type_name>                                                            \
    const AFX_MSGMAP* theClass<type_name>::GetThisMessageMap() {                          \
        typedef theClass<type_name> ThisClass;                                            \
        typedef baseClass TheBaseClass;                                                   \
        (void)sizeof(ThisClass*);                                                         \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                               \
            {AfxEntryEnd, 0, 0, 0, nullptr, nullptr}};                                  \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap,          \
                                              &_messageEntries[0]};                     \
        return &messageMap;                                                             \
    }

// Base of everything that receives commands: windows, documents, templates, the application.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Routes a command (nCode CN_COMMAND), an update (CN_UPDATE_COMMAND_UI, pExtra = CCmdUI*),
    // a control notification (nCode = its code) or a WM_NOTIFY (nCode = MAKELONG(code,
    // WM_NOTIFY), pExtra = AFX_NOTIFY*) through this object's map. With pHandlerInfo it only
    // reports whether a handler exists. Derived classes extend the route (view -> document...).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Wait cursor while a long operation runs.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Finds the entry for a command/notification in this object's maps.
    const AFX_MSGMAP_ENTRY* FindCommandEntry(UINT nID, UINT nKind, UINT nCode) const;
    // Finds the entry for a window message in this object's maps.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;

    friend class CWnd;
};

// Enables, checks and relabels one user-interface item (a menu item by position, or
// another item such as a toolbar button or a dialog control) for one command id.
class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    // Lets the update go on to the next target in the route after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler of m_nID along pTarget's route. When no update handler called
    // Enable and bDisableIfNoHndler is set, the item is disabled unless a command handler exists.
    // Returns TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;            // menu position of the item
    CMenu* m_pMenu = nullptr;     // the popup holding the item, or nullptr
    CMenu* m_pSubMenu = nullptr;  // when the item is itself a popup: that popup
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;     // a non-menu item: the window (control, bar) that shows it
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;         // number of items in m_pMenu when the update began
};

// A CCmdUI that only records the state (used to test whether a command is enabled).
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int nCheck = 1) override { m_nCheck = nCheck; }
    void SetRadio(BOOL bOn = TRUE) override { m_nCheck = bOn ? 1 : 0; }
    void SetText(LPCSTR) override {}
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};
