// Times one idle pass of the editor's frame with the caret at the end of 1 MB and 8 MB files
// against the three rich edit calls the position panes need, and checks that a pass which
// changes nothing leaves nothing to repaint. Prints one line per size; asserts nothing.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "../../app/WindowClass.h"
#include "e2e_driver.h"
#include "bench_windows.h"
#include "framehook/frame_hook.h"

using namespace e2e;

int main() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    TempDir dir("idle");
    for (size_t mb : {1, 8}) {
        std::string text;
        while (text.size() < (mb << 20)) text += "the quick brown fox jumps over the lazy dog 0123456789 abcdefghi\r\n";
        const std::string path = dir / ("idle" + std::to_string(mb) + ".txt");
        WriteFileBytes(path, text);
        ResetUserProfile();
        RegSetDword(HKEY_CURRENT_USER, "Software\\Marrowby\\Verbix\\General", "CheckAssociation", 0);
        Process p = Process::Start("\"" + ProgramPath("verbix.exe") + "\" \"" + path + "\"");
        HWND frame = WaitForTopLevel(p.Id(), verbix::kWindowClass, nullptr, 120000);
        HWND edit = nullptr;
        for (int i = 0; i < 1200 && frame; ++i) {
            edit = bench::FindEditControl(frame);
            DWORD_PTR n = 0;
            if (edit && SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &n) && n >= text.size()) break;
            Sleep(100);
        }
        IdleFigures f;
        if (edit) {
            SendMessageA(edit, EM_SETSEL, -1, -1);   // the caret at the end
            PostMessageA(frame, WM_NULL, 0, 0);
            Sleep(500);
        }
        if (edit && MeasureIdlePass(frame, &f))
            printf("idle pass, caret at the end of %zu MB: %.2f ms, raw control calls %.2f ms; "
                   "windows left to repaint after an unchanged pass: %d\n", mb, f.idleMs, f.rawMs, f.dirtyWindows);
        else
            printf("idle pass, %zu MB: could not be measured\n", mb);
        fflush(stdout);
        p.Kill();
    }
    ResetUserProfile();
    return 0;
}
