#include "doc/EditorText.h"

#include <richedit.h>

#include "doc/LoadLimitLogic.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace verbix {

namespace {

// Moves bytes between a string and a control for the probe.
struct ProbeStream {
    std::string bytes;
    std::size_t pos = 0;
};

DWORD CALLBACK ProbeIn(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    auto* s = reinterpret_cast<ProbeStream*>(cookie);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(cb), s->bytes.size() - s->pos);
    memcpy(buf, s->bytes.data() + s->pos, n);
    s->pos += n;
    *pcb = static_cast<LONG>(n);
    return 0;
}

DWORD CALLBACK ProbeOut(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    reinterpret_cast<ProbeStream*>(cookie)->bytes.append(reinterpret_cast<const char*>(buf), cb);
    *pcb = cb;
    return 0;
}

// Streams é, the Euro sign, U+4E2D and a surrogate pair into a hidden control of the class
// and compares what comes back.
bool ProbeClass(const char* className) {
    HWND probe = ::CreateWindowExA(0, className, "", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10,
                                   nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (!probe) return false;
    const std::u16string text = u"\u00E9\u20AC\u4E2D\U0001F600";
    ProbeStream in{std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size())};
    EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&in), 0, ProbeIn};
    ::SendMessageA(probe, EM_STREAMIN, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&es));
    ProbeStream out;
    EDITSTREAM eo = {reinterpret_cast<DWORD_PTR>(&out), 0, ProbeOut};
    ::SendMessageA(probe, EM_STREAMOUT, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&eo));
    ::DestroyWindow(probe);
    return out.bytes == in.bytes;
}

}  // namespace

bool ControlTakesUnicode(HWND control) {
    static std::map<std::string, bool> known;
    char name[64] = "";
    if (!control || !::GetClassNameA(control, name, sizeof name)) return false;
    auto found = known.find(name);
    if (found != known.end()) return found->second;
    const bool takes = ProbeClass(name);
    known[name] = takes;
    return takes;
}

bool ToAnsiExactly(const std::u16string& text, std::string& ansi) {
    ansi.clear();
    if (text.empty()) return true;
    const auto* w = reinterpret_cast<LPCWSTR>(text.data());
    const int n = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    int len = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, n, nullptr, 0, nullptr, &usedDefault);
    if (len <= 0 || usedDefault) return false;
    ansi.resize(static_cast<std::size_t>(len));
    len = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, n, &ansi[0], len, nullptr, &usedDefault);
    if (len <= 0 || usedDefault) return false;
    // A character the code page maps without a default character may still not come back.
    std::u16string back;
    return FromAnsiExactly(reinterpret_cast<const unsigned char*>(ansi.data()), ansi.size(), back) &&
           back == text;
}

std::string ToAnsiBestFit(const std::u16string& text) {
    if (text.empty()) return {};
    const auto* w = reinterpret_cast<LPCWSTR>(text.data());
    const int n = static_cast<int>(text.size());
    int len = ::WideCharToMultiByte(CP_ACP, 0, w, n, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(len > 0 ? len : 0), '\0');
    if (len > 0) ::WideCharToMultiByte(CP_ACP, 0, w, n, &ansi[0], len, nullptr, nullptr);
    return ansi;
}

std::u16string FromAnsi(const unsigned char* data, std::size_t n) {
    if (n == 0) return {};
    const auto* a = reinterpret_cast<LPCSTR>(data);
    int len = ::MultiByteToWideChar(CP_ACP, 0, a, static_cast<int>(n), nullptr, 0);
    std::u16string text(static_cast<std::size_t>(len > 0 ? len : 0), u'\0');
    if (len > 0) ::MultiByteToWideChar(CP_ACP, 0, a, static_cast<int>(n), reinterpret_cast<LPWSTR>(&text[0]), len);
    return text;
}

bool FromAnsiExactly(const unsigned char* data, std::size_t n, std::u16string& text) {
    text = FromAnsi(data, n);
    if (n == 0) return true;
    const auto* w = reinterpret_cast<LPCWSTR>(text.data());
    const int units = static_cast<int>(text.size());
    const int len = ::WideCharToMultiByte(CP_ACP, 0, w, units, nullptr, 0, nullptr, nullptr);
    if (len != static_cast<int>(n)) return false;
    std::string back(n, '\0');
    ::WideCharToMultiByte(CP_ACP, 0, w, units, &back[0], len, nullptr, nullptr);
    return memcmp(back.data(), data, n) == 0;
}

