// The least a program can do to open a text file in the rich edit control: start, make a
// window with the control, stream the file in and show it. open_bench.exe times it from the
// process start, as it times the editor, so that the two figures contain the same costs of
// starting a program and making its first windows. With "/m" before the path it is matched to
// the editor's view: the same control class and styles, Courier New 10 pt, no wrap.
#include <windows.h>
#include <richedit.h>

#include <string.h>

#include "bench_text.h"

namespace {

DWORD CALLBACK ReadFileIn(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* got) {
    DWORD n = 0;
    BOOL ok = ReadFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(wanted), &n,
                       nullptr);
    *got = static_cast<LONG>(n);
    return ok ? 0 : 1;
}

LRESULT CALLBACK FrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SIZE) {
        if (HWND edit = GetWindow(w, GW_CHILD))
            MoveWindow(edit, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

// UTF-16 from a string: the cookie is a UnitSource.
struct UnitSource {
    const wchar_t* units;
    size_t bytes, at;
};

DWORD CALLBACK ReadUnits(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* got) {
    auto* s = reinterpret_cast<UnitSource*>(cookie);
    size_t n = s->bytes - s->at < static_cast<size_t>(wanted) ? s->bytes - s->at : static_cast<size_t>(wanted);
    memcpy(buffer, reinterpret_cast<const char*>(s->units) + s->at, n);
    s->at += n;
    *got = static_cast<LONG>(n);
    return 0;
}

// The command line is the file's path, quoted or not; with "/utf8 " before it, the file is
// decoded from UTF-8 and streamed in as Unicode.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
    LoadLibraryA("riched32.dll");
    WNDCLASSA wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "RawOpenFrame";
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, "RawOpenFrame", "raw open", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                                 600, nullptr, nullptr, instance, nullptr);
    RECT client;
    GetClientRect(frame, &client);
    const bool matched = cmdLine[0] == '/' && cmdLine[1] == 'm';
    if (matched) cmdLine += cmdLine[2] == ' ' ? 3 : 2;
    const DWORD style = matched ? bench::kViewStyle
                                : WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL | WS_HSCROLL;
    HWND edit = CreateWindowExA(0, "RICHEDIT", "", style, 0, 0, client.right, client.bottom,
                                frame, nullptr, instance, nullptr);
    SendMessageA(edit, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    if (matched) bench::MatchEditorView(edit);
    const bool utf8 = strncmp(cmdLine, "/utf8 ", 6) == 0;
    if (utf8) cmdLine += 6;
    char path[MAX_PATH];
    lstrcpynA(path, cmdLine[0] == '"' ? cmdLine + 1 : cmdLine, MAX_PATH);
    if (char* quote = strchr(path, '"')) *quote = '\0';
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                              nullptr);
    if (file != INVALID_HANDLE_VALUE && utf8) {
        DWORD size = GetFileSize(file, nullptr), read = 0;
        char* bytes = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size + 1));
        ReadFile(file, bytes, size, &read, nullptr);
        int units = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(read), nullptr, 0);
        auto* wide = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, (units + 1) * sizeof(wchar_t)));
        MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(read), wide, units);
        UnitSource source{wide, static_cast<size_t>(units) * sizeof(wchar_t), 0};
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&source), 0, ReadUnits};
        SendMessageA(edit, EM_STREAMIN, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&es));
        CloseHandle(file);
    } else if (file != INVALID_HANDLE_VALUE) {
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(file), 0, ReadFileIn};
        SendMessageA(edit, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
        CloseHandle(file);
    }
    ShowWindow(frame, show);
    UpdateWindow(frame);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    return 0;
}
