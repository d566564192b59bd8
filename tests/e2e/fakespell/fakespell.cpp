// A stand-in SSCE5132.DLL for the binding's scenarios: appends each call and its arguments to
// the file named by VERBIX_FAKESPELL_LOG, and answers the check with the status in
// VERBIX_FAKESPELL_STATUS and the counters "checked,changed,errors" in VERBIX_FAKESPELL_COUNTS.
// Being loaded at all is logged too ("attach <path>"), so that a copy in the wrong folder shows.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/spelleng/ssce.h"

namespace {

std::string Env(const char* name) {
    char value[1024];
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

void Log(const std::string& line) {
    std::string path = Env("VERBIX_FAKESPELL_LOG");
    if (path.empty()) return;
    if (FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(instance, path, MAX_PATH);
        Log(std::string("attach ") + path);
    }
    return TRUE;
}

extern "C" int WINAPI SSCE_CheckCtrlDlgTmplt(HWND owner, HWND control, int a, int b, int c, int d,
                                             int e, int f) {
    char line[256];
    std::snprintf(line, sizeof line, "check %s %s %d %d %d %d %d %d", Hex(owner).c_str(),
                  Hex(control).c_str(), a, b, c, d, e, f);
    Log(line);
    return static_cast<int>(std::strtoul(Env("VERBIX_FAKESPELL_STATUS").c_str(), nullptr, 0));
}

extern "C" int WINAPI SSCE_GetStatistics(DWORD* checked, DWORD* changed, DWORD* errors) {
    Log("statistics");
    unsigned long v[3] = {0, 0, 0};
    std::sscanf(Env("VERBIX_FAKESPELL_COUNTS").c_str(), "%lu,%lu,%lu", &v[0], &v[1], &v[2]);
    *checked = v[0];
    *changed = v[1];
    *errors = v[2];
    return 0;
}

extern "C" int WINAPI SSCE_EditLexDlg(HWND owner) {
    Log("lexicons " + Hex(owner));
    return 0;
}

extern "C" int WINAPI SSCE_OptionsDlg(HWND owner) {
    Log("options " + Hex(owner));
    return 0;
}

extern "C" int WINAPI SSCE_SetHelpFile(const char* path) {
    Log(std::string("help ") + (path ? path : "(null)"));
    return 0;
}
