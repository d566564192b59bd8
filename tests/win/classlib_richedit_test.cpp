// The rich edit controls under the plain-text streams: what comes back out of what went
// in (line ends, NUL bytes), for the version 1.0 class "RICHEDIT" and "RichEdit20A".
#include "classlib.h"
#include <gtest/gtest.h>
#include <string>

namespace {
// A stream source or sink over a std::string.
struct Buffer {
    std::string data;
    size_t pos = 0;
};

DWORD CALLBACK ReadCb(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    auto* b = (Buffer*)cookie;
    LONG n = (LONG)std::min<size_t>((size_t)cb, b->data.size() - b->pos);
    memcpy(buf, b->data.data() + b->pos, (size_t)n);
    b->pos += (size_t)n;
    *pcb = n;
    return 0;
}

DWORD CALLBACK WriteCb(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    ((Buffer*)cookie)->data.append((const char*)buf, (size_t)cb);
    *pcb = cb;
    return 0;
}

// Hands out at most `chunk` bytes a call (0: as much as asked for).
size_t g_chunk = 0;
DWORD CALLBACK ChunkedReadCb(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    if (g_chunk && (size_t)cb > g_chunk) cb = (LONG)g_chunk;
    return ReadCb(cookie, buf, cb, pcb);
}

// Streams text into a fresh control of the class and back out (SF_TEXT both ways).
std::string RoundTrip(const char* cls, const std::string& text) {
    HWND h = CreateWindowExA(0, cls, "", WS_POPUP | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0, 0, 300, 200,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(h, nullptr) << cls;
    if (!h) return "<no control>";
    SendMessageA(h, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    Buffer in{text};
    EDITSTREAM es = {(DWORD_PTR)&in, 0, ChunkedReadCb};
    SendMessageA(h, EM_STREAMIN, SF_TEXT, (LPARAM)&es);
    Buffer out;
    EDITSTREAM es2 = {(DWORD_PTR)&out, 0, WriteCb};
    SendMessageA(h, EM_STREAMOUT, SF_TEXT, (LPARAM)&es2);
    DestroyWindow(h);
    return out.data;
}

std::string Show(const std::string& s) {
    std::string r;
    for (unsigned char c : s) {
        if (c == '\r') r += "\\r";
        else if (c == '\n') r += "\\n";
        else if (c == 0) r += "\\0";
        else r += (char)c;
    }
    return r;
}

class RichEditStreams : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadLibraryA("RICHED32.DLL");
        LoadLibraryA("RICHED20.DLL");
    }
};
}

// CR LF text (what the editor always holds) comes back byte for byte from both controls.
TEST_F(RichEditStreams, CrLfTextRoundTripsInBothVersions) {
    const char* cases[] = {"a\r\nb", "a\r\nb\r\n", "\r\n\r\nx", "", "line one\r\nline two\r\n\r\nlast"};
    for (const char* cls : {"RICHEDIT", "RichEdit20A"})
        for (const char* t : cases) EXPECT_EQ(Show(RoundTrip(cls, t)), Show(t)) << cls;
}

// What each control makes of other line ends and of NUL bytes (measured under Wine):
// lone LF and CR stay as they are in "RICHEDIT" but become CR LF in "RichEdit20A", where an
// LF CR pair even becomes two CR LF; NUL bytes survive the plain-text streams of both.
TEST_F(RichEditStreams, LoneLineEndsAndNulBytes) {
    struct Case {
        const char* cls;
        std::string in, out;
    } cases[] = {
        {"RICHEDIT", "a\nb", "a\nb"},
        {"RICHEDIT", "a\rb", "a\rb"},
        {"RICHEDIT", "a\n\rb", "a\n\rb"},
        {"RICHEDIT", std::string("a\0b\r\nc", 6), std::string("a\0b\r\nc", 6)},
        {"RichEdit20A", "a\nb", "a\r\nb"},
        {"RichEdit20A", "a\rb", "a\r\nb"},
        {"RichEdit20A", "a\n\rb", "a\r\n\r\nb"},
        {"RichEdit20A", std::string("a\0b\r\nc", 6), std::string("a\0b\r\nc", 6)},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(RoundTrip(c.cls, c.in)), Show(c.out)) << c.cls << " " << Show(c.in);
}

// WM_GETTEXT of text holding a NUL byte: what a caller of the window text sees.
TEST_F(RichEditStreams, WindowTextStopsAtNul) {
    for (const char* cls : {"RICHEDIT", "RichEdit20A"}) {
        HWND h = CreateWindowExA(0, cls, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(h, nullptr);
        Buffer in{std::string("ab\0cd", 5)};
        EDITSTREAM es = {(DWORD_PTR)&in, 0, ReadCb};
        SendMessageA(h, EM_STREAMIN, SF_TEXT, (LPARAM)&es);
        LRESULT len = SendMessageA(h, WM_GETTEXTLENGTH, 0, 0);
        char buf[16] = {};
        LRESULT got = SendMessageA(h, WM_GETTEXT, sizeof buf, (LPARAM)buf);
        printf("%-12s WM_GETTEXTLENGTH=%ld WM_GETTEXT=%ld strlen=%u\n", cls, (long)len, (long)got, (unsigned)strlen(buf));
        EXPECT_EQ(len, 5) << cls;
        DestroyWindow(h);
    }
}

// A CR LF pair split between two stream-in buffers: "RICHEDIT" keeps it, "RichEdit20A"
// reads two line breaks (which is why the view never ends a buffer with CR).
TEST_F(RichEditStreams, CrLfSplitBetweenBuffers) {
    g_chunk = 2;   // "a\r" then "\nb"
    EXPECT_EQ(Show(RoundTrip("RICHEDIT", "a\r\nb")), "a\\r\\nb");
    EXPECT_EQ(Show(RoundTrip("RichEdit20A", "a\r\nb")), "a\\r\\n\\r\\nb");
    g_chunk = 0;
}
