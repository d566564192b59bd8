// CPtrList: a doubly linked list of pointers; POSITION is the node.
#include "Collections.h"

void*& CPtrList::GetHead() { return m_pHead->data; }
void*& CPtrList::GetTail() { return m_pTail->data; }

POSITION CPtrList::AddHead(void* p) {
    Node* n = new Node{m_pHead, nullptr, p};
    if (m_pHead) m_pHead->pPrev = n; else m_pTail = n;
    m_pHead = n;
    m_nCount++;
    return (POSITION)n;
}

POSITION CPtrList::AddTail(void* p) {
    Node* n = new Node{nullptr, m_pTail, p};
    if (m_pTail) m_pTail->pNext = n; else m_pHead = n;
    m_pTail = n;
    m_nCount++;
    return (POSITION)n;
}

void* CPtrList::RemoveHead() {
    void* p = m_pHead->data;
    RemoveAt((POSITION)m_pHead);
    return p;
}

void* CPtrList::RemoveTail() {
    void* p = m_pTail->data;
    RemoveAt((POSITION)m_pTail);
    return p;
}

// Unlinks and frees one node.
void CPtrList::RemoveAt(POSITION pos) {
    Node* n = (Node*)pos;
    if (!n) return;
    if (n->pPrev) n->pPrev->pNext = n->pNext; else m_pHead = n->pNext;
    if (n->pNext) n->pNext->pPrev = n->pPrev; else m_pTail = n->pPrev;
    delete n;
    m_nCount--;
}

void CPtrList::RemoveAll() {
    for (Node* n = m_pHead; n;) {
        Node* next = n->pNext;
        delete n;
        n = next;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
}

void*& CPtrList::GetNext(POSITION& pos) const {
    Node* n = (Node*)pos;
    pos = (POSITION)n->pNext;
    return n->data;
}

void*& CPtrList::GetPrev(POSITION& pos) const {
    Node* n = (Node*)pos;
    pos = (POSITION)n->pPrev;
    return n->data;
}

void*& CPtrList::GetAt(POSITION pos) const { return ((Node*)pos)->data; }
void CPtrList::SetAt(POSITION pos, void* p) { ((Node*)pos)->data = p; }

POSITION CPtrList::InsertBefore(POSITION pos, void* p) {
    Node* at = (Node*)pos;
    if (!at) return AddHead(p);
    Node* n = new Node{at, at->pPrev, p};
    if (at->pPrev) at->pPrev->pNext = n; else m_pHead = n;
    at->pPrev = n;
    m_nCount++;
    return (POSITION)n;
}

POSITION CPtrList::InsertAfter(POSITION pos, void* p) {
    Node* at = (Node*)pos;
    if (!at) return AddTail(p);
    Node* n = new Node{at->pNext, at, p};
    if (at->pNext) at->pNext->pPrev = n; else m_pTail = n;
    at->pNext = n;
    m_nCount++;
    return (POSITION)n;
}

POSITION CPtrList::Find(void* p, POSITION startAfter) const {
    Node* n = startAfter ? ((Node*)startAfter)->pNext : m_pHead;
    for (; n; n = n->pNext)
        if (n->data == p) return (POSITION)n;
    return nullptr;
}

POSITION CPtrList::FindIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    Node* n = m_pHead;
    while (nIndex-- > 0) n = n->pNext;
    return (POSITION)n;
}
