// Measures printing and print preview of 1 MB and 8 MB texts in the editor under Wine, against
// the time the editor takes to load them: a direct print (57608) to its job's end, and the
// preview (57609) to its first page shown, its page count ("of m") included. The test printer
// keeps the PostScript only (no read-back). Prints one line per size; asserts nothing.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "../../app/WindowClass.h"
#include "e2e_driver.h"
#include "bench_windows.h"
#include "printer.h"

using namespace e2e;

#include "bench_text.h"

using bench::MakeText;
using bench::NowMs;
using bench::ReadSource;
using bench::Source;

namespace {

// Sends a command (one that opens no dialog) and returns once the editor carried it out.
double TimeCommand(HWND frame, int id) {
    double t0 = NowMs();
    DWORD_PTR r = 0;
    SendMessageTimeoutA(frame, WM_COMMAND, id, 0, SMTO_NORMAL, 600000, &r);
    return NowMs() - t0;
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    std::vector<size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<size_t>(atoi(argv[i])));
    if (sizes.empty()) sizes = {1, 8};
    TempDir dir("printbench");
    TestPrinter printer;
    std::string ps = UnixPath(dir / "job.ps");
    if (!printer.Install(dir.Path(), "cat > '" + ps + "'")) {
        fprintf(stderr, "cannot install the test printer\n");
        return 1;
    }
    std::string verbix = "\"" + ProgramPath("verbix.exe") + "\"";
    for (size_t mb : sizes) {
        std::string text = MakeText(mb << 20);
        std::string path = dir / ("print" + std::to_string(mb) + ".txt");
        WriteFileBytes(path, text);
        ResetUserProfile();
        double t0 = NowMs();
        Process p = Process::Start(verbix + " \"" + path + "\"");
        HWND frame = nullptr;
        double load = -1;
        for (int i = 0; i < 60000 && load < 0; ++i) {
            frame = FindTopLevel(p.Id(), verbix::kWindowClass, nullptr);
            HWND edit = frame ? bench::FindEditControl(frame) : nullptr;
            DWORD_PTR n = 0;
            if (edit && SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &n) && n >= text.size())
                load = NowMs() - t0;
            else
                Sleep(10);
        }
        double print = TimeCommand(frame, 57608);
        if (HWND box = FindDialog(p.Id())) {
            fprintf(stderr, "printing showed a box: %s\n", ReadDialog(box).text.c_str());
            PressButton(box, IDOK);
        }
        double preview = TimeCommand(frame, 57609);
        HWND bar = GetDlgItem(frame, 0xE805);
        TimeCommand(frame, 58112);
        printf("%zu MB: load %.0f ms; direct print to the job's end %.0f ms; preview to its first page, "
               "pages counted, %.0f ms%s\n",
               mb, load, print, preview, bar ? "" : " (no preview bar!)");
        fflush(stdout);
        p.Kill();
    }
    printer.Remove();
    ResetUserProfile();
    return 0;
}
