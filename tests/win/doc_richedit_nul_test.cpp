// What the rich edit controls do with zero bytes in streamed plain text: the document's
// handling of files with NUL bytes rests on this.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Buffer {
    std::string data;
    size_t pos = 0;
};

DWORD CALLBACK StreamInCb(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    auto* b = reinterpret_cast<Buffer*>(cookie);
    size_t n = std::min<size_t>(cb, b->data.size() - b->pos);
    memcpy(buf, b->data.data() + b->pos, n);
    b->pos += n;
    *pcb = (LONG)n;
    return 0;
}

DWORD CALLBACK StreamOutCb(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    reinterpret_cast<Buffer*>(cookie)->data.append(reinterpret_cast<char*>(buf), cb);
    *pcb = cb;
    return 0;
}

// Streams text into a new control of the class and back out.
std::string RoundTrip(const char* cls, const std::string& text, LRESULT* length) {
    HWND h = CreateWindowExA(0, cls, "", WS_OVERLAPPEDWINDOW | ES_MULTILINE, 0, 0, 200, 200,
                             nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    EXPECT_NE(h, nullptr) << cls;
    if (!h) return "";
    SendMessageA(h, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    Buffer in{text};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&in), 0, StreamInCb};
    SendMessageA(h, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    *length = SendMessageA(h, WM_GETTEXTLENGTH, 0, 0);
    Buffer out;
    EDITSTREAM eo{reinterpret_cast<DWORD_PTR>(&out), 0, StreamOutCb};
    SendMessageA(h, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&eo));
    DestroyWindow(h);
    return out.data;
}

}  // namespace

// Both controls keep zero bytes of streamed plain text, wherever they stand: a file with NUL
// bytes therefore loads and saves back whole, and the editor keeps them rather than warn.
TEST(RichEditNul, ZeroBytesSurviveStreamingInAndOut) {
    ASSERT_TRUE(LoadLibraryA("riched20.dll"));
    ASSERT_TRUE(LoadLibraryA("riched32.dll"));
    const std::string text("\0ab\0\0cd\r\n\0\r\nef\0", 15);
    for (const char* cls : {"RichEdit20A", "RICHEDIT"}) {
        LRESULT length = 0;
        EXPECT_EQ(RoundTrip(cls, text, &length), text) << cls;
        EXPECT_EQ(length, (LRESULT)text.size()) << cls;
    }
}
