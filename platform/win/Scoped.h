// Owners of Win32 handles that release them when they go out of scope: a registry key, a global
// memory block (and its lock), the DC of a window, a GDI object selected into a DC, a GDI
// object and a kernel handle. Header only.
#pragma once
#include <windows.h>

namespace verbix {

// An open registry key, closed on scope exit.
class ScopedRegKey {
public:
    ScopedRegKey() = default;
    ~ScopedRegKey() { Close(); }
    ScopedRegKey(const ScopedRegKey&) = delete;
    ScopedRegKey& operator=(const ScopedRegKey&) = delete;
    // The out-parameter of RegOpenKeyEx and the like; closes what was held first.
    HKEY* Receive() {
        Close();
        return &m_key;
    }
    void Close() {
        if (m_key) ::RegCloseKey(m_key);
        m_key = nullptr;
    }
    operator HKEY() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }

private:
    HKEY m_key = nullptr;
};

// A global memory block, freed on scope exit unless handed on with Release (to the clipboard).
class ScopedGlobal {
public:
    explicit ScopedGlobal(HGLOBAL block) : m_block(block) {}
    ~ScopedGlobal() {
        if (m_block) ::GlobalFree(m_block);
    }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;
    HGLOBAL Get() const { return m_block; }
    HGLOBAL Release() {
        HGLOBAL b = m_block;
        m_block = nullptr;
        return b;
    }
    explicit operator bool() const { return m_block != nullptr; }

private:
    HGLOBAL m_block;
};

// A global block locked for the scope; null when it cannot be locked.
template <class T> class ScopedGlobalLock {
public:
    explicit ScopedGlobalLock(HGLOBAL block)
        : m_block(block), m_data(block ? static_cast<T*>(::GlobalLock(block)) : nullptr) {}
    ~ScopedGlobalLock() {
        if (m_data) ::GlobalUnlock(m_block);
    }
    ScopedGlobalLock(const ScopedGlobalLock&) = delete;
    ScopedGlobalLock& operator=(const ScopedGlobalLock&) = delete;
    T* Get() const { return m_data; }

private:
    HGLOBAL m_block;
    T* m_data;
};

// The DC of a window (GetDC), released on scope exit.
class ScopedWindowDC {
public:
    explicit ScopedWindowDC(HWND wnd) : m_wnd(wnd), m_dc(::GetDC(wnd)) {}
    ~ScopedWindowDC() {
        if (m_dc) ::ReleaseDC(m_wnd, m_dc);
    }
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HWND m_wnd;
    HDC m_dc;
};

// A GDI object selected into a DC for the scope; the previous one goes back on exit.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ obj) : m_dc(dc), m_old(obj ? ::SelectObject(dc, obj) : nullptr) {}
    ~ScopedSelect() {
        if (m_old) ::SelectObject(m_dc, m_old);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// A GDI object (font, brush, pen, bitmap), deleted on scope exit.
template <class T> class ScopedGdiObject {
public:
    explicit ScopedGdiObject(T obj = nullptr) : m_obj(obj) {}
    ~ScopedGdiObject() { Reset(); }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
    void Reset(T obj = nullptr) {
        if (m_obj) ::DeleteObject(m_obj);
        m_obj = obj;
    }
    operator T() const { return m_obj; }
    T Get() const { return m_obj; }

private:
    T m_obj;
};

// A kernel handle (file, event, thread, mapping), closed on scope exit. Both null and
// INVALID_HANDLE_VALUE count as none.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE h = nullptr) : m_h(h) {}
    ~ScopedHandle() { Reset(); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    void Reset(HANDLE h = nullptr) {
        if (Valid()) ::CloseHandle(m_h);
        m_h = h;
    }
    bool Valid() const { return m_h && m_h != INVALID_HANDLE_VALUE; }
    operator HANDLE() const { return m_h; }

private:
    HANDLE m_h;
};

}  // namespace verbix
