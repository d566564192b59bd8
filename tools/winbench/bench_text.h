// What the benchmarks share: a clock, the text they load, and a stream-in source over it.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <string.h>

#include <algorithm>
#include <string>

namespace bench {

// Wall-clock milliseconds.
inline double NowMs() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return 1000.0 * static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

// A text of about `bytes` bytes in lines of 64 characters with CR LF line ends.
inline std::string MakeText(size_t bytes) {
    std::string text;
    text.reserve(bytes + 80);
    const char* words = "the quick brown fox jumps over the lazy dog 0123456789 abcdefghij";
    while (text.size() < bytes) {
        text.append(words, 62);
        text.append("\r\n");
    }
    return text;
}

// EM_STREAMIN from a string: the cookie is a Source.
struct Source { const std::string* text; size_t at; };

inline DWORD CALLBACK ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* got) {
    Source* s = reinterpret_cast<Source*>(cookie);
    size_t n = std::min(static_cast<size_t>(wanted), s->text->size() - s->at);
    memcpy(buffer, s->text->data() + s->at, n);
    s->at += n;
    *got = static_cast<LONG>(n);
    return 0;
}

// The styles of the editor's view (the class library's default view style and the rich edit
// view's own), for a child RICHEDIT control.
constexpr DWORD kViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL |
                             ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL |
                             WS_CLIPSIBLINGS;

// Gives a rich edit control the editor's view of the text: Courier New 10 pt, no wrap.
inline void MatchEditorView(HWND edit) {
    CHARFORMATA cf{};
    cf.cbSize = sizeof cf;
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC;
    cf.yHeight = 200;  // 10 pt in twips
    cf.bCharSet = ANSI_CHARSET;
    cf.bPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynA(cf.szFaceName, "Courier New", LF_FACESIZE);
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
    SendMessageA(edit, EM_SETTARGETDEVICE, 0, 1);  // no wrap
}

}  // namespace bench
