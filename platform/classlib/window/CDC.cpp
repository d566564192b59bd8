// Device contexts and GDI objects.
#include "CDC.h"
#include "CWnd.h"
#include "AfxWindow.h"
#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

namespace {
std::unordered_map<HDC, std::unique_ptr<CDC>>& TempDCs() {
    static std::unordered_map<HDC, std::unique_ptr<CDC>> map;
    return map;
}
std::unordered_map<HGDIOBJ, std::unique_ptr<CFont>>& TempFonts() {
    static std::unordered_map<HGDIOBJ, std::unique_ptr<CFont>> map;
    return map;
}
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& TempObjects() {
    static std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> map;
    return map;
}
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject) return FALSE;
    DeleteObject();
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    return ::DeleteObject(Detach());
}

HGDIOBJ CGdiObject::GetSafeHandle() const { return m_hObject; }

// nPointSize in tenths of a point, converted with the screen's (or pDC's) resolution.
BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC) {
    LOGFONTA lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = nPointSize;
    lstrcpynA(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC) {
    HDC hDC = pDC ? pDC->m_hAttribDC : ::GetDC(nullptr);
    LOGFONTA lf = *lpLogFont;
    POINT pt = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), lf.lfHeight, 720)};
    ::DPtoLP(hDC, &pt, 1);
    POINT ptOrg = {0, 0};
    ::DPtoLP(hDC, &ptOrg, 1);
    lf.lfHeight = -abs(pt.y - ptOrg.y);
    if (!pDC) ::ReleaseDC(nullptr, hDC);
    return CreateFontIndirect(&lf);
}

CFont* CFont::FromHandle(HFONT hFont) {
    if (!hFont) return nullptr;
    auto& map = TempFonts();
    auto it = map.find(hFont);
    if (it != map.end()) return it->second.get();
    auto* p = new CFont;
    p->m_hObject = hFont;
    map[hFont].reset(p);
    return p;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource))); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

CDC::~CDC() {
    if (m_bOwned && m_hDC) ::DeleteDC(m_hDC);
}

BOOL CDC::Attach(HDC hDC) {
    if (!hDC) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    m_bOwned = FALSE;
    return h;
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData) {
    if (!Attach(::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEA*)lpInitData))) return FALSE;
    m_bOwned = TRUE;
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (!Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr))) return FALSE;
    m_bOwned = TRUE;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    BOOL r = ::DeleteDC(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    m_bOwned = FALSE;
    return r;
}

HDC CDC::GetSafeHdc() const { return m_hDC; }

CDC* CDC::FromHandle(HDC hDC) {
    if (!hDC) return nullptr;
    auto& map = TempDCs();
    auto it = map.find(hDC);
    if (it != map.end()) return it->second.get();
    auto* p = new CDC;
    p->Attach(hDC);
    map[hDC].reset(p);
    return p;
}

void CDC::DeleteTempMap() {
    for (auto& kv : TempDCs()) kv.second->Detach();
    TempDCs().clear();
    for (auto& kv : TempFonts()) kv.second->Detach();
    TempFonts().clear();
    for (auto& kv : TempObjects()) kv.second->Detach();
    TempObjects().clear();
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    HGDIOBJ old = ::SelectObject(m_hDC, ::GetStockObject(nIndex));
    if (!old) return nullptr;
    auto& map = TempObjects();
    auto it = map.find(old);
    if (it != map.end()) return it->second.get();
    auto* p = new CGdiObject;
    p->m_hObject = old;
    map[old].reset(p);
    return p;
}

CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle((HFONT)::SelectObject(m_hDC, pFont ? pFont->m_hObject : nullptr));
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    SIZE s = {0, 0};
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &s);
    return CSize(s);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    int cx = r->right - r->left, cy = r->bottom - r->top;
    CRect a(r->left, r->top, r->left + cx - 1, r->top + 1);
    FillSolidRect(&a, clrTopLeft);
    CRect b(r->left, r->top, r->left + 1, r->top + cy - 1);
    FillSolidRect(&b, clrTopLeft);
    CRect c(r->left + cx - 1, r->top, r->left + cx, r->top + cy);
    FillSolidRect(&c, clrBottomRight);
    CRect d(r->left, r->top + cy - 1, r->left + cx, r->top + cy);
    FillSolidRect(&d, clrBottomRight);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT p = {0, 0};
    ::MoveToEx(m_hDC, x, y, &p);
    return CPoint(p);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd)) { Attach(::GetDC(m_hWnd)); }
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd)) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}
