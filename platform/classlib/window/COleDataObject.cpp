// The data object holder: format queries and global-memory copies of a drop, a paste or the
// clipboard.
#include "COleDataObject.h"

#include <ole2.h>

namespace {

// The format description used when the caller gives none: whole content in global memory.
FORMATETC DefaultFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    if (lpFormatEtc) return *lpFormatEtc;
    FORMATETC format{cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return format;
}

}  // namespace

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease) {
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach() {
    LPDATAOBJECT object = m_lpDataObject;
    m_lpDataObject = nullptr;
    return object;
}

void COleDataObject::Release() {
    if (m_lpDataObject && m_bAutoRelease) m_lpDataObject->Release();
    m_lpDataObject = nullptr;
}

BOOL COleDataObject::AttachClipboard() {
    LPDATAOBJECT object = nullptr;
    if (OleGetClipboard(&object) != S_OK || !object) return FALSE;
    Attach(object, TRUE);
    return TRUE;
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef) const {
    if (m_lpDataObject && bAddRef) m_lpDataObject->AddRef();
    return m_lpDataObject;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) const {
    if (!m_lpDataObject) return FALSE;
    FORMATETC format = DefaultFormat(cfFormat, lpFormatEtc);
    return m_lpDataObject->QueryGetData(&format) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium,
                             LPFORMATETC lpFormatEtc) const {
    if (!m_lpDataObject || !lpStgMedium) return FALSE;
    FORMATETC format = DefaultFormat(cfFormat, lpFormatEtc);
    return m_lpDataObject->GetData(&format, lpStgMedium) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) const {
    STGMEDIUM medium{};
    if (!GetData(cfFormat, &medium, lpFormatEtc)) return nullptr;
    if (medium.tymed != TYMED_HGLOBAL || !medium.hGlobal) {
        ReleaseStgMedium(&medium);
        return nullptr;
    }
    // A copy the caller owns; the medium itself goes back to its provider.
    SIZE_T size = GlobalSize(medium.hGlobal);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy) {
        void* to = GlobalLock(copy);
        void* from = GlobalLock(medium.hGlobal);
        if (to && from) memcpy(to, from, size);
        if (from) GlobalUnlock(medium.hGlobal);
        if (to) GlobalUnlock(copy);
    }
    ReleaseStgMedium(&medium);
    return copy;
}
