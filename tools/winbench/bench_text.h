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

}  // namespace bench
