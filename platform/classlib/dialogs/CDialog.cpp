// CDialog: modal dialogs in the library's modal loop, modeless dialogs.
#include "CDialog.h"
#include "CException.h"
#include "CWinThread.h"
#include "AfxWindow.h"
#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

void AfxHookWindowCreate(CWnd* pWnd);
void AfxUnhookWindowCreate();

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(nIDTemplate ? MAKEINTRESOURCEA(nIDTemplate) : nullptr),
      m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd) : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = m_nIDTemplate = (UINT)(UINT_PTR)lpszTemplateName;
}

CDialog::~CDialog() = default;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOKCommand)
    ON_COMMAND(IDCANCEL, OnCancelCommand)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

// The dialog procedure answers WM_INITDIALOG; everything else is the window procedure's.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    CWnd* p = FromHandlePermanent(hWnd);
    auto* pDlg = dynamic_cast<CDialog*>(p);
    if (!pDlg) pDlg = (CDialog*)lParam;
    if (!pDlg) return TRUE;
    try {
        // A dialog that its initialisation did not move is centred on its owner.
        RECT before{};
        ::GetWindowRect(hWnd, &before);
        pDlg->ExecuteDlgInit(pDlg->m_lpszTemplateName);
        INT_PTR result = pDlg->OnInitDialog();
        RECT after{};
        ::GetWindowRect(hWnd, &after);
        if (!(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) && EqualRect(&before, &after))
            pDlg->CenterWindow();
        return result;
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
    } catch (...) {
    }
    return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return Default(); }

// The owner: the parent given, else the main window (its top-level window).
HWND CDialog::PreModal() {
    HWND h = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!h) {
        CWnd* pMain = AfxGetMainWnd();
        h = pMain && pMain->m_hWnd ? pMain->m_hWnd : ::GetActiveWindow();
    }
    while (h && (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD) && ::GetParent(h)) h = ::GetParent(h);
    if (h) h = ::GetLastActivePopup(h);
    return h;
}

void CDialog::PostModal() {}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
    AfxHookWindowCreate(this);
    HWND h = ::CreateDialogIndirectParamA(hInst, lpDialogTemplate, AfxGetSafeHwnd(pParentWnd), &DialogProc, (LPARAM)this);
    AfxUnhookWindowCreate();
    return h != nullptr;
}

// Owner disabled, the dialog created modeless and run in the modal loop until EndDialog.
INT_PTR CDialog::DoModal() {
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    if (m_lpszTemplateName) {
        HRSRC hRes = ::FindResourceA(hInst, m_lpszTemplateName, (LPCSTR)RT_DIALOG);
        HGLOBAL hTemplate = hRes ? ::LoadResource(hInst, hRes) : nullptr;
        lpTemplate = hTemplate ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : nullptr;
    }
    if (!lpTemplate) return -1;
    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    if (hWndParent && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    try {
        if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst)) {
            if (m_nFlags & WF_CONTINUEMODAL) {
                DWORD flags = MLF_SHOWONIDLE;
                if (GetStyle() & DS_NOIDLEMSG) flags |= MLF_NOIDLEMSG;
                RunModalLoop(flags);
            }
            if (m_hWnd)
                ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
        m_nModalResult = -1;
    } catch (...) {
        m_nModalResult = -1;
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (bEnableParent) ::EnableWindow(hWndParent, TRUE);
    if (hWndParent && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
    if (m_hWnd) DestroyWindow();
    PostModal();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd); }

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceA(hInst, lpszTemplateName, (LPCSTR)RT_DIALOG);
    HGLOBAL hTemplate = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    auto lpTemplate = hTemplate ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : nullptr;
    if (!lpTemplate) return FALSE;
    if (!pParentWnd) pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    if (!pParentWnd) pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetResourceHandle());
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpszTemplateName = nullptr;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    else if (m_hWnd) ::EndDialog(m_hWnd, nResult);
}

// The members go into the controls.
BOOL CDialog::OnInitDialog() {
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

// The controls' values are checked and taken; a failed check keeps the dialog open.
void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Keyboard and mouse input of the dialog's windows goes through the dialog manager.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                 (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (input && m_hWnd && ::IsWindow(m_hWnd) && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

// The dialog's own map, then the application (commands only).
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (((UINT)nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= AFX_FIRST_SYSCOMMAND) return FALSE;
    CWinThread* app = AfxGetThread();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

namespace {
// The resource type of dialog initialisation data, which the system headers do not name.
constexpr WORD kDlgInitType = 240;
// The 16-bit era's LB_ADDSTRING and CB_ADDSTRING (WM_USER + 1 and + 3), as the data stores them.
constexpr WORD kDlgInitListAddString = 0x0401;
constexpr WORD kDlgInitComboAddString = 0x0403;
}  // namespace

// Dialog initialisation data (resource type 240, the dialog's name): records of a WORD control
// id, a WORD message, a DWORD length and the data, ended by a WORD 0. The messages of the
// 16-bit era are sent as their 32-bit equivalents.
BOOL CDialog::ExecuteDlgInit(LPCSTR lpszResourceName) {
    if (!lpszResourceName) return TRUE;
    HINSTANCE inst = AfxGetResourceHandle();
    HRSRC res = ::FindResourceA(inst, lpszResourceName, MAKEINTRESOURCEA(kDlgInitType));
    if (!res) return TRUE;
    HGLOBAL mem = ::LoadResource(inst, res);
    const BYTE* p = mem ? static_cast<const BYTE*>(::LockResource(mem)) : nullptr;
    if (!p) return FALSE;
    const BYTE* end = p + ::SizeofResource(inst, res);
    BOOL ok = TRUE;
    while (p + 2 <= end) {
        WORD id = *reinterpret_cast<const WORD*>(p);
        if (id == 0 || p + 8 > end) break;
        WORD msg = *reinterpret_cast<const WORD*>(p + 2);
        DWORD len = *reinterpret_cast<const DWORD*>(p + 4);
        const char* data = reinterpret_cast<const char*>(p + 8);
        if (len > static_cast<DWORD>(end - (p + 8))) break;
        UINT message = msg == kDlgInitListAddString    ? LB_ADDSTRING
                       : msg == kDlgInitComboAddString ? CB_ADDSTRING
                                                       : msg;
        std::string text(data, len);  // the data need not carry its own terminator
        if (::SendDlgItemMessageA(m_hWnd, id, message, 0, reinterpret_cast<LPARAM>(text.c_str())) < 0)
            ok = FALSE;
        p += 8 + len;
    }
    return ok;
}
