// Owners of Win32 handles that release them when they go out of scope: a registry key, a global
// memory block (and its lock), the DC of a window, a GDI object selected into a DC, a GDI
// object, a kernel handle, a file search and a loaded module. Header only. Where a handle
// passes to another owner, Release hands it over and the scope lets go of it.
#pragma once
#include <windows.h>

namespace verbix {

// An open registry key, closed on scope exit.
class ScopedRegKey {
public:
    ScopedRegKey() = default;
    explicit ScopedRegKey(HKEY key) : m_key(key) {}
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
    HKEY Release() {
        HKEY k = m_key;
        m_key = nullptr;
        return k;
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
    T Release() {
        T o = m_obj;
        m_obj = nullptr;
        return o;
    }
    operator T() const { return m_obj; }
    T Get() const { return m_obj; }

private:
    T m_obj;
};

// A memory DC made compatible with another (CreateCompatibleDC), deleted on scope exit.
class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC like) : m_dc(::CreateCompatibleDC(like)) {}
    ~ScopedMemoryDC() {
        if (m_dc) ::DeleteDC(m_dc);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HDC m_dc;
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
    // Closes the handle now; false when the system reports the close failed (a file whose
    // last data could not be written out) or there was none.
    bool Close() {
        const bool closed = Valid() && ::CloseHandle(m_h);
        m_h = nullptr;
        return closed;
    }
    HANDLE Release() {
        HANDLE h = m_h;
        m_h = nullptr;
        return h;
    }
    bool Valid() const { return m_h && m_h != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_h; }
    operator HANDLE() const { return m_h; }

private:
    HANDLE m_h;
};

// A file search (FindFirstFile), closed on scope exit; Valid is false when nothing matched.
class ScopedFind {
public:
    ScopedFind(LPCSTR pattern, WIN32_FIND_DATAA* data) : m_find(::FindFirstFileA(pattern, data)) {}
    ~ScopedFind() {
        if (Valid()) ::FindClose(m_find);
    }
    ScopedFind(const ScopedFind&) = delete;
    ScopedFind& operator=(const ScopedFind&) = delete;
    bool Valid() const { return m_find != INVALID_HANDLE_VALUE; }
    // The next match into data; false at the end.
    bool Next(WIN32_FIND_DATAA* data) { return Valid() && ::FindNextFileA(m_find, data); }

private:
    HANDLE m_find;
};

// A module loaded with LoadLibrary, freed on scope exit.
class ScopedLibrary {
public:
    explicit ScopedLibrary(HMODULE module) : m_module(module) {}
    ~ScopedLibrary() {
        if (m_module) ::FreeLibrary(m_module);
    }
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;
    operator HMODULE() const { return m_module; }
    explicit operator bool() const { return m_module != nullptr; }

private:
    HMODULE m_module;
};

}  // namespace verbix