ULONGLONG ControlTextLength(HWND control, bool unicode) {
    if (!control) return 0;
    GETTEXTLENGTHEX how = {static_cast<DWORD>(GTL_PRECISE | GTL_USECRLF | (unicode ? GTL_NUMCHARS : GTL_NUMBYTES)),
                           unicode ? 1200u : static_cast<UINT>(CP_ACP)};
    const LRESULT length = ::SendMessageA(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0);
    if (length > 0) return static_cast<ULONGLONG>(length);
    // A control without the message (the first Rich Edit) answers 0: its own count then.
    return static_cast<ULONGLONG>(::SendMessageA(control, WM_GETTEXTLENGTH, 0, 0));
}

ULONGLONG AvailableAddressSpace() {
    // Looked up at run time: Windows 95 and NT 4 do not have it.
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    auto statusEx = kernel ? reinterpret_cast<decltype(&::GlobalMemoryStatusEx)>(reinterpret_cast<void*>(
                                 ::GetProcAddress(kernel, "GlobalMemoryStatusEx")))
                           : nullptr;
    MEMORYSTATUSEX ex = {};
    ex.dwLength = sizeof ex;
    if (statusEx && statusEx(&ex)) return ex.ullAvailVirtual;
    MEMORYSTATUS old = {};
    old.dwLength = sizeof old;
    ::GlobalMemoryStatus(&old);
    return old.dwAvailVirtual;
}

ULONGLONG MeasuredControlBytesPerTextByte(HWND control) {
    static std::map<std::string, ULONGLONG> known;
    char name[64] = "";
    if (!control || !::GetClassNameA(control, name, sizeof name)) return 0;
    auto found = known.find(name);
    if (found != known.end()) return found->second;
    ULONGLONG figure = 0;
    HWND probe = ::CreateWindowExA(0, name, "", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10, nullptr, nullptr,
                                   ::GetModuleHandleA(nullptr), nullptr);
    if (probe) {
        // Lines of 62 letters and CR LF, as ordinary text.
        ProbeStream sample;
        const char line[] = "the quick brown fox jumps over the lazy dog 0123456789 abcdefg\r\n";
        while (sample.bytes.size() < kMeasureSampleBytes) sample.bytes += line;
        sample.bytes.resize(kMeasureSampleBytes);
        ::SendMessageA(probe, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
        const ULONGLONG before = AvailableAddressSpace();
        EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&sample), 0, ProbeIn};
        ::SendMessageA(probe, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
        const ULONGLONG after = AvailableAddressSpace();
        ::DestroyWindow(probe);
        if (after < before) figure = (before - after + kMeasureSampleBytes - 1) / kMeasureSampleBytes;
    }
    known[name] = figure;
    return figure;
}

std::u16string SelectedText(HWND control) {
    CHARRANGE range = {0, 0};
    ::SendMessageA(control, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    if (range.cpMax <= range.cpMin) return {};
    // A paragraph mark comes out as CR LF: up to two units a character, and the zero.
    const std::size_t room = 2 * static_cast<std::size_t>(range.cpMax - range.cpMin) + 1;
    std::u16string text(room, u'\0');
    GETTEXTEX how = {static_cast<DWORD>(2 * room), GT_SELECTION | GT_USECRLF, 1200, nullptr, nullptr};
    const LRESULT n = ::SendMessageA(control, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how),
                                     reinterpret_cast<LPARAM>(&text[0]));
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

void ReplaceSelection(HWND control, const std::u16string& text) {
    // EM_SETTEXTEX takes a text that begins as rich text does for rich text: such a text goes
    // in as its first character (ASCII, through EM_REPLACESEL) and then the rest.
    if (text.compare(0, 5, u"{\\rtf") == 0 || text.compare(0, 6, u"{\\urtf") == 0) {
        ::SendMessageA(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("{"));
        ReplaceSelection(control, text.substr(1));
        return;
    }
    SETTEXTEX how = {ST_SELECTION | ST_KEEPUNDO, 1200};
    const std::u16string zeroEnded = text + u'\0';
    ::SendMessageA(control, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
                   reinterpret_cast<LPARAM>(zeroEnded.data()));
}

}  // namespace verbix
