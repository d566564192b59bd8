// The trackbar control and the execution of dialog initialisation data.
#include "CSliderCtrl.h"
#include "CDialog.h"
#include "AfxGlobals.h"

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(TRACKBAR_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Dialog initialisation data (resource type 240, the dialog's name): records of a WORD control
// id, a WORD message, a DWORD length and the data, ended by a WORD 0. The messages of the
// 16-bit era are sent as their 32-bit equivalents.
BOOL CDialog::ExecuteDlgInit(LPCSTR lpszResourceName) {
    if (!lpszResourceName) return TRUE;
    HINSTANCE inst = AfxGetResourceHandle();
    HRSRC res = ::FindResourceA(inst, lpszResourceName, MAKEINTRESOURCEA(240));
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
        UINT message = msg == 0x0401 ? LB_ADDSTRING : msg == 0x0403 ? CB_ADDSTRING : msg;
        std::string text(data, len);  // the data need not carry its own terminator
        if (::SendDlgItemMessageA(m_hWnd, id, message, 0, reinterpret_cast<LPARAM>(text.c_str())) < 0)
            ok = FALSE;
        p += 8 + len;
    }
    return ok;
}
