// Small containers with the classic interfaces: a doubly linked pointer list whose
// POSITION stays valid while other elements are removed (CPtrList), and vector-backed
// arrays (CStringArray, and CDWordArray, CUIntArray, CWordArray and CByteArray over
// CIntegralArray).
#pragma once
#include "CString.h"
#include <vector>

// List of untyped pointers; GetNext(pos) returns the element at pos and moves pos on,
// so the current element may be removed while iterating.
class CPtrList {
public:
    CPtrList() = default;
    ~CPtrList() { RemoveAll(); }
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    void*& GetHead();
    void*& GetTail();
    POSITION AddHead(void* p);
    POSITION AddTail(void* p);
    void* RemoveHead();
    void* RemoveTail();
    void RemoveAt(POSITION pos);
    void RemoveAll();
    POSITION GetHeadPosition() const { return (POSITION)m_pHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pTail; }
    void*& GetNext(POSITION& pos) const;
    void*& GetPrev(POSITION& pos) const;
    void*& GetAt(POSITION pos) const;
    void SetAt(POSITION pos, void* p);
    POSITION InsertBefore(POSITION pos, void* p);
    POSITION InsertAfter(POSITION pos, void* p);
    POSITION Find(void* p, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int nIndex) const;

private:
    struct Node {
        Node* pNext;
        Node* pPrev;
        void* data;
    };
    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
};

// Array of strings with the classic members.
class CStringArray {
public:
    int GetSize() const { return (int)m_a.size(); }
    int GetCount() const { return (int)m_a.size(); }
    int GetUpperBound() const { return (int)m_a.size() - 1; }
    BOOL IsEmpty() const { return m_a.empty(); }
    void SetSize(int n) { m_a.resize((size_t)(n < 0 ? 0 : n)); }
    const CString& GetAt(int i) const { return m_a[(size_t)i]; }
    void SetAt(int i, LPCSTR s) { m_a[(size_t)i] = s; }
    CString& ElementAt(int i) { return m_a[(size_t)i]; }
    CString& operator[](int i) { return m_a[(size_t)i]; }
    const CString& operator[](int i) const { return m_a[(size_t)i]; }
    int Add(LPCSTR s) { m_a.emplace_back(s); return (int)m_a.size() - 1; }
    void InsertAt(int i, LPCSTR s, int nCount = 1) { m_a.insert(m_a.begin() + i, (size_t)nCount, CString(s)); }
    void RemoveAt(int i, int nCount = 1) { m_a.erase(m_a.begin() + i, m_a.begin() + i + nCount); }
    void RemoveAll() { m_a.clear(); }

private:
    std::vector<CString> m_a;
};

// Array of integral values (DWORD, UINT, WORD, BYTE ...) with the classic members.
template <class T> class CIntegralArray {
public:
    int GetSize() const { return (int)m_a.size(); }
    int GetCount() const { return (int)m_a.size(); }
    int GetUpperBound() const { return (int)m_a.size() - 1; }
    BOOL IsEmpty() const { return m_a.empty(); }
    void SetSize(int n, int /*nGrowBy*/ = -1) { m_a.resize((size_t)(n < 0 ? 0 : n)); }
    T GetAt(int i) const { return m_a[(size_t)i]; }
    void SetAt(int i, T v) { m_a[(size_t)i] = v; }
    T& ElementAt(int i) { return m_a[(size_t)i]; }
    T& operator[](int i) { return m_a[(size_t)i]; }
    T operator[](int i) const { return m_a[(size_t)i]; }
    int Add(T v) { m_a.push_back(v); return (int)m_a.size() - 1; }
    void InsertAt(int i, T v, int nCount = 1) { m_a.insert(m_a.begin() + i, (size_t)nCount, v); }
    void RemoveAt(int i, int nCount = 1) { m_a.erase(m_a.begin() + i, m_a.begin() + i + nCount); }
    void RemoveAll() { m_a.clear(); }
    T* GetData() { return m_a.data(); }

private:
    std::vector<T> m_a;
};
typedef CIntegralArray<DWORD> CDWordArray;
typedef CIntegralArray<UINT> CUIntArray;
typedef CIntegralArray<WORD> CWordArray;
typedef CIntegralArray<BYTE> CByteArray;
